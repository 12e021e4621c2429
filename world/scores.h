// The mission's SCORE and the score tables.
//
// SCORE: what the company is worth now against what it started with, per
// squared hour of play. The outcome screen draws it and stores it in
// GameState.score; the score table of the finished mission takes it.
//
// A score table is the file \BIN\BAZ\SK<n>.OBJ (n the mission's
// scoreTable): exactly ten 72-byte rows, row 1 first, little-endian, no
// header. Loading is all-or-nothing: a file of any other size, or one that
// cannot be read, leaves the rows empty and is reported once. Every write
// goes to a temporary file renamed over the table, so a failed write leaves
// the old table as it was.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "world/pstr.h"

// ---------------------------------------------------------------------------
// SCORE.

// The sums of the statistics page: (2) the company objects, (3) the company
// units, (4) every enemy unit neutralised (each kind-1 entry of the log,
// also those beyond the tiles the page has room for), all by catalogue
// price, wrapping in 32 bits as the game's longs do.
struct ScoreSums {
    std::int32_t objects = 0;
    std::int32_t units = 0;
    std::int32_t destroyed = 0;
};
ScoreSums POB_SumStatistics();

// Outcome screen modes (F_pobeda.Tag).
inline constexpr std::int32_t OutcomeModeEnd = 0;
inline constexpr std::int32_t OutcomeModeStatistics = 1;

inline constexpr const char* ScoreDivisorStatistics = "hh*hh";
inline constexpr const char* ScoreDivisorLost = "0";
inline constexpr std::size_t ScoreDivisorLength = 15;

struct ScoreInput {
    std::int32_t tag = OutcomeModeEnd;
    std::int8_t gameResult = 0;
    std::int32_t cash = 0;
    ScoreSums sums;
    std::int32_t initialCapital = 0;
    std::uint16_t day = 0;
    std::uint8_t hour = 0;
};

struct ScoreResult {
    std::int32_t profit = 0;   // P = cash + (2) + (3) + (4) - initial capital, in 32 bits
    std::string divisorText;   // "(hh h * hh h)", "hh*hh" or "0"
    std::int32_t score = 0;
    std::uint8_t hour = 0;     // the hour after the rule: a win at day 0, 00:00 counts as 01:00
};

// The rule alone. The divisor text is built from the hours before the day-0
// rule; the square of the hours is taken in 64 bits (a long game's square
// does not fit 32) and the quotient rounds halves to the even integer.
ScoreResult POB_ComputeScore(const ScoreInput& in);
// The rule on the running game for the screen's mode: sums the records,
// applies the day-0 hour rule to GameState.hour and stores GameState.score.
ScoreResult POB_StoreScore(std::int32_t tag);

// ---------------------------------------------------------------------------
// Score tables.

inline constexpr int ScoreRowCount = 10;
inline constexpr std::size_t ScoreRecordBytes = 72;
inline constexpr std::size_t ScoreFileBytes = ScoreRowCount * ScoreRecordBytes;  // 720
inline constexpr std::size_t ScoreNameLength = 25;
inline constexpr std::uint8_t ScoreRowFilled = 101;

struct ScoreRecord {
    PStr<25> player;
    PStr<25> company;
    std::int32_t score = 0;
    std::uint8_t filled = 0;
    std::uint16_t days = 0;
    std::uint8_t hours = 0;
    std::int32_t reserved = 0;    // read and written back, never set
    std::uint16_t reserved2 = 0;  // read and written back, never set

    friend bool operator==(const ScoreRecord&, const ScoreRecord&) = default;
};

// Row 1 first.
using ScoreTable = std::array<ScoreRecord, ScoreRowCount>;

// 72 zero bytes.
inline const ScoreRecord emptyScoreRow{};

// The table on the score screen and the file number it came from.
extern ScoreTable ScoreRows;
extern std::uint8_t shownScoreTable;

// The bytes of a table. The characters of a name beyond its length go out
// as they stand; the filler bytes are 0.
std::vector<std::uint8_t> SKOR_EncodeTable(const ScoreTable& rows);
// A table from its bytes: false with the reason for anything but 720 bytes,
// rows then untouched. A name's length above 25 is cut to 25.
bool SKOR_DecodeTable(std::span<const std::uint8_t> bytes, ScoreTable& rows, std::string& why);

// Enters a result into rows: the first row whose score is strictly below
// score takes it (equal scores stay above), the rows under it move down and
// the old row 10 drops out. The new row keeps the reserved fields and the
// name bytes beyond the new lengths of the row it replaced. Returns the row
// number 1..10, or 0 when the score is above no row (rows unchanged).
int SKOR_EnterRow(ScoreTable& rows, std::int32_t score, std::string_view player, std::string_view company,
                  std::uint16_t days, std::uint8_t hours);

// "\BIN\BAZ\SK<n>.OBJ".
std::string SKOR_TablePath(std::uint8_t n);
// Reads file n whole; false with the reason when it is missing, unreadable
// or refused (rows untouched).
bool SKOR_ReadTableFile(std::uint8_t n, ScoreTable& rows, std::string& why);
// Writes rows as file n through a temporary file; false with the reason.
bool SKOR_WriteTableFile(std::uint8_t n, const ScoreTable& rows, std::string& why);

// The Part's routines on ScoreRows. Failures are reported through the file
// host, once each; report = false hands the text to the caller instead (a
// screen that raises it after its paint).
// Rows := empty, then file n; false when it could not be loaded.
bool SKOR_LoadTable(std::uint8_t n, std::string* failure = nullptr);
// Enters the finished game (GameState.score, ceoName, companyName, day,
// hour) and rewrites file n. true when it entered the table and the file
// was written; after a failed write ScoreRows and the file are as before.
bool SKOR_InsertScore(std::uint8_t n, std::string* failure = nullptr);
// File n := ten empty rows.
bool SKOR_ResetTable(std::uint8_t n);
// Every used mission slot's table, in slot order.
void SKOR_ResetAllTables();

// The mission slot of list entry i (1 = the first used slot); 0 for none.
std::uint8_t SKOR_MissionOfListItem(int i);
// The names of the used mission slots in slot order (the list's entries
// 1..n, after "Select score table").
std::vector<std::string> SKOR_MissionNames();
inline constexpr const char* ScoreListPrompt = "Select score table";

// The score entry a victory hands to the score screen: the finished
// mission's slot, taken when the outcome screen closes, and spent by the
// one insert it allows. 0 when nothing is to be entered.
extern std::uint8_t pendingScoreEntrySlot;
