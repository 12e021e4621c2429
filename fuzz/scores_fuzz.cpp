// Feeds arbitrary bytes to the score-table codec. Besides the sanitizers,
// three properties abort the run:
//  - a refused table says why and leaves the rows as they were;
//  - accepted rows encode to 720 bytes that decode to the very same rows;
//  - any entry keeps ten rows: the ones above stay, the new row takes its
//    place, the ones below move down one and the old row 10 drops out.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "world/scores.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ScoreTable sentinel;
    sentinel.fill(emptyScoreRow);
    sentinel[0].player = "sentinel";
    sentinel[0].score = 12345;

    ScoreTable rows = sentinel;
    std::string why;
    if (!SKOR_DecodeTable(std::span<const std::uint8_t>(data, size), rows, why)) {
        if (why.empty()) std::abort();
        if (!(rows == sentinel)) std::abort();
        return 0;
    }

    const std::vector<std::uint8_t> bytes = SKOR_EncodeTable(rows);
    if (bytes.size() != ScoreFileBytes) std::abort();
    ScoreTable again;
    if (!SKOR_DecodeTable(bytes, again, why) || !(again == rows)) std::abort();
    if (SKOR_EncodeTable(again) != bytes) std::abort();

    // An entry with a score and names taken from the input's first bytes.
    std::int32_t score = 0;
    std::memcpy(&score, data, sizeof score);
    const std::string player(reinterpret_cast<const char*>(data) + 4, data[4] % 40);
    const ScoreTable before = rows;
    const int r = SKOR_EnterRow(rows, score, player, "Company", data[8], data[9]);
    if (r < 0 || r > ScoreRowCount) std::abort();
    if (r == 0) {
        if (!(rows == before)) std::abort();
        for (const ScoreRecord& row : before)
            if (row.score < score) std::abort();
        return 0;
    }
    for (int i = 0; i < r - 1; ++i)
        if (!(rows[i] == before[i]) || !(before[i].score >= score)) std::abort();
    if (rows[r - 1].score != score || rows[r - 1].filled != ScoreRowFilled) std::abort();
    if (before[r - 1].score >= score) std::abort();
    for (int i = r; i < ScoreRowCount; ++i)
        if (!(rows[i] == before[i - 1])) std::abort();
    if (SKOR_EncodeTable(rows).size() != ScoreFileBytes) std::abort();
    return 0;
}
