// The fixed vocabulary of the world: the type catalogue, the 40 cities on
// seven continents, the region sets and the status words and colours.
#pragma once

#include <cstdint>

inline constexpr int BuiltInCityCount = 40;
inline constexpr int BuiltInContinentCount = 7;

// Clears every type and subtype record, then writes the type catalogue.
void DATA_FillTypeCatalog();
// 0: writes the 40 cities, countryCount := 40, continentCount := 7.
// 1: only reserved2 := 1 and reserved3 := 0 for each city, and the counts.
void DATA_FillAreas(std::uint8_t resetOnly);
// Clears the 20 rows, then writes rows 1..13 (codes 151..163).
void DATA_FillRegionSets();
// Status words and colours, type colours and object group names.
void DATA_InitStatusWords();

// The continent names used in texts: 1 "Europe" .. 7 "Russia".
const char* ContinentName(int continent);
