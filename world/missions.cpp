/*
 * Builds the table of playable missions from the built-in definitions, turning unit requests given
 * by type and level into concrete catalogue records. DSC_FillMissionTable clears each row and then
 * fills the missions in turn: the units are drawn first, then the jet is found by name, then
 * objects and brand places are copied over. The draws of one mission share UsedItemList, so an
 * individual item drawn for one slot is held back from the later draws. The catalogue RO must be
 * loaded beforehand, because each pick reads it.
 */
#include "world/missions.h"

#include <algorithm>
#include <string>

#include "world/ff_core.h"
#include "world/places.h"
#include "world/startup.h"
#include "world/timesource.h"
#include "world/uihost.h"

MissionRecord MissionTable[MaxMissions + 1];
std::uint8_t MissionCount = 0;
UsedItems UsedItemList;

namespace {

// Star levels of the starting jet's fall-back draw. The jet is always found
// by its name; should it not be, the fall-back must at least give a jet.
constexpr std::uint8_t JetLevelMin = 1;
constexpr std::uint8_t JetLevelMax = 2;

// Only the first characters of a wanted name count, as many as a catalogue
// name holds.
constexpr std::size_t ItemNameLength = decltype(CatalogItem::name)::capacity();

// RO[0].IDX serves as the number of the last record in use; the cap keeps loops inside the
// catalogue.
int LastCatalogRecord() { return std::min<int>(RO[0].IDX, CatalogLast); }

struct PickCandidates {
    std::uint16_t item[PickCandidateLimit + 1] = {};  // 1..30
    int count = 0;
};

// The first 30 free records of the type and subtype within the level
// range, without the items this mission may not be given again.
void CollectCandidates(std::uint8_t type, std::uint8_t subtype, std::uint8_t levelMin, std::uint8_t levelMax,
                       PickCandidates& out) {
    // The caller may pass the same struct a second time with wider levels, so the old result is
    // dropped here.
    out.count = 0;
    int seen = 0;
    const bool anyLevel = levelMin == 0 && levelMax == 0;
    for (int i = 1; i <= LastCatalogRecord() && seen < PickCandidateLimit; ++i) {
        const CatalogItem& it = RO[i];
        if (it.IDX == 0 || it.stt == SttPlayer || it.stt == SttReserved) continue;
        if (it.TIP != type || it.PODTIP != subtype) continue;
        if (!anyLevel && (it.ZV < levelMin || it.ZV > levelMax)) continue;
        // Refused items count towards the limit too: with 30 matches of which 2 are refused, 28
        // candidates remain and a 31st match is not looked at.
        ++seen;
        // A drawn item that is refused would be drawn again; leaving it out
        // beforehand gives the same choice and cannot spin.
        if (DSC_ItemAllowed(static_cast<std::uint16_t>(i))) out.item[++out.count] = static_cast<std::uint16_t>(i);
    }
}

void FillMission(std::uint8_t m, const MissionDef& def) {
    MissionRecord& r = MissionTable[m];
    r.number = m;
    r.name = def.name;
    r.scoreTable = static_cast<std::uint8_t>(m + ScoreTableBase);
    r.kind = def.kind;
    r.target = def.target;
    r.profitTarget = def.profitTarget;
    for (int d = 1; d <= 3; ++d) r.deadline[d] = def.deadline[d - 1];
    r.cash = def.cash;
    r.startPlace = def.startPlace;
    r.worldEconomy = 0;
    r.brandPosition = def.brandPosition;
    r.variant = def.variant;

    // Cleared for each mission, so an individual item may appear in several missions.
    UsedItemList = UsedItems{};
    UnitDefinition units;
    for (int e = 1; e <= UnitDefinitionEntries; ++e) {
        const MissionUnitDef& u = def.units[e - 1];
        units.type[e] = u.type;
        units.subtype[e] = u.subtype;
        units.count[e] = u.count;
        units.station[e] = u.station;
        units.levelCode[e] = u.levelCode;
    }
    // The units fill slots 1..n, so the jet takes slot n + 1; with all slots taken, no jet is
    // added.
    const std::uint8_t n = PUniPratnju(m, units);
    if (n < MaxMissionUnits) {
        r.units[n + 1].item = DSC_PickCatalogItem(def.jet, TipTransport, PodtipJet, JetLevelMin, JetLevelMax);
        r.units[n + 1].station = 0;
    }

    for (int k = 1; k <= MaxMissionObjects; ++k) {
        const MissionObjectDef& o = def.objects[k - 1];
        r.objects[k].type = o.type;
        r.objects[k].subtype = o.subtype;
        r.objects[k].place = o.place;
    }
    for (int b = 1; b <= MaxBrandPlaces; ++b) {
        const BrandPlaceDef& p = def.brandPlaces[b - 1];
        r.brandPlaces[b].place = p.place;
        // The presets are read back as signed bytes from the low byte.
        r.brandPlaces[b].centre = static_cast<std::uint8_t>(p.centre);
        // A spread of -20 is stored as 236 and becomes -20 again when the fill casts the low byte
        // to a signed one.
        r.brandPlaces[b].spread = static_cast<std::uint8_t>(p.spread);
    }
}

}  // namespace

bool DSC_ItemAllowed(std::uint16_t item) {
    // An empty list has nothing to refuse, and a full one no longer refuses anything.
    if (UsedItemList.count == 0 || UsedItemList.count >= UsedItemLimit) return true;
    if (item > CatalogLast || RO[item].unique != UniqueIndividual) return true;
    for (int i = 1; i <= UsedItemList.count; ++i)
        if (UsedItemList.items[i] == item) return false;
    return true;
}

void DSC_MarkItemUsed(std::uint16_t item) {
    if (UsedItemList.count >= UsedItemLimit) return;
    UsedItemList.items[++UsedItemList.count] = item;
}

std::uint16_t DSC_PickCatalogItem(std::string_view name, std::uint8_t type, std::uint8_t subtype,
                                  std::uint8_t levelMin, std::uint8_t levelMax) {
    const std::string_view wanted = name.substr(0, std::min<std::size_t>(name.size(), ItemNameLength));
    if (!wanted.empty() && wanted != " ") {
        for (int i = 1; i <= LastCatalogRecord(); ++i) {
            // A name match ignores type, level, state and the used list; the first live record
            // with that name wins.
            if (RO[i].IDX == 0 || RO[i].name.view() != wanted) continue;
            if (RO[i].unique == UniqueIndividual) DSC_MarkItemUsed(static_cast<std::uint16_t>(i));
            return static_cast<std::uint16_t>(i);
        }
    }

    PickCandidates c;
    CollectCandidates(type, subtype, levelMin, levelMax, c);
    // When no record fits the levels, any level will do; 0 is returned only if that fails too, and
    // the world fill skips item 0.
    if (c.count == 0) CollectCandidates(type, subtype, 0, 0, c);
    if (c.count == 0) return 0;

    TimeSource& ts = timeSource();
    ts.Randomize();
    const std::int32_t r = ts.Random(500);
    FF_RandomSeed(static_cast<std::int32_t>(static_cast<std::uint32_t>(r) + FF_TickCount()));
    const std::uint16_t pick = c.item[FF_RandomRange(1, c.count + 1)];
    if (RO[pick].unique == UniqueIndividual) DSC_MarkItemUsed(pick);
    return pick;
}

std::uint8_t PUniPratnju(std::uint8_t m, const UnitDefinition& def) {
    if (m < 1 || m > MaxMissions) return 0;
    MissionRecord& r = MissionTable[m];
    int n = 0;
    for (int i = 1; i <= UnitDefinitionEntries; ++i) {
        if (def.count[i] == 0) continue;
        if (def.levelCode[i] >= 1 && def.levelCode[i] <= 10)
            FF_DeveloperMessage("U21 PUniPratnju: GRESKA U DEFINISANJU RASPONA ZV");
        // The tens digit is the lowest level and the units digit the highest: 35 gives 3..5, and 0
        // gives any level. Code 10 gives 1..0, which no record meets, so the pick falls back to
        // any level.
        const auto levelMin = static_cast<std::uint8_t>(def.levelCode[i] / 10);
        const auto levelMax = static_cast<std::uint8_t>(def.levelCode[i] % 10);
        for (int c = 0; c < def.count[i] && n < MaxMissionUnits; ++c) {
            // The slot is used up even when the pick returns 0.
            ++n;
            r.units[n].item = DSC_PickCatalogItem(" ", static_cast<std::uint8_t>(def.type[i]), def.subtype[i],
                                                  levelMin, levelMax);
            r.units[n].station = def.station[i];
        }
    }
    return static_cast<std::uint8_t>(n);
}

void DSC_FillMissionTable() {
    UsedItemList = UsedItems{};
    for (MissionRecord& r : MissionTable) {
        r = MissionRecord{};
        // FillMission leaves the groups alone, so this value stays in the finished row.
        for (int g = 1; g <= MaxGroups; ++g) r.groups[g].holdsGround = 1;
    }
    for (int m = 1; m <= BuiltInMissionCount; ++m)
        FillMission(static_cast<std::uint8_t>(m), BuiltInMissions[static_cast<std::size_t>(m - 1)]);
    MissionCount = BuiltInMissionCount;
}
