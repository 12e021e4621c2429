#include "world/scores.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <system_error>

#include "world/ff_core.h"
#include "world/file_write.h"
#include "world/gamepath.h"
#include "world/missions.h"
#include "world/records.h"
#include "world/uihost.h"

ScoreTable ScoreRows{};
std::uint8_t shownScoreTable = 0;
std::uint8_t pendingScoreEntrySlot = 0;

namespace {

constexpr std::uint16_t AchievementKindNeutralised = 1;

std::int32_t priceOf(std::uint16_t item) {
    if (item == 0 || item > CatalogLast) return 0;
    return RO[item].CENA;
}

// Sums in 32 bits with the wrap of the game's longs.
void addWrapping(std::int32_t& sum, std::int32_t value) {
    sum = static_cast<std::int32_t>(static_cast<std::uint32_t>(sum) + static_cast<std::uint32_t>(value));
}

// Row layout.
constexpr std::size_t OffPlayer = 0;
constexpr std::size_t OffCompany = 26;
constexpr std::size_t OffScore = 52;
constexpr std::size_t OffFilled = 56;
constexpr std::size_t OffDays = 58;
constexpr std::size_t OffHours = 60;
constexpr std::size_t OffReserved = 64;
constexpr std::size_t OffReserved2 = 68;

void putU16(std::uint8_t* p, std::uint16_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}
void putU32(std::uint8_t* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
std::uint16_t getU16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t getU32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}

void putName(std::uint8_t* p, const PStr<25>& name) {
    p[0] = static_cast<std::uint8_t>(name.size());
    std::memcpy(p + 1, name.chars, ScoreNameLength);
}
void getName(const std::uint8_t* p, PStr<25>& name) {
    name.len = std::min<std::uint8_t>(p[0], static_cast<std::uint8_t>(ScoreNameLength));
    std::memcpy(name.chars, p + 1, ScoreNameLength);
}

// A new name over an old one: the characters past the new length stay.
void overwriteName(PStr<25>& name, std::string_view text) {
    const std::size_t n = std::min(text.size(), ScoreNameLength);
    if (n != 0) std::memcpy(name.chars, text.data(), n);
    name.len = static_cast<std::uint8_t>(n);
}

std::string readFailure(std::uint8_t n, const std::string& why) {
    return "The score table " + SKOR_TablePath(n) + " could not be read: " + why + ".";
}

std::string writeFailure(std::uint8_t n, const std::string& why) {
    return "The score table " + SKOR_TablePath(n) + " could not be written: " + why +
           ". The table keeps its old rows.";
}

void hand(const std::string& text, std::string* failure) {
    if (failure)
        *failure = text;
    else
        fileHost().showFileError(text);
}

}  // namespace

// ---------------------------------------------------------------------------
// SCORE.

ScoreSums POB_SumStatistics() {
    ScoreSums s;
    for (int i = 1; i <= MaxOwnedObjects; ++i) {
        const OwnedObject& o = MoPR[i];
        if (o.IDX == 0) continue;
        addWrapping(IsObjectType(o.TIP) ? s.objects : s.units, priceOf(o.IDX));
    }
    const int count = std::min<int>(AchievementLog[0].value, AchievementLast);
    for (int i = 1; i <= count; ++i)
        if (AchievementLog[i].kind == AchievementKindNeutralised) addWrapping(s.destroyed, priceOf(AchievementLog[i].value));
    return s;
}

ScoreResult POB_ComputeScore(const ScoreInput& in) {
    ScoreResult r;
    std::int32_t p = in.cash;
    addWrapping(p, in.sums.objects);
    addWrapping(p, in.sums.units);
    addWrapping(p, in.sums.destroyed);
    addWrapping(p, -in.initialCapital);
    r.profit = p;
    r.hour = in.hour;

    const bool ended = in.tag == OutcomeModeEnd;
    const std::int64_t hoursBefore = std::int64_t(in.day) * 24 + in.hour;
    if (ended && in.gameResult == ResultWon) {
        const std::string h = std::to_string(hoursBefore);
        r.divisorText = "(" + h + "h * " + h + "h)";
        if (r.divisorText.size() > ScoreDivisorLength) r.divisorText.resize(ScoreDivisorLength);
    } else if (ended) {
        r.divisorText = ScoreDivisorLost;
    } else {
        r.divisorText = ScoreDivisorStatistics;
    }
    if (r.divisorText == ScoreDivisorLost || r.divisorText == ScoreDivisorStatistics) {
        r.score = 0;
        return r;
    }
    if (in.day == 0 && in.hour == 0) r.hour = 1;
    const std::int64_t hh = std::int64_t(in.day) * 24 + r.hour;
    r.score = static_cast<std::int32_t>(RoundDiv(p, hh * hh));
    return r;
}

ScoreResult POB_StoreScore(std::int32_t tag) {
    ScoreInput in;
    in.tag = tag;
    in.gameResult = GameState.gameResult;
    in.cash = GameState.cash;
    in.sums = POB_SumStatistics();
    in.initialCapital = GameState.initialCapital;
    in.day = GameState.day;
    in.hour = GameState.hour;
    const ScoreResult r = POB_ComputeScore(in);
    GameState.hour = r.hour;
    GameState.score = r.score;
    return r;
}

// ---------------------------------------------------------------------------
// The codec.

std::vector<std::uint8_t> SKOR_EncodeTable(const ScoreTable& rows) {
    std::vector<std::uint8_t> bytes(ScoreFileBytes, 0);
    for (int i = 0; i < ScoreRowCount; ++i) {
        const ScoreRecord& r = rows[i];
        std::uint8_t* p = bytes.data() + i * ScoreRecordBytes;
        putName(p + OffPlayer, r.player);
        putName(p + OffCompany, r.company);
        putU32(p + OffScore, static_cast<std::uint32_t>(r.score));
        p[OffFilled] = r.filled;
        putU16(p + OffDays, r.days);
        p[OffHours] = r.hours;
        putU32(p + OffReserved, static_cast<std::uint32_t>(r.reserved));
        putU16(p + OffReserved2, r.reserved2);
    }
    return bytes;
}

bool SKOR_DecodeTable(std::span<const std::uint8_t> bytes, ScoreTable& rows, std::string& why) {
    if (bytes.size() != ScoreFileBytes) {
        why = "it holds " + std::to_string(bytes.size()) + " bytes, a score table holds " +
              std::to_string(ScoreFileBytes);
        return false;
    }
    ScoreTable staged{};
    for (int i = 0; i < ScoreRowCount; ++i) {
        const std::uint8_t* p = bytes.data() + i * ScoreRecordBytes;
        ScoreRecord& r = staged[i];
        getName(p + OffPlayer, r.player);
        getName(p + OffCompany, r.company);
        r.score = static_cast<std::int32_t>(getU32(p + OffScore));
        r.filled = p[OffFilled];
        r.days = getU16(p + OffDays);
        r.hours = p[OffHours];
        r.reserved = static_cast<std::int32_t>(getU32(p + OffReserved));
        r.reserved2 = getU16(p + OffReserved2);
    }
    rows = staged;
    return true;
}

int SKOR_EnterRow(ScoreTable& rows, std::int32_t score, std::string_view player, std::string_view company,
                  std::uint16_t days, std::uint8_t hours) {
    int r = 0;
    while (r < ScoreRowCount && !(rows[r].score < score)) ++r;
    if (r == ScoreRowCount) return 0;
    // The new entry keeps what row r held beyond its fields (its old
    // contents move down one place as well).
    const ScoreRecord replaced = rows[r];
    for (int i = ScoreRowCount - 1; i > r; --i) rows[i] = rows[i - 1];
    ScoreRecord& row = rows[r];
    row = replaced;
    overwriteName(row.player, player);
    overwriteName(row.company, company);
    row.score = score;
    row.filled = ScoreRowFilled;
    row.days = days;
    row.hours = hours;
    return r + 1;
}

// ---------------------------------------------------------------------------
// Files.

std::string SKOR_TablePath(std::uint8_t n) { return "\\BIN\\BAZ\\SK" + std::to_string(n) + ".OBJ"; }

bool SKOR_ReadTableFile(std::uint8_t n, ScoreTable& rows, std::string& why) {
    namespace fs = std::filesystem;
    const auto file = gamepath::resolve(SKOR_TablePath(n));
    std::error_code ec;
    if (!file || !fs::is_regular_file(*file, ec)) {
        why = "the file is missing";
        return false;
    }
    const auto size = fs::file_size(*file, ec);
    if (ec) {
        why = ec.message();
        return false;
    }
    if (size != ScoreFileBytes) {
        why = "it holds " + std::to_string(size) + " bytes, a score table holds " + std::to_string(ScoreFileBytes);
        return false;
    }
    std::ifstream in(*file, std::ios::binary);
    std::vector<std::uint8_t> bytes(ScoreFileBytes + 1);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (in.bad()) {
        why = "the file cannot be read";
        return false;
    }
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return SKOR_DecodeTable(bytes, rows, why);
}

bool SKOR_WriteTableFile(std::uint8_t n, const ScoreTable& rows, std::string& why) {
    const auto file = gamepath::resolveForWrite(SKOR_TablePath(n));
    if (!file) {
        why = "its folder is missing";
        return false;
    }
    const std::vector<std::uint8_t> bytes = SKOR_EncodeTable(rows);
    const bool ok = filewrite::replaceFile(*file, bytes, why);
    gamepath::clearCache();
    return ok;
}

bool SKOR_LoadTable(std::uint8_t n, std::string* failure) {
    ScoreRows.fill(emptyScoreRow);
    std::string why;
    if (SKOR_ReadTableFile(n, ScoreRows, why)) return true;
    hand(readFailure(n, why), failure);
    return false;
}

bool SKOR_InsertScore(std::uint8_t n, std::string* failure) {
    ScoreTable staged = ScoreRows;
    if (SKOR_EnterRow(staged, GameState.score, GameState.ceoName.view(), GameState.companyName.view(),
                      GameState.day, GameState.hour) == 0)
        return false;
    std::string why;
    if (!SKOR_WriteTableFile(n, staged, why)) {
        hand(writeFailure(n, why), failure);
        return false;
    }
    ScoreRows = staged;
    return true;
}

bool SKOR_ResetTable(std::uint8_t n) {
    ScoreTable empty;
    empty.fill(emptyScoreRow);
    std::string why;
    if (SKOR_WriteTableFile(n, empty, why)) return true;
    fileHost().showFileError(writeFailure(n, why));
    return false;
}

void SKOR_ResetAllTables() {
    for (int slot = 1; slot <= MaxMissions; ++slot)
        if (MissionTable[slot].number > 0) SKOR_ResetTable(MissionTable[slot].scoreTable);
}

std::uint8_t SKOR_MissionOfListItem(int i) {
    int seen = 0;
    for (int slot = 1; slot <= MaxMissions; ++slot) {
        if (MissionTable[slot].number == 0) continue;
        if (++seen == i) return static_cast<std::uint8_t>(slot);
    }
    return 0;
}

std::vector<std::string> SKOR_MissionNames() {
    std::vector<std::string> names;
    for (int slot = 1; slot <= MaxMissions; ++slot)
        if (MissionTable[slot].number > 0) names.push_back(MissionTable[slot].name.str());
    return names;
}
