// A table of scripted combats, each played twice from the same world and the
// same clock: once through CombatSession alone, once through the real
// F_COMBAT with mouse drags and button clicks. Both must show the same
// events, raise the same messages and leave the same world.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "combat/setup.h"
#include "world/owned.h"
#include "world/records.h"
#include "world/savegame.h"
#include "world/timesource.h"
#include "world/uihost.h"

#include "tests/combat/combat_world.h"
#include "tests/combat_screen/combat_screen_support.h"

namespace {

// The entry number is looked up at the moment of each deployment, in the session's current deploy
// list or at the matching slot on the screen, and not turned into an owned index beforehand.
struct Deploy {
    int entry;  // deploy list entry 1..4 (visible without scrolling)
    CellRef cell;
};

// One row of the table. setUp runs once for both plays, deploys and dragAfterFirstTurn drive each
// play, and check sees only what the session-only play recorded.
struct Script {
    const char* name;
    // Builds the world after the character exists and sets the combat up.
    std::function<void()> setUp;
    // Carried out in order before deployment is finished; an empty list finishes it at once with
    // nothing placed.
    std::vector<Deploy> deploys;
    // A drag between the first and the second press of FIGHT.
    std::optional<std::pair<CellRef, CellRef>> dragAfterFirstTurn;
    // What the run must show, so that the case proves what it names.
    std::function<void(const CombatEventLog&, const RecordingMessageHost&)> check;
};

// The whole world a combat can change.
struct WorldCopy {
    GameStateRecord state;
    // The arrays run to Last + 1 because take() and put() copy the globals whole, index 0
    // included, and std::copy does no bounds check. A size changed here must still match its
    // global.
    std::array<OwnedObject, ListLast + 1> owned;
    std::array<Country, CountryLast + 1> cities;
    std::array<CompetitorGroup, MaxGroups + 1> groups;
    std::array<AchievementEntry, AchievementLast + 1> log;
    CombatRecordT combat;

    static WorldCopy take() {
        WorldCopy w;
        w.state = GameState;
        std::copy(std::begin(MoPR), std::end(MoPR), w.owned.begin());
        std::copy(std::begin(zm), std::end(zm), w.cities.begin());
        std::copy(std::begin(CompetitorGroups), std::end(CompetitorGroups), w.groups.begin());
        std::copy(std::begin(AchievementLog), std::end(AchievementLog), w.log.begin());
        w.combat = CombatRecord;
        return w;
    }
    // Must mirror take() field by field. Anything a combat changes that is missing from this pair
    // would carry over from the first play into the second and show up as a difference between
    // them.
    void put() const {
        GameState = state;
        std::copy(owned.begin(), owned.end(), std::begin(MoPR));
        std::copy(cities.begin(), cities.end(), std::begin(zm));
        std::copy(groups.begin(), groups.end(), std::begin(CompetitorGroups));
        std::copy(log.begin(), log.end(), std::begin(AchievementLog));
        CombatRecord = combat;
    }
};

// Everything is held by value, since the second play resets the message host that the first one
// filled.
struct RunResult {
    std::vector<std::string> events;
    std::vector<int> messages;
    std::vector<std::string> texts;
    std::vector<int> effects;
    std::vector<std::uint8_t> saved;
    std::vector<int> stateFields;
    std::vector<int> groupLocations;
};

// Both plays build their time source from this one value, so what depends on the clock starts out
// equal.
constexpr std::uint32_t StartTick = 424242;

class ScreenVsSessionTest : public CombatScreenTest {
protected:
    // The event log is passed in because each play has its own, while messages is the fixture's
    // single host. So fresh() has to run before a play and collect() after it, before the next
    // fresh().
    RunResult collect(const CombatEventLog& events) {
        RunResult r;
        r.events = events.events;
        r.messages = messages.messages;
        r.texts = messages.textBoxes;
        r.effects = messages.effects;
        r.saved = MENI_BuildSaveImage();
        // These values are also compared on their own because a mismatch here prints the numbers,
        // while the comparison of the save images only says that they differ.
        r.stateFields = {GameState.gameResult, GameState.leaveCityCode, GameState.cash, GameState.day,
                         GameState.hour,       GameState.msgCode,       GameState.msgArg1};
        for (int g = 1; g <= MaxGroups; ++g) r.groupLocations.push_back(CompetitorGroups[g].location);
        return r;
    }
    // The assignment destroys the previous time source, so the new one has to be installed right
    // after it; clock keeps ownership. The message host is overwritten in place, so its address
    // stays the same.
    void fresh() {
        clock = std::make_unique<ReadTickTimeSource>(StartTick);
        setTimeSource(clock.get());
        messages = ScreenMessages();
    }

    // Plays the script by calling the session directly. The steps must keep the same order as in
    // throughScreen, or the event lists stop matching for reasons unrelated to the screen.
    RunResult headless(const Script& s) {
        fresh();
        CombatEventLog events;
        CombatSession session(&events);
        session.begin();
        for (const Deploy& d : s.deploys)
            session.deployUnit(session.deployList().entry[d.entry].ownedIndex, d.cell);
        session.finishDeploy();
        // The limit of 40 presses turns a combat that never ends into a failed expectation instead
        // of a hang. throughScreen uses the same limit.
        for (int press = 1; press <= 40 && !session.finished(); ++press) {
            session.fight();
            if (press == 1 && s.dragAfterFirstTurn && !session.finished())
                session.dragUnit(s.dragAfterFirstTurn->first, s.dragAfterFirstTurn->second);
        }
        // An EXPECT, because gtest's ASSERT macros return without a value and cannot be used in a
        // function that returns a RunResult.
        EXPECT_TRUE(session.finished()) << s.name;
        // Closing comes before collecting, so that its events and its changes to the world are
        // part of the result.
        session.close();
        return collect(events);
    }

    // Nothing here closes the screen: the loop expects it to close itself once the combat is
    // decided, which is why isShown() stands where headless asks finished(). Events are read from
    // the fixture's log, emptied first.
    RunResult throughScreen(const Script& s) {
        fresh();
        log.events.clear();
        open();
        for (const Deploy& d : s.deploys) drag(slotCentre(d.entry), cellCentre(d.cell));
        clickWidget(screen->sbtKrajDeploy());
        for (int press = 1; press <= 40 && screen->isShown(); ++press) {
            clickWidget(screen->sbtAttack());
            if (press == 1 && s.dragAfterFirstTurn && screen->isShown())
                drag(cellCentre(s.dragAfterFirstTurn->first), cellCentre(s.dragAfterFirstTurn->second));
        }
        EXPECT_FALSE(screen->isShown()) << s.name;
        return collect(log);
    }
};

std::uint16_t Model() { return FindItem(2, 2); }
std::uint16_t Designer() { return FindItem(4, 1); }

// Only the strength entry selected by the unit's own TIP is set. The level follows from the
// experience, so 120 gives level 12 and the default 0 gives level 0. A failed ASSERT leaves this
// function only, not the calling script.
void Own(std::uint16_t item, int n, int strength, int experience = 0) {
    for (int i = 0; i < n; ++i) {
        const std::uint8_t o = FF_POPUNI_NOVI_MoPR(item, OwnedModeUnit, 0);
        ASSERT_NE(o, 0);
        MoPR[o].strength[MoPR[o].TIP] = static_cast<std::int16_t>(strength);
        MoPR[o].experience = static_cast<std::uint16_t>(experience);
        MoPR[o].level = static_cast<std::uint8_t>(experience / 10);
    }
}

// The record is reset first, so nothing of an earlier group stays in it. Only unit slot 1 is
// filled, with two designers at inner positions 1 and 2; the initialisers go by position, so their
// order matters.
void Group(int g, std::uint8_t kind, std::uint8_t holdsGround) {
    CompetitorGroup& grp = CompetitorGroups[g];
    grp = CompetitorGroup{};
    grp.kind = kind;
    grp.leader = static_cast<std::uint16_t>(165 + g);
    grp.location = London;
    grp.holdsGround = holdsGround;
    grp.units[1] = GroupUnitSlot{2, kind, 1, 0, {0, Designer(), Designer(), 0}};
}

bool Has(const CombatEventLog& log, const std::string& prefix) { return log.find(prefix) >= 0; }
bool HasMessage(const RecordingMessageHost& m, int code) {
    return std::find(m.messages.begin(), m.messages.end(), code) != m.messages.end();
}

// The table is built once, but the lambdas run only when the test calls them, so item lookups and
// setups act on the world just built for that script.
const std::vector<Script>& Scripts() {
    static const std::vector<Script> scripts = {
        {"fashion show, three models",
         [] {
             Own(Model(), 3, 12);
             ASSERT_EQ(C3_SetupCombat(CombatFashionShow, London, 0, 0, 0), CombatKindFashion);
         },
         {{1, {1, 0, 1}}, {2, {1, 0, 2}}, {3, {1, 1, 3}}},
         std::nullopt,
         [](const CombatEventLog& l, const RecordingMessageHost&) {
             EXPECT_EQ(l.count("strip-empty "), 3);
             EXPECT_TRUE(Has(l, "hit "));
         }},
        {"defended entry attack, the enemy retreats",
         [] {
             Own(Designer(), 1, 60, 120);
             ASSERT_EQ(C3_SetupCombat(CombatBrandEntryAttack, London, 0, 0, 0), CombatKindBrand);
             // Set after the setup call, on the record it prepared. The world copy is taken later
             // still, so both plays meet the same target.
             CombatRecord.side[1].targetStrength = 40;
         },
         {{1, {1, 0, 1}}},
         std::nullopt,
         [](const CombatEventLog& l, const RecordingMessageHost&) {
             EXPECT_TRUE(Has(l, "strike 2"));
             // the enemy's units slide off to the right
             const int close = l.find("close");
             // Guards the index below: a missing close event gives a negative position, and close
             // - 1 must be a valid one.
             ASSERT_GE(close, 1);
             EXPECT_NE(l.events[static_cast<std::size_t>(close - 1)].find("->800,"), std::string::npos)
                 << l.events[static_cast<std::size_t>(close - 1)];
         }},
        {"group in the city that moves on, out of turns",
         [] {
             // The group has to stand in London before the setup call, which names it by the same
             // number 2. The player owns no unit here and deploys none.
             Group(2, CombatKindBrand, 0);
             ASSERT_EQ(C3_SetupCombat(CMB_REQ_GROUP_IN_CITY, London, 2, 0, 0), CombatKindBrand);
             CombatRecord.side[1].targetStrength = 120;
         },
         {},
         std::nullopt,
         [](const CombatEventLog& l, const RecordingMessageHost& m) {
             EXPECT_TRUE(HasMessage(m, 115));
             EXPECT_TRUE(HasMessage(m, 110));
             EXPECT_EQ(l.count("turn "), 10);
         }},
        {"nothing deployed, lost",
         [] {
             Own(Model(), 2, 12);
             ASSERT_EQ(C3_SetupCombat(CombatFashionShow, London, 0, 0, 0), CombatKindFashion);
             CombatRecord.side[1].targetStrength = 2;
         },
         {},
         std::nullopt,
         [](const CombatEventLog& l, const RecordingMessageHost&) { EXPECT_TRUE(Has(l, "strike 1")); }},
        {"a secretary wins an enemy over",
         [] {
             const std::uint16_t secretary = MakeSecretary(90);
             const std::uint8_t o = FF_POPUNI_NOVI_MoPR(secretary, OwnedModeUnit, 0);
             ASSERT_NE(o, 0);
             MoPR[o].strength[1] = 90;
             MoPR[o].experience = 200;
             ASSERT_EQ(C3_SetupCombat(CombatFashionShow, London, 0, 0, 0), CombatKindFashion);
             CombatRecord.side[1].targetStrength = 60;
         },
         {{1, {1, 0, 2}}},
         std::nullopt,
         [](const CombatEventLog& l, const RecordingMessageHost&) { EXPECT_TRUE(Has(l, "capture ")); }},
        {"two units swap places between turns",
         [] {
             // Two calls give the units different strengths. They are deployed at {1, 2, 1} and
             // {1, 2, 3}, but the drag goes from {1, 1, 1} to {1, 1, 3}, the cells it expects them
             // on after the first turn.
             Own(Model(), 1, 12);
             Own(Model(), 1, 30);
             ASSERT_EQ(C3_SetupCombat(CombatFashionShow, London, 0, 0, 0), CombatKindFashion);
         },
         {{1, {1, 2, 1}}, {2, {1, 2, 3}}},
         std::make_pair(CellRef{1, 1, 1}, CellRef{1, 1, 3}),
         [](const CombatEventLog& l, const RecordingMessageHost&) {
             // four card moves of a swap right after the first turn's pump
             const int pump = l.find("pump");
             ASSERT_GE(pump, 0);
             EXPECT_EQ(l.events[static_cast<std::size_t>(pump + 1)].rfind("move ", 0), 0u);
         }},
    };
    return scripts;
}

// The world is rebuilt for each script, so no case depends on the one before. The copy is taken
// after setUp and put back between the plays, which gives both the same start.
TEST_F(ScreenVsSessionTest, EveryScriptedCombatEndsAlike) {
    for (const Script& s : Scripts()) {
        SCOPED_TRACE(s.name);
        fresh();
        buildWorld();
        addCharacter();
        s.setUp();
        const WorldCopy start = WorldCopy::take();

        const RunResult a = headless(s);

        // The results are packed back into the types check takes. Only events and message codes
        // are filled in, so a check cannot rely on texts or effects.
        CombatEventLog headlessLog;
        headlessLog.events = a.events;
        RecordingMessageHost headlessMessages;
        headlessMessages.messages = a.messages;
        s.check(headlessLog, headlessMessages);

        start.put();
        const RunResult b = throughScreen(s);

        EXPECT_EQ(a.events.size(), b.events.size());
        // Stops at the first differing event, since later ones usually just follow from it. The
        // shorter length bounds the loop; the size comparison above reports a missing tail.
        for (std::size_t i = 0; i < std::min(a.events.size(), b.events.size()); ++i)
            if (a.events[i] != b.events[i]) {
                ADD_FAILURE() << "first difference at event " << i << ": " << a.events[i] << " | " << b.events[i];
                break;
            }
        EXPECT_EQ(a.messages, b.messages);
        EXPECT_EQ(a.texts, b.texts);
        EXPECT_EQ(a.effects, b.effects);
        EXPECT_EQ(a.stateFields, b.stateFields);
        EXPECT_EQ(a.groupLocations, b.groupLocations);
        EXPECT_TRUE(a.saved == b.saved);
    }
}

}  // namespace
