// The two five-level scales of the world map: the brand strength of the
// company in a city and the city's economy. Here are the level of a city,
// the words and colours of each level, and the content of the map legend
// (its place, rows, texts and colours) that the map screen paints as given.
#pragma once

#include <cstdint>
#include <string>

#include "world/records.h"

inline constexpr int LevelCount = 5;

// Values of GameState.mapMode: 1 colours by brand, anything else by economy.
inline constexpr std::uint8_t MapModeBrand = 1;
inline constexpr std::uint8_t MapModeEconomy = 2;
// GameState.mapView of the world; 1..7 are the continents.
inline constexpr std::uint8_t MapViewWorld = 10;

// The brand level 1..5 of a brand strength: below 20 → 1, 20..39 → 2,
// 40..59 → 3, 60..79 → 4, 80 and above → 5.
std::uint8_t FF_BrandLevel(std::uint16_t strength);

// The status entry of a level 1..5 of either scale; a level outside 1..5
// gives an entry with an empty name and black colours.
const StatusLevel& FF_StatusOf(int level, bool brand);

// The name of brandStatus[level] when brand is true, of economyStatus[level]
// otherwise; at most 30 characters; empty for a level outside 1..5.
std::string FF_LevelName(std::int8_t level, bool brand);

// The level by which the map colours a city in the current GameState.mapMode:
// the brand level of FF_BrandStrength(city) in brand mode, the city's
// economy level otherwise. 0 for a city outside zm.
std::uint8_t FF_CityMapLevel(std::uint8_t city);
// The fill colour of that level.
std::uint32_t FF_CityMapColour(std::uint8_t city);

// ---------------------------------------------------------------------------
// The map legend: a title row and five level rows, 74 x 10 pixels each,
// 12 pixels apart.
inline constexpr int LegendRowWidth = 74;
inline constexpr int LegendRowHeight = 10;
inline constexpr int LegendRowPitch = 12;
inline constexpr int LegendRows = 6;  // 0 title, 1..5 levels
inline constexpr int LegendWidth = LegendRowWidth;
inline constexpr int LegendHeight = LegendRowPitch * (LegendRows - 1) + LegendRowHeight;  // 70
inline constexpr const char* LegendFontFace = "ARIAL";
inline constexpr int LegendFontPoints = 7;  // times fontScale, rounded
inline constexpr const char* LegendBrandTitle = "Brand Status:";
inline constexpr const char* LegendEconomyTitle = "Economy Status:";

struct LegendPlace {
    int x = 0;
    int y = 0;
};

// The legend's top-left corner for a map view: 1..7 a continent, 10 the world.
// Russia (view 7) puts it bottom right, clear of its cities and arrows.
// Any other view gets the world's place.
LegendPlace FF_LegendPlace(std::uint8_t mapView);

struct LegendRow {
    // The row's rectangle, right and bottom edges excluded; filled and
    // outlined in fill.
    int left = 0, top = 0, right = 0, bottom = 0;
    std::uint32_t fill = 0;
    // Drawn transparent over the row.
    std::string text;
    std::uint32_t textColour = 0;
    int textX = 0, textY = 0;
};

struct MapLegend {
    LegendPlace place;
    bool brand = true;
    int fontSize = LegendFontPoints;  // Round(fontScale x 7), regular
    LegendRow rows[LegendRows];       // 0 title, 1..5 levels
};

// The legend of the current GameState.mapView and mapMode with the words
// and colours of GameSettings. After drawing, the canvas' brush is left
// clear and its font as last set.
MapLegend FF_MapLegend();
