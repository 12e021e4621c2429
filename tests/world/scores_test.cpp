/*
 * Checks the score rule, the 720-byte score table format, the entry of a new row and the table
 * files on disk. A score starts as profit divided by the square of the elapsed hours, is stored in
 * GameState, enters the ten rows in ScoreRows and is then written to the mission's table file. The
 * rule and codec tests work on local values, while the others change process-wide state such as
 * GameState, ScoreRows, rootPath and MissionTable. Such a test or its fixture must therefore set
 * that state up and put it back.
 */
#include "world/scores.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "tests/support/file_bytes.h"
#include "tests/support/recording_hosts.h"
#include "tests/support/test_world.h"
#include "world/gamepath.h"
#include "world/missions.h"
#include "world/records.h"
#include "world/uihost.h"

namespace fs = std::filesystem;

namespace {

// ---------------------------------------------------------------------------
// The SCORE rule.

struct ScoreCase {
    const char* name;
    std::int32_t tag;
    std::int8_t result;
    std::int32_t cash;
    std::int32_t initialCapital;
    std::uint16_t day;
    std::uint8_t hour;
    std::int32_t score;
    // Expected divisor text. It is built from the hours before any correction and ends after 15
    // characters, so "(46344h * 46344h)" loses its last two.
    const char* divisor;
    // Differs from hour in just one case, the win with no elapsed time at all. Day 1931 at 00:00
    // keeps hour 0, because its total is not zero.
    std::uint8_t hourAfter;
};

TEST(ScoreRule, Cases) {
    // Day 2 at 05:00 is 53 hours, and 53² = 2809. Half of that is 1404.5, so a remainder of 1405
    // lifts the quotient from 10 to 11. The case adds 500 to the cash to cancel its initial
    // capital.
    constexpr std::int32_t P = 2809 * 10 + 1405;  // just over the half: rounds up
    // In the two long games the full square still decides the score: 2147483647 / 2147766336 is
    // just under 1 and rounds to 1, while 2147483647 / 4294967296 is just under 0.5 and rounds to
    // 0.
    const ScoreCase cases[] = {
        {"defeat", OutcomeModeEnd, ResultLost, 90000, 1000, 3, 4, 0, "0", 4},
        {"statistics", OutcomeModeStatistics, ResultRunning, 90000, 1000, 3, 4, 0, "hh*hh", 4},
        {"statistics of a won game", OutcomeModeStatistics, ResultWon, 90000, 1000, 3, 4, 0, "hh*hh", 4},
        {"win at day 0, 00:00", OutcomeModeEnd, ResultWon, 7000, 1000, 0, 0, 6000, "(0h * 0h)", 1},
        {"win at day 2, 05:00", OutcomeModeEnd, ResultWon, P + 500, 500, 2, 5, 11, "(53h * 53h)", 5},
        {"1.5 goes to 2", OutcomeModeEnd, ResultWon, 6, 0, 0, 2, 2, "(2h * 2h)", 2},
        {"2.5 goes to 2", OutcomeModeEnd, ResultWon, 10, 0, 0, 2, 2, "(2h * 2h)", 2},
        {"3.5 goes to 4", OutcomeModeEnd, ResultWon, 14, 0, 0, 2, 4, "(2h * 2h)", 2},
        {"below the start", OutcomeModeEnd, ResultWon, 100, 500, 0, 2, -100, "(2h * 2h)", 2},
        // hh = 46344: its square no longer fits 32 bits.
        {"day 1931", OutcomeModeEnd, ResultWon, 2147483647, 0, 1931, 0, 1, "(46344h * 46344", 0},
        // hh = 65536: its square is 0 in 32 bits.
        {"day 2730, 16:00", OutcomeModeEnd, ResultWon, 2147483647, 0, 2730, 16, 0, "(65536h * 65536", 16},
    };
    for (const ScoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScoreInput in;
        in.tag = c.tag;
        in.gameResult = c.result;
        in.cash = c.cash;
        in.initialCapital = c.initialCapital;
        in.day = c.day;
        in.hour = c.hour;
        const ScoreResult r = POB_ComputeScore(in);
        EXPECT_EQ(r.score, c.score);
        EXPECT_EQ(r.divisorText, c.divisor);
        EXPECT_EQ(r.hour, c.hourAfter);
        // Profit is reported for a defeat and for the statistics page too, although their score is
        // 0. The sums stay at their defaults here, so cash and capital alone make it up.
        EXPECT_EQ(r.profit, c.cash - c.initialCapital);
    }
}

// With one elapsed hour the divisor is 1, so score and profit must agree: 1000 + 200 + 30 + 4 -
// 100 = 1134.
TEST(ScoreRule, ProfitCountsEverySectionAndWrapsIn32Bits) {
    ScoreInput in;
    in.gameResult = ResultWon;
    in.cash = 1000;
    in.sums = {200, 30, 4};
    in.initialCapital = 100;
    in.hour = 1;
    EXPECT_EQ(POB_ComputeScore(in).profit, 1134);
    EXPECT_EQ(POB_ComputeScore(in).score, 1134);
    in.cash = 2147483647;
    in.sums = {1, 0, 0};
    in.initialCapital = 0;
    // 2147483647 + 1 wraps to the lowest 32-bit value. It is written as a subtraction because
    // 2147483648 does not fit an int, so it cannot simply be negated as one.
    EXPECT_EQ(POB_ComputeScore(in).profit, -2147483647 - 1);
}

// The tests below write to global tables, so the world is reset on both sides of each test and
// nothing leaks into the next one.
class StatisticsWorld : public ::testing::Test {
protected:
    void SetUp() override { ResetTestWorld(); }
    void TearDown() override { ResetTestWorld(); }
};

// The shop and the factory share the price in RO[10], giving objects 2 * 1000. The fashion record
// at 3 and the brand people record at 239 share RO[11], giving units 2 * 300. Record 240 would
// make units 900 if the scan ran one too far.
TEST_F(StatisticsWorld, SumsSplitObjectsFromUnitsAndCountEveryNeutralisedUnit) {
    RO[10].CENA = 1000;  // a shop
    RO[11].CENA = 300;   // a model
    RO[12].CENA = 7;     // an enemy unit
    RO[13].CENA = 50000; // a Fashion Oscar's figure: no price counts
    MoPR[1] = {0, 10, {}, TipShop};
    MoPR[2] = {0, 10, {}, TipFactory};
    MoPR[3] = {0, 11, {}, TipFashion};
    MoPR[239] = {0, 11, {}, TipBrandPeople};
    MoPR[240] = {0, 11, {}, TipBrandPeople};  // beyond the owned records
    MoPR[4] = {0, 0, {}, TipShop};            // an empty record
    // 141 neutralised enemy units: all count, though only 140 are drawn.
    int n = 0;
    // The increment comes first because slot 0 holds the entry count and not an entry.
    for (int i = 0; i < 141; ++i) AchievementLog[++n] = {1, 12};
    AchievementLog[++n] = {10013, 5};
    // The count is 142: the 141 units plus the entry with 10013, which adds nothing to the sum.
    // The entry written after it would add 50000 if the count were ignored.
    AchievementLog[0].value = static_cast<std::uint16_t>(n);
    AchievementLog[n + 1] = {1, 13};  // past the count

    const ScoreSums s = POB_SumStatistics();
    EXPECT_EQ(s.objects, 2000);
    EXPECT_EQ(s.units, 600);
    EXPECT_EQ(s.destroyed, 141 * 7);
}

// The first win call prints zero hours but divides by 1 and moves GameState.hour to 1. Later calls
// then really have one hour, so the text changes while the score stays 4000. The statistics call
// must leave the hour alone.
TEST_F(StatisticsWorld, StoringTheScoreMovesAWinAtHourZeroToHourOne) {
    GameState.gameResult = ResultWon;
    GameState.cash = 5000;
    GameState.initialCapital = 1000;
    EXPECT_EQ(POB_StoreScore(OutcomeModeStatistics).score, 0);
    EXPECT_EQ(GameState.score, 0);
    EXPECT_EQ(GameState.hour, 0);
    const ScoreResult r = POB_StoreScore(OutcomeModeEnd);
    EXPECT_EQ(r.divisorText, "(0h * 0h)");
    EXPECT_EQ(GameState.hour, 1);
    EXPECT_EQ(GameState.score, 4000);
    // Stored again (every paint): the same score.
    EXPECT_EQ(POB_StoreScore(OutcomeModeEnd).score, 4000);
    EXPECT_EQ(POB_StoreScore(OutcomeModeEnd).divisorText, "(1h * 1h)");
}

// ---------------------------------------------------------------------------
// The codec.

ScoreRecord row(std::int32_t score, const char* player = "Ann", const char* company = "Velm") {
    ScoreRecord r;
    r.player = player;
    r.company = company;
    r.score = score;
    r.filled = score > 0 ? ScoreRowFilled : 0;
    r.days = 2;
    r.hours = 5;
    return r;
}

// Scores go in from the top in the order given and the other rows stay empty. The index is not
// checked, so pass at most ten, in falling order if the table is to be a valid ranking.
ScoreTable tableOf(std::initializer_list<std::int32_t> scores) {
    ScoreTable t;
    t.fill(emptyScoreRow);
    int i = 0;
    for (std::int32_t s : scores) t[i++] = row(s, ("P" + std::to_string(s)).c_str());
    return t;
}

// Fixes the byte layout independently of the encoder. A row takes 72 bytes: each name is a length
// byte and 25 text bytes, at 0 and 26, then come score at 52, filled at 56, days at 58, hours at
// 60, and the reserved fields at 64 and 68. Numbers are little-endian, so 0x01020304 is stored as
// 04 03 02 01.
TEST(ScoreCodec, GoldenRowByHand) {
    ScoreTable t;
    t.fill(emptyScoreRow);
    t[0].player = "Ann Lee";
    t[0].company = "Velmora";
    t[0].score = 0x01020304;
    t[0].filled = 101;
    t[0].days = 0x0203;
    t[0].hours = 7;
    t[0].reserved = -2;
    t[0].reserved2 = 0x0E0F;
    t[9].score = -1;

    Bytes golden(720, 0);
    golden[0] = 7;
    for (int i = 0; i < 7; ++i) golden[1 + i] = static_cast<std::uint8_t>("Ann Lee"[i]);
    golden[26] = 7;
    for (int i = 0; i < 7; ++i) golden[27 + i] = static_cast<std::uint8_t>("Velmora"[i]);
    golden[52] = 0x04, golden[53] = 0x03, golden[54] = 0x02, golden[55] = 0x01;
    golden[56] = 101;
    golden[58] = 0x03, golden[59] = 0x02;
    golden[60] = 7;
    golden[64] = 0xFE, golden[65] = 0xFF, golden[66] = 0xFF, golden[67] = 0xFF;
    golden[68] = 0x0F, golden[69] = 0x0E;
    // The last row starts at 9 * 72 = 648, so its score of -1 fills bytes 700 to 703. This catches
    // a wrong row stride.
    for (int i = 0; i < 4; ++i) golden[9 * 72 + 52 + i] = 0xFF;

    EXPECT_EQ(SKOR_EncodeTable(t), golden);
    ScoreTable back;
    std::string why;
    ASSERT_TRUE(SKOR_DecodeTable(golden, back, why)) << why;
    EXPECT_EQ(back, t);
}

TEST(ScoreCodec, FillersReadAsZeroAndLongNamesAreCutTo25) {
    // As a length byte 0xAB means 171, far more than the 25 bytes of text a name has, so decoding
    // must limit it.
    Bytes bytes(720, 0xAB);
    ScoreTable t;
    std::string why;
    ASSERT_TRUE(SKOR_DecodeTable(bytes, t, why));
    EXPECT_EQ(t[0].player.size(), 25u);
    EXPECT_EQ(t[0].score, static_cast<std::int32_t>(0xABABABABu));
    const Bytes again = SKOR_EncodeTable(t);
    EXPECT_EQ(again[0], 25);
    EXPECT_EQ(again[57], 0);  // fillers
    EXPECT_EQ(again[61], 0);
    EXPECT_EQ(again[70], 0);
    // The fillers are not part of a record, so dropping them loses nothing: a second decode gives
    // the same table.
    ScoreTable twice;
    ASSERT_TRUE(SKOR_DecodeTable(again, twice, why));
    EXPECT_EQ(twice, t);
}

TEST(ScoreCodec, AnyOtherSizeIsRefusedWithItsReasonAndChangesNothing) {
    // The sizes include one single row (72), one byte either side of a table, and two whole tables
    // (1440).
    for (std::size_t size : {0u, 1u, 72u, 719u, 721u, 1440u}) {
        SCOPED_TRACE(size);
        ScoreTable t = tableOf({900});
        const ScoreTable before = t;
        std::string why;
        EXPECT_FALSE(SKOR_DecodeTable(Bytes(size, 0), t, why));
        EXPECT_NE(why.find(std::to_string(size) + " bytes"), std::string::npos) << why;
        EXPECT_EQ(t, before);
    }
}

struct EnterCase {
    const char* name;
    std::initializer_list<std::int32_t> before;
    std::int32_t score;
    // One-based position of the new row, or 0 when the score did not enter.
    int row;
    std::initializer_list<std::int32_t> after;
};

// A new score takes the place of the first row strictly below it, so an equal score ranks under
// the older one: 500 into 900, 500, 300 lands in row 3. Empty rows hold 0, which is why 0 and
// negative scores find no place among them.
TEST(ScoreEntry, Cases) {
    const EnterCase cases[] = {
        {"below an equal score", {900, 500, 300}, 500, 3, {900, 500, 500, 300, 0, 0, 0, 0, 0, 0}},
        {"top", {900, 500, 300}, 901, 1, {901, 900, 500, 300, 0, 0, 0, 0, 0, 0}},
        {"empty table", {}, 1, 1, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"full table drops row 10", {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, 5, 7, {10, 9, 8, 7, 6, 5, 5, 4, 3, 2}},
        {"full table, not above any", {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, 1, 0, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
        {"zero never enters", {}, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"negative never enters", {900}, -5, 0, {900, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const EnterCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScoreTable t = tableOf(c.before);
        EXPECT_EQ(SKOR_EnterRow(t, c.score, "Mia", "Korr", 4, 9), c.row);
        std::vector<std::int32_t> scores;
        for (const ScoreRecord& r : t) scores.push_back(r.score);
        EXPECT_EQ(scores, std::vector<std::int32_t>(c.after));
        if (c.row > 0) {
            const ScoreRecord& r = t[c.row - 1];
            EXPECT_EQ(r.player, "Mia");
            EXPECT_EQ(r.company, "Korr");
            EXPECT_EQ(r.filled, ScoreRowFilled);
            EXPECT_EQ(r.days, 4);
            EXPECT_EQ(r.hours, 9);
        }
    }
}

// Entering a row overwrites a name's length and its first characters only. "Mia" over "Longer name
// here" leaves length 3, followed by the old bytes from the fourth character on, and these reach
// the file.
TEST(ScoreEntry, TheNewRowKeepsTheReservedFieldsAndNameBytesOfTheRowItTakes) {
    ScoreTable t = tableOf({900, 300});
    t[1].player = "Longer name here";
    t[1].reserved = 77;
    t[1].reserved2 = 88;
    ASSERT_EQ(SKOR_EnterRow(t, 500, "Mia", "K", 1, 1), 2);
    EXPECT_EQ(t[1].reserved, 77);
    EXPECT_EQ(t[1].reserved2, 88);
    const Bytes bytes = SKOR_EncodeTable(t);
    EXPECT_EQ(bytes[72], 3);
    EXPECT_EQ(std::string(bytes.begin() + 73, bytes.begin() + 89), "Miager name here");
    EXPECT_EQ(t[2].player, "Longer name here");  // moved down whole
}

// ---------------------------------------------------------------------------
// The files.


class ScoreFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time apart. Tests within one
        // process share the folder, so it is removed and built again for each.
        root = fs::temp_directory_path() / ("vk_scores_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "BIN" / "BAZ");
        savedRoot = rootPath;
        rootPath = root.string();
        // Must follow the change of rootPath, here and in TearDown, so that no path found under
        // the previous root is used again.
        gamepath::clearCache();
        setFileHost(&files);
        ScoreRows.fill(emptyScoreRow);
        GameState = GameStateRecord{};
        // These names, together with day and hour, are what an inserted row takes from the game.
        GameState.ceoName = "Mia";
        GameState.companyName = "Korr";
        GameState.day = 3;
        GameState.hour = 4;
    }
    void TearDown() override {
        // The host is a member of this fixture, so it has to be unregistered before the fixture is
        // destroyed.
        setFileHost(nullptr);
        rootPath = savedRoot;
        gamepath::clearCache();
        fs::remove_all(root);
        GameState = GameStateRecord{};
    }
    fs::path table(int n) const { return root / "BIN" / "BAZ" / ("SK" + std::to_string(n) + ".OBJ"); }

    fs::path root;
    std::string savedRoot;
    RecordingFileHost files;
};

TEST_F(ScoreFiles, ATableIsFoundWhateverTheCaseOfItsName) {
    writeBytes(root / "BIN" / "BAZ" / "sk105.obj", SKOR_EncodeTable(tableOf({42})));
    ASSERT_TRUE(SKOR_LoadTable(105));
    EXPECT_EQ(ScoreRows[0].score, 42);
    EXPECT_TRUE(files.fileErrors.empty());
}

// A failed load must clear the 900 and 800 left in ScoreRows, report once, and neither create nor
// alter a file. Inserting after a failed load is skipped, since 5000 would enter the empty rows
// and be written over the damaged table.
TEST_F(ScoreFiles, ADamagedOrMissingTableLeavesTheRowsEmptyAndIsReportedOnce) {
    struct Case {
        const char* name;
        std::optional<std::size_t> size;  // nullopt: no file
    };
    const Case cases[] = {{"missing", std::nullopt}, {"0 bytes", 0}, {"719 bytes", 719}, {"721 bytes", 721}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(table(101));
        if (c.size) writeBytes(table(101), Bytes(*c.size, 1));
        const Bytes before = c.size ? readBytes(table(101)) : Bytes{};
        files.fileErrors.clear();
        ScoreRows = tableOf({900, 800});
        GameState.score = 5000;

        // The screen's order: load, and insert only what loaded.
        const bool loaded = SKOR_LoadTable(101);
        EXPECT_FALSE(loaded);
        if (loaded) SKOR_InsertScore(101);
        for (const ScoreRecord& r : ScoreRows) EXPECT_EQ(r, emptyScoreRow);
        ASSERT_EQ(files.fileErrors.size(), 1u);
        EXPECT_NE(files.fileErrors[0].find("SK101.OBJ"), std::string::npos) << files.fileErrors[0];
        EXPECT_EQ(fs::exists(table(101)), c.size.has_value());
        if (c.size) {
            EXPECT_EQ(readBytes(table(101)), before);
        }
    }
}

TEST_F(ScoreFiles, InsertWritesTheTableAndAScoreAboveNoRowWritesNothing) {
    writeBytes(table(103), SKOR_EncodeTable(tableOf({900, 500, 300})));
    ASSERT_TRUE(SKOR_LoadTable(103));
    GameState.score = 500;
    ASSERT_TRUE(SKOR_InsertScore(103));
    ScoreTable onDisk;
    std::string why;
    ASSERT_TRUE(SKOR_ReadTableFile(103, onDisk, why)) << why;
    // Memory and disk must agree after an insert. The new 500 is at index 2, below the older 500,
    // and pushes 300 to index 3.
    EXPECT_EQ(onDisk, ScoreRows);
    EXPECT_EQ(onDisk[2].score, 500);
    EXPECT_EQ(onDisk[2].player, "Mia");
    EXPECT_EQ(onDisk[2].days, 3);
    EXPECT_EQ(onDisk[2].hours, 4);
    EXPECT_EQ(onDisk[3].score, 300);

    // Full of positive scores, all above: the file stays byte-identical.
    writeBytes(table(104), SKOR_EncodeTable(tableOf({10, 9, 8, 7, 6, 5, 4, 3, 2, 2})));
    const Bytes before = readBytes(table(104));
    // Equal bytes alone would not reveal a rewrite with the same content, so the time stamp is
    // compared as well.
    const auto stamp = fs::last_write_time(table(104));
    ASSERT_TRUE(SKOR_LoadTable(104));
    GameState.score = 1;
    EXPECT_FALSE(SKOR_InsertScore(104));
    EXPECT_EQ(readBytes(table(104)), before);
    EXPECT_EQ(fs::last_write_time(table(104)), stamp);
    EXPECT_TRUE(files.fileErrors.empty());
}

TEST_F(ScoreFiles, AResetTableIs720ZeroBytesForEveryUsedMission) {
    // MissionTable is global and no fixture restores it, so the test copies it back at the end. An
    // ASSERT that failed in between would return before that.
    const std::vector<MissionRecord> saved(std::begin(MissionTable), std::end(MissionTable));
    // Number 0 marks a slot as unused. Only slots 1 and 5 are then given tables: 101 already
    // exists and is overwritten, while 105 is created.
    for (int s = 1; s <= MaxMissions; ++s) MissionTable[s].number = 0;
    MissionTable[1].number = 1, MissionTable[1].scoreTable = 101;
    MissionTable[5].number = 5, MissionTable[5].scoreTable = 105;
    writeBytes(table(101), Bytes(720, 7));
    SKOR_ResetAllTables();
    EXPECT_EQ(readBytes(table(101)), Bytes(720, 0));
    EXPECT_EQ(readBytes(table(105)), Bytes(720, 0));
    EXPECT_FALSE(fs::exists(table(102)));
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(root / "BIN" / "BAZ")) names.insert(e.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"SK101.OBJ", "SK105.OBJ"}));
    std::copy(saved.begin(), saved.end(), std::begin(MissionTable));
}

// Folder permissions do not stop the super-user, as CI runs: a file-size
// limit makes the write stop part-way, as on a full disk, for every user.
TEST_F(ScoreFiles, AFailedWriteKeepsTheOldFileAndRowsAndSaysSo) {
    const Bytes old = SKOR_EncodeTable(tableOf({900, 500, 300}));
    writeBytes(table(103), old);
    ASSERT_TRUE(SKOR_LoadTable(103));
    const ScoreTable shown = ScoreRows;
    // 700 would take row 2, so the insert really does attempt a write, and unchanged rows
    // afterwards show that a failed write leaves ScoreRows as it was.
    GameState.score = 700;

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // Well under the 720 bytes of a table. Only the soft limit is lowered, so the process may
    // raise it again without privileges.
    small.rlim_cur = 100;
    // SIGXFSZ ends the process by default. Ignoring it before the limit applies turns the
    // oversized write into an ordinary error that the code can report.
    auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool entered = SKOR_InsertScore(103);
    const bool reset = SKOR_ResetTable(103);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(entered);
    EXPECT_FALSE(reset);
    EXPECT_EQ(readBytes(table(103)), old);
    EXPECT_EQ(ScoreRows, shown);
    // One report for the insert and one for the reset.
    ASSERT_EQ(files.fileErrors.size(), 2u);
    EXPECT_NE(files.fileErrors[0].find("could not be written"), std::string::npos) << files.fileErrors[0];
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(root / "BIN" / "BAZ")) names.insert(e.path().filename().string());
    EXPECT_EQ(names, std::set<std::string>{"SK103.OBJ"}) << "no temporary file is left behind";
}

// List items count used slots from 1 and skip the gaps: with slots 1 and 3 in use, item 2 is
// mission 3. Items outside the list give 0.
TEST(ScoreList, EntriesNameTheUsedSlotsInOrder) {
    const std::vector<MissionRecord> saved(std::begin(MissionTable), std::end(MissionTable));
    for (int s = 1; s <= MaxMissions; ++s) MissionTable[s].number = 0;
    MissionTable[1].number = 1;
    MissionTable[1].name = "First";
    MissionTable[3].number = 3;
    MissionTable[3].name = "Third";
    EXPECT_EQ(SKOR_MissionOfListItem(2), 3);
    EXPECT_EQ(SKOR_MissionOfListItem(0), 0);
    EXPECT_EQ(SKOR_MissionOfListItem(MaxMissions + 1), 0);
    const std::vector<std::string> names = SKOR_MissionNames();
    EXPECT_EQ(names, (std::vector<std::string>{"First", "Third"}));
    std::copy(saved.begin(), saved.end(), std::begin(MissionTable));
}

}  // namespace
