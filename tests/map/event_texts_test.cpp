// The texts of the event box's combat offer for every combat code the
// combat set-up produces, and the buttons each offer shows.
#include "map/rules/event_texts.h"

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/test_world.h"
#include "world/combat_record.h"
#include "world/records.h"

namespace {

using Lines = std::array<std::string, EventLineCount>;

// Codes of one offer share its texts and buttons.
struct TextCase {
    const char* name;
    // A code may stand in more than one case: 121 and 251 each appear once with holdsGround 1 and
    // once with 0, and get different texts and buttons.
    std::vector<std::uint16_t> codes;
    // Copied into the attacking group's record before the texts are built. For the group codes, 1
    // leads to the aggressive wording and 0 to the defensive one.
    std::uint8_t holdsGround;
    // Matters for code 22 here: type 11 replaces the cash prize with the line about the mission
    // objective.
    std::uint8_t missionType;
    // An empty {} stands for a block whose lines are all empty strings.
    Lines offer, fight, result;
    std::array<const char*, 3> buttons;  // nullptr: hidden
};

// Fills the global records that the texts are put together from, giving each a name of its own so
// that a wrong lookup shows up in the expected line. The cases then change just the combat code,
// the group's holdsGround and the mission type.
class EventTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetTestWorld();
        zm[7].ime[ShownNameIndex] = "Velmar";
        RO[171].name = "Dorin Vale";
        RO[640].name = "Silk Works";
        // The object's name is found in steps: objectIndex 9 leads to MoPR[9], its IDX 640 leads
        // to RO[640], and that gives Silk Works. The group's leader works alike: groupIndex 4,
        // leader 171, Dorin Vale.
        MoPR[9].IDX = 640;
        CombatRecord = CombatRecordT{};
        CombatRecord.country = 7;
        // One stake serves two wordings: plain as 12500 points in the brand offers, and with a
        // separator as 12,500$ in the cash prize.
        CombatRecord.stake = 12500;
        CombatRecord.objectIndex = 9;
        CombatRecord.groupIndex = 4;
        CombatRecord.leftCaption = "LEFT";
        CombatRecord.rightCaption = "RIGHT";
        CompetitorGroups[4].leader = 171;
        GameState.currentCountry = 7;
        // The mission's target is the combat's own city in all cases, so the two cases for code 22
        // differ by mission type alone.
        GameState.missionTarget = 7;
    }
    // The records are globals, so they are reset afterwards as well, to keep these names out of
    // later tests.
    void TearDown() override { ResetTestWorld(); }
};

TEST_F(EventTextsTest, EveryCode) {
    // The strings are compared character by character, including double and trailing spaces, and
    // their place in the block counts too: an empty string in the middle is a line that must stay
    // blank.
    const std::vector<TextCase> cases{
        {"fashion show", {21}, 0, 0,
         {"LEFT", "RIGHT", "", "You`ll launch a Fashion Show in Velmar", "If you win, your brend strength in city",
          "will be increased for 12500 points"},
         {"", "", "You have 10 turns to win", "", "", ""},
         {},
         {"Run fashion show", "Quit", nullptr}},
        {"Fashion Oscar for cash", {22}, 0, 0,
         {"LEFT", "RIGHT", "You`ll compete for a Velmar Fashion Oscar", "If you win, prize will be 12,500$ in cash", "",
          ""},
         {"", "You have 10 turns to win", "", "", "", ""},
         {},
         {"Compete", "Quit", nullptr}},
        {"Fashion Oscar the mission targets", {22}, 0, 11,
         {"LEFT", "RIGHT", "You`ll compete for a Velmar Fashion Oscar", "If you win, you`ll reach mission objective.",
          "", ""},
         {"", "You have 10 turns to win", "", "", "", ""},
         {},
         {"Compete", "Quit", nullptr}},
        {"marketing campaign", {41}, 0, 0,
         {"LEFT", "", "You`ll fight against your competition.", "If you win, your brend strength in Velmar",
          "will be increased for 12500 points.", ""},
         {"", "You have 10 turns for win", "", "", "", ""},
         {},
         {"Run Campaign", "Quit", nullptr}},
        {"an entry attack", {42, 51}, 0, 0,
         {"LEFT", "RIGHT", "Competition from Velmar", "tries to block your entrance in Velmar", "Will you fight?", ""},
         {"", "You must defend for 10 tyrns", "", "", "", ""},
         {"", "", "You have to leave the city immediately.", "", "", ""},
         {"Fight", "Run", nullptr}},
        {"a group arrives and attacks", {141, 121}, 1, 0,
         {"LEFT", "Dorin Vale and Co. has arrived in Velmar", "(Enemy is aggressive)",
          "You must defend your Silk Works", "", ""},
         {"", "", "You must defend for 10 tyrns", "", "", ""},
         {},
         {nullptr, nullptr, "OK"}},
        {"a group arrives and defends", {121, 151}, 0, 0,
         {"LEFT", "Dorin Vale and Co. has arrived in Velmar", "", "(Enemy is defensive)",
          "Do you want your Employees from Velmar  to attack?", ""},
         {"", "You have 10 turns for attack", "", "", "", ""},
         {"Group has left the country.", "", "", "", "", ""},
         {"Attack", "Let them go", nullptr}},
        {"a group in the city attacks", {241, 251}, 1, 0,
         {"Dorin Vale and co. are in Velmar", "RIGHT", "(Enemy is aggressive)", "Will you fight?", "", ""},
         {"", "You must defend for 10 turns", "", "", "", ""},
         {"You have to leave the city immediately.", "", "", "", "", ""},
         {"Fight", "Runaway", nullptr}},
        {"a group in the city defends", {251, 221}, 0, 0,
         {"Dorin Vale and co. are in Velmar", "RIGHT", "(Enemy is defensive)", "Do you want to attack?", "", ""},
         {"", "You have 10 turns for win", "", "", "", ""},
         {"Group has left the city.", "", "", "", "", ""},
         {"Fight", "Let them go", nullptr}},
        {"anti-marketing", {341}, 0, 0,
         {"LEFT", "RIGHT", "Competition in Velmar runs ", "anti-marketing campaign against you.", "", ""},
         {"", "You must defend for 10 turns", "", "", "", ""},
         {},
         {nullptr, nullptr, "OK"}},
        {"decrease production", {352}, 0, 0,
         {"LEFT", "", "Competition in Velmar wants to ", "decrease production in your Silk Works", "in Velmar", ""},
         {"", "You must defend for 10 turns", "", "", "", ""},
         {},
         {nullptr, nullptr, "OK"}},
        {"decrease sales", {353}, 0, 0,
         {"LEFT", "RIGHT", "", "Competition wants to decrease", "sales in your Silk Works", ""},
         {"", "You must defend for 10 turns", "", "", "", ""},
         {},
         {nullptr, nullptr, "OK"}},
        {"any other code", {77}, 0, 0, {"LEFT", "RIGHT", "", "", "", ""}, {}, {}, {"YES", "NO", nullptr}},
    };
    for (const TextCase& k : cases)
        for (const std::uint16_t code : k.codes) {
            // Adds the case and code to the message of a failure inside this scope, which is
            // needed because several codes share one row.
            SCOPED_TRACE(std::string(k.name) + ", code " + std::to_string(code));
            // POR_BuildEventTexts takes no arguments and reads these globals, so all three must be
            // set before the call. Setting them on each pass also clears what the case before
            // left.
            CombatRecord.combatCode = code;
            CompetitorGroups[4].holdsGround = k.holdsGround;
            GameState.missionType = k.missionType;
            const EventTexts t = POR_BuildEventTexts();
            EXPECT_EQ(t.lines[OfferBlock], k.offer);
            EXPECT_EQ(t.lines[FightBlock], k.fight);
            EXPECT_EQ(t.lines[ResultBlock], k.result);
            // resultEmpty() has to agree with the expected block: true exactly when no line of the
            // result has text.
            EXPECT_EQ(t.resultEmpty(), k.result == Lines{});
            for (int b = 0; b < 3; ++b) {
                EXPECT_EQ(t.buttons[b].visible, k.buttons[b] != nullptr) << "button " << b;
                // A hidden button has no expected caption, and comparing a string with a null
                // pointer is not allowed, so the caption is checked for visible buttons alone.
                if (k.buttons[b]) {
                    EXPECT_EQ(t.buttons[b].caption, k.buttons[b]) << "button " << b;
                }
            }
        }
}

TEST_F(EventTextsTest, LinesAndCaptionsAreCut) {
    // Code 42 suits this test because its offer uses both the left caption and the city's name.
    CombatRecord.combatCode = 42;
    // Five characters over the limit: 65 go in and the first 60 must come out.
    CombatRecord.leftCaption = std::string(65, 'x');
    // A name of 15 letters after the 32 characters of the entrance line makes at most 47, so this
    // line fits without a cut.
    zm[7].ime[ShownNameIndex] = "Abcdefghijklmno";
    const EventTexts t = POR_BuildEventTexts();
    EXPECT_EQ(t.lines[OfferBlock][0], std::string(60, 'x'));
    // Goes through the lines of all blocks, so the limit is checked for the fight and result texts
    // as well as for the offer.
    for (const auto& block : t.lines)
        for (const std::string& l : block) EXPECT_LE(l.size(), 60u) << l;
}

}  // namespace
