// The fixed data of the map pictures that is not in the city table: the
// extra fill points of the cities drawn in several pieces, the edge arrows
// the map screen paints onto the continent views, and the click areas of
// the continent names on the world view.
#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <span>

#include "world/world_map.h"

namespace artgen::mapdata {

// Coordinates in pixels of the 600 x 552 picture of a view, y growing downwards. They are signed
// and not limited to the picture, because many outlines run past its edge: MeLand spans -10 to
// 610, so that no seam shows along the border. The members are filled by position, x first.
struct Point {
    int x, y;
};

// The three tables below are the map screen's own (world/world_map.h), read
// here in the generator's shapes, so that the pictures and the screen can
// never disagree about where a point lies.

// Extra fill points: the map fills each of them after the city's own point,
// with the same colour (islands and other detached pieces of a region).
struct ExtraSeed {
    // The row builder below fills the members by position, so their order here is part of the
    // contract.
    std::uint8_t city;
    bool world;  // true: view 10, false: the city's continent view
    Point at;
};

// Built by a lambda that is called on the spot, so the whole table is a compile-time constant with
// no start-up order to mind. The rows keep the order of ExtraFillPoints.
inline constexpr auto ExtraSeeds = [] {
    // The length comes from the source table, so a row added there appears here without an edit.
    // The empty braces zero every row before the loop overwrites it.
    std::array<ExtraSeed, std::size(ExtraFillPoints)> out{};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const ExtraFillPoint& e = ExtraFillPoints[i];
        // The inner braces build the Point. Brace initialisation refuses narrowing, so if a source
        // field became wider than the member it fills, this line would stop compiling instead of
        // cutting the value off.
        out[i] = {e.city, e.world, {e.x, e.y}};
    }
    return out;
}();

// Edge arrows of the continent views: the arrow's centre (its 20 x 20 frame
// is drawn at x - 10, y - 10), the frame of the arrow sheet (1 left, 2 up,
// 3 right, 4 down) and the continent it leads to, whose name is written
// below it.
struct EdgeArrow {
    std::uint8_t continent;
    // The centre, not the corner: an arrow at (300, 20) covers x from 290 and y from 10 for 20
    // pixels each way.
    Point at;
    std::uint8_t image;
    // A continent number like the one in continent: one is the view the arrow stands on, the other
    // the view it opens.
    std::uint8_t target;
};

// Same scheme as ExtraSeeds: one row for each row of ContinentArrowTable, in its order, converted
// at compile time.
inline constexpr auto EdgeArrows = [] {
    std::array<EdgeArrow, std::size(ContinentArrowTable)> out{};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const ContinentArrowEntry& a = ContinentArrowTable[i];
        // Both continent and target are small integers, so swapping them here would still compile
        // and would send the arrows the wrong way round.
        out[i] = {a.continent, {a.x, a.y}, a.image, a.target};
    }
    return out;
}();

// The click areas over the continent names of the world view (left, top,
// width, height).
struct ContinentLabel {
    std::uint8_t continent;
    // The last two are a size, not a second corner: left 100 with width 80 ends before x = 180.
    int left, top, width, height;
};

// Converted at compile time like the two tables above, one row for each row of
// ContinentLabelTable.
inline constexpr auto ContinentLabels = [] {
    std::array<ContinentLabel, std::size(ContinentLabelTable)> out{};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const ContinentLabelEntry& l = ContinentLabelTable[i];
        // Five numbers matched purely by position; a member added to or moved in ContinentLabel
        // has to be followed here.
        out[i] = {l.continent, l.left, l.top, l.width, l.height};
    }
    return out;
}();

// ---------------------------------------------------------------------------
// The land of each view, drawn by hand as coarse outlines that the generator
// breaks into coastlines. Shapes paint in order, later over earlier.

enum class Paint : std::uint8_t {
    // Land rows carry city 0, because the owner is found pixel by pixel from the nearest city
    // point and not from the row.
    Land,         // land of the view's cities, shared out among their points
    // Adds land that is drawn but belongs to no region. It also covers Land painted earlier, so a
    // Foreign shape may overlap a coast: SaPanama does so at the corner of SaMainland.
    Foreign,      // land of another continent, or of no city
    // Has to come after the land it cuts. Land or Foreign painted later stands in it again, which
    // is how MeCyprus becomes an island.
    Water,        // sea cut into what is painted before: gulfs, straits, lakes
    // Unlike Foreign it adds no land: sea inside the outline stays sea. A border polygon can
    // therefore run carelessly across a coast or off the picture.
    MakeForeign,  // the land painted before inside it becomes foreign (a border)
    // Overrides the nearest-point rule inside the outline. Water and foreign land there keep their
    // state, so the outline only has to be exact where it crosses land that is to be shared.
    Claim,        // the land still to share inside it goes to one city
};

// One painting step. A view is the sequence of its rows in Shapes, and the same outline gives
// another picture when its row moves.
struct Shape {
    std::uint8_t view;
    Paint paint;
    // A city number for Claim and 0 in the rows of the other kinds.
    std::uint8_t city;  // Claim only
    // Relative to the length of each edge, so long edges wander further: 200 on the 12 pixel edge
    // of EuCorsica from (272, 426) to (284, 424) is about 2.4 pixels, on a 100 pixel edge it is
    // 20. With 0 the edges stay straight.
    int rough;          // how far the coast wanders, in thousandths of an edge
    // Only a view of one of the arrays in this header, which have static storage and so outlive
    // it. The first point is not repeated at the end; the closing edge runs from the last point
    // back to the first.
    std::span<const Point> points;
};

// View 1, Europe.
inline constexpr Point EuMainland[] = {
    {540, 0}, {548, 22}, {560, 40}, {580, 50}, {600, 52}, {600, 350},                       // Russia
    {575, 352}, {550, 360}, {530, 375}, {515, 392}, {508, 410}, {505, 430}, {510, 450},     // Black Sea
    {500, 462}, {494, 478}, {490, 496}, {482, 514}, {474, 532}, {458, 532}, {446, 516}, {440, 498},     // Greece
    {450, 480}, {462, 474}, {452, 452}, {434, 432}, {412, 412}, {392, 392}, {374, 372}, {362, 366},     // Adriatic
    {354, 380}, {366, 402}, {386, 422}, {408, 438}, {428, 448}, {442, 458}, {434, 468},     // Italy
    {416, 470}, {404, 480}, {398, 494}, {390, 506}, {382, 508}, {372, 498}, {358, 484},
    {344, 468}, {332, 452}, {322, 432}, {316, 414}, {306, 396}, {298, 385},
    {285, 390}, {268, 394}, {250, 398}, {232, 400}, {218, 405}, {206, 418},                 // Riviera
    {198, 440}, {185, 468}, {168, 492}, {150, 514}, {128, 532}, {108, 540}, {90, 532},      // Spain
    {70, 528}, {48, 526}, {36, 505}, {38, 478}, {34, 450}, {30, 422}, {36, 402},            // Portugal
    {60, 396}, {95, 392}, {130, 394}, {150, 385}, {152, 360}, {146, 338}, {134, 322},       // Biscay
    {112, 314}, {116, 302}, {142, 298}, {160, 290}, {176, 282}, {196, 284}, {216, 278},     // Channel
    {236, 268}, {252, 256}, {268, 242}, {284, 236}, {300, 232}, {298, 214}, {290, 198},     // Denmark
    {294, 186}, {304, 194}, {310, 214}, {320, 228}, {334, 228}, {350, 226}, {372, 222}, {398, 214},     // Baltic
    {424, 206}, {440, 196}, {452, 180}, {458, 160}, {470, 145}, {490, 138}, {515, 134},
    {545, 130}, {560, 124}, {545, 116}, {528, 114}, {500, 116}, {472, 118}, {452, 112},     // Finland
    {446, 92}, {450, 62}, {442, 32}, {444, 0},
};
// The closing edge runs along the top of the picture from (424, 0) to (262, 0). The strait to
// EuMainland is narrow: (294, 186) lies only about 5 pixels from the edge between (292, 180) and
// (310, 186), so a larger rough could join the two coasts.
inline constexpr Point EuScandinavia[] = {
    {262, 0}, {252, 30}, {240, 62}, {228, 92}, {224, 122}, {232, 150}, {246, 170}, {262, 182},
    {278, 186}, {292, 180}, {310, 186}, {324, 198}, {334, 210}, {346, 212}, {352, 196}, {352, 172},
    {356, 148}, {362, 122}, {366, 100}, {380, 78}, {396, 56}, {410, 32}, {420, 10}, {424, 0},
};
// At x = 132 the south coast stands at y = 278 and EuMainland at about 299, which leaves some 21
// pixels of sea for both coasts to wander in.
inline constexpr Point EuBritain[] = {
    {115, 125}, {135, 120}, {142, 140}, {150, 162}, {160, 188}, {170, 212}, {180, 238}, {178, 262},
    {160, 272}, {132, 278}, {105, 282}, {95, 286}, {104, 268}, {118, 256}, {108, 242}, {114, 224},
    {124, 210}, {114, 190}, {104, 170}, {100, 150}, {106, 134},
};
// A piece of its own, 25 pixels west of EuBritain at the closest x values (70 and 95). A flood
// fill cannot cross that water, so colour gets here only from a fill point on the island itself.
inline constexpr Point EuIreland[] = {
    {28, 202}, {52, 196}, {70, 214}, {68, 250}, {52, 280}, {26, 278}, {12, 260}, {16, 226},
};
inline constexpr Point EuCorsica[] = {{272, 426}, {284, 424}, {290, 440}, {288, 458}, {278, 462}, {270, 448}};
// About 5 pixels of water part its north coast from the southern tip of EuCorsica at (278, 462);
// keep that gap in mind when moving either.
inline constexpr Point EuSardinia[] = {{268, 468}, {288, 466}, {296, 482}, {292, 502}, {276, 506}, {266, 490}};
// Lies about 7 pixels from the toe of EuMainland, measured from (376, 512) to the edge that ends
// at (382, 508).
inline constexpr Point EuSicily[] = {
    {330, 512}, {356, 508}, {376, 512}, {366, 526}, {352, 538}, {338, 532}, {326, 522},
};
// Foreign, so it gets no region although it fills the lower right corner. EuBalkans overlaps it
// later without effect, since a Claim takes only land still to share.
inline constexpr Point EuTurkey[] = {
    {516, 470}, {535, 462}, {560, 460}, {600, 455}, {600, 552}, {545, 552}, {528, 530}, {514, 500}, {508, 482},
};
// Turns the east of EuMainland foreign. At y = 200 the line stands at x = 546: (500, 200) stays
// with the cities, (580, 200) does not. The polygon goes on to x = 610 so that no strip of city
// land is left at the right edge.
inline constexpr Point EuRussia[] = {
    {506, -5}, {610, -5}, {610, 352}, {560, 352}, {552, 320}, {546, 280}, {549, 230}, {544, 180},
    {538, 140}, {528, 112}, {513, 80}, {509, 40},
};
// Gives this land to city 7 even where another city's point is nearer. The outline is generous
// over sea and over EuTurkey: (540, 500) lies in both and stays foreign. With rough 0 its borders
// are straight.
inline constexpr Point EuBalkans[] = {
    {376, 350}, {470, 300}, {556, 330}, {556, 552}, {450, 552}, {466, 500}, {462, 476}, {440, 446}, {400, 404},
    {380, 378},
};

// View 2, N.America.
inline constexpr Point NaMainland[] = {
    {-5, -5}, {605, -5}, {590, 0}, {585, 20}, {575, 60}, {560, 100}, {555, 120}, {530, 130},      // Labrador
    {505, 140}, {490, 160}, {470, 200}, {452, 220}, {455, 240}, {440, 265}, {420, 290},          // east coast
    {410, 310}, {414, 340}, {408, 356}, {398, 352}, {385, 330}, {372, 300}, {360, 285},          // Florida
    {330, 288}, {300, 285}, {270, 282}, {240, 290}, {222, 310}, {225, 345}, {245, 370},          // Gulf
    {270, 375}, {290, 348}, {312, 352}, {306, 380}, {310, 410}, {330, 420}, {350, 425},          // Yucatan
    {375, 440}, {392, 470}, {415, 490}, {440, 505}, {452, 518}, {440, 515}, {415, 505},          // Panama
    {390, 492}, {365, 485}, {340, 475}, {315, 462}, {290, 448}, {255, 436}, {222, 422},          // Pacific
    {190, 405}, {165, 385}, {148, 360}, {136, 330}, {124, 306}, {112, 292}, {102, 296},          // Mexico
    {104, 308}, {114, 330}, {118, 350}, {104, 332}, {88, 308},                                   // Baja
    {74, 282}, {62, 255}, {40, 200}, {30, 160}, {20, 120}, {22, 80}, {30, 40}, {40, 0}, {-5, 0},
};
// Starts above the picture at y = -5, so the bay is open at the top edge instead of being a closed
// lake.
inline constexpr Point NaJamesBay[] = {{300, -5}, {380, -5}, {372, 18}, {358, 40}, {340, 42}, {326, 24}, {310, 10}};
// Lies across the southern border of NaCanada, which passes at about y = 94 here. The lakes are
// cut before the Claim rows, and a Claim leaves water alone.
inline constexpr Point NaLakeSuperior[] = {{318, 96}, {350, 90}, {378, 98}, {366, 108}, {340, 110}, {322, 106}};
// Keeps a bridge of land about 8 pixels wide to NaLakeSuperior and one about 6 pixels wide to
// NaLakeErie. Moving a lake can close a bridge and change which land hangs together.
inline constexpr Point NaLakeMichigan[] = {{384, 104}, {396, 100}, {402, 120}, {396, 146}, {388, 140}, {386, 120}};
// Its northern point (424, 100) practically touches the edge of NaCanada, so the lake itself forms
// part of that border.
inline constexpr Point NaLakeErie[] = {
    {404, 106}, {424, 100}, {432, 116}, {452, 122}, {470, 118}, {472, 126}, {446, 134}, {424, 140}, {410, 130},
};
// Long and thin, about 21 pixels high at x = 430. An edge of 30 pixels at rough 200 already
// wanders by 6, so a higher value could pinch the island into pieces, each needing a fill point.
inline constexpr Point NaCuba[] = {
    {395, 378}, {425, 380}, {455, 388}, {480, 395}, {500, 405}, {488, 412}, {460, 410}, {430, 402}, {405, 392},
};
inline constexpr Point NaJamaica[] = {{440, 427}, {458, 423}, {474, 430}, {464, 442}, {446, 442}};
// Clear of its neighbours: about 13 pixels from NaCuba and 22 from NaJamaica.
inline constexpr Point NaHispaniola[] = {{498, 421}, {520, 416}, {542, 423}, {537, 439}, {515, 444}, {496, 437}};
inline constexpr Point NaBahamas[] = {{450, 327}, {468, 325}, {476, 340}, {468, 351}, {451, 347}};
// Only the north coast shows; the other sides lie beyond the right and bottom edges. About 16
// pixels of sea separate it from the end of NaMainland at (452, 518).
inline constexpr Point NaSouthAmerica[] = {
    {440, 557}, {452, 536}, {470, 526}, {492, 522}, {508, 530}, {530, 540}, {560, 545}, {605, 546}, {605, 557},
};
// Everything above the line at y = 92 to 125 goes to city 8. The low rough of 60 keeps it a border
// and not a coast: its edges of about 100 pixels wander by roughly 6.
inline constexpr Point NaCanada[] = {
    {-5, -5}, {605, -5}, {605, 125}, {520, 125}, {470, 104}, {430, 100}, {380, 95}, {300, 92}, {200, 94}, {100, 92},
    {-5, 92},
};
// Goes to city 11. It reaches no further than x = 300, so the land east of that, such as (320,
// 400), is still shared by distance. It starts at y = 255, far below NaCanada, so the order of the
// two claims does not matter.
inline constexpr Point NaMexico[] = {
    {40, 255}, {120, 264}, {160, 281}, {200, 288}, {226, 298}, {250, 330}, {262, 372}, {285, 395},
    {300, 440}, {290, 470}, {250, 470}, {40, 470},
};

// View 3, S.America.
inline constexpr Point SaMainland[] = {
    {205, 20}, {230, 12}, {255, 8}, {280, 10}, {310, 12}, {340, 16}, {370, 20}, {395, 28},        // Caribbean
    {405, 36}, {425, 46}, {450, 56}, {475, 66}, {500, 76}, {504, 92}, {506, 110}, {514, 122}, {535, 130},     // Guiana
    {555, 140}, {575, 150}, {592, 170}, {590, 190}, {575, 220}, {560, 250}, {540, 270},           // Brazil
    {515, 280}, {490, 300}, {470, 320}, {445, 345}, {420, 365}, {390, 380}, {360, 395},
    {340, 400}, {332, 418}, {330, 432}, {318, 452}, {300, 470}, {290, 490}, {282, 505},           // Plata
    {272, 520}, {262, 535}, {255, 557}, {225, 557}, {222, 530}, {226, 500}, {230, 470},           // Patagonia
    {232, 440}, {234, 410}, {232, 380}, {228, 350}, {224, 320}, {216, 290}, {205, 262},           // Chile
    {192, 238}, {182, 212}, {176, 192}, {168, 170}, {158, 148}, {150, 125}, {156, 100},           // Peru
    {168, 80}, {180, 62}, {190, 45}, {198, 30},
};
// Overlaps the north-west corner of SaMainland on purpose of the join: (203, 28) lies in both and
// ends up foreign because this row comes later. No sea remains between the two.
inline constexpr Point SaPanama[] = {
    {110, -5}, {168, -5}, {185, 10}, {202, 22}, {206, 32}, {192, 36}, {170, 24}, {140, 12},
};
inline constexpr Point SaFalklands[] = {{334, 498}, {350, 496}, {356, 506}, {342, 512}, {332, 508}};
// Far to the west of SaMainland in the lower left corner, a detached piece that takes its colour
// from a fill point of its own.
inline constexpr Point SaNewZealand[] = {
    {40, 452}, {58, 458}, {70, 476}, {78, 494}, {64, 502}, {52, 514}, {40, 530}, {24, 548}, {6, 552},
    {4, 540}, {20, 526}, {36, 506}, {38, 496}, {40, 478}, {32, 462},
};

// View 4, Middle East.
inline constexpr Point MeLand[] = {{-10, -10}, {610, -10}, {610, 562}, {-10, 562}};
// Its lower edge is the border, at y = 38 to 62. It runs across parts of MeBlackSea and MeCaspian,
// which are cut afterwards and stay sea.
inline constexpr Point MeRussia[] = {
    {225, -5}, {605, -5}, {605, 38}, {560, 46}, {520, 52}, {470, 60}, {430, 56}, {390, 55}, {360, 50},
    {330, 45}, {300, 52}, {265, 60}, {240, 62}, {225, 40},
};
// The points (548, 390), (565, 402) and (585, 418) also occur in MeArabianSea, so border and coast
// meet there. Move them together, or land left between the two lines goes back to the cities.
inline constexpr Point MeIndia[] = {
    {575, 60}, {605, 60}, {605, 440}, {585, 418}, {565, 402}, {548, 390}, {552, 350}, {560, 300}, {556, 250},
    {566, 200}, {570, 130},
};
inline constexpr Point MeBlackSea[] = {
    {-5, -5}, {250, -5}, {245, 30}, {228, 60}, {200, 80}, {160, 88}, {120, 92}, {80, 88}, {40, 92}, {10, 100},
    {-5, 105},
};
// Open at the top: the closing edge from (360, -5) to (262, -5) lies above the picture.
inline constexpr Point MeCaspian[] = {
    {262, -5}, {258, 40}, {270, 80}, {284, 110}, {296, 140}, {310, 165}, {330, 172}, {345, 150}, {340, 120},
    {350, 90}, {360, 60}, {352, 30}, {360, -5},
};
inline constexpr Point MeMediterranean[] = {
    {-5, 200}, {40, 210}, {70, 216}, {90, 214}, {100, 222}, {58, 232}, {50, 260}, {44, 290}, {30, 310}, {-5, 312},
};
// Stands inside MeMediterranean, for example at (30, 228), so its row has to follow that one or
// the sea would cover it.
inline constexpr Point MeCyprus[] = {{14, 226}, {40, 222}, {48, 228}, {30, 236}, {12, 234}};
// As drawn, its east line lies 2 to 6 pixels inside the west shore of MeRedSea. At y = 372 the
// border is at x = 49 and the shore at 45, so the sea cut later covers the border.
inline constexpr Point MeAfrica[] = {
    {-5, 316}, {12, 318}, {38, 356}, {68, 400}, {100, 446}, {135, 490}, {150, 500}, {-5, 500},
};
// The southern end at (175, 515) reaches into MeArabianSea, which joins the two waters without a
// bar of land.
inline constexpr Point MeRedSea[] = {
    {5, 312}, {35, 315}, {70, 352}, {105, 395}, {145, 440}, {180, 480}, {205, 500}, {175, 515}, {140, 500},
    {105, 455}, {75, 415}, {45, 372}, {20, 338},
};
// Shares the points (362, 426) and (352, 436) with MeArabianSea. That common edge is the mouth of
// the gulf; shifting it in one list alone could leave land across it.
inline constexpr Point MePersianGulf[] = {
    {175, 318}, {200, 315}, {230, 335}, {262, 352}, {290, 372}, {320, 395}, {345, 415}, {362, 426}, {352, 436},
    {330, 432}, {300, 440}, {275, 445}, {250, 440}, {228, 425}, {215, 405}, {200, 380}, {185, 355}, {172, 335},
};
// Takes everything below the coast out of MeLand, down to y = 557 and out past both sides of the
// picture.
inline constexpr Point MeArabianSea[] = {
    {352, 436}, {362, 426}, {400, 412}, {440, 400}, {480, 392}, {520, 386}, {548, 390}, {565, 402}, {585, 418},
    {605, 425}, {605, 557}, {-5, 557}, {-5, 498}, {40, 498}, {100, 505}, {160, 508}, {200, 514}, {240, 518},
    {285, 516}, {330, 512}, {362, 503}, {392, 492}, {408, 478}, {396, 464}, {378, 452},
};

// View 5, Asia.
inline constexpr Point AsMainland[] = {
    {-5, -5}, {530, -5}, {528, 20}, {518, 40}, {505, 52},                                           // Russia
    {512, 70}, {526, 90}, {532, 110}, {528, 130}, {518, 140}, {505, 132}, {496, 116}, {490, 98},    // Korea
    {484, 82}, {476, 72}, {462, 70}, {448, 76}, {436, 86}, {430, 98}, {435, 110},
    {430, 126}, {428, 150}, {422, 175}, {412, 196}, {398, 214}, {382, 226}, {362, 238},             // China
    {344, 248}, {334, 262}, {342, 282}, {348, 302}, {350, 330}, {340, 350}, {325, 358},             // Vietnam
    {318, 340}, {314, 320}, {306, 300}, {296, 288}, {282, 282},                                     // the gulf
    {270, 292}, {282, 314}, {298, 338}, {316, 360}, {338, 382}, {362, 400},                        // Malaya
    {382, 410}, {390, 422}, {374, 431}, {352, 428}, {334, 418}, {318, 405}, {307, 390},
    {300, 372}, {286, 352}, {270, 334}, {256, 316}, {244, 302}, {236, 290}, {232, 270},             // Burma
    {222, 244}, {210, 226}, {198, 232}, {188, 220}, {180, 200}, {170, 186}, {158, 176},
    {144, 172}, {130, 178}, {120, 195}, {110, 220}, {100, 245}, {92, 270}, {84, 290},              // India
    {76, 300}, {66, 292}, {58, 270}, {50, 245}, {42, 222}, {32, 205}, {22, 196}, {10, 190}, {-5, 185},
};
// Cut before AsRussia, which covers it completely; the lake survives because MakeForeign changes
// land only.
inline constexpr Point AsBaikal[] = {{282, -5}, {318, -5}, {314, 10}, {306, 24}, {292, 28}, {284, 16}};
// Applies to AsMainland alone, as the islands are painted later. The line stays near y = 44 to 52
// over most of the width.
inline constexpr Point AsRussia[] = {
    {-5, -5}, {605, -5}, {605, 10}, {530, 30}, {480, 50}, {400, 52}, {320, 48}, {250, 46}, {180, 50},
    {100, 44}, {-5, 46},
};
// Its top overlaps the lower edge of AsRussia, by 6 pixels at the left and almost nothing at x =
// 90, so the two foreign areas join with no strip of city land planned between them.
inline constexpr Point AsPakistan[] = {
    {-5, 40}, {90, 44}, {94, 84}, {60, 100}, {36, 130}, {24, 160}, {14, 184}, {-5, 186},
};
inline constexpr Point AsCeylon[] = {{72, 312}, {92, 308}, {104, 328}, {98, 346}, {80, 348}, {70, 330}};
// A narrow arc, about 27 pixels wide at y = 150 but only about 9 at its south-western end between
// (512, 222) and (508, 214). The end is where a larger rough would do harm first.
inline constexpr Point AsJapan[] = {
    {588, 40}, {598, 60}, {592, 80}, {584, 100}, {578, 125}, {576, 150}, {572, 172}, {562, 195},
    {546, 210}, {530, 218}, {512, 222}, {508, 214}, {522, 204}, {538, 192}, {548, 176}, {549, 150},
    {547, 125}, {553, 100}, {566, 80}, {576, 58},
};
inline constexpr Point AsTaiwan[] = {{444, 166}, {456, 163}, {463, 180}, {459, 198}, {448, 201}, {441, 186}};
// About 10 pixels of water lie between this coast and AsMainland, and again between its southern
// tip and AsJava. Both straits must survive the wandering of two coasts.
inline constexpr Point AsSumatra[] = {
    {232, 340}, {254, 336}, {274, 354}, {290, 374}, {298, 396}, {304, 414}, {306, 424}, {296, 428},
    {286, 422}, {270, 406}, {256, 390}, {244, 370},
};
// About 19 pixels high at x = 320. Rough 220 moves an edge of 30 pixels by up to 6.6, which leaves
// little to spare if both sides came inwards.
inline constexpr Point AsJava[] = {
    {262, 440}, {290, 437}, {320, 443}, {350, 449}, {374, 456}, {362, 465}, {330, 463}, {300, 459}, {268, 455},
};
inline constexpr Point AsBorneo[] = {
    {392, 338}, {420, 328}, {450, 338}, {464, 362}, {456, 386}, {430, 398}, {402, 396}, {392, 376}, {386, 356},
};
inline constexpr Point AsPhilippines[] = {
    {455, 250}, {470, 244}, {482, 270}, {480, 300}, {492, 320}, {478, 332}, {462, 312}, {458, 285},
};
// Painted before AsAustralia, whose northern tip at (540, 466) is about 11 pixels away; where they
// met, the later Land would win.
inline constexpr Point AsNewGuinea[] = {
    {440, 432}, {470, 421}, {510, 425}, {540, 438}, {562, 452}, {532, 456}, {500, 451}, {470, 447}, {448, 443},
};
// Only the northern part is in the picture; the outline closes below and to the right of it.
inline constexpr Point AsAustralia[] = {
    {400, 557}, {410, 530}, {430, 512}, {455, 500}, {480, 494}, {500, 502}, {512, 490}, {526, 476},
    {540, 466}, {548, 480}, {556, 500}, {575, 512}, {605, 520}, {605, 557},
};

// View 6, Africa.
inline constexpr Point AfMainland[] = {
    {110, 40}, {140, 32}, {170, 30}, {200, 34}, {230, 36}, {255, 30}, {262, 45}, {275, 58},        // Maghreb
    {300, 62}, {320, 52}, {345, 46}, {370, 48}, {392, 50}, {410, 52}, {420, 55}, {428, 80},        // Egypt
    {440, 110}, {452, 140}, {466, 170}, {480, 195}, {496, 215}, {510, 220}, {530, 222},            // Red Sea
    {552, 218}, {572, 214}, {580, 222}, {566, 245}, {548, 272}, {528, 296}, {505, 320},            // the Horn
    {490, 345}, {478, 370}, {468, 395}, {460, 420}, {450, 445}, {440, 470}, {430, 490},            // east coast
    {415, 505}, {398, 518}, {378, 530}, {350, 540}, {330, 540}, {318, 530}, {310, 505},            // the Cape
    {304, 478}, {300, 450}, {296, 420}, {290, 390}, {282, 360}, {274, 335}, {262, 318},            // west coast
    {245, 308}, {220, 304}, {195, 308}, {170, 314}, {145, 316}, {120, 310}, {95, 300},             // Guinea
    {70, 290}, {50, 275}, {36, 258}, {28, 240}, {30, 220}, {34, 200}, {44, 180}, {58, 160},
    {72, 140}, {86, 115}, {96, 90}, {104, 65},
};
// The sea between this and AfMainland is simply left unpainted. View 4 works the other way round:
// it starts from a full sheet of land and cuts the seas out.
inline constexpr Point AfArabia[] = {
    {432, -5}, {605, -5}, {605, 180}, {575, 190}, {545, 195}, {525, 190}, {510, 160}, {490, 120},
    {470, 80}, {452, 40}, {440, 10},
};
// Cuts the upper right corner out of AfArabia, so its row has to come after that one.
inline constexpr Point AfGulf[] = {{540, -5}, {605, -5}, {605, 60}, {580, 52}, {560, 40}, {548, 20}};
// Some 22 pixels off AfMainland at y = 395, a detached piece that a fill on the mainland cannot
// reach.
inline constexpr Point AfMadagascar[] = {
    {490, 395}, {505, 391}, {519, 410}, {523, 440}, {513, 470}, {496, 483}, {485, 462}, {483, 430},
};
// Shows at the top edge only down to y = 18, while AfMainland begins at y = 30. Being foreign, it
// takes no share from the cities across the water.
inline constexpr Point AfSpain[] = {{30, -5}, {160, -5}, {150, 8}, {120, 16}, {90, 14}, {60, 18}, {40, 10}};
inline constexpr Point AfSicily[] = {{240, -5}, {300, -5}, {290, 10}, {270, 14}, {250, 8}};

// View 7, Russia.
inline constexpr Point RuLand[] = {{-10, -10}, {610, -10}, {610, 562}, {-10, 562}};
// The first cut into the full sheet RuLand. At the right edge it ends at y = 50 and RuPacific
// starts at 78, which leaves a tongue of land 28 pixels high.
inline constexpr Point RuArctic[] = {
    {-5, -5}, {605, -5}, {605, 50}, {580, 54}, {555, 60}, {530, 64}, {500, 64}, {470, 58}, {440, 48},
    {420, 30}, {400, 18}, {385, 30}, {360, 45}, {335, 60}, {310, 70}, {292, 58}, {280, 40}, {270, 52},
    {255, 66}, {230, 56}, {210, 62}, {185, 80}, {160, 86}, {140, 72}, {120, 70}, {100, 84}, {80, 94},
    {40, 92}, {-5, 96},
};
// One outline for both seas, which runs down the outer side of the peninsula and back up the inner
// one. At y = 220 the land kept between them spans x = 494 to 538. Its neck, about 28 pixels from
// (480, 150) to (508, 145), holds the peninsula to the mainland.
inline constexpr Point RuPacific[] = {
    {605, 78}, {590, 82}, {575, 88}, {555, 92}, {535, 96}, {518, 102},                           // Chukotka
    {510, 110}, {506, 126}, {508, 145}, {520, 165}, {532, 192}, {538, 220}, {536, 245},            // Kamchatka
    {528, 268}, {520, 280}, {510, 268}, {500, 245}, {494, 220}, {490, 195}, {486, 170},
    {480, 150}, {470, 160}, {455, 175}, {440, 190}, {430, 215}, {432, 240}, {445, 262},           // Okhotsk
    {455, 285}, {462, 310}, {470, 340}, {466, 380}, {458, 420}, {448, 460}, {436, 490},
    {424, 512}, {418, 557}, {605, 557},
};
inline constexpr Point RuEurope[] = {
    {-5, 90}, {30, 120}, {45, 160}, {40, 200}, {50, 250}, {60, 300}, {62, 340}, {70, 380}, {80, 420},
    {60, 470}, {40, 500}, {-5, 520},
};
// The right end at x = 460 lies beyond the shore cut by RuPacific, so the border runs into the
// water. A point such as (455, 500) is inside both and remains sea.
inline constexpr Point RuSouth[] = {
    {-5, 510}, {60, 500}, {150, 470}, {205, 470}, {250, 462}, {300, 455}, {350, 452}, {400, 460},
    {440, 468}, {460, 470}, {460, 557}, {-5, 557},
};
// Pokes north of the RuSouth border, by about 14 pixels at x = 90, and so cuts into city land as
// well as foreign land.
inline constexpr Point RuBlackSea[] = {
    {40, 557}, {40, 520}, {60, 492}, {90, 476}, {120, 470}, {150, 478}, {175, 490}, {190, 505}, {200, 525}, {210, 557},
};
// Lies wholly south of the RuSouth border: its top is at y = 494, the border above it at about
// 457. It therefore shapes no region.
inline constexpr Point RuCaspian[] = {
    {262, 557}, {258, 530}, {266, 505}, {282, 494}, {298, 506}, {302, 532}, {296, 557},
};
// Lies in city land. About 8 pixels remain between its lower tip (374, 448) and the RuSouth border
// near y = 456, and that strip links the land on either side.
inline constexpr Point RuBaikal[] = {{366, 440}, {378, 426}, {392, 412}, {400, 416}, {390, 432}, {374, 448}};
// Stands in water cut by RuArctic, for example at (230, 25), so its row has to come later.
inline constexpr Point RuNovayaZemlya[] = {{205, 30}, {225, 18}, {242, 8}, {250, 14}, {234, 32}, {214, 44}};

// View 10, the world.
inline constexpr Point WoNorthAmerica[] = {
    {-5, 60}, {20, 62}, {45, 70}, {70, 66}, {90, 74}, {105, 88}, {120, 90}, {138, 96},            // Arctic
    {150, 112}, {158, 132}, {165, 150}, {158, 165}, {170, 172}, {160, 182}, {148, 190},           // Labrador
    {135, 198}, {122, 205}, {114, 218}, {112, 232}, {112, 245}, {105, 258}, {100, 268},           // east coast
    {104, 276}, {110, 290}, {106, 298}, {98, 288}, {90, 278}, {80, 276}, {72, 282},               // Florida
    {70, 292}, {76, 300}, {86, 296}, {92, 302}, {100, 300}, {108, 306}, {116, 312},               // Yucatan
    {112, 318}, {100, 322}, {86, 316}, {74, 308}, {62, 300}, {50, 292}, {42, 284},                // Panama
    {36, 272}, {30, 262}, {25, 250}, {20, 236}, {15, 220}, {12, 200}, {10, 180}, {6, 160},        // west coast
    {0, 140}, {-5, 130},
};
// An enclosed lake here: about 13 pixels of land remain between (95, 96) and the northern coast.
inline constexpr Point WoHudsonBay[] = {{72, 100}, {95, 96}, {112, 110}, {110, 135}, {96, 148}, {80, 140}, {70, 120}};
// Only about 10 pixels across. The black outline takes one pixel on each side, leaving about 8 to
// fill, and rough 60 keeps the wandering near 0.6 pixels so that the island does not shrink away.
inline constexpr Point WoIslandsA[] = {{117, 266}, {127, 265}, {128, 275}, {118, 276}};
inline constexpr Point WoIslandsB[] = {{121, 280}, {134, 280}, {136, 289}, {124, 290}};
// The flattest of the four small islands, about 7 pixels high, of which the outline leaves about
// 5.
inline constexpr Point WoIslandsC[] = {{113, 290}, {125, 289}, {126, 296}, {114, 296}};
inline constexpr Point WoIslandsD[] = {{134, 286}, {146, 285}, {147, 294}, {135, 294}};
inline constexpr Point WoGreenland[] = {
    {140, 40}, {175, 30}, {215, 36}, {225, 55}, {212, 80}, {195, 100}, {178, 112}, {160, 100}, {148, 80}, {138, 60},
};
inline constexpr Point WoIceland[] = {{200, 118}, {214, 114}, {222, 121}, {212, 128}, {200, 126}};
// Its northern end overlaps the tail of WoNorthAmerica around (112, 315). Both are Land and form
// one body, so any line there comes from the sharing among the cities.
inline constexpr Point WoSouthAmerica[] = {
    {112, 314}, {125, 312}, {140, 310}, {155, 313}, {168, 318}, {180, 324}, {192, 332}, {205, 342},
    {218, 350}, {222, 358}, {215, 372}, {205, 385}, {192, 398}, {182, 410}, {176, 420}, {172, 430},
    {168, 442}, {160, 455}, {152, 470}, {146, 488}, {140, 505}, {134, 520}, {128, 530}, {124, 515},
    {126, 495}, {130, 475}, {132, 455}, {133, 435}, {134, 418}, {134, 400}, {126, 388}, {114, 378},
    {106, 366}, {102, 350}, {104, 334}, {108, 322},
};
inline constexpr Point WoNewZealand[] = {{14, 468}, {28, 464}, {36, 474}, {34, 488}, {24, 496}, {14, 490}, {10, 478}};
// A single outline for the whole landmass, leaving the picture at x = 605. The inland seas are cut
// by later rows, and WoAfrica is laid against it at the Levant.
inline constexpr Point WoEurasia[] = {
    {247, 208}, {258, 206}, {268, 205}, {272, 200}, {266, 194}, {270, 188}, {280, 188}, {290, 183},     // Biscay
    {296, 176}, {299, 168}, {302, 160}, {308, 158}, {311, 166}, {320, 170}, {332, 168}, {344, 166},     // Baltic
    {350, 158}, {352, 148}, {362, 146}, {374, 143}, {366, 137}, {354, 135}, {346, 131}, {342, 120},     // Finland
    {345, 108}, {352, 98}, {360, 92}, {376, 92}, {390, 96}, {398, 104}, {406, 98}, {420, 92},
    {436, 86}, {450, 80}, {462, 72}, {472, 74}, {480, 82}, {490, 76}, {505, 66}, {520, 58},             // Arctic
    {535, 62}, {548, 70}, {562, 74}, {580, 72}, {605, 74}, {605, 190}, {590, 192}, {580, 200},
    {578, 212}, {576, 224}, {570, 232}, {562, 230}, {556, 220}, {550, 212}, {544, 222}, {544, 236},     // Korea
    {546, 250}, {550, 262}, {550, 272}, {552, 284}, {556, 296}, {558, 308}, {554, 318}, {550, 326},     // China
    {556, 338}, {552, 346}, {544, 348}, {536, 340}, {531, 330}, {528, 318}, {520, 310}, {510, 302},     // Malaya
    {506, 292}, {502, 282}, {498, 274}, {490, 274}, {492, 284}, {488, 294}, {482, 304}, {478, 308},     // India
    {472, 302}, {466, 292}, {460, 282}, {454, 272}, {446, 266}, {438, 264}, {432, 270}, {438, 282},
    {442, 292}, {436, 298}, {424, 300}, {410, 300}, {398, 303}, {384, 307}, {370, 310}, {362, 298},     // Arabia
    {356, 288}, {352, 278}, {348, 268}, {356, 262}, {364, 256}, {368, 250}, {362, 248}, {356, 252},     // Levant
    {352, 240}, {348, 228}, {342, 216}, {334, 206}, {330, 212}, {336, 222}, {341, 232}, {344, 242},     // Adriatic
    {340, 250}, {334, 252}, {330, 244}, {324, 234}, {318, 224}, {312, 214}, {306, 210}, {298, 212},     // Italy
    {290, 214}, {286, 222}, {280, 232}, {272, 240}, {262, 244}, {252, 240}, {246, 232}, {245, 220},     // Spain
};
// WoEurasia comes within about a pixel of the southern coast at (308, 158), so the wandering alone
// can open or close the strait there. Check the drawn picture after any change to either outline.
inline constexpr Point WoScandinavia[] = {
    {284, 150}, {288, 132}, {292, 116}, {300, 100}, {312, 90}, {326, 84}, {342, 84}, {352, 92}, {345, 100},
    {335, 110}, {328, 122}, {326, 136}, {322, 150}, {314, 158}, {304, 156}, {296, 160}, {288, 158},
};
inline constexpr Point WoBritain[] = {
    {253, 151}, {264, 150}, {270, 157}, {274, 166}, {270, 175}, {260, 178}, {252, 172}, {250, 160},
};
// Only about 1.5 pixels from WoBritain near (252, 172), far closer than the same islands in view
// 1.
inline constexpr Point WoIreland[] = {{237, 172}, {247, 169}, {253, 175}, {251, 185}, {241, 187}, {235, 181}};
inline constexpr Point WoCorsica[] = {{294, 214}, {299, 213}, {302, 218}, {301, 223}, {293, 223}, {292, 218}};
inline constexpr Point WoSardinia[] = {{293, 226}, {301, 226}, {303, 231}, {302, 237}, {294, 237}, {292, 231}};
inline constexpr Point WoBlackSea[] = {{370, 214}, {384, 208}, {398, 212}, {402, 222}, {392, 228}, {378, 226}};
// Leaves about 8 pixels of land towards WoBlackSea at y = 222.
inline constexpr Point WoCaspian[] = {{412, 210}, {420, 206}, {426, 220}, {424, 238}, {416, 240}, {410, 228}};
// About 9 pixels wide in the middle. Rough 120 moves its edges of some 12 pixels by about 1.5, so
// the water does not break up.
inline constexpr Point WoPersianGulf[] = {
    {388, 262}, {398, 266}, {410, 270}, {422, 274}, {430, 276}, {432, 282}, {424, 284}, {412, 280}, {400, 276},
    {390, 270},
};
inline constexpr Point WoOkhotsk[] = {{530, 110}, {560, 105}, {575, 118}, {570, 140}, {550, 150}, {535, 140}};
inline constexpr Point WoNovayaZemlya[] = {{425, 55}, {432, 60}, {422, 72}, {414, 68}};
inline constexpr Point WoJapan[] = {
    {588, 225}, {596, 232}, {594, 246}, {590, 258}, {582, 266}, {574, 268}, {572, 260}, {578, 250}, {582, 238},
};
// About 8 pixels off WoEurasia and 4.5 from the end of WoJapan at (574, 268).
inline constexpr Point WoTaiwan[] = {{562, 270}, {570, 270}, {572, 280}, {566, 286}, {560, 282}};
// The tip of WoEurasia at (478, 308) is less than 4 pixels away, which is why little wandering can
// be afforded here.
inline constexpr Point WoCeylon[] = {{476, 312}, {486, 311}, {489, 320}, {484, 326}, {476, 324}};
inline constexpr Point WoSumatra[] = {
    {512, 318}, {522, 316}, {532, 326}, {540, 338}, {542, 348}, {534, 348}, {524, 338}, {514, 328},
};
// Only 9 to 11 pixels high for most of its length; edges of 20 pixels at rough 120 wander by about
// 2.4.
inline constexpr Point WoJava[] = {{536, 356}, {556, 357}, {566, 363}, {550, 368}, {536, 365}};
inline constexpr Point WoBorneo[] = {{562, 330}, {576, 326}, {586, 336}, {582, 350}, {566, 350}};
inline constexpr Point WoPhilippines[] = {{574, 292}, {580, 290}, {584, 304}, {580, 316}, {574, 312}};
inline constexpr Point WoAustralia[] = {
    {508, 392}, {520, 386}, {534, 384}, {548, 378}, {560, 378}, {570, 376}, {576, 390}, {590, 398},
    {598, 410}, {596, 425}, {586, 438}, {570, 444}, {552, 440}, {536, 434}, {520, 436}, {508, 428},
    {504, 412},
};
// Meets WoEurasia along the line from (348, 266) to (372, 312). As Land on Land the two would be
// one body there; WoRedSea, later in the table, cuts them apart.
inline constexpr Point WoAfrica[] = {
    {258, 258}, {270, 256}, {285, 258}, {300, 256}, {316, 254}, {324, 252}, {330, 260}, {342, 264},
    {348, 266}, {352, 280}, {358, 294}, {364, 306}, {372, 312}, {382, 314}, {390, 314}, {392, 320},
    {386, 330}, {378, 342}, {372, 356}, {368, 370}, {362, 382}, {356, 394}, {350, 404}, {344, 412},
    {336, 418}, {326, 420}, {318, 416}, {314, 404}, {312, 390}, {310, 376}, {306, 360}, {300, 348},
    {296, 338}, {284, 334}, {270, 332}, {258, 330}, {250, 322}, {244, 312}, {242, 300}, {248, 292},
    {254, 284}, {256, 272},
};
// Follows the seam between WoAfrica and WoEurasia and therefore has to come after both. It begins
// at y = 268, so the land bridge north of that stays whole.
inline constexpr Point WoRedSea[] = {
    {346, 268}, {352, 268}, {362, 288}, {372, 306}, {370, 312}, {364, 308}, {354, 290},
};
inline constexpr Point WoMadagascar[] = {{384, 372}, {394, 368}, {398, 380}, {394, 396}, {386, 398}, {382, 386}};
// A foreign strip along the bottom, running past both sides of the picture so that no end of it
// shows.
inline constexpr Point WoAntarctica[] = {
    {-5, 540}, {60, 536}, {130, 541}, {200, 534}, {280, 538}, {360, 532}, {440, 536}, {520, 532},
    {605, 536}, {605, 557}, {-5, 557},
};

// The rows of a view are one painting program. Land comes before the Water cut from it, islands in
// cut water after that Water, and MakeForeign and Claim after the land they act on. Rows are
// filled by position: view, kind, city, rough, outline.
inline constexpr Shape Shapes[] = {
    {1, Paint::Land, 0, 230, EuMainland},
    {1, Paint::Land, 0, 230, EuScandinavia},
    {1, Paint::Land, 0, 230, EuBritain},
    {1, Paint::Land, 0, 230, EuIreland},
    {1, Paint::Land, 0, 200, EuCorsica},
    {1, Paint::Land, 0, 200, EuSardinia},
    {1, Paint::Land, 0, 200, EuSicily},
    {1, Paint::Foreign, 0, 230, EuTurkey},
    {1, Paint::MakeForeign, 0, 120, EuRussia},
    {1, Paint::Claim, 7, 0, EuBalkans},

    {2, Paint::Land, 0, 230, NaMainland},
        {2, Paint::Water, 0, 220, NaJamesBay},
    {2, Paint::Water, 0, 200, NaLakeSuperior},
    {2, Paint::Water, 0, 200, NaLakeMichigan},
    {2, Paint::Water, 0, 200, NaLakeErie},
    {2, Paint::Land, 0, 200, NaCuba},
    {2, Paint::Land, 0, 200, NaJamaica},
    {2, Paint::Land, 0, 200, NaHispaniola},
    {2, Paint::Land, 0, 200, NaBahamas},
    {2, Paint::Foreign, 0, 230, NaSouthAmerica},
    {2, Paint::Claim, 8, 60, NaCanada},
    {2, Paint::Claim, 11, 60, NaMexico},

    {3, Paint::Land, 0, 230, SaMainland},
    {3, Paint::Foreign, 0, 200, SaPanama},
    {3, Paint::Foreign, 0, 200, SaFalklands},
    {3, Paint::Land, 0, 200, SaNewZealand},

    {4, Paint::Land, 0, 0, MeLand},
    {4, Paint::MakeForeign, 0, 120, MeRussia},
    {4, Paint::MakeForeign, 0, 120, MeIndia},
    {4, Paint::Water, 0, 230, MeBlackSea},
    {4, Paint::Water, 0, 230, MeCaspian},
    {4, Paint::Water, 0, 230, MeMediterranean},
    {4, Paint::Foreign, 0, 200, MeCyprus},
    {4, Paint::MakeForeign, 0, 120, MeAfrica},
    {4, Paint::Water, 0, 200, MeRedSea},
    {4, Paint::Water, 0, 230, MePersianGulf},
    {4, Paint::Water, 0, 230, MeArabianSea},

    {5, Paint::Land, 0, 230, AsMainland},
    {5, Paint::Water, 0, 200, AsBaikal},
    {5, Paint::MakeForeign, 0, 120, AsRussia},
    {5, Paint::MakeForeign, 0, 120, AsPakistan},
    {5, Paint::Land, 0, 200, AsCeylon},
    {5, Paint::Land, 0, 230, AsJapan},
    {5, Paint::Land, 0, 200, AsTaiwan},
    {5, Paint::Land, 0, 220, AsSumatra},
    {5, Paint::Land, 0, 220, AsJava},
    {5, Paint::Foreign, 0, 220, AsBorneo},
    {5, Paint::Foreign, 0, 220, AsPhilippines},
    {5, Paint::Foreign, 0, 220, AsNewGuinea},
    {5, Paint::Land, 0, 230, AsAustralia},

    {6, Paint::Land, 0, 230, AfMainland},
    {6, Paint::Foreign, 0, 230, AfArabia},
    {6, Paint::Water, 0, 200, AfGulf},
    {6, Paint::Land, 0, 200, AfMadagascar},
    {6, Paint::Foreign, 0, 200, AfSpain},
    {6, Paint::Foreign, 0, 200, AfSicily},

    {7, Paint::Land, 0, 0, RuLand},
    {7, Paint::Water, 0, 230, RuArctic},
    {7, Paint::Water, 0, 230, RuPacific},
    {7, Paint::MakeForeign, 0, 120, RuEurope},
    {7, Paint::MakeForeign, 0, 120, RuSouth},
    {7, Paint::Water, 0, 230, RuBlackSea},
    {7, Paint::Water, 0, 200, RuCaspian},
    {7, Paint::Water, 0, 200, RuBaikal},
    {7, Paint::Foreign, 0, 200, RuNovayaZemlya},

    {10, Paint::Land, 0, 180, WoNorthAmerica},
    {10, Paint::Water, 0, 150, WoHudsonBay},
    {10, Paint::Land, 0, 60, WoIslandsA},
    {10, Paint::Land, 0, 60, WoIslandsB},
    {10, Paint::Land, 0, 60, WoIslandsC},
    {10, Paint::Land, 0, 60, WoIslandsD},
    {10, Paint::Foreign, 0, 180, WoGreenland},
    {10, Paint::Foreign, 0, 150, WoIceland},
    {10, Paint::Land, 0, 180, WoSouthAmerica},
    {10, Paint::Land, 0, 150, WoNewZealand},
    {10, Paint::Land, 0, 170, WoEurasia},
    {10, Paint::Land, 0, 170, WoScandinavia},
    {10, Paint::Land, 0, 150, WoBritain},
    {10, Paint::Land, 0, 150, WoIreland},
    {10, Paint::Land, 0, 60, WoCorsica},
    {10, Paint::Land, 0, 60, WoSardinia},
    {10, Paint::Water, 0, 150, WoBlackSea},
    {10, Paint::Water, 0, 150, WoCaspian},
    {10, Paint::Water, 0, 120, WoPersianGulf},
    {10, Paint::Water, 0, 150, WoOkhotsk},
    {10, Paint::Foreign, 0, 150, WoNovayaZemlya},
    {10, Paint::Land, 0, 150, WoJapan},
    {10, Paint::Land, 0, 120, WoTaiwan},
    {10, Paint::Land, 0, 120, WoCeylon},
    {10, Paint::Land, 0, 150, WoSumatra},
    {10, Paint::Land, 0, 120, WoJava},
    {10, Paint::Foreign, 0, 150, WoBorneo},
    {10, Paint::Foreign, 0, 150, WoPhilippines},
    {10, Paint::Land, 0, 170, WoAustralia},
    {10, Paint::Land, 0, 170, WoAfrica},
    {10, Paint::Water, 0, 100, WoRedSea},
    {10, Paint::Land, 0, 150, WoMadagascar},
    {10, Paint::Foreign, 0, 170, WoAntarctica},
};



}  // namespace artgen::mapdata
