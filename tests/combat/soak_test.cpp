// Many whole combats from random set-ups, played headless from the offer to
// the outcome: random deployments, random rearranging between turns, FIGHT
// until the end. The world must stay sound after every single event.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "combat/session.h"
#include "combat/setup.h"
#include "world/combat_record.h"
#include "world/owned.h"
#include "world/records.h"
#include "world/startup.h"
#include "world/timesource.h"
#include "world/uihost.h"
#include "world/catalog.h"
#include "world/world_tables.h"

#include "tests/combat/combat_world.h"

namespace {

// One seed is one attempted combat. The checks at the end of the test need enough seeds to meet
// every ending, so a much smaller number can make them fail.
constexpr int SoakSeeds = 3000;

// A copy of the global tables that set-up and combat may change. Restoring it before each seed
// makes a combat depend on its seed alone, so a failing seed can be run by itself. A new global
// that combats change has to be added to both take and put.
struct WorldCopy {
    GameStateRecord game;
    std::vector<CatalogItem> ro;
    std::vector<OwnedObject> owned;
    std::vector<Country> cities;
    std::vector<CompetitorGroup> groups;
    std::vector<AchievementEntry> log;

    void take() {
        game = GameState;
        ro.assign(std::begin(RO), std::end(RO));
        owned.assign(std::begin(MoPR), std::end(MoPR));
        cities.assign(std::begin(zm), std::end(zm));
        groups.assign(std::begin(CompetitorGroups), std::end(CompetitorGroups));
        log.assign(std::begin(AchievementLog), std::end(AchievementLog));
    }
    // Const, so the one copy can be restored any number of times. The vectors were sized from the
    // arrays themselves and so fit back exactly.
    void put() const {
        GameState = game;
        std::copy(ro.begin(), ro.end(), std::begin(RO));
        std::copy(owned.begin(), owned.end(), std::begin(MoPR));
        std::copy(cities.begin(), cities.end(), std::begin(zm));
        std::copy(groups.begin(), groups.end(), std::begin(CompetitorGroups));
        std::copy(log.begin(), log.end(), std::begin(AchievementLog));
        // The combat record is not part of the copy; it goes back to its template.
        CombatRecord = CombatRecordTemplate();
    }
};

// Checks the field and the owned records after every event the combat
// reports; the first broken rule is kept with the event that showed it.
class CheckingView : public CombatView, public UiHost {
public:
    // Null until the session exists. The session needs the view's address first, so the view is
    // built before it, and events in between are counted but not checked.
    CombatSession* session = nullptr;
    // The target strengths at the start, which serve as upper limits for the whole combat.
    std::uint8_t start1 = 0, start2 = 0;
    std::uint16_t character = 0;
    std::string failure;
    int events = 0;
    int outcomeMessages = 0;

    // Walks all 18 cells and then the two targets and the character. After the first failure it
    // returns at once, since later faults may only follow from the first.
    void check(const char* event) {
        ++events;
        if (!failure.empty() || session == nullptr) return;
        const CombatFieldT& f = session->field();
        std::set<int> seen;
        for (int h = 1; h <= 2; ++h)
            for (int c = 0; c <= 2; ++c)
                for (int r = 1; r <= 3; ++r) {
                    const FieldCell& cell = f.at(h, c, r);
                    // A lambda, so the text is put together only when a rule is broken and not for
                    // every cell of every event.
                    auto where = [&] {
                        return std::string(event) + " at " + std::to_string(h) + "." + std::to_string(c) + "." +
                               std::to_string(r) + ": ";
                    };
                    if (cell.owner != SidePlayer && cell.owner != SideEnemy && cell.owner != OwnerNobody)
                        return fail(where() + "owner " + std::to_string(cell.owner));
                    // A cell has both a unit and an owner or neither; one without the other is a
                    // failure.
                    if ((cell.unitId == 0) != (cell.owner == OwnerNobody))
                        return fail(where() + "unit and owner disagree");
                    if (cell.unitId != 0 && cell.colour != cell.owner)
                        return fail(where() + "a unit on the other side's colour");
                    if (cell.owner == SidePlayer) {
                        // This range check must come before the next one, which uses the index to
                        // read MoPR.
                        if (cell.ownedIndex < 1 || cell.ownedIndex > MaxOwnedObjects)
                            return fail(where() + "owned index " + std::to_string(cell.ownedIndex));
                        if (MoPR[cell.ownedIndex].IDX != cell.unitId)
                            return fail(where() + "owned record does not hold the unit");
                        // The set spans the whole field, so one owned record in two cells is found
                        // even when the cells lie in different halves.
                        if (!seen.insert(cell.ownedIndex).second) return fail(where() + "unit twice on the field");
                    }
                    // An enemy cell has index 0 or one from EnemyOwnedBase up, so it cannot be
                    // taken for one of the player's records.
                    if (cell.owner == SideEnemy && cell.ownedIndex != 0 && cell.ownedIndex < EnemyOwnedBase)
                        return fail(where() + "enemy with an owned index");
                }
        // Strengths may only fall. In a byte, 3 less 5 becomes 254, which is above the start value
        // and so is caught by the same comparison.
        if (CombatRecord.side[1].targetStrength > start1 || CombatRecord.side[2].targetStrength > start2)
            return fail(std::string(event) + ": a target grew (or wrapped below 0)");
        if (MoPR[0].IDX != character) return fail(std::string(event) + ": the character's record changed");
    }

    void fail(const std::string& what) {
        if (failure.empty()) failure = what;
    }

    void fieldBuilt() override { check("field"); }
    void cellUnitDrawn(CellRef, const FieldCell&) override { check("unit"); }
    void cellTileRestored(CellRef) override { check("tile"); }
    void cellFrameDrawn(CellRef, std::uint8_t) override { check("frame"); }
    void cardMoved(const CardMove& m) override {
        if (m.card.unitId == 0) fail("a card without a unit moved");
        check("move");
    }
    void approachRestored(CellRef, const FieldCell&) override { check("back"); }
    void hitFrames(CellRef, const FieldCell&, std::uint8_t, std::uint16_t) override { check("hit"); }
    void strikeFrames(std::uint8_t, std::uint8_t) override { check("strike"); }
    void captureFrames(CellRef, CellRef, const FieldCell&) override { check("capture"); }
    void targetStrengthDrawn(std::uint8_t, std::uint8_t) override { check("target"); }
    void turnCaptionChanged(std::uint8_t) override { check("turn"); }
    void pendingMessagesRun() override {
        check("pump");
        // Presses FIGHT from inside a running event, after the field was checked. The session must
        // bear this nested call; the events that follow are checked as before.
        if (session != nullptr) session->fight();  // an impatient player
    }
    void screenClosing() override { check("close"); }
    int showMessage(int code) override {
        // The codes counted here are the messages that announce an outcome; a combat may show one
        // of them at most.
        if (code == 19 || code == 21 || code == 105 || code == 201 || code == 202) ++outcomeMessages;
        check("message");
        return 0;
    }
};

// Works out the free seats from the records, as a second opinion on the running total in
// GameState. Only records with country 0 count: a jet adds its seats, anything else takes its
// space. A jet with 10 seats and three people of space 1 leave 7.
std::int32_t SeatsFromRecords() {
    std::int32_t free = 0;
    // Starts at 1 because record 0 is the character, who takes no seat in this sum.
    for (int i = 1; i <= MaxOwnedObjects; ++i) {
        const OwnedObject& o = MoPR[i];
        if (o.IDX == 0 || o.country != 0) continue;
        if (IsJet(o.TIP, o.PODTIP))
            free += RO[o.IDX].seats;
        else
            free -= RO[o.IDX].space;
    }
    return free;
}

std::vector<std::uint16_t> ItemsOf(int tip) {
    std::vector<std::uint16_t> items;
    // Entry 0 is no item; its IDX holds the number of the last one.
    for (int i = 1; i <= RO[0].IDX; ++i)
        if (RO[i].TIP == tip) items.push_back(static_cast<std::uint16_t>(i));
    return items;
}

class SoakTest : public ::testing::Test {
protected:
    void SetUp() override {
        setTimeSource(&boot);
        DATA_InitStatusWords();
        MAP_InitGameData();
        GameState.ceoName = "Soak Tester";
        FF_POPUNI_NOVI_MoPR(1, OwnedModeCharacter, 0);
        // All strengths start above 0, whichever kind a seed picks.
        for (int k = 1; k <= 6; ++k) MoPR[0].strength[k] = 8;
        MakeSecretary(6);
        // Must stay last: whatever is set up after the copy is lost when the first seed restores
        // it.
        world.take();
    }
    void TearDown() override {
        // A failed ASSERT leaves the seed loop early, with the host and the clock still pointing
        // at locals of that round; this unhooks them.
        setUiHost(nullptr);
        setTimeSource(nullptr);
    }

    FakeTimeSource boot{1};
    WorldCopy world;
};

TEST_F(SoakTest, ThousandsOfWholeCombatsStaySound) {
    // Indexed by unit type. Types 0 and 3 have empty lists and must not be picked, since pick
    // would then divide by 0.
    const std::vector<std::uint16_t> people[6] = {{}, {11}, ItemsOf(2), {}, ItemsOf(4), ItemsOf(5)};
    const std::vector<std::uint16_t> jets = [] {
        std::vector<std::uint16_t> j;
        for (std::uint16_t i : ItemsOf(3))
            if (RO[i].PODTIP == 2) j.push_back(i);
        return j;
    }();
    const std::uint16_t codes[] = {21, 22, 41, 42, 51, 341, 352, 353, 1001, 1002};
    int fought = 0, results[256] = {};

    for (int seed = 1; seed <= SoakSeeds; ++seed) {
        world.put();
        FakeTimeSource fake(static_cast<std::uint32_t>(seed * 7919));
        setTimeSource(&fake);
        // The numbers of mt19937 are fixed by the standard, and pick takes a plain remainder
        // instead of a library distribution, whose results may differ between libraries.
        std::mt19937 rng(static_cast<std::uint32_t>(seed));
        auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };

        const std::uint8_t city = static_cast<std::uint8_t>(1 + pick(40));
        GameState.currentCountry = city;
        GameState.day = static_cast<std::uint16_t>(pick(45));
        GameState.hour = static_cast<std::uint8_t>(pick(24));
        GameState.cash = 100000 + pick(1000000);
        // Every seed owns one jet, so there are seats to fill and to account for.
        FF_POPUNI_NOVI_MoPR(jets[pick(static_cast<int>(jets.size()))], OwnedModeUnit, 0);
        for (int n = pick(14); n > 0; --n) {
            const int tip = std::vector<int>{1, 2, 2, 4, 4, 5, 5}[pick(7)];
            const auto& list = people[tip];
            // About a third of the units get country 0, a third the city of the combat and a third
            // a random city, so some are at hand and others far away.
            const std::uint8_t where = pick(3) == 0 ? 0 : pick(2) == 0 ? city : static_cast<std::uint8_t>(1 + pick(40));
            const int i = FF_POPUNI_NOVI_MoPR(list[pick(static_cast<int>(list.size()))], OwnedModeUnit, where);
            // An index of 0 means the unit got no record; writing to it would change the character
            // in MoPR[0].
            if (i != 0 && pick(4) == 0) MoPR[i].continentWide = 1;
            if (i != 0) MoPR[i].experience = static_cast<std::uint16_t>(pick(60));
        }

        const std::uint16_t code = codes[pick(10)];
        std::uint8_t object = 0, group = 0;
        if (code == 341 || code == 352 || code == 353 || code == 1002) {
            int tip = code == 341 ? 6 : code == 352 ? 7 : code == 353 ? 8 : 6 + pick(3);
            // Takes the first catalogue item of this type in the city that can be made into an
            // object and stops there.
            for (int i = CatalogFirstObject; i <= RO[0].IDX && object == 0; ++i)
                if (RO[i].TIP == tip && RO[i].zem == city) object = ff_FORMIRAJ_BAZU(city, static_cast<std::uint16_t>(i));
            // A city without such an object gives no combat; the seed is left out and not counted
            // as fought.
            if (object == 0) continue;
        }
        if (code == 1001 || code == 1002) {
            group = static_cast<std::uint8_t>(1 + pick(MaxGroups));
            CompetitorGroup& g = CompetitorGroups[group];
            const std::uint8_t kinds[3] = {2, 4, 5};
            // At an object the kind follows its type: 6 is fought as kind 4, types 7 and 8 as kind
            // 5. Elsewhere any of the three kinds may come up.
            g.kind = code == 1002 ? (RO[MoPR[object].IDX].TIP == 6 ? 4 : 5) : kinds[pick(3)];
            const auto& list = people[g.kind];
            g.leader = list[pick(static_cast<int>(list.size()))];
            g.location = city;
            g.holdsGround = static_cast<std::uint8_t>(pick(2));
            for (int s = 1; s <= 3; ++s) {
                g.units[s] = GroupUnitSlot{};
                // Slot 1 is always filled, so the group has units; slots 2 and 3 are each left
                // empty half the time, which also gives a gap at 2.
                if (s > 1 && pick(2) == 0) continue;
                // The count can be 4 while only three ids are set, so the set-up has to cut it
                // down.
                g.units[s].count = static_cast<std::uint8_t>(1 + pick(4));
                g.units[s].type = g.kind;
                for (int k = 1; k <= 3; ++k) g.units[s].ids[k] = list[pick(static_cast<int>(list.size()))];
            }
        }
        if (C3_SetupCombat(code, city, group, object, 0) == 0) continue;

        CheckingView view;
        view.character = MoPR[0].IDX;
        // Read after the set-up, which writes these strengths, and before the session can change
        // them.
        view.start1 = CombatRecord.side[1].targetStrength;
        view.start2 = CombatRecord.side[2].targetStrength;
        setUiHost(&view);
        CombatSession session(&view);
        // Set before begin, so the events of the opening are already checked.
        view.session = &session;
        const std::int32_t cash = GameState.cash;
        const std::int32_t stake = CombatRecord.stake;

        session.begin();
        ASSERT_EQ(SeatsFromRecords(), GameState.freeSeats) << "seed " << seed;
        for (int e = 1; e <= session.deployList().count(); ++e) {
            const std::uint16_t unit = session.deployList().entry[e].ownedIndex;
            // Each try is made with a chance of 4 in 5. So one unit in five stays behind, and a
            // refused cell gets at most one more try.
            for (int attempt = 0; attempt < 2 && pick(5) != 0; ++attempt) {
                const CellRef cell{static_cast<std::uint8_t>(pick(6) == 0 ? 2 : 1), static_cast<std::uint8_t>(pick(3)),
                                   static_cast<std::uint8_t>(1 + pick(3))};
                if (session.deployUnit(unit, cell)) break;
            }
        }
        session.finishDeploy();
        int presses = 0;
        // The limit of 12 ends a combat that would never finish; the asserts below then report it.
        while (!session.finished() && presses < 12) {
            for (int d = pick(3); d > 0; --d) {
                // Any cell of the field, empty and enemy ones included, so many drags make no
                // sense and must leave the field sound.
                auto any = [&] {
                    return CellRef{static_cast<std::uint8_t>(1 + pick(2)), static_cast<std::uint8_t>(pick(3)),
                                   static_cast<std::uint8_t>(1 + pick(3))};
                };
                session.dragUnit(any(), any());
            }
            session.fight();
            ++presses;
            // Compared after each press, so a unit that is lost or moved without its seat being
            // booked shows up in the turn where it happened.
            ASSERT_EQ(SeatsFromRecords(), GameState.freeSeats) << "seed " << seed << " press " << presses;
            ASSERT_EQ(GameState.totalSeats, [] {
                std::int32_t t = 0;
                for (int i = 1; i <= MaxOwnedObjects; ++i)
                    if (MoPR[i].IDX != 0 && MoPR[i].country == 0 && IsJet(MoPR[i].TIP, MoPR[i].PODTIP))
                        t += RO[MoPR[i].IDX].seats;
                return t;
            }()) << "seed " << seed;
        }
        ASSERT_TRUE(view.failure.empty()) << "seed " << seed << " code " << code << ": " << view.failure;
        ASSERT_TRUE(session.finished()) << "seed " << seed;
        ASSERT_LE(presses, 10) << "seed " << seed;
        const std::uint8_t result = CombatRecord.result;
        ASSERT_TRUE(result == 0 || result == 200 || result == 210 || result == 220) << "seed " << seed;
        // No winner means the turns ran out: the count starts at 1 and stands at 11 after ten
        // turns.
        if (result == 0) {
            ASSERT_EQ(CombatRecord.turn, 11) << "seed " << seed;
        }
        ASSERT_LE(view.outcomeMessages, 1) << "seed " << seed;
        // Money changes hands in one case only, result 210 in a combat with code 22, which pays
        // the stake. In all others the cash must be what it was.
        ASSERT_EQ(GameState.cash, cash + (result == 210 && CombatRecord.combatCode == 22 ? stake : 0))
            << "seed " << seed;
        ++results[result];
        ++fought;
        // The session closes while the view is still in place; host and clock are let go after
        // that, before both locals end with this round.
        session.close();
        setUiHost(nullptr);
        setTimeSource(&boot);
    }
    // The random set-ups reach every ending.
    EXPECT_GT(fought, SoakSeeds / 2);
    // Each ending must come up at least once, or the soak would pass without having tried it.
    EXPECT_GT(results[0], 0);
    EXPECT_GT(results[200], 0);
    EXPECT_GT(results[210], 0);
    EXPECT_GT(results[220], 0);
}

}  // namespace
