// The world map's rules, apart from its drawing: the continent edge arrows
// and the click areas of the continent names, the extra fill points of the
// cities drawn in several pieces, and the tests that turn a point of the map
// into a city, an arrow or an icon of the unit rows. What the markers of a
// city show is chosen here too, so that the map and its side panel agree.
//
// The tables are the one copy the art generator also reads (the pictures are
// drawn so that every fill point lies inside its city's region).
#pragma once

#include <array>
#include <cstdint>

#include "world/records.h"

inline constexpr int MapContinentCount = 7;
inline constexpr int ArrowsPerContinent = 5;
// The map part of the screen: 600 x 552 pixels at (0, 0).
inline constexpr int MapAreaWidth = 600;
inline constexpr int MapAreaHeight = 552;

// ---------------------------------------------------------------------------
// Edge arrows of the continent views.

// An arrow image of arrowList (index + 1): 1 points left, 2 up, 3 right, 4 down.
inline constexpr std::uint8_t ArrowLeft = 1;
inline constexpr std::uint8_t ArrowUp = 2;
inline constexpr std::uint8_t ArrowRight = 3;
inline constexpr std::uint8_t ArrowDown = 4;

struct ContinentArrow {
    std::uint16_t x = 0;  // 0: no arrow
    std::uint16_t y = 0;
    std::uint8_t arrowImage = 0;
    std::uint8_t targetContinent = 0;
};
// [continent 1..7][arrow 1..5]; filled at start-up by MAP_InitContinentArrows.
extern ContinentArrow ContinentArrows[MapContinentCount + 1][ArrowsPerContinent + 1];

struct ContinentArrowEntry {
    std::uint8_t continent;
    std::uint8_t arrow;  // 1..5 within the continent
    std::uint16_t x, y;  // the arrow's centre in map pixels
    std::uint8_t image;
    std::uint8_t target;
};
inline constexpr ContinentArrowEntry ContinentArrowTable[] = {
    {1, 1, 12, 353, ArrowLeft, 2},  {1, 2, 586, 419, ArrowRight, 4}, {1, 3, 229, 527, ArrowDown, 6},
    {1, 4, 586, 33, ArrowRight, 7},
    {2, 1, 586, 200, ArrowRight, 1}, {2, 2, 183, 529, ArrowDown, 3}, {2, 3, 12, 372, ArrowLeft, 5},
    {2, 4, 586, 500, ArrowRight, 6},
    {3, 1, 12, 273, ArrowLeft, 5},  {3, 2, 427, 12, ArrowUp, 2},     {3, 3, 586, 88, ArrowRight, 1},
    {3, 4, 586, 392, ArrowRight, 6},
    {4, 1, 12, 45, ArrowLeft, 1},   {4, 2, 586, 511, ArrowRight, 5}, {4, 3, 12, 517, ArrowLeft, 6},
    {4, 4, 300, 12, ArrowUp, 7},
    {5, 1, 12, 407, ArrowLeft, 6},  {5, 2, 12, 52, ArrowLeft, 4},    {5, 3, 586, 385, ArrowRight, 3},
    {5, 4, 586, 220, ArrowRight, 2}, {5, 5, 300, 12, ArrowUp, 7},
    {6, 1, 586, 20, ArrowRight, 4}, {6, 2, 326, 12, ArrowUp, 1},     {6, 3, 12, 350, ArrowLeft, 3},
    {6, 4, 12, 64, ArrowLeft, 2},   {6, 5, 586, 515, ArrowRight, 5},
    {7, 1, 12, 60, ArrowLeft, 1},   {7, 2, 440, 526, ArrowDown, 5},  {7, 3, 80, 526, ArrowDown, 4},
    {7, 4, 586, 116, ArrowRight, 2},
};
// How far off an arrow's centre a point still hits it, in each axis.
inline constexpr int ArrowHitRadius = 15;

// Fills ContinentArrows from the table (every other entry zero).
void MAP_InitContinentArrows();
// 1..5: the first arrow of the continent with a non-zero x and
// |x - arrow x| <= 15 and |y - arrow y| <= 15; 0 for none or continent 0.
int MAP_HitContinentArrow(std::uint8_t continent, int x, int y);

// ---------------------------------------------------------------------------
// The continent names of the world view: click areas over the picture, and
// the zoom frame drawn when one is clicked.
struct ContinentLabelEntry {
    const char* name;  // the label's name on the form
    std::uint8_t continent;
    int left, top, width, height;
    int frameX1, frameY1, frameX2, frameY2;
};
inline constexpr ContinentLabelEntry ContinentLabelTable[MapContinentCount] = {
    {"lbEVR", 1, 233, 130, 47, 17, 231, 110, 343, 236}, {"lbAME", 2, 128, 233, 46, 23, 4, 127, 183, 306},
    {"lbJAM", 3, 79, 396, 49, 20, 40, 315, 200, 480},   {"lbMIS", 4, 411, 303, 38, 20, 357, 225, 465, 322},
    {"lbAZI", 5, 500, 365, 33, 15, 450, 230, 595, 400}, {"lbAFR", 6, 257, 340, 36, 15, 237, 249, 370, 416},
    {"lbRus", 7, 442, 42, 49, 20, 400, 65, 550, 215},
};

// ---------------------------------------------------------------------------
// Extra fill points of the cities whose region is drawn in several pieces:
// filled after the city's own point, with the same colour.
struct ExtraFillPoint {
    std::uint8_t city;
    bool world;  // true: view 10; false: the city's continent view
    int x, y;
};
inline constexpr ExtraFillPoint ExtraFillPoints[] = {
    {2, true, 297, 222},   {2, false, 278, 444},
    {4, true, 297, 226},   {4, false, 353, 521},  {4, false, 279, 481},
    {5, false, 500, 18},
    {6, true, 251, 177},   {6, false, 40, 240},
    {13, true, 120, 292},  {13, true, 140, 290},  {13, true, 122, 270},
    {13, false, 456, 434}, {13, false, 511, 431}, {13, false, 462, 337},
    {24, true, 482, 318},  {24, false, 86, 326},
    {26, true, 524, 328},  {26, true, 548, 360},  {26, false, 277, 380}, {26, false, 291, 447},
    {29, true, 566, 277},  {29, false, 452, 182},
    {34, true, 390, 384},  {34, false, 500, 440},
};

// ---------------------------------------------------------------------------
// Cities and points of a view.

// A city lies in the view: every city in the world view (10), else the
// cities of the continent.
bool MAP_CityInView(std::uint8_t city, std::uint8_t view);
// The city's own point in the view: worldPoint in the world, areaPoint in a
// continent view.
MapPoint MAP_CityPoint(std::uint8_t city, std::uint8_t view);
// Where a continent view writes the city's name, flag and markers: its
// labelPoint when that has an x above 0, else its areaPoint.
MapPoint MAP_CityLabelPlace(std::uint8_t city);

// Click radius of the city pick, in each axis (inclusive).
inline constexpr int CityClickRadius = 20;
// The city a click at (x, y) picks, 0 for none. Candidates lie within 20
// pixels of their point in both axes (in a continent view also of their
// labelPoint); the nearest by squared distance to the point wins, a tie
// going to the later city.
std::uint8_t MAP_PickCity(std::uint8_t view, int x, int y);

// Hover radii (strict bounds): 5 for a world point, 20 for the three
// cities whose world regions are scattered islands and in continent views.
inline constexpr int CityHoverRadius = 5;
inline constexpr int WideHoverRadius = 20;
// The first city under the mouse at (x, y), 0 for none.
std::uint8_t MAP_HoverCity(std::uint8_t view, int x, int y);

// ---------------------------------------------------------------------------
// Markers and object boxes.

// Owned record b is a company object that the markers and the side panel
// show: 1..239, with an IDX above 0 and a type 6, 7 or 8 (a slot of a loaded
// game may name anything).
bool MAP_IsShownObject(int b);
// The city's shown objects, in slot order: count, then MoPR indexes.
struct CityObjects {
    int count = 0;
    std::array<std::uint8_t, MaxObjectsPerCity> owned{};
};
CityObjects MAP_CityObjects(std::uint8_t city);
// The city's stationed units: owned records 1..239 in record order with an
// IDX above 0, the city as country and a type outside the object types; at
// most the staff limit.
struct CityUnits {
    int count = 0;
    std::array<std::uint8_t, MaxEmployeesPerCity> owned{};
};
CityUnits MAP_CityUnits(std::uint8_t city);
// The object's icon in baseMarkerList by its catalogue type and subtype:
// brand object PODTIP - 1, shop PODTIP + 2, factory PODTIP + 5; -1 for
// anything else.
int MAP_ObjectIconIndex(int owned);

// ---------------------------------------------------------------------------
// The icon rows: rows 1..3 of IconRows are tried in order, rows with count
// 0 skipped. A horizontal row covers x <= X < x + cellWidth * count and
// y <= Y <= y + cellHeight; a vertical one x <= X <= x + cellWidth and
// y <= Y < y + cellHeight * count. The first row whose cell holds an owned
// entry above 0 gives (row, entry); otherwise false with (0, 0).
bool FF_HitIconRow(int x, int y, std::uint8_t& row, std::uint16_t& owned);
