/*
 * Gives the game its random numbers, clock arithmetic, travel times, money text, waits, line paths
 * and rounding. The random functions share one generator state, so each draw moves the sequence on
 * for all of them, and FF_RandomSeed must run before the first draw. FF_AdvanceClock changes the
 * date and time in GameState and records there how many days it crossed. Real time and sleeping
 * come from timeSource(), messages and the hook before a wait go to messageHost(). The remaining
 * helpers work on their arguments alone.
 */
#include "world/ff_core.h"

#include <cmath>
#include <cstdlib>

#include "world/records.h"
#include "world/timesource.h"
#include "world/uihost.h"

namespace {

// Generator state: the last four outputs (x[0] newest .. x[3] oldest) and
// the carry. All zero until the first seeding.
struct MotherState {
    std::uint32_t x[4] = {0, 0, 0, 0};
    std::uint32_t carry = 0;
};
// While this is all zero every step yields 0 again, so an unseeded FF_RandomRange keeps returning
// low.
MotherState mother;

// A multiply-with-carry step: the low 32 bits of the sum are the new output and the high 32 bits
// the next carry. The multipliers add up to less than 2^31, so the sum cannot overflow 64 bits.
std::uint32_t MotherStep() {
    std::uint64_t sum = 2111111111ull * mother.x[3] + 1492ull * mother.x[2] + 1776ull * mother.x[1] +
                        5115ull * mother.x[0] + mother.carry;
    // Shift from the oldest end; the other order would copy the newest word over all the rest.
    mother.x[3] = mother.x[2];
    mother.x[2] = mother.x[1];
    mother.x[1] = mother.x[0];
    mother.x[0] = static_cast<std::uint32_t>(sum);
    mother.carry = static_cast<std::uint32_t>(sum >> 32);
    return mother.x[0];
}

}  // namespace

void FF_RandomSeed(std::int32_t seed) {
    // The xor-shift below maps 0 to 0, which would leave the whole state zero, so seed 0 is
    // replaced.
    std::uint32_t s = seed == 0 ? 0xFFFFFFFFu : static_cast<std::uint32_t>(seed);
    std::uint32_t* words[5] = {&mother.x[0], &mother.x[1], &mother.x[2], &mother.x[3], &mother.carry};
    for (std::uint32_t* w : words) {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        *w = s;
    }
    // These outputs are thrown away so that the seed is mixed through all the words before the
    // first draw. Equal seeds still give equal sequences.
    for (int i = 0; i < 19; ++i) MotherStep();
}

// Scaling by 2^-32 gives 0 up to but not including 1.
double FF_RandomFloat() { return static_cast<double>(MotherStep()) * (1.0 / 4294967296.0); }

// The result includes low but not high: for 1 and 7 it is 1..6, and u = 0.5 gives 1 + 3 = 4. Equal
// bounds return low but still use up a draw.
std::int32_t FF_RandomRange(std::int32_t low, std::int32_t high) {
    double u = FF_RandomFloat();
    // Widened first because high - low can exceed 32 bits.
    std::int64_t span = static_cast<std::int64_t>(high) - low;
    // u < 1 and u has at most 32 significant bits, so the product is exact
    // enough that truncation never reaches high.
    std::int64_t offset = static_cast<std::int64_t>(std::trunc(u * static_cast<double>(span)));
    return static_cast<std::int32_t>(low + offset);
}

// Minutes are broken into days, hours and a rest, then carried upward: day 3, 23:50 plus 1 hour 20
// minutes becomes minute 70, so 10 with an hour carried, then hour 25, so day 4, 01:10. The hour
// sum gives up at most one day, so whole days belong in the days argument.
void FF_AdvanceClock(std::uint16_t days, std::uint16_t hours, std::uint16_t minutes) {
    const std::uint16_t oldDay = GameState.day;
    std::uint32_t mins = minutes;
    std::uint32_t hrs = hours;
    std::uint32_t d = mins / 1440;
    if (d > 0) {
        GameState.day = static_cast<std::uint16_t>(GameState.day + d);
        mins -= 1440 * d;
    }
    std::uint32_t h = mins / 60;
    if (h > 0) {
        hrs += h;
        mins -= 60 * h;
    }
    std::uint32_t minute = GameState.minute + mins;
    if (minute >= 60) {
        minute -= 60;
        hrs += 1;
    }
    GameState.minute = static_cast<std::uint8_t>(minute);
    std::uint32_t hour = GameState.hour + hrs;
    if (hour >= 24) {
        hour -= 24;
        GameState.day = static_cast<std::uint16_t>(GameState.day + 1);
    }
    GameState.hour = static_cast<std::uint8_t>(hour);
    GameState.day = static_cast<std::uint16_t>(GameState.day + days);
    // Replaces the earlier count instead of adding to it. The 16-bit difference stays right even
    // when the day number wraps.
    GameState.daysPassed = static_cast<std::uint8_t>(static_cast<std::uint16_t>(GameState.day - oldDay));
}

void FF_TravelTime(std::uint16_t distance, std::uint16_t speed, std::uint8_t& days, std::uint8_t& hours,
                   std::uint8_t& minutes) {
    // The product is taken in 32 bits: 16 bits overflow beyond 1092 miles.
    const std::uint32_t perHour = speed == 0 ? 1u : speed;
    // Whole minutes, rounded to the nearest hour below, with a half hour going up: 1430 minutes is
    // 23 h 50, which becomes 24 h and so 1 day 0 h.
    const std::uint32_t t = (static_cast<std::uint32_t>(distance) * 60u) / perHour;
    std::uint32_t d = t / 1440;
    std::uint32_t h = (t - 1440 * d) / 60;
    const std::uint32_t r = t % 60;
    if (r >= 30) {
        h += 1;
        if (h == 24) {
            h = 0;
            d += 1;
        }
    }
    // A long way at a very low speed can exceed what a byte holds, so the days stop at 255.
    days = static_cast<std::uint8_t>(d > 255 ? 255 : d);
    hours = static_cast<std::uint8_t>(h);
    minutes = 0;
}

PStr<14> FF_MoneyText(std::int32_t amount) {
    // Digits with ',' between thousands, whatever the locale.
    std::int64_t v = amount;
    bool negative = v < 0;
    // Negated in 64 bits, because the lowest 32-bit amount has no positive counterpart in 32 bits.
    std::uint64_t magnitude = static_cast<std::uint64_t>(negative ? -v : v);
    std::string digits = std::to_string(magnitude);
    std::string grouped;
    // The length of the short first group: 1234567 has lead 1, so commas go before digits 1 and 4
    // and the text is 1,234,567$.
    int lead = static_cast<int>(digits.size() % 3);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i != 0 && (static_cast<int>(i) - lead) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    std::string text = (negative ? "-" : "") + grouped + "$";
    return PStr<14>(text);  // keeps the first 14 characters
}

void FF_WaitMs(std::int32_t ms) {
    // The wait aims to end 15 ms early, so anything this short returns at once, without the host's
    // hook.
    if (ms <= 15) return;
    messageHost().beforeBlockingWait();
    TimeSource& ts = timeSource();
    const std::uint64_t start = ts.steadyMs();
    for (;;) {
        const std::uint64_t elapsed = ts.steadyMs() - start;
        // Time is measured again after each sleep, so a sleep that ends early is continued.
        // Passing this test also means the unsigned subtraction below cannot go under zero.
        if (elapsed + 15 >= static_cast<std::uint64_t>(ms)) return;
        ts.sleepMs(static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms) - 15 - elapsed));
    }
}

// Places points every step pixels along the longer axis, leaving out both ends. From (0, 0) to
// (100, 50) with step 10, n is 10 and drops to 9, the short step is 5, and the points run from
// (10, 5) to (90, 45). Element 0 carries the count in x; when no point fits, all elements stay
// cleared and 0 is returned.
std::uint8_t FF_LinePath(std::uint16_t x1, std::uint16_t y1, std::uint16_t x2, std::uint16_t y2, std::uint8_t step,
                         LinePath& points) {
    for (PathPoint& p : points) p = PathPoint{};
    const std::int32_t dx = std::abs(static_cast<std::int32_t>(x2) - x1);
    const std::int32_t dy = std::abs(static_cast<std::int32_t>(y2) - y1);
    const bool alongX = dx >= dy;
    const std::int32_t len = alongX ? dx : dy;
    const std::int32_t shorter = alongX ? dy : dx;
    if (step == 0) return 0;
    std::int32_t n = len / step;
    if (n == 0 || len <= step) return 0;
    // A last point less than 3 pixels from the end is dropped.
    if (len % step < 3) n -= 1;
    if (n <= 0) return 0;
    // The array holds 50 path points whatever the distance and step.
    if (n > PathLast) n = PathLast;
    const std::int32_t sx = x2 >= x1 ? 1 : -1;
    const std::int32_t sy = y2 >= y1 ? 1 : -1;
    const std::int32_t stepLong = step;
    const std::int32_t stepShort = shorter == 0 ? 0 : (shorter * step) / len;
    const std::int32_t stepx = alongX ? stepLong : stepShort;
    const std::int32_t stepy = alongX ? stepShort : stepLong;
    for (std::int32_t k = 1; k <= n; ++k) {
        points[k].x = x1 + sx * stepx * k;
        points[k].y = y1 + sy * stepy * k;
    }
    points[0].x = n;
    points[0].y = 0;
    return static_cast<std::uint8_t>(n);
}

void FF_TimeSecMs(std::int32_t& seconds, std::int32_t& milliseconds) { timeSource().timeOfDay(seconds, milliseconds); }

std::string FF_Spaces(std::int8_t n) {
    if (n <= 0) return {};
    return std::string(n > 51 ? 51 : n, ' ');
}

void FF_DeveloperMessage(const std::string& text) {
    if (GameSettings.releaseBuild == 0) messageHost().showDeveloperMessage(text);
}

std::uint32_t FF_TickCount() { return timeSource().seedTick(); }

std::int64_t RoundHalfEven(double value) {
    // Floor keeps diff between 0 and 1 for negative values too: 2.5 gives 2, 3.5 gives 4 and -2.5
    // gives -2.
    double f = std::floor(value);
    double diff = value - f;
    std::int64_t i = static_cast<std::int64_t>(f);
    if (diff > 0.5) return i + 1;
    if (diff < 0.5) return i;
    return (i % 2 == 0) ? i : i + 1;
}

// Rounds a quotient to the nearest whole number, halves to even, without floating point; den must
// not be 0.
std::int64_t RoundDiv(std::int64_t num, std::int64_t den) {
    if (den < 0) {
        num = -num;
        den = -den;
    }
    // floor division, then compare twice the remainder with the divisor
    std::int64_t q = num / den;
    std::int64_t r = num % den;
    // C++ division truncates toward zero, so a negative remainder is turned into a floor: -7 / 2
    // goes from -3 rest -1 to -4 rest 1, an exact half, and stays at the even -4.
    if (r < 0) {
        q -= 1;
        r += den;
    }
    std::int64_t twice = 2 * r;
    if (twice > den) return q + 1;
    if (twice < den) return q;
    return (q % 2 == 0) ? q : q + 1;
}
