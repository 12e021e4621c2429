#include "world/brand_setup.h"

#include <algorithm>

#include "world/ff_core.h"
#include "world/records.h"

namespace {

// The counts, quotas and k of the distribution are signed bytes: a value
// stored into one keeps its low eight bits (127 + 1 = -128).
std::int8_t WrapToSignedByte(int v) { return static_cast<std::int8_t>(static_cast<std::uint8_t>(v & 0xFF)); }

// A seed from the tick count at the moment of the draw plus a mix of the
// values at hand, in 32 bits.
std::int32_t SeedAtTick(int mix) {
    return static_cast<std::int32_t>(FF_TickCount() + static_cast<std::uint32_t>(mix));
}

int CityCount() { return std::min<int>(GameState.countryCount, CountryLast); }

std::int8_t DrawBrand(int seedMix, int lo, int hi) {
    FF_RandomSeed(SeedAtTick(seedMix));
    return WrapToSignedByte(FF_RandomRange(lo, hi));
}

int BandOf(std::int8_t brand) {
    if (brand <= 0 || brand > 100) return 0;
    if (brand >= 80) return 5;
    return brand / 20 + 1;
}

int FirstUnassignedCity(int cities) {
    for (int c = 1; c <= cities; ++c)
        if (zm[c].brand <= 0) return c;
    return 0;
}

}  // namespace

void DATA_SetBrandStrength(std::uint8_t place, std::int8_t centre, std::int8_t spread) {
    int lo = centre - spread;
    if (lo < 1) lo = 1;
    int hi = centre + spread;
    if (hi > 100) hi = 99;  // 99, not 100: such a draw stops at 98; a hi of exactly 100 stays

    const int cities = CityCount();
    if (place >= 1 && place <= 149) {
        zm[place].brand = DrawBrand(6 * place, lo, hi);
    } else if (place >= PlaceFirstRegion && place <= PlaceLastRegion) {
        // Region codes name rows 1..50, but only RegionSetCount rows exist.
        const int row = place - 150;
        if (row > RegionSetCount) return;
        for (int c = 1; c <= cities; ++c)
            if (RegionSets[row].cities.test(static_cast<std::size_t>(c))) zm[c].brand = DrawBrand(6 * c, lo, hi);
    } else if (place >= PlaceFirstContinent && place <= PlaceLastContinent) {
        const int continent = place - 200;
        for (int c = 1; c <= cities; ++c)
            if (zm[c].continent == continent) zm[c].brand = DrawBrand(6 * c, lo, hi);
    }
}

void DATA_DistributeBrandStrength(std::uint8_t /*ignored*/, std::int8_t k) {
    const int cities = CityCount();
    // When the presets crowd the bands, k steps in the direction away from
    // its sign until the fifth band no longer owes cities.
    const bool stepDown = k >= 0;
    std::int8_t counted[BrandSetupBands + 1] = {};
    std::int8_t need[BrandSetupBands + 1] = {};

    for (int attempt = 1;; ++attempt) {
        std::fill(std::begin(counted), std::end(counted), std::int8_t{0});
        for (int c = 1; c <= cities; ++c) {
            const int band = BandOf(zm[c].brand);
            if (band != 0) counted[band] = WrapToSignedByte(counted[band] + 1);
        }
        need[1] = WrapToSignedByte(9 - k - counted[1]);
        need[2] = WrapToSignedByte(10 - k - counted[2]);
        need[3] = WrapToSignedByte(10 - counted[3]);
        need[4] = WrapToSignedByte(k + 7 - counted[4]);
        for (int i = 1; i <= 4; ++i)
            if (need[i] < 0) need[i] = 0;
        need[5] = WrapToSignedByte(cities - (need[1] + need[2] + need[3] + need[4]) -
                                   (counted[1] + counted[2] + counted[3] + counted[4] + counted[5]));
        if (need[5] >= 0 || attempt >= BrandQuotaRetryLimit) break;
        FF_DeveloperMessage(
            "BrZ[5]<0 LOS KOEF ZA BRAND;NIJE JEDNAK BR ZEMLAJA ZA DODELU, smanjujem/povecavam KorektorBRAND za +-1 i "
            "ponovo");
        k = WrapToSignedByte(stepDown ? k - 1 : k + 1);
    }

    // Wrapped quotas can ask for more cities than are unassigned: the draws
    // end when none is left, and each city draw is bounded.
    int lastDraw = 0;
    int open = FirstUnassignedCity(cities);
    for (int i = 1; i <= 4 && open != 0; ++i) {
        for (int j = 1; j <= need[i] && open != 0; ++j) {
            int city = 0;
            for (int tries = 0; tries < BrandCityDrawLimit && city == 0; ++tries) {
                FF_RandomSeed(SeedAtTick(17 * i + 13 * j));
                const int c = FF_RandomRange(1, cities + 1);
                if (c >= 1 && c <= cities && zm[c].brand <= 0) city = c;
            }
            if (city == 0) city = open;
            // Band 1 may draw 0: the city stays unassigned and may be drawn again.
            zm[city].brand = DrawBrand(13 * i + 11 * j, 20 * i - 20, 20 * i);
            lastDraw = j;
            open = FirstUnassignedCity(cities);
        }
    }

    for (int c = 1; c <= cities; ++c)
        if (zm[c].brand == 0) zm[c].brand = DrawBrand(11 * c + 13 * lastDraw, 80, 100);
}
