// The company's base brand strength in every city at mission start: brand
// places give a city, a region or a continent random values around a
// centre, then the distribution fills the other cities so that the world has
// a set number of cities in each brand band.
#pragma once

#include <cstdint>

// Brand bands as the set-up counts them: 1 = 1..19, 2 = 20..39, 3 = 40..59,
// 4 = 60..79, 5 = 80..100. A brand of 0 or below is unassigned.
inline constexpr int BrandSetupBands = 5;

// The k-stepping of the distribution visits each of the 256 values of k at
// most once; after that it goes on with the counts of its last try.
inline constexpr int BrandQuotaRetryLimit = 256;
// Draws of a city for one band value before the first unassigned city in
// city order is taken instead.
inline constexpr int BrandCityDrawLimit = 1024;

// place 1..149 a city, 151..200 a region (row place - 150 of RegionSets; a
// row that does not exist matches no city), 201..210 a continent; any other
// place changes nothing. Values are drawn in max(centre - spread, 1) ..
// hi - 1, hi being centre + spread, or 99 when that is above 100.
void DATA_SetBrandStrength(std::uint8_t place, std::int8_t centre, std::int8_t spread);

// Gives every unassigned city (brand 0) a brand so that the bands hold
// 9 - k, 10 - k, 10, 7 + k cities and the rest; the preset cities count
// toward their bands and keep their values. The first argument is ignored.
void DATA_DistributeBrandStrength(std::uint8_t ignored, std::int8_t k);
