/*
 * Turns brand strength and city economy into levels, and levels into the names and colours of the
 * map and its legend. GameState.mapMode picks the scale, and FF_StatusOf is the shared lookup
 * through which names, city colours and legend rows reach GameSettings. FF_MapLegend only fills in
 * a description of places, texts and colours and draws nothing.
 */
#include "world/levels.h"

#include <iterator>

#include "world/brand.h"
#include "world/ff_core.h"

namespace {

constexpr std::uint32_t White = RGB(255, 255, 255);
constexpr std::uint32_t Black = RGB(0, 0, 0);
constexpr std::uint32_t Cyan = RGB(0, 255, 255);

constexpr std::size_t LevelNameLength = 30;

// Has static lifetime because FF_StatusOf returns a reference to it.
const StatusLevel NoLevel{};

struct ViewPlace {
    std::uint8_t view;
    LegendPlace place;
};

// The world's entry must stay last: FF_LegendPlace falls back on the final element for an unknown
// view.
constexpr ViewPlace LegendPlaces[] = {
    {1, {10, 20}}, {2, {20, 455}}, {3, {480, 455}}, {4, {450, 450}},
    {5, {20, 455}}, {6, {20, 455}}, {7, {480, 455}}, {MapViewWorld, {510, 450}},
};

}  // namespace

std::uint8_t FF_BrandLevel(std::uint16_t strength) { return FF_100u5(strength); }

const StatusLevel& FF_StatusOf(int level, bool brand) {
    if (level < 1 || level > LevelCount) return NoLevel;
    return brand ? GameSettings.brandStatus[level] : GameSettings.economyStatus[level];
}

std::string FF_LevelName(std::int8_t level, bool brand) {
    std::string name = FF_StatusOf(level, brand).name.str();
    if (name.size() > LevelNameLength) name.resize(LevelNameLength);
    return name;
}

std::uint8_t FF_CityMapLevel(std::uint8_t city) {
    if (city > CountryLast) return 0;
    if (GameState.mapMode == MapModeBrand) return FF_BrandLevel(FF_BrandStrength(city));
    return zm[city].economy;
}

std::uint32_t FF_CityMapColour(std::uint8_t city) {
    // A city beyond zm has level 0, which FF_StatusOf answers with the black empty entry.
    return FF_StatusOf(FF_CityMapLevel(city), GameState.mapMode == MapModeBrand).colour;
}

LegendPlace FF_LegendPlace(std::uint8_t mapView) {
    for (const ViewPlace& p : LegendPlaces)
        if (p.view == mapView) return p.place;
    return LegendPlaces[std::size(LegendPlaces) - 1].place;
}

MapLegend FF_MapLegend() {
    MapLegend legend;
    legend.place = FF_LegendPlace(GameState.mapView);
    legend.brand = GameState.mapMode == MapModeBrand;
    // Ties go to the even number: a scale of 1.5 gives 10.5 and so size 10.
    legend.fontSize = static_cast<int>(RoundHalfEven(GameSettings.fontScale * LegendFontPoints));

    const int x = legend.place.x;
    const int y = legend.place.y;
    for (int i = 0; i < LegendRows; ++i) {
        LegendRow& row = legend.rows[i];
        row.left = x;
        // In the world view y is 450, so row 3 runs from 486 to 496, with its text at 485.
        row.top = y + LegendRowPitch * i;
        row.right = x + LegendRowWidth;
        row.bottom = row.top + LegendRowHeight;
        if (i == 0) {
            row.fill = legend.brand ? White : Cyan;
            row.text = legend.brand ? LegendBrandTitle : LegendEconomyTitle;
            row.textColour = Black;
            row.textX = legend.brand ? x : x + 1;
            row.textY = y;
            continue;
        }
        // From here on the row index is also the level, so rows 1..5 stay within the range of
        // FF_StatusOf.
        const StatusLevel& level = FF_StatusOf(i, legend.brand);
        row.fill = level.colour;
        row.text = level.name.str();
        // The economy names are black on their greys, but the darkest grey
        // needs white.
        row.textColour = legend.brand ? level.textColour : (i == 1 ? White : Black);
        row.textX = x + 4;
        row.textY = row.top - 1;
    }
    return legend;
}
