// The map pictures \SLI\SCR\K1.BMP .. K7.BMP (the seven continents) and
// K10.BMP (the world), 600 x 552.
//
// The map screen colours each city by flood-filling from the city's points
// up to pure black, so every picture is a set of regions, one or more pieces
// per city, each closed by a pure-black outline. The regions are derived
// from the city table: the land is cut into cells around the city points
// (the nearest point over land wins), and a pixel of a region turns black
// exactly when one of its eight neighbours belongs to something else, the
// higher city number keeping the line between two cities. Such an outline
// holds against a 4- and an 8-connected fill alike, and nothing else in the
// picture is black. The legend, the edge arrows, their captions and, on the
// world view, the continent names lie over sea or foreign land, never over
// a region, because the screen paints them onto the picture for good.
#pragma once

#include <vector>

#include <QImage>
#include <QRect>

namespace artgen {

class AssetRegistry;

// Adds SLI/SCR/K1.BMP .. K7.BMP and K10.BMP.
void registerMaps(AssetRegistry& registry);

inline constexpr int MapWidth = 600;
inline constexpr int MapHeight = 552;
inline constexpr int WorldView = 10;

// The views that have a picture: 1..7 and 10.
std::vector<int> mapViews();

// A point the map fills from (or, for a label point, draws at), in the
// picture of a view.
struct MapSeed {
    int city = 0;
    int x = 0;
    int y = 0;
    bool fill = true;  // false: a label point, inside the region but no seed
};

// Every point of a view, city by city in city order: in the world view the
// world point and the extra world points; in a continent view the area
// point, the extra continent points and the label point where there is one.
std::vector<MapSeed> mapSeeds(int view);

// Areas the map screen paints onto the picture of a view and that must stay
// outside every region: the legend, the arrow squares and their captions,
// and on the world view the continent names.
std::vector<QRect> mapPaintedAreas(int view);

// The picture of a view.
QImage drawMapView(int view);

}  // namespace artgen
