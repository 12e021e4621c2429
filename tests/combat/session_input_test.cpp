// The session's side of the combat screen's input: the press that starts a
// drag between turns, the developer's "End", and the tiles every cell keeps.
#include "combat/session.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "combat/setup.h"
#include "world/combat_record.h"
#include "world/owned.h"
#include "world/records.h"
#include "world/timesource.h"
#include "world/uihost.h"

#include "tests/combat/combat_world.h"
#include "tests/support/combat_event_log.h"
#include "tests/support/recording_hosts.h"

namespace {

constexpr std::uint8_t London = 6;
constexpr const char* CantMoveEnemy = "You can`t move enemy.";

class SessionInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        setTimeSource(&fake);
        BuildFreshWorld();
        setUiHost(&host);
        GameState.ceoName = "Ana Tester";
        FF_POPUNI_NOVI_MoPR(1, OwnedModeCharacter, 0);
        GameState.currentCountry = London;
        designer = FindItem(4, 1);
        ASSERT_NE(designer, 0);
    }
    void TearDown() override {
        setUiHost(nullptr);
        setTimeSource(nullptr);
    }

    // A brand contest in London without an enemy force; the tests put
    // units by hand.
    static void BrandContest() {
        CombatRecord = CombatRecordTemplate();
        CombatRecord.combatCode = CombatBrandEntryAttack;
        CombatRecord.combatKind = CombatKindBrand;
        CombatRecord.country = London;
        CombatRecord.side[1].targetStrength = 7;
        CombatRecord.side[2].targetStrength = 9;
    }
    void Start(bool fighting) {
        BrandContest();
        CombatRecord.playerTargetKind = 1;
        CombatRecord.side[1].targetId = MoPR[0].IDX;
        CombatRecord.side[2].targetId = designer;
        session.begin();
        if (fighting) session.finishDeploy();
        log.events.clear();
    }
    // A designer of strength 5 on the cell, the player's (a unit of the
    // company) or the enemy's.
    void PutOn(CombatSession& s, CellRef c, std::uint8_t owner) const {
        FieldCell& f = s.field().at(c);
        f.unitId = designer;
        f.strength = 5;
        f.owner = owner;
        f.ownedIndex = owner == SidePlayer ? FF_POPUNI_NOVI_MoPR(designer, OwnedModeUnit, 0) : EnemyOwnedBase;
    }
    void Put(CellRef c, std::uint8_t owner, std::uint8_t colour) {
        PutOn(session, c, owner);
        session.field().at(c).colour = colour;
    }
    // A turn of the brand contest with a designer on each side, played on s
    // (whose view acts while the turn runs).
    void PlayOneTurn(CombatSession& s) const {
        BrandContest();
        s.begin();
        s.finishDeploy();
        PutOn(s, {1, 0, 1}, SidePlayer);
        PutOn(s, {2, 2, 3}, SideEnemy);
        s.fight();
    }

    FakeTimeSource fake{4242};
    RecordingUiHost host;
    CombatEventLog log;
    CombatSession session{&log};
    std::uint16_t designer = 0;
};

// Half 1 column 0 row 1 is tile 1, rows fastest, then columns, then halves;
// each cell has its own. A move reports the tile of the cell it leaves.
TEST_F(SessionInputTest, TilesNumberedAtFieldBuild) {
    Start(true);
    std::set<int> seen;
    for (int h = 1; h <= 2; ++h)
        for (int c = 0; c <= 2; ++c)
            for (int r = 1; r <= 3; ++r) {
                const int tile = session.field().at(h, c, r).tile;
                EXPECT_EQ(tile, (h - 1) * 9 + c * 3 + r) << h << c << r;
                seen.insert(tile);
            }
    EXPECT_EQ(seen.size(), 18u);

    Put({1, 2, 2}, SidePlayer, SidePlayer);
    ASSERT_TRUE(session.dragUnit({1, 2, 2}, {1, 0, 3}));
    ASSERT_EQ(log.count("move "), 1);
    EXPECT_NE(log.events.back().find(" tile 8"), std::string::npos) << log.events.back();
}

// The press between turns: a unit on a red cell is refused at once with its
// text (the player's own unit that advanced into the enemy's half too); an
// empty cell and a unit on a green cell start a drag; outside the fight
// nothing does.
TEST_F(SessionInputTest, PickUnitByCell) {
    struct Case {
        const char* name;
        bool fighting;
        std::uint8_t owner;   // 0: the cell stays empty
        std::uint8_t colour;  // of the cell
        bool picked;
        bool refusal;
    };
    const Case cases[] = {
        {"empty green cell", true, 0, SidePlayer, true, false},
        {"empty red cell", true, 0, SideEnemy, true, false},
        {"own unit on green", true, SidePlayer, SidePlayer, true, false},
        {"own unit advanced onto red", true, SidePlayer, SideEnemy, false, true},
        {"enemy unit on red", true, SideEnemy, SideEnemy, false, true},
        {"enemy unit on green", true, SideEnemy, SidePlayer, true, false},
        {"own unit while deploying", false, SidePlayer, SidePlayer, false, false},
    };
    for (const Case& k : cases) {
        Start(k.fighting);
        host.messages.textBoxes.clear();
        const CellRef cell{2, 1, 2};
        session.field().at(cell).colour = k.colour;
        if (k.owner != 0) Put(cell, k.owner, k.colour);
        EXPECT_EQ(session.pickUnit(cell), k.picked) << k.name;
        if (k.refusal) {
            ASSERT_EQ(host.messages.textBoxes.size(), 1u) << k.name;
            EXPECT_EQ(host.messages.textBoxes[0], CantMoveEnemy) << k.name;
        } else {
            EXPECT_TRUE(host.messages.textBoxes.empty()) << k.name;
        }
        EXPECT_TRUE(log.events.empty()) << k.name;  // a press draws nothing of the session's
    }
    Start(true);
    EXPECT_FALSE(session.pickUnit(CellRef{}));
}

// No press starts a drag while a turn is played, nor once the combat is over.
TEST_F(SessionInputTest, PickUnitIgnoredDuringTurnAndAfterEnd) {
    struct DuringTurn : CombatEventLog {
        CombatSession* session = nullptr;
        int tried = 0, picked = 0;
        void pendingMessagesRun() override {
            CombatEventLog::pendingMessagesRun();
            ++tried;
            if (session->pickUnit({1, 0, 1})) ++picked;
        }
    } view;
    CombatSession s{&view};
    view.session = &s;
    PlayOneTurn(s);  // the enemy makes a press play a turn
    EXPECT_EQ(view.tried, 1);
    EXPECT_EQ(view.picked, 0);
    ASSERT_FALSE(s.finished());
    s.abandon();
    EXPECT_FALSE(s.pickUnit({2, 0, 1}));
}

// "End": side 1's remaining strength goes back to the character, the
// screen closes, no outcome is applied; nothing more happens after it.
TEST_F(SessionInputTest, AbandonStoresTargetAndClosesWithoutOutcome) {
    Start(true);
    Put({1, 0, 2}, SidePlayer, SidePlayer);
    CombatRecord.side[1].targetStrength = 3;
    const std::int32_t cash = GameState.cash;
    const std::uint8_t result = GameState.gameResult;
    session.abandon();
    EXPECT_TRUE(session.finished());
    EXPECT_EQ(MoPR[0].strength[CombatKindBrand], 3);
    EXPECT_EQ(CombatRecord.result, 0);
    EXPECT_EQ(GameState.gameResult, result);
    EXPECT_EQ(GameState.cash, cash);
    EXPECT_TRUE(host.messages.messages.empty());
    EXPECT_EQ(log.events, (std::vector<std::string>{"close"}));

    session.abandon();
    session.fight();
    EXPECT_EQ(log.events, (std::vector<std::string>{"close"}));
}

// A turn in progress is no time for "End" either.
TEST_F(SessionInputTest, AbandonIgnoredDuringTurn) {
    struct DuringTurn : CombatEventLog {
        CombatSession* session = nullptr;
        void pendingMessagesRun() override {
            CombatEventLog::pendingMessagesRun();
            session->abandon();
        }
    } view;
    CombatSession s{&view};
    view.session = &s;
    PlayOneTurn(s);
    EXPECT_FALSE(s.finished());
    EXPECT_EQ(view.count("close"), 0);
}

}  // namespace
