/*
 * Checks how a message code and its arguments become the text, buttons and answer of a message
 * box. Most tests write the arguments into the global GameState, build the content with
 * FF_BuildMessage and compare its lines, which are counted from 1. The tests of reactions and
 * answers need no world, because they pass everything as parameters. The competition tests cover a
 * second use of msgCode and msgArg1, where the pair carries a city and its points. Since this
 * state is global, the fixtures prepare it before each test and reset it afterwards.
 */
#include "world/messages.h"

#include <gtest/gtest.h>

#include <string>

#include "world/ff_core.h"
#include "world/records.h"
#include "world/world_tables.h"
#include "tests/support/message_world.h"

namespace {

using namespace messageworld;

// Gives each test a freshly built world, whose names the expected texts quote: Velvet Store, Ilse
// Marrow and Falcon 20. A change to the support world's names or indices therefore shows up here
// as a text mismatch.
class MessageTest : public ::testing::Test {
protected:
    void SetUp() override {
        Build();
    }
    void TearDown() override { ResetTestWorld(); }

    // Every city of a continent at the branded level.
    static void BrandContinent(int continent) {
        // Cities are counted from 1 up to and including countryCount, so slot 0 is not touched.
        for (int c = 1; c <= GameState.countryCount; ++c)
            if (zm[c].continent == continent) zm[c].brand = 60;
    }
};

using B = MessageButtons;

// One row of the table: the state to set before building, then the buttons and lines expected from
// it.
struct MessageCase {
    const char* what;
    int code;
    // The meaning depends on the code. Code 10 takes an item and a price, 19 a prize and a city,
    // 21 points and a city, 202 a city and an owned object.
    int arg1, arg2;
    // Zeros mean the row sets no mission. Type 12 with target 3 matches the branded continent 3
    // and adds the goal line, while type 11 with the same target leaves the profit text. For code
    // 19 it is type 11 whose target is compared with the city: target 2 matches Paris, target 9
    // does not.
    int missionType, missionTarget;
    int brandedContinent;  // 0 none
    B buttons;
    const char* lines[5];  // lines 1..5
};

// Every message code with the texts it shows. Cities: 1 Madrid, 2 Paris,
// 9 Los Angeles, 16 Rio de Janeiro (S.America, continent 3), 37 Moscow.
const MessageCase kMessages[] = {
    {"sell an object", 10, StoreItem, 12500, 0, 0, 0, B::YesNo,
     {"", "Do you want to sell", "Velvet Store", "for  12,500$", ""}},
    {"dismiss a person", 10, DeputyItem, 3250, 0, 0, 0, B::YesNo,
     {"", "Do you want to dismiss", "Ilse Marrow", "for  3,250$", ""}},
    {"dismiss a jet", 10, JetItem, 1234567, 0, 0, 0, B::YesNo,
     {"", "Do you want to dismiss", "Falcon 20", "for  1,234,567$", ""}},
    {"no cargo space", 15, JetItem, 0, 0, 0, 0, B::Ok,
     {"At this moment you can not sell", "Falcon 20 because", "there isn`t enough free cargo space",
      "in other planes.", "Try to increase free cargo space."}},
    {"last cargo jet", 16, JetItem, 0, 0, 0, 0, B::Ok,
     {"At this moment you CAN`T sell", "Falcon 20 because", "this is your ONLY cargo aircraft.",
      "Try to buy additional plane", "and then sell this one."}},
    {"object has employees", 17, StoreItem, 0, 0, 0, 0, B::Ok,
     {"At this moment you can not sell", "Velvet Store because", "you have employees in this city.",
      "Transfer or dismiss them first, ", "then sell the object."}},
    {"continent branded", 18, 16, 0, 0, 0, 3, B::Ok,
     {"", "You`ve successfully branded", "all cities in S.America.", "Profit from all Sales Objects",
      "in S.America will be doubled."}},
    {"continent branded, brand mission reached", 18, 16, 0, 12, 3, 3, B::Ok,
     {"", "You`ve successfully branded", "all cities in S.America.", "", "Mission goal is reached."}},
    {"continent branded, brand mission of two continents, one branded", 18, 16, 0, 12, 31, 3, B::Ok,
     {"", "You`ve successfully branded", "all cities in S.America.", "Profit from all Sales Objects",
      "in S.America will be doubled."}},
    {"continent branded, another kind of mission", 18, 16, 0, 11, 3, 3, B::Ok,
     {"", "You`ve successfully branded", "all cities in S.America.", "Profit from all Sales Objects",
      "in S.America will be doubled."}},
    {"oscar won", 19, 250000, 2, 0, 0, 0, B::None,
     {"", "You`ve won Fashion Oscar in Paris", "", "", "The Oscar is worth 250,000$ in cash."}},
    {"oscar won, oscar mission in that city", 19, 250000, 2, 11, 2, 0, B::None,
     {"", "You`ve won Fashion Oscar in Paris", "", "Mission goal is reached.", ""}},
    {"oscar won, oscar mission elsewhere", 19, 250000, 2, 11, 9, 0, B::None,
     {"", "You`ve won Fashion Oscar in Paris", "", "", "The Oscar is worth 250,000$ in cash."}},
    {"oscar won, brand mission with the city as target", 19, 1000, 2, 12, 2, 0, B::None,
     {"", "You`ve won Fashion Oscar in Paris", "", "", "The Oscar is worth 1,000$ in cash."}},
    {"recover", 20, DeputyItem, 3250, 0, 0, 0, B::YesNo,
     {"Do you want to recover", "Deputy Ilse Marrow", "", "for 3,250$?", ""}},
    {"brand increased", 21, 10, 9, 0, 0, 0, B::None,
     {"", "Your brand strength in Los Angeles", "", "is increased for 10 points.", ""}},
    {"max objects", 23, 0, 0, 0, 0, 0, B::None,
     {"", "", "You reach maximum number (3)", "of Company objects in this city", ""}},
    {"max employees", 24, 0, 0, 0, 0, 0, B::None,
     {"", "", "You reach maximum number (6)", "of Company employees in this city", ""}},
    {"not enough money", 25, 0, 0, 0, 0, 0, B::None, {"", "", "Not enough money", "", ""}},
    {"object first", 26, 0, 0, 0, 0, 0, B::None,
     {"", "", "First you should buy an object in this city", "in order to place Employees in it.", ""}},
    {"no jet deploy", 27, 0, 0, 0, 0, 0, B::None, {"", "", "You can`t deploy a jet in city", "", ""}},
    {"sales above production", 28, 0, 0, 0, 0, 0, B::None,
     {"At this moment you can`t buy sales object, because", "your total sales strength is higher then your",
      "production (you sell more units then you produce)", "So, increase your production first (buy a factory)",
      "then you can acquire more sales objects."}},
    {"sales would exceed", 29, 0, 0, 0, 0, 0, B::None,
     {"At this moment you can`t buy sales object, because", "your total sales strength would be HIGHER then your",
      "production (can`t sell more units then you produce)", "So, increase your production first (buy a factory)",
      "then you can acquire more sales objects."}},
    {"oscar already won", 30, 37, 0, 0, 0, 0, B::None, {"", "", "You`ve already won Fashion Oscar", "in Moscow.", ""}},
    {"show already done", 31, 1, 0, 0, 0, 0, B::None,
     {"", "", "You`ve already performed Fashion Show", "in Madrid.", ""}},
    {"campaign already won", 32, 16, 0, 0, 0, 0, B::None,
     {"", "", "You`ve already won Marketing campaign", "in Rio de Janeiro.", ""}},
    {"enemy retreated", 105, 0, 0, 0, 0, 0, B::None, {"", "", "Enemy retreated.", "", ""}},
    {"enemy left", 110, 0, 0, 0, 0, 0, B::Ok, {"", "", "Enemy has left the city.", "", ""}},
    {"last turn", 115, 0, 0, 0, 0, 0, B::None, {"", "End of last turn.", "Fight has finished.", "", ""}},
    {"out of business", 201, 0, 0, 0, 0, 0, B::Ok, {"You are out of the business.", "End of Mission.", "", "", ""}},
    {"object lost", 202, 1, OwnedStore, 0, 0, 0, B::Ok,
     {"Your Velvet Store in Madrid is out of the business.", "", "", "", ""}},
    // Codes without text: empty lines, buttons by the code's range.
    {"code 0", 0, 5, 5, 0, 0, 0, B::YesNo, {"", "", "", "", ""}},
    {"code 11", 11, StoreItem, 5, 0, 0, 0, B::YesNo, {"", "", "", "", ""}},
    {"code 22", 22, 5, 5, 0, 0, 0, B::None, {"", "", "", "", ""}},
    {"code 33", 33, 5, 5, 0, 0, 0, B::None, {"", "", "", "", ""}},
    {"code 40", 40, 5, 5, 0, 0, 0, B::None, {"", "", "", "", ""}},
    {"code 41", 41, 5, 5, 0, 0, 0, B::YesNo, {"", "", "", "", ""}},
    {"code 255", 255, 5, 5, 0, 0, 0, B::YesNo, {"", "", "", "", ""}},
};

// Runs all rows in one test and names the failing row through the trace, so one mismatch does not
// hide the rows after it.
TEST_F(MessageTest, EveryCodeLinesAndButtons) {
    for (const MessageCase& c : kMessages) {
        SCOPED_TRACE(c.what);
        // The framework calls SetUp only once per test, so each row calls it again to start from a
        // rebuilt world. Otherwise the brand level of 60 given to a continent by one row could
        // carry over into the rows after it.
        SetUp();
        GameState.msgCode = c.code;
        GameState.msgArg1 = c.arg1;
        GameState.msgArg2 = c.arg2;
        // The mission fields are narrower than the table's ints, so values in new rows must fit 8
        // bits for the type and 16 bits for the target.
        GameState.missionType = static_cast<std::uint8_t>(c.missionType);
        GameState.missionTarget = static_cast<std::uint16_t>(c.missionTarget);
        if (c.brandedContinent) BrandContinent(c.brandedContinent);

        // Called without an argument, it takes the code from GameState.msgCode, which the check of
        // m.code confirms.
        const MessageContent m = FF_BuildMessage();
        EXPECT_EQ(m.code, c.code);
        for (int i = 1; i <= MessageLineCount; ++i) EXPECT_EQ(m.lines[i], c.lines[i - 1]) << "line " << i;
        EXPECT_EQ(m.buttons, c.buttons);
        EXPECT_FALSE(m.showCredits);
    }
}

TEST_F(MessageTest, AboutBox) {
    // Here the code is passed directly, so the test has no need to set msgCode.
    const MessageContent m = FF_BuildMessage(MSG_ABOUT);
    EXPECT_EQ(m.lines[1], "Velmora");
    EXPECT_EQ(m.lines[2], "Ostranel");
    EXPECT_EQ(m.lines[3], "Version: 1.03.0.1");
    EXPECT_FALSE(m.lines[4].empty());  // the rights notice
    EXPECT_FALSE(m.lines[5].empty());
    EXPECT_EQ(m.buttons, B::Ok);
    EXPECT_TRUE(m.showCredits);

    // The version line is read when the box is built.
    GameSettings.versionText = "2.10";
    GameSettings.buildNumber = 17;
    EXPECT_EQ(FF_BuildMessage(MSG_ABOUT).lines[3], "Version: 2.10.0.17");

    // The credits lie between line 5 (y 114, 15 high) and the buttons (y 169).
    EXPECT_GE(AboutCreditsPlace.y, 114 + 15);
    EXPECT_LE(AboutCreditsPlace.y + AboutCreditsPlace.height, 169);
    // The credits show for the about box only, also after one was built.
    EXPECT_FALSE(FF_BuildMessage(MSG_NOT_ENOUGH_MONEY).showCredits);
}

// Pairs such as 14 and 15, 18 and 19, or 40 and 41 stand on both sides of a change of button set.
// Code 20 is a question between two codes without buttons, so it has to be treated apart from its
// neighbours. The values -1 and 1000 show that codes outside the ranges also get YES and NO.
TEST_F(MessageTest, ButtonSetAtTheEdgesOfItsRanges) {
    struct Case {
        int code;
        B buttons;
    };
    const Case cases[] = {
        {14, B::YesNo}, {15, B::Ok},     {18, B::Ok},     {19, B::None},  {20, B::YesNo}, {21, B::None},
        {40, B::None},  {41, B::YesNo},  {99, B::YesNo},  {100, B::Ok},   {101, B::YesNo}, {105, B::None},
        {110, B::Ok},   {115, B::None},  {200, B::YesNo}, {201, B::Ok},   {202, B::Ok},   {203, B::YesNo},
        {-1, B::YesNo}, {1000, B::YesNo},
    };
    for (const Case& c : cases) EXPECT_EQ(PORRAZ_ButtonSet(c.code), c.buttons) << c.code;
}

// A second message into the same lines leaves nothing of the first.
TEST_F(MessageTest, FillingClearsEveryLineFirst) {
    MessageLines lines;
    GameState.msgArg1 = JetItem;
    PORRAZ_FillMessageLines(MSG_NO_CARGO_SPACE, lines);
    ASSERT_FALSE(lines[5].empty());
    // Slot 0 holds no visible line, so it is filled by hand to show that it is cleared as well.
    lines[0] = "left over";
    PORRAZ_FillMessageLines(MSG_NOT_ENOUGH_MONEY, lines);
    for (int i = 0; i <= MessageLineCount; ++i) EXPECT_EQ(lines[i], i == 3 ? "Not enough money" : "") << i;
}

// The text is fixed when the message is raised: removing the lost object
// afterwards does not change what the box shows.
TEST_F(MessageTest, TextIsBuiltWhenRaised) {
    GameState.msgArg1 = 1;
    GameState.msgArg2 = OwnedStore;
    const MessageContent m = FF_BuildMessage(MSG_OBJECT_LOST);
    // Blanks the record the name came from after the build, so the check passes only if the
    // content no longer depends on that record.
    MoPR[OwnedStore] = BlankOwnedObject();
    EXPECT_EQ(m.lines[1], "Your Velvet Store in Madrid is out of the business.");
}

TEST_F(MessageTest, MoneyAndPointsAsTheyAre) {
    GameState.msgArg1 = DeputyItem;
    // The expected text goes through FF_MoneyText itself, so this pins that a negative amount
    // reaches the formatter unchanged, not how it is written.
    GameState.msgArg2 = -1500;
    EXPECT_EQ(FF_BuildMessage(MSG_CONFIRM_SALE).lines[4], "for  " + FF_MoneyText(-1500).str());
    // Close to the 2,147,483,647 limit of a 32-bit int, so it checks the grouping of a ten-digit
    // amount.
    GameState.msgArg2 = 2000000000;
    EXPECT_EQ(FF_BuildMessage(MSG_CONFIRM_RECOVER).lines[4], "for 2,000,000,000$?");
    // For this message the first argument is the points and the second the city, so zero points
    // are still printed as a number.
    GameState.msgArg1 = 0;
    GameState.msgArg2 = 9;
    EXPECT_EQ(FF_BuildMessage(MSG_BRAND_INCREASED).lines[4], "is increased for 0 points.");
}

// Arguments that name no record read as empty names rather than memory
// outside the arrays.
TEST_F(MessageTest, ArgumentsOutsideTheRecordsReadAsEmpty) {
    // The field line is the number of the single line to compare, counted from 1.
    struct Case {
        int code, arg1, arg2, line;
        const char* text;
    };
    // Only the name drops out and the fixed words around it stay, which is why "in ." and "
    // because" are expected. The recover question keeps just the space that joins its two empty
    // parts. An item of -3 still gets the "dismiss" wording, not "sell".
    const Case cases[] = {
        {MSG_CONFIRM_SALE, 5000, 10, 3, ""},
        {MSG_CONFIRM_SALE, -3, 10, 2, "Do you want to dismiss"},
        {MSG_NO_CARGO_SPACE, 1001, 0, 2, " because"},
        {MSG_CONFIRM_RECOVER, 70000, 10, 2, " "},
        {MSG_OSCAR_ALREADY_WON, 151, 0, 4, "in ."},
        {MSG_OSCAR_ALREADY_WON, -7, 0, 4, "in ."},
        {MSG_OSCAR_WON, 10, 999, 2, "You`ve won Fashion Oscar in "},
        {MSG_CONTINENT_BRANDED, 400, 0, 3, "all cities in ."},
        {MSG_OBJECT_LOST, 1, 251, 1, "Your  in Madrid is out of the business."},
        {MSG_OBJECT_LOST, 1, -1, 1, "Your  in Madrid is out of the business."},
    };
    for (const Case& c : cases) {
        GameState.msgArg1 = c.arg1;
        GameState.msgArg2 = c.arg2;
        EXPECT_EQ(FF_BuildMessage(c.code).lines[c.line], c.text) << c.code << " " << c.arg1 << " " << c.arg2;
    }
}

// The lines come from the low byte of the code.
TEST_F(MessageTest, LinesFromTheLowByte) {
    MessageLines lines;
    // The cast happens before the call: it drops the added 256, so the function receives
    // MSG_NOT_ENOUGH_MONEY itself.
    PORRAZ_FillMessageLines(static_cast<std::uint8_t>(256 + MSG_NOT_ENOUGH_MONEY), lines);
    EXPECT_EQ(lines[3], "Not enough money");
}

// Pairs a shown button set with one input and lists the three parts of the expected reaction.
struct ReactionCase {
    B shown;
    MessageInput input;
    bool closes;
    // In the table, sound accompanies each closing by a button or click, but not a CloseRequest,
    // which closes silently.
    bool sound;
    // YES gives 1 and NO gives 2. All other rows give 0, whether the box closes or stays open, so
    // 0 alone does not tell whether it closed.
    int tag;
};

using In = MessageInput;

// An input counts only if it belongs to the set shown: OkButton on a question, or YesButton on an
// OK box, changes nothing. CloseRequest is the exception and closes all three kinds.
const ReactionCase kReactions[] = {
    // A question closes only by its buttons; only YES answers 1.
    {B::YesNo, In::YesButton, true, true, 1},
    {B::YesNo, In::NoButton, true, true, 2},
    {B::YesNo, In::BoxClick, false, false, 0},
    {B::YesNo, In::EscapeKey, false, false, 0},
    {B::YesNo, In::OtherKey, false, false, 0},
    {B::YesNo, In::OkButton, false, false, 0},
    {B::YesNo, In::CloseRequest, true, false, 0},
    // An OK box closes by OK only.
    {B::Ok, In::OkButton, true, true, 0},
    {B::Ok, In::BoxClick, false, false, 0},
    {B::Ok, In::EscapeKey, false, false, 0},
    {B::Ok, In::YesButton, false, false, 0},
    {B::Ok, In::CloseRequest, true, false, 0},
    // A box without buttons closes on a click on itself or a line.
    {B::None, In::BoxClick, true, true, 0},
    {B::None, In::EscapeKey, false, false, 0},
    {B::None, In::OtherKey, false, false, 0},
    {B::None, In::YesButton, false, false, 0},
    {B::None, In::CloseRequest, true, false, 0},
};

// Uses no fixture, since PORRAZ_React is given both the button set and the input as arguments.
TEST(MessageAnswer, ReactionsAndTags) {
    for (const ReactionCase& c : kReactions) {
        SCOPED_TRACE("buttons " + std::to_string(static_cast<int>(c.shown)) + " input " +
                     std::to_string(static_cast<int>(c.input)));
        const MessageReaction r = PORRAZ_React(c.shown, c.input);
        EXPECT_EQ(r.closes, c.closes);
        EXPECT_EQ(r.clickSound, c.sound);
        EXPECT_EQ(r.tag, c.tag);
    }
}

// A sale question is confirmed by YES and nothing else: not by NO, not by a
// box closed from outside or left at its initial 0, not by any other value.
TEST(MessageAnswer, OnlyYesConfirms) {
    EXPECT_TRUE(FF_MessageConfirmed(MessageTagYes));
    // Includes 2, the tag of NO, so a test for "not zero" in place of a comparison with YES would
    // fail here.
    for (int tag : {0, 2, 3, -1, 100}) EXPECT_FALSE(FF_MessageConfirmed(tag)) << tag;
    // Chains the two functions as a caller would, feeding the tag of each input other than YES
    // into the confirmation.
    for (In input : {In::NoButton, In::BoxClick, In::EscapeKey, In::OtherKey, In::OkButton, In::CloseRequest})
        EXPECT_FALSE(FF_MessageConfirmed(PORRAZ_React(B::YesNo, input).tag)) << static_cast<int>(input);
}

// EXPECT_STREQ compares the characters rather than the pointers. Capitalised and lower-case forms
// are separate words, so both spellings are pinned.
TEST(MessageVocabulary, Words) {
    EXPECT_STREQ(sCompany, "Company");
    EXPECT_STREQ(sEmployees, "Employees");
    EXPECT_STREQ(sEmployeesLower, "employees");
    EXPECT_STREQ(sObject, "Object");
    EXPECT_STREQ(sObjectLower, "object");
    EXPECT_STREQ(sCity, "city");
    EXPECT_STREQ(sCities, "cities");
}

// Works on a blank GameState with just a city count, because the competition functions are tested
// without named records.
class MessageCompetitionTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameState = GameStateRecord{};
        // Sets the upper limit for a valid city, on which the tests of 40 and 41 below depend.
        GameState.countryCount = 40;
    }
    void TearDown() override { GameState = GameStateRecord{}; }
};

// The city travels in msgCode and the points in msgArg1, so storing an event overwrites a message
// code held there.
TEST_F(MessageCompetitionTest, EventCarriedInTheMessageFields) {
    FF_StoreCompetitionEvent(12, 7);
    EXPECT_EQ(GameState.msgCode, 12);
    EXPECT_EQ(GameState.msgArg1, 7);
    const CompetitionEvent e = FF_CompetitionEvent();
    EXPECT_EQ(e.city, 12);
    EXPECT_EQ(e.points, 7);
}

TEST_F(MessageCompetitionTest, NoEventClearsBothFields) {
    for (int city : {0, -4}) {
        // Old values are planted first, so the zeros expected below can only come from the store
        // call. It is given 9 points as well, which must be dropped when the city is 0 or
        // negative.
        GameState.msgCode = 25;
        GameState.msgArg1 = 9;
        FF_StoreCompetitionEvent(city, 9);
        EXPECT_EQ(GameState.msgCode, 0) << city;
        EXPECT_EQ(GameState.msgArg1, 0) << city;
        EXPECT_EQ(FF_CompetitionEvent().city, 0) << city;
    }
}

TEST_F(MessageCompetitionTest, ValueThatIsNoCityReadsAsNone) {
    // With 40 cities, 41 is the first value too high. Code 202 is also a real message code, so a
    // message left in the field is not mistaken for an event, and its argument 5 is not returned
    // as points.
    for (int code : {41, 100, 202, -1}) {
        GameState.msgCode = code;
        GameState.msgArg1 = 5;
        const CompetitionEvent e = FF_CompetitionEvent();
        EXPECT_EQ(e.city, 0) << code;
        EXPECT_EQ(e.points, 0) << code;
    }
    // The last city is still valid, so the upper limit is inclusive.
    GameState.msgCode = 40;
    EXPECT_EQ(FF_CompetitionEvent().city, 40);
}

}  // namespace
