#include "world/effects.h"

#include "world/records.h"

namespace {

// A voice: the key type x 10 + subtype and the star level it answers to.
struct EffectRow {
    int key;
    int zv;
    const char* file;
};

constexpr int AnyLevel = -1;  // every star level

constexpr EffectRow EffectTable[] = {
    {21, 1, "fasSX1-09.wav"},
    {21, 2, "fasSX2-85.wav"},
    {21, 3, "fasAH1-08.wav"},
    {22, 1, "fasAH2-07.wav"},
    {22, 2, "fasAH3-07.wav"},
    {22, 3, "fasAH3-07.wav"},
    {27, AnyLevel, "FAShe-05.wav"},
    {28, AnyLevel, "FASWOW-075.wav"},
    {41, AnyLevel, "BRANDlala-08.wav"},
    {42, 1, "BRANDdono-07.wav"},
    {42, 2, "BRANDyea-06.wav"},
    {42, 3, "BRANDyea-06.wav"},
    {43, AnyLevel, "BRANDmm-08.wav"},
    {44, AnyLevel, "brandWOW-06.wav"},
    {51, AnyLevel, "BUSbusy-08.wav"},
    {52, AnyLevel, "BUSno-06.wav"},
    {53, AnyLevel, "BUSwhat-04.wav"},
    {54, AnyLevel, "BUSthink-08.wav"},
};

}  // namespace

std::string FF_EffectFileFor(int tip, int podtip, int zv) {
    // Type and subtype are single digits; anything else would alias another
    // key (type 1 subtype 11 is not fashion subtype 1).
    if (tip < 1 || tip > 9 || podtip < 1 || podtip > 9) return {};
    const int key = tip * 10 + podtip;
    for (const EffectRow& row : EffectTable)
        if (row.key == key && (row.zv == AnyLevel || row.zv == zv)) return row.file;
    return {};
}

std::string FF_EffectFileName(std::int32_t code) {
    if (code == ClickEffectCode) return ClickEffectFile;
    // Only a record of the catalogue has a voice: RO holds 0..1000 and 0 is
    // never an item.
    if (code < 1 || code > CatalogLast) return {};
    const CatalogItem& item = RO[code];
    return FF_EffectFileFor(item.TIP, item.PODTIP, item.ZV);
}

std::string FF_EffectFor(std::int32_t code) {
    std::string file = FF_EffectFileName(code);
    if (file.empty()) return {};
    return EffectFolder + file;
}

std::vector<std::string> FF_EffectFileNames() {
    std::vector<std::string> names{ClickEffectFile};
    for (const EffectRow& row : EffectTable) {
        bool seen = false;
        for (const std::string& n : names) seen = seen || n == row.file;
        if (!seen) names.emplace_back(row.file);
    }
    return names;
}
