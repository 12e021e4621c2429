// Writes the seed corpora of the names file and score table fuzz targets
// with the game's own encoders: the names as the player selection leaves
// them (the defaults, typed names, names cut at 18 bytes, UTF-8 names) and
// score tables as the outcome leaves them (empty, a few rows, a full table).
// Usage: file_corpus <names-folder> <scores-folder>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "world/names_file.h"
#include "world/scores.h"

namespace {

bool write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (out) return true;
    std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
    return false;
}

ScoreRecord row(const char* player, const char* company, std::int32_t score, std::uint16_t days,
                std::uint8_t hours) {
    ScoreRecord r;
    r.player = player;
    r.company = company;
    r.score = score;
    r.filled = ScoreRowFilled;
    r.days = days;
    r.hours = hours;
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <names-folder> <scores-folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path names = argv[1], scores = argv[2];
    std::error_code ec;
    std::filesystem::create_directories(names, ec);
    std::filesystem::create_directories(scores, ec);

    bool ok = true;
    ok = write(names / "defaults.obj", IGR_EncodeNames({DefaultCeoName, DefaultCompanyName})) && ok;
    ok = write(names / "typed.obj", IGR_EncodeNames({"Mila Petrovna", "Velmora Moscow"})) && ok;
    ok = write(names / "cut.obj", IGR_EncodeNames({IGR_CutName("A very long chief executive name"),
                                                    IGR_CutName("Korrathon International Fashion")})) &&
         ok;
    ok = write(names / "utf8.obj", IGR_EncodeNames({IGR_CutName("Zoë Ångström-Łukasz"), IGR_CutName("Mode Élégance")})) &&
         ok;
    ok = write(names / "empty.obj", IGR_EncodeNames({"", ""})) && ok;

    ScoreTable table{};
    ok = write(scores / "empty.obj", SKOR_EncodeTable(table)) && ok;
    table[0] = row("Mia", "Korr", 500, 2, 5);
    table[1] = row("Ann", "Velm", 300, 1, 7);
    ok = write(scores / "two_rows.obj", SKOR_EncodeTable(table)) && ok;
    for (int i = 0; i < ScoreRowCount; ++i)
        table[i] = row(IGR_CutName("Player " + std::to_string(i + 1)).c_str(), "Velmora Korrathon Fashion House",
                       100000 - 9000 * i, static_cast<std::uint16_t>(10 + 3 * i), static_cast<std::uint8_t>(i * 2));
    ok = write(scores / "full.obj", SKOR_EncodeTable(table)) && ok;
    table[0].score = -1;
    table[0].reserved = 0x12345678;
    table[0].reserved2 = 0xBEEF;
    ok = write(scores / "odd_fields.obj", SKOR_EncodeTable(table)) && ok;
    return ok ? 0 : 1;
}
