// A whole game played on the rules alone, headless and fast: a mission is
// started, then random legal actions (travel, buy, hire, deploy, sell,
// repair, transfer, the city actions fought through a scripted deployment,
// End Day) follow one another up to the mission's last deadline or its
// decision. The world is checked after every action; the first broken rule
// is kept with the mission, the seed and the action that showed it.
// Qt-free: the soak test and the night-long bench program share it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "combat/session.h"
#include "combat/setup.h"
#include "map/rules/end_of_day.h"
#include "map/rules/travel.h"
#include "map/world_map_commands.h"
#include "world/brand.h"
#include "world/ff_core.h"
#include "world/market.h"
#include "world/missions.h"
#include "world/mission_fill.h"
#include "world/owned.h"
#include "world/records.h"
#include "world/savegame.h"
#include "world/startup.h"
#include "world/timesource.h"
#include "world/uihost.h"
#include "world/unit_actions.h"
#include "world/world_tables.h"

namespace game_soak {

// What a whole-world comparison looks at: the save image and the records the
// file does not hold but a fresh game must have back.
struct WorldPrint {
    std::vector<std::uint8_t> save;
    std::vector<std::int64_t> rest;
    bool operator==(const WorldPrint&) const = default;
    // Where two prints part: the first differing byte of the save image or
    // value of the rest, empty when they agree.
    std::string firstDifference(const WorldPrint& o) const {
        if (save.size() != o.save.size()) return "save image size " + std::to_string(save.size());
        for (std::size_t i = 0; i < save.size(); ++i)
            if (save[i] != o.save[i])
                return "save image byte " + std::to_string(i) + ": " + std::to_string(save[i]) + " (fresh " +
                       std::to_string(o.save[i]) + ")";
        for (std::size_t i = 0; i < rest.size() && i < o.rest.size(); ++i)
            if (rest[i] != o.rest[i])
                return "record value " + std::to_string(i) + ": " + std::to_string(rest[i]) + " (fresh " +
                       std::to_string(o.rest[i]) + ")";
        return {};
    }
};

inline WorldPrint TakeWorldPrint() {
    WorldPrint p;
    p.save = MENI_BuildSaveImage();
    auto put = [&p](std::int64_t v) { p.rest.push_back(v); };
    for (int i = 0; i <= CatalogLast; ++i) {
        const CatalogItem& r = RO[i];
        put(r.IDX), put(r.TIP), put(r.PODTIP), put(r.zem), put(r.CENA), put(r.KOL), put(r.ZV), put(r.space);
        put(r.seats), put(r.unique);
        for (int k = 1; k <= StrengthKinds; ++k) put(r.strength[k]);
    }
    for (int i = 0; i <= ListLast; ++i) put(RZ[i].IDX), put(RZ[i].KOL), put(RZ[i].CENA), put(RZT[i].IDX);
    for (int i = 0; i <= ListLast; ++i) put(MoPR[i].IDX), put(MoPR[i].captured), put(MoPR[i].continentWide);
    for (int g = 0; g <= MaxGroups; ++g) put(CompetitorGroups[g].kind), put(CompetitorGroups[g].location);
    put(GameState.cash), put(GameState.totalSeats), put(GameState.freeSeats), put(GameState.day);
    put(GameState.gameResult), put(GameState.missionIndex), put(GameState.score), put(GameState.canActInCity);
    put(GameState.combatPhase), put(GameState.currentCountry), put(GameState.jetSpeed);
    return p;
}

// The seats the owned records give: every jet's seats (total), less the
// room of the people aboard (free).
inline std::int32_t TotalSeatsFromRecords() {
    std::int32_t t = 0;
    for (int i = 1; i <= MaxOwnedObjects; ++i)
        if (MoPR[i].IDX != 0 && MoPR[i].country == 0 && IsJet(MoPR[i].TIP, MoPR[i].PODTIP)) t += RO[MoPR[i].IDX].seats;
    return t;
}
inline std::int32_t FreeSeatsFromRecords() {
    std::int32_t free = 0;
    for (int i = 1; i <= MaxOwnedObjects; ++i) {
        const OwnedObject& o = MoPR[i];
        if (o.IDX == 0 || o.country != 0) continue;
        free += IsJet(o.TIP, o.PODTIP) ? RO[o.IDX].seats : -RO[o.IDX].space;
    }
    return free;
}

// The first broken index rule of the records, empty when all hold.
inline std::string IndexFault() {
    const int items = RO[0].IDX;
    if (items < 0 || items > CatalogLast) return "RO count " + std::to_string(items);
    if (RZ[0].IDX > ListLast) return "RZ count " + std::to_string(RZ[0].IDX);
    if (RZT[0].IDX > ListLast) return "RZT count " + std::to_string(RZT[0].IDX);
    for (int i = 1; i <= RZ[0].IDX; ++i)
        if (RZ[i].IDX == 0 || RZ[i].IDX > items) return "RZ[" + std::to_string(i) + "] item " + std::to_string(RZ[i].IDX);
    for (int i = 1; i <= RZT[0].IDX; ++i)
        if (RZT[i].IDX == 0 || RZT[i].IDX > items)
            return "RZT[" + std::to_string(i) + "] item " + std::to_string(RZT[i].IDX);
    for (int i = 1; i <= items; ++i)
        if (RO[i].zem > CountryLast && RO[i].zem < 151 && RO[i].zem != 0)
            return "RO[" + std::to_string(i) + "] home " + std::to_string(RO[i].zem);
    for (int i = 0; i <= MaxOwnedObjects; ++i) {
        const OwnedObject& o = MoPR[i];
        if (o.IDX == 0) continue;
        if (o.IDX > items) return "MoPR[" + std::to_string(i) + "] item " + std::to_string(o.IDX);
        if (o.country > BuiltInCityCount) return "MoPR[" + std::to_string(i) + "] city " + std::to_string(o.country);
        if (i > 0 && (o.TIP != RO[o.IDX].TIP || o.PODTIP != RO[o.IDX].PODTIP))
            return "MoPR[" + std::to_string(i) + "] type differs from its catalogue record";
    }
    if (GameState.currentCountry < 1 || GameState.currentCountry > BuiltInCityCount)
        return "current city " + std::to_string(GameState.currentCountry);
    for (int c = 1; c <= BuiltInCityCount; ++c)
        for (int s = 1; s <= MaxObjectsPerCity; ++s) {
            const int slot = zm[c].objectSlots[s];
            if (slot == 0) continue;
            const std::string where = "zm[" + std::to_string(c) + "] slot " + std::to_string(s);
            if (slot > MaxOwnedObjects) return where + " index " + std::to_string(slot);
            if (MoPR[slot].IDX == 0) return where + " names an empty owned record";
            if (MoPR[slot].country != c) return where + " names an object of city " + std::to_string(MoPR[slot].country);
        }
    return {};
}

enum class Act { Travel, Hire, BuyDeploy, DeployCity, Transfer, Repair, Sell, FashionShow, Campaign, Oscar, EndDay };
inline const char* ActName(Act a) {
    static const char* const names[] = {"travel", "hire into jet", "buy and deploy", "deploy into city",
                                        "transfer",  "repair",        "sell",           "fashion show",
                                        "campaign",  "fashion oscar", "end day"};
    return names[static_cast<int>(a)];
}

// The host of a headless game: message boxes answered YES or NO by the
// seed, combats fought through CombatSession with a random deployment and
// FIGHT to the end, the end of the game recorded.
class SoakHost final : public UiHost {
public:
    // careful: every unit deployed, on the cells in order (a player who
    // means to win); else a quarter of them stay in the strip, at random.
    SoakHost(std::mt19937& rng, bool careful) : rng_(rng), careful_(careful) {}

    int showMessage(int) override {
        ++messages;
        watchResult();
        return pick(2) == 0 ? MessageTagYes : 0;
    }
    void showCombat() override {
        watchResult();
        if (CombatRecord.combatKind == 0) return;
        ++combats;
        CombatSession session;
        session.begin();
        int next = 0;
        for (int e = 1; e <= session.deployList().count(); ++e) {
            const std::uint16_t unit = session.deployList().entry[e].ownedIndex;
            if (careful_) {
                while (next < 9 && !session.deployUnit(unit, CellRef{1, static_cast<std::uint8_t>(2 - next / 3),
                                                                     static_cast<std::uint8_t>(1 + next % 3)}))
                    ++next;
                continue;
            }
            if (pick(4) == 0) continue;
            const CellRef cell{1, static_cast<std::uint8_t>(pick(3)), static_cast<std::uint8_t>(1 + pick(3))};
            session.deployUnit(unit, cell);
        }
        session.finishDeploy();
        for (int press = 0; press < 12 && !session.finished(); ++press) {
            if (!careful_ && pick(3) == 0) {
                auto any = [&] {
                    return CellRef{1, static_cast<std::uint8_t>(pick(3)), static_cast<std::uint8_t>(1 + pick(3))};
                };
                session.dragUnit(any(), any());
            }
            session.fight();
        }
        if (!session.finished()) fault("a combat still running after 12 presses of FIGHT");
        trail += " [combat " + std::to_string(CombatRecord.combatCode) + " result " +
                 std::to_string(CombatRecord.result) + " game " + std::to_string(GameState.gameResult) + "]";
        session.close();
        watchResult();
    }
    void endGame() override {
        ++ends;
        if (GameState.gameResult != 1 && GameState.gameResult != -1)
            fault("the game ended with result " + std::to_string(GameState.gameResult));
        watchResult();
    }
    void showDailyReport(std::uint8_t) override { watchResult(); }

    // Once decided, the result may not change; every host call looks.
    void watchResult() {
        const std::int8_t now = GameState.gameResult;
        if (decided_ == 0 && (now == 1 || now == -1)) decided_ = now;
        if (decided_ != 0 && now != decided_)
            fault("gameResult changed from " + std::to_string(decided_) + " to " + std::to_string(now));
    }
    std::int8_t decided() const { return decided_; }
    bool careful() const { return careful_; }

    void fault(const std::string& what) {
        if (failure.empty()) failure = what;
    }

    std::string failure;
    std::string trail;  // the actions and combats so far, for a report
    int messages = 0, combats = 0, ends = 0;

private:
    int pick(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
    std::mt19937& rng_;
    bool careful_;
    std::int8_t decided_ = 0;
};

struct GameReport {
    std::string failure;  // "mission m seed s action k (name): what", empty when sound
    int actions = 0;
    int combats = 0;
    std::int8_t result = 0;
    std::string trail;
};

// Every record a game reads or writes, copied whole: the world of a fresh
// new game is kept in one and put back before a game starts from it.
struct WorldCopy {
    GameStateRecord game;
    std::vector<CatalogItem> ro, rz, rzt, mro;
    std::vector<OwnedObject> owned;
    std::vector<Country> cities;
    std::vector<CompetitorGroup> groups;
    std::vector<AchievementEntry> log;
    std::vector<TypeRecord> types;
    std::vector<std::uint8_t> grr;
    UsedItems used;
    std::uint8_t closed = 0;

    void take() {
        game = GameState;
        ro.assign(std::begin(RO), std::end(RO));
        rz.assign(std::begin(RZ), std::end(RZ));
        rzt.assign(std::begin(RZT), std::end(RZT));
        mro.assign(std::begin(MRO), std::end(MRO));
        owned.assign(std::begin(MoPR), std::end(MoPR));
        cities.assign(std::begin(zm), std::end(zm));
        groups.assign(std::begin(CompetitorGroups), std::end(CompetitorGroups));
        log.assign(std::begin(AchievementLog), std::end(AchievementLog));
        types.assign(std::begin(TypeCatalog), std::end(TypeCatalog));
        grr.assign(&GRR[0][0], &GRR[0][0] + sizeof GRR);
        used = UsedItemList;
        closed = mapClosed;
    }
    void put() const {
        GameState = game;
        std::copy(ro.begin(), ro.end(), std::begin(RO));
        std::copy(rz.begin(), rz.end(), std::begin(RZ));
        std::copy(rzt.begin(), rzt.end(), std::begin(RZT));
        std::copy(mro.begin(), mro.end(), std::begin(MRO));
        std::copy(owned.begin(), owned.end(), std::begin(MoPR));
        std::copy(cities.begin(), cities.end(), std::begin(zm));
        std::copy(groups.begin(), groups.end(), std::begin(CompetitorGroups));
        std::copy(log.begin(), log.end(), std::begin(AchievementLog));
        std::copy(types.begin(), types.end(), std::begin(TypeCatalog));
        std::copy(grr.begin(), grr.end(), &GRR[0][0]);
        UsedItemList = used;
        mapClosed = closed;
        CombatRecord = CombatRecordTemplate();
    }
};

// Builds the start-up world once per process (as the program does) and
// keeps the world of a fresh new game.
inline const WorldCopy& FreshGame() {
    static const WorldCopy fresh = [] {
        const std::string root = rootPath;
        DATA_InitStatusWords();
        MAP_InitGameData();
        if (!root.empty()) rootPath = root;
        MAP_ResetForNewGame();
        WorldCopy w;
        w.take();
        return w;
    }();
    return fresh;
}

// The world a mission starts with after a reset, under a fixed clock, a
// fixed random state and a fixed player.
inline WorldPrint ResetAndStartPrint(std::uint8_t mission) {
    FakeTimeSource clock(4242);
    setTimeSource(&clock);
    FF_RandomSeed(4242);
    CombatRecord = CombatRecordTemplate();
    MAP_ResetForNewGame();
    SC_PUNIizMSCENuG(mission);
    FF_POPUNI_NOVI_MoPR(1, OwnedModeCharacter, 0);
    WorldPrint p = TakeWorldPrint();
    setTimeSource(nullptr);
    return p;
}

// One game of the mission with the seed. maxActions bounds a game that
// neither decides nor reaches a deadline.
inline GameReport PlayGame(std::uint8_t mission, std::uint32_t seed, int maxActions = 600) {
    GameReport report;
    FreshGame().put();
    FakeTimeSource clock(1000 + seed * 7919u);
    setTimeSource(&clock);
    std::mt19937 rng(seed * 2654435761u + mission);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    SoakHost host(rng, seed % 2 == 1);
    setUiHost(&host);

    SC_PUNIizMSCENuG(mission);
    GameState.ceoName = "Soak Player";
    GameState.companyName = "Soak Company";
    FF_POPUNI_NOVI_MoPR(static_cast<std::uint16_t>(1 + pick(10)), OwnedModeCharacter, 0);

    std::uint16_t lastDeadline = 0;
    for (int k = 1; k <= 3; ++k) lastDeadline = std::max(lastDeadline, GameState.deadlines[k]);
    if (lastDeadline == 0) lastDeadline = 60;

    auto fail = [&](int k, Act a, const std::string& what) {
        report.failure = "mission " + std::to_string(mission) + " seed " + std::to_string(seed) + " action " +
                         std::to_string(k) + " (" + ActName(a) + ", day " + std::to_string(GameState.day) + "): " + what;
    };
    auto ownedPick = [&]() -> int {
        std::vector<int> owned;
        for (int i = 1; i <= MaxOwnedObjects; ++i)
            if (MoPR[i].IDX != 0) owned.push_back(i);
        return owned.empty() ? 0 : owned[pick(static_cast<int>(owned.size()))];
    };
    auto marketRow = [&](std::uint16_t category) {
        const int n = bu_FillMarketList(category);
        return n == 0 ? 0 : 1 + pick(n);
    };
    static constexpr std::uint16_t categories[] = {MarketPeople, MarketObjects, MarketJets, MarketModels,
                                                   MarketBrandPeople, MarketBusinessPeople, MarketTechnology};
    static constexpr Act weights[] = {Act::Travel,     Act::Travel,   Act::Hire,      Act::Hire,   Act::BuyDeploy,
                                      Act::DeployCity, Act::DeployCity, Act::Transfer, Act::Repair, Act::Sell,
                                      Act::FashionShow, Act::Campaign, Act::Campaign, Act::Oscar,  Act::EndDay,
                                      Act::EndDay,     Act::EndDay};

    for (int k = 1; k <= maxActions && GameState.day <= lastDeadline; ++k) {
        const Act act = weights[pick(static_cast<int>(std::size(weights)))];
        const std::int32_t cash = GameState.cash;
        bool cashMayFall = false, cashMayRise = false;
        bool refused = false;  // a refused purchase or sale leaves the cash alone
        switch (act) {
            case Act::Travel: {
                std::uint8_t city = static_cast<std::uint8_t>(1 + pick(BuiltInCityCount));
                if (city == GameState.currentCountry) city = static_cast<std::uint8_t>(city % BuiltInCityCount + 1);
                MAP_StoreFlightTime(city);
                MAP_TravelToCountry(city, false);
                cashMayFall = cashMayRise = true;  // arrival contests and the day's credit
                break;
            }
            case Act::Hire:
            case Act::BuyDeploy:
            case Act::DeployCity: {
                const int row = marketRow(categories[pick(static_cast<int>(std::size(categories)))]);
                if (row == 0) continue;
                const MarketResult r = act == Act::Hire        ? bu_HireIntoJet(row)
                                       : act == Act::BuyDeploy ? bu_BuyAndDeploy(row, static_cast<std::uint8_t>(1 + pick(3)))
                                                               : bu_DeployIntoCity(row);
                cashMayFall = true;
                refused = r != MarketResult::Bought;
                break;
            }
            case Act::Transfer:
            case Act::Repair:
            case Act::Sell: {
                const int i = ownedPick();
                if (i == 0) continue;
                const PickButtons buttons = PICK_SetupPickButtons(i);
                PickResult r = PickResult::Done;
                if (act == Act::Transfer) {
                    if (!buttons.transfer) continue;
                    r = PICK_TransferUnit(i);
                } else if (act == Act::Repair) {
                    if (!buttons.repair) continue;
                    r = PICK_RepairUnit(i);
                    cashMayFall = true;
                } else {
                    r = PICK_SellOrDismissUnit(i);
                    cashMayRise = true;
                }
                refused = r != PickResult::Done;
                break;
            }
            case Act::FashionShow:
            case Act::Campaign:
            case Act::Oscar: {
                // The map's city action: refused once won in the city, else
                // an hour passes and the combat is fought.
                const std::uint16_t code = act == Act::FashionShow ? FashionShowCode
                                           : act == Act::Campaign  ? MarketingCampaignCode
                                                                   : FashionOscarCode;
                // A careful player builds up before most shows and campaigns.
                if (host.careful() && pick(4) != 0) continue;
                const std::uint8_t city = GameState.currentCountry;
                if (FF_CampaignDone(city, static_cast<std::uint8_t>(code))) continue;
                const std::uint16_t day = GameState.day;
                FF_AdvanceClock(0, 0, CityActionMinutes);
                C3_SetupCombat(code, city, 0, 0, 0);
                host.showCombat();
                cashMayFall = cashMayRise = true;  // the outcome
                if (!FF_GameDecided() && act == Act::Oscar) {
                    GameState.daysPassed = static_cast<std::uint8_t>(GameState.day - day);
                    if (GameState.daysPassed > 0) FF_EndOfDay(0);
                }
                break;
            }
            case Act::EndDay: {
                GameState.minute = 0;
                GameState.hour = 0;
                GameState.day = static_cast<std::uint16_t>(GameState.day + 1);
                GameState.daysPassed = 1;
                FF_EndOfDay(1);
                cashMayFall = cashMayRise = true;
                break;
            }
        }
        ++report.actions;
        host.trail += std::string(" ") + ActName(act);
        host.watchResult();
        if (!host.failure.empty()) {
            fail(k, act, host.failure);
            break;
        }
        if (const std::string f = IndexFault(); !f.empty()) {
            fail(k, act, f);
            break;
        }
        if (GameState.totalSeats != TotalSeatsFromRecords()) {
            fail(k, act, "totalSeats " + std::to_string(GameState.totalSeats) + ", the jets hold " +
                             std::to_string(TotalSeatsFromRecords()));
            break;
        }
        if (GameState.freeSeats != FreeSeatsFromRecords()) {
            fail(k, act, "freeSeats " + std::to_string(GameState.freeSeats) + ", the owned records give " +
                             std::to_string(FreeSeatsFromRecords()));
            break;
        }
        const bool combatOrDay = act == Act::Travel || act == Act::EndDay || act == Act::FashionShow ||
                                 act == Act::Campaign || act == Act::Oscar;
        if ((refused && !combatOrDay && GameState.cash != cash) || (!cashMayFall && GameState.cash < cash) ||
            (!cashMayRise && GameState.cash > cash)) {
            fail(k, act, std::string(refused ? "refused: " : "") + "cash went from " + std::to_string(cash) + " to " +
                             std::to_string(GameState.cash));
            break;
        }
        if (host.decided() != 0) break;
    }
    report.result = GameState.gameResult;
    report.trail = host.trail;
    report.combats = host.combats;

    // The return to the menu resets the world: the next game starts there
    // exactly as it does after a reset of a fresh world (the same clock and
    // random state on both sides, since the reset draws the catalogue's
    // homes).
    setUiHost(nullptr);
    if (report.failure.empty()) {
        const WorldPrint after = ResetAndStartPrint(mission);
        FreshGame().put();
        const WorldPrint fresh = ResetAndStartPrint(mission);
        if (!(after == fresh))
            report.failure = "mission " + std::to_string(mission) + " seed " + std::to_string(seed) +
                             ": a new game after the reset differs from one after a fresh start at " +
                             after.firstDifference(fresh);
    }
    CombatRecord = CombatRecordTemplate();
    setUiHost(nullptr);
    setTimeSource(nullptr);
    return report;
}

}  // namespace game_soak
