#include "world/mission_fill.h"

#include <algorithm>
#include <string>

#include "world/brand_setup.h"
#include "world/ff_core.h"
#include "world/market.h"
#include "world/missions.h"
#include "world/owned.h"
#include "world/places.h"
#include "world/records.h"
#include "world/startup.h"
#include "world/timesource.h"
#include "world/uihost.h"

namespace {

int LastCity() { return std::min<int>(GameState.countryCount, CountryLast); }
int LastCatalogRecord() { return std::min<int>(RO[0].IDX, CatalogLast); }

bool IsCityInUse(int city) { return city >= 1 && city <= LastCity(); }

// A mission names its units and the picks name their objects by catalogue
// index; only a live record of the catalogue may become property.
bool IsLiveItem(int item) { return item >= 1 && item <= LastCatalogRecord() && RO[item].IDX != 0; }

void Reseed(std::uint32_t mix) { FF_RandomSeed(static_cast<std::int32_t>(FF_TickCount() + mix)); }

// The run-time generator randomised, then the game's own generator seeded
// from one of its numbers below `range` plus the tick count and `mix`.
void ReseedFromRuntime(std::int32_t range, std::uint32_t mix) {
    TimeSource& ts = timeSource();
    ts.Randomize();
    const auto r = static_cast<std::uint32_t>(ts.Random(range));
    Reseed(r + mix);
}

// ---------------------------------------------------------------------------
// The steps of the fill.

void ApplyBrandPresets(const MissionRecord& r) {
    for (int c = 1; c <= LastCity(); ++c) zm[c].brand = 0;
    for (int b = 1; b <= MaxBrandPlaces; ++b) {
        const BrandPlace& p = r.brandPlaces[b];
        if (p.place == 0) continue;
        DATA_SetBrandStrength(static_cast<std::uint8_t>(p.place & 0xFF), static_cast<std::int8_t>(p.centre & 0xFF),
                              static_cast<std::int8_t>(p.spread & 0xFF));
    }
    DATA_DistributeBrandStrength(static_cast<std::uint8_t>(r.worldEconomy), r.brandPosition);
}

// A city of the start place: the place itself when it is a city, else a
// city of the region or continent whose base brand is 60 or more. "Every
// where" (255), no place, and codes that name no city give a city picked
// anywhere, so the player always starts in a city that exists.
std::uint8_t PickStartCity(std::uint8_t startPlace) {
    if (IsCityInUse(startPlace)) return startPlace;
    AreaPick pick;
    if (startPlace > PlaceLastCity && startPlace != PlaceEverywhere)
        FF_IZBACI_ZEMLJUizOBLASTkont(startPlace, 0, 0, 0, BrandFilterStrong, pick);
    if (!IsCityInUse(pick.city)) FF_IZBACI_ZEMLJUizOBLASTkont(PlaceNone, 0, 0, 0, BrandFilterStrong, pick);
    return IsCityInUse(pick.city) ? static_cast<std::uint8_t>(pick.city) : 0;
}

void AddUnitsWithPlayer(const MissionRecord& r) {
    // Jets first, so that the seats are there for the people who board.
    for (int i = 1; i <= MaxMissionUnits; ++i) {
        const std::uint16_t item = r.units[i].item;
        if (IsLiveItem(item) && IsJet(RO[item].TIP, RO[item].PODTIP)) FF_POPUNI_NOVI_MoPR(item, OwnedModeUnit, 0);
    }
    for (int i = 1; i <= MaxMissionUnits; ++i) {
        const MissionUnit& u = r.units[i];
        if (u.station != 0 || !IsLiveItem(u.item) || IsJet(RO[u.item].TIP, RO[u.item].PODTIP)) continue;
        FF_POPUNI_NOVI_MoPR(u.item, OwnedModeUnit, 0);
    }
}

// Builds object slot k in a city of its place and stations the units of
// that slot there. Units of a slot for which no object could be built stay
// out of the game: they were meant for that city, not for the jet.
void AddObject(const MissionRecord& r, int k) {
    const MissionObject& o = r.objects[k];
    if (o.place <= PlaceLastCity || o.place > PlaceEverywhere) {
        FF_DeveloperMessage("NE SME BITI DEFINASNA ZEMLJA ZA OBJEKT");
        return;
    }
    const std::uint8_t filter = o.type == TipBrandObject ? BrandFilterMiddle : BrandFilterStrong;
    AreaPick pick;
    FF_IZBACI_ZEMLJUizOBLASTkont(static_cast<std::uint8_t>(o.place), 0, o.type, o.subtype, filter, pick);
    if (pick.city == 0) {
        FF_DeveloperMessage("SC_PUNIizMSCENuG:0 za FF_IZBACI_ZEMLJUizOBLASTko");
        return;
    }
    if (!IsCityInUse(pick.city) || !IsLiveItem(pick.item)) return;
    const auto city = static_cast<std::uint8_t>(pick.city);
    if (ff_FORMIRAJ_BAZU(city, static_cast<std::uint16_t>(pick.item)) == 0) return;
    for (int i = 1; i <= MaxMissionUnits; ++i) {
        const MissionUnit& u = r.units[i];
        if (u.station == k && IsLiveItem(u.item)) FF_POPUNI_NOVI_MoPR(u.item, OwnedModeUnit, city);
    }
}

void CopyGoal(const MissionRecord& r) {
    GameState.cash = r.cash * 1000;
    GameState.missionType = r.kind;
    GameState.missionTarget = r.target;
    GameState.profitTarget = r.profitTarget;
    for (int d = 1; d <= 3; ++d) GameState.deadlines[d] = r.deadline[d];
    GameState.missionSubtype = r.variant;
}

void SetUpGroups(const MissionRecord& r) {
    INIC_ClearGroups();
    for (int g = 1; g <= MaxGroups; ++g) CompetitorGroups[g] = r.groups[g];
    FF_MoveGroups(1);
    for (int g = 1; g <= MaxGroups; ++g) {
        CompetitorGroup& grp = CompetitorGroups[g];
        for (int s = 1; s <= 3; ++s) {
            GroupUnitSlot& slot = grp.units[s];
            if (slot.type == 0) continue;
            AIPickList list = {};
            AI22_IZBACI_PC_IDX(slot.type, slot.subtype, grp.unitPlace, 0, 0, slot.count, list);
            for (int n = 1; n <= 3; ++n) slot.ids[n] = list[n];
        }
    }
}

// ---------------------------------------------------------------------------
// Groups.

std::string PlaceName(int place) {
    if (place >= 1 && place <= PlaceLastCity) return zm[place].ime[ShownNameIndex].str();
    return std::to_string(place);
}

std::string LeaderName(std::uint16_t leader) {
    return leader >= 1 && leader <= CatalogLast ? RO[leader].name.str() : std::string();
}

// A city for a group not placed yet, never one with the player's objects
// when avoidBases is set; after GroupDrawLimit draws the first such city in
// city order, or the last city drawn when every city holds an object.
std::uint8_t PlaceNewGroup(int g, bool avoidBases) {
    int city = 0;
    for (int attempt = 0; attempt < GroupDrawLimit; ++attempt) {
        Reseed(2u * static_cast<std::uint32_t>(g));
        city = FF_RandomRange(1, LastCity() + 1);
        if (!avoidBases || !FF_CountryHasBases(static_cast<std::uint8_t>(city))) return static_cast<std::uint8_t>(city);
    }
    for (int c = 1; c <= LastCity(); ++c)
        if (!FF_CountryHasBases(static_cast<std::uint8_t>(c))) return static_cast<std::uint8_t>(c);
    return static_cast<std::uint8_t>(city);
}

// A city of the region or continent with base brand below 60 and without
// the player's objects; the last pick when none comes up, the place itself
// when the pick finds no city.
std::uint8_t ResolveGroupPlace(int g, std::uint8_t place) {
    std::uint8_t result = place;
    for (int attempt = 0; attempt < GroupDrawLimit; ++attempt) {
        AreaPick pick;
        FF_IZBACI_ZEMLJUizOBLASTkont(place, static_cast<std::uint16_t>(g + attempt), 0, 0, BrandFilterWeak, pick);
        if (!IsCityInUse(pick.city)) break;
        result = static_cast<std::uint8_t>(pick.city);
        if (!FF_CountryHasBases(result)) break;
    }
    return result;
}

// Draws picks of the area until one names a city other than `from`.
bool PickOtherCity(std::uint8_t area, int g, std::uint8_t from, std::uint8_t& city) {
    for (int attempt = 0; attempt < GroupDrawLimit; ++attempt) {
        AreaPick pick;
        FF_IZBACI_ZEMLJUizOBLASTkont(area, static_cast<std::uint16_t>(g + attempt), 0, 0, BrandFilterAny, pick);
        if (!IsCityInUse(pick.city)) return false;  // the area holds no city to go to
        if (pick.city != from) {
            city = static_cast<std::uint8_t>(pick.city);
            return true;
        }
    }
    return false;
}

bool HoldsSmallFactory(int city) {
    for (int s = 1; s <= MaxObjectsPerCity; ++s) {
        const std::uint8_t o = zm[city].objectSlots[s];
        if (o != 0 && MoPR[o].IDX != 0 && MoPR[o].TIP == TipFactory && MoPR[o].PODTIP == 1) return true;
    }
    return false;
}

bool PresentAt(std::uint8_t place, std::int32_t& noted) {
    if (place < 1 || place > PlaceLastCity) return false;
    if (FF_CountryHasBases(place)) {
        noted = place;
        return true;
    }
    for (int j = 1; j <= 8; ++j) {
        const std::uint8_t n = zm[place].neighbours[j];
        if (n == 0 || n > PlaceLastCity) continue;
        if (HoldsSmallFactory(n)) {
            noted = n;
            return true;
        }
    }
    return false;
}

}  // namespace

// ---------------------------------------------------------------------------

void SC_ComputeInitialCapital() {
    std::int64_t capital = GameState.cash;
    for (int i = 1; i <= MaxOwnedObjects; ++i) {
        const std::uint16_t item = MoPR[i].IDX;
        if (item != 0 && item <= CatalogLast) capital += RO[item].CENA;
    }
    GameState.initialCapital = static_cast<std::int32_t>(capital);
}

void SC_PUNIizMSCENuG(std::uint8_t index) {
    if (index < 1 || index > MaxMissions) return;
    const MissionRecord& r = MissionTable[index];

    ApplyBrandPresets(r);
    GameState.currentCountry = PickStartCity(r.startPlace);
    AddUnitsWithPlayer(r);
    for (int k = 1; k <= MaxMissionObjects; ++k)
        if (r.objects[k].type != 0) AddObject(r, k);

    GameState.missionName = r.name.view();
    GameState.missionIndex = index;
    bu_BuildCountryMarket(GameState.currentCountry);
    CopyGoal(r);
    SetUpGroups(r);
    SC_ComputeInitialCapital();
}

// ---------------------------------------------------------------------------

void FF_GroupPresence(std::uint8_t from, std::uint8_t to, std::int32_t& code, std::int32_t& city) {
    code = 0;
    city = 0;
    if (PresentAt(from, city)) code |= 1;
    if (PresentAt(to, city)) code |= 2;
}

std::uint8_t FF_NextGroupLocation(std::uint8_t g) {
    if (g < 1 || g > MaxGroups) return 0;
    const CompetitorGroup& grp = CompetitorGroups[g];
    const std::uint8_t from = grp.location;
    const std::int32_t range = grp.regional ? 70 : 100;
    Reseed(5u * g + 7u * GameState.minute);
    const std::int32_t roll = FF_RandomRange(1, range + 1);

    // A group still standing at a region or continent code moves within it;
    // only a city has neighbours and a continent of its own.
    const bool atCity = IsCityInUse(from);
    const std::uint8_t ownArea = from >= PlaceFirstRegion && from <= 220 ? from : PlaceNone;
    std::uint8_t next = from;
    if (roll <= 40) {
        PickOtherCity(atCity ? from : ownArea, g, from, next);
    } else if (roll <= 70) {
        const auto continent = atCity ? static_cast<std::uint8_t>(zm[from].continent + 200) : ownArea;
        PickOtherCity(continent, g, from, next);
    } else if (roll >= 76) {
        // 71..75 name no city: the group stays where it is.
        Reseed(9u * g + 5u * GameState.minute);
        for (int attempt = 0; attempt < GroupDrawLimit && LastCity() > 1; ++attempt) {
            const std::int32_t city = FF_RandomRange(1, LastCity() + 1);
            if (city != from) {
                next = static_cast<std::uint8_t>(city);
                break;
            }
        }
    }
    return next;
}

void FF_MoveGroups(std::uint8_t avoidBases) {
    for (auto& row : GRR)
        for (auto& cell : row) cell = 0;
    if (LastCity() < 1) return;

    for (int g = 1; g <= MaxGroups; ++g) {
        CompetitorGroup& grp = CompetitorGroups[g];
        if (grp.leader == 0) continue;

        if (grp.location == PlaceNone || grp.location == PlaceNotPlaced) {
            grp.location = PlaceNewGroup(g, avoidBases != 0);
            FF_DeveloperMessage("STARTNO POS. GRUPA:" + LeaderName(grp.leader) + " " + PlaceName(grp.location));
            continue;  // a group placed today moves from tomorrow on
        }
        if (avoidBases != 0 && grp.location >= PlaceFirstRegion && grp.location <= 209)
            grp.location = ResolveGroupPlace(g, grp.location);

        const std::uint8_t from = grp.location;
        const std::uint8_t next = FF_NextGroupLocation(static_cast<std::uint8_t>(g));
        std::int32_t code = 0;
        std::int32_t presentCity = 0;
        FF_GroupPresence(from, next, code, presentCity);
        const int row = ++GRR[0][1];
        GRR[row][1] = static_cast<std::uint8_t>(g);
        GRR[row][2] = from;
        GRR[row][3] = next;
        GRR[row][4] = static_cast<std::uint8_t>(code);
        GRR[row][5] = static_cast<std::uint8_t>(presentCity);
        mapHost().addGroupNews(LeaderName(grp.leader) + " " + PlaceName(from) + "->" + PlaceName(next));
        grp.location = next;
    }
}

// ---------------------------------------------------------------------------

void AI_PickDistinct(std::uint8_t wanted, std::uint8_t n, const std::uint16_t* candidates, AIPickList& list) {
    const int count = std::min<int>(wanted, AIPickMaxWanted);
    bool taken[256] = {};
    int left = n;
    for (int i = 1; i <= count; ++i) {
        list[i] = 0;
        if (left == 0) continue;
        // Drawing only among the candidates not taken yet gives each of them
        // the chance a redraw would, and always ends.
        ReseedFromRuntime(200, 100u * static_cast<std::uint32_t>(i));
        int k = FF_RandomRange(1, left + 1);
        for (int c = 1; c <= n; ++c) {
            if (taken[c]) continue;
            if (--k == 0) {
                taken[c] = true;
                list[i] = candidates[c];
                break;
            }
        }
        --left;
    }
}

void AI22_IZBACI_PC_IDX(std::uint8_t type, std::uint8_t subtype, std::uint8_t place, std::uint8_t cond1,
                        std::uint8_t cond2, std::uint8_t wanted, AIPickList& list) {
    for (auto& v : list) v = 0;
    if (type == 0 || subtype == 0) FF_DeveloperMessage("AI22_IZBACI_PC_IDX: TIP ili PODTIP 0");

    // The special figure: one of a kind in its place, whoever holds it.
    if (type == TipFashion && subtype == 6) {
        for (int i = 1; i <= LastCatalogRecord(); ++i) {
            const CatalogItem& it = RO[i];
            if (it.IDX == 0 || it.TIP != type || it.PODTIP != subtype) continue;
            if (it.zem == place || it.zem == 0) {
                list[0] = 1;
                list[1] = static_cast<std::uint16_t>(i);
                return;
            }
        }
        return;
    }

    std::uint16_t cand[AIPickCandidateLimit + 1] = {};
    int n = 0;
    for (int i = FirstPersonIndex; i <= LastCatalogRecord() && n < AIPickCandidateLimit; ++i) {
        const CatalogItem& it = RO[i];
        if (it.IDX == 0 || it.stt != SttReserved || it.TIP != type || it.PODTIP != subtype) continue;
        if (AI_PlaceMatches(place, it.zem)) cand[++n] = static_cast<std::uint16_t>(i);
    }
    // The list holds nine units; a count from mission data may ask for more.
    const int want = std::min<int>(wanted, AIPickMaxWanted);

    if (n == 0) {
        FF_DeveloperMessage("AI22_IZBACI_PC_IDX: nema kandidata za PODTIP " + std::to_string(subtype) +
                         "\nBRtrazenih:" + std::to_string(wanted) + "\nTIP:" + std::to_string(type) +
                         "\nPODTIP:" + std::to_string(subtype) + "\nUSLzemFACA:" + std::to_string(place) + "\n" +
                         std::to_string(cond1) + "\n" + std::to_string(cond2));
    } else if (want == 1) {
        ReseedFromRuntime(500, 0);
        list[1] = cand[FF_RandomRange(1, n + 1)];
    } else if (want == n) {
        for (int v = 1; v <= n; ++v) list[v] = cand[v];
    } else if (n > want) {
        AI_PickDistinct(static_cast<std::uint8_t>(want), static_cast<std::uint8_t>(n), cand, list);
    } else {
        for (int v = 1; v <= want; ++v) list[v] = v <= n ? cand[v] : list[1];
    }
    if (want >= 1 && list[1] == 0)
        FF_DeveloperMessage("nasao 0 u AI22_IZBACI_PC_IDX zatip:" + std::to_string(type) +
                         " podTp:" + std::to_string(subtype));
}
