#include "tools/artgen/maps.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>

#include "tools/artgen/draw.h"
#include "tools/artgen/maps_data.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/registry.h"
#include "world/levels.h"
#include "world/records.h"
#include "world/world_tables.h"

namespace artgen {

using namespace palette;

namespace {

struct CityPoints {
    int continent = 0;
    MapPoint area, label, world;
};

// The points of the 40 cities, read from the city table. The table writes
// the global records, which the caller may be using: they are put back.
std::array<CityPoints, BuiltInCityCount + 1> cityPoints() {
    static const std::array<CityPoints, BuiltInCityCount + 1> points = [] {
        std::array<CityPoints, BuiltInCityCount + 1> out{};
        std::vector<Country> saved(zm + 1, zm + 1 + BuiltInCityCount);
        const std::uint8_t countries = GameState.countryCount, continents = GameState.continentCount;
        DATA_FillAreas(0);
        for (int c = 1; c <= BuiltInCityCount; ++c)
            out[c] = CityPoints{zm[c].continent, zm[c].areaPoint, zm[c].labelPoint, zm[c].worldPoint};
        std::copy(saved.begin(), saved.end(), zm + 1);
        GameState.countryCount = countries;
        GameState.continentCount = continents;
        return out;
    }();
    return points;
}

bool validView(int view) { return (view >= 1 && view <= BuiltInContinentCount) || view == WorldView; }

}  // namespace

std::vector<int> mapViews() { return {1, 2, 3, 4, 5, 6, 7, WorldView}; }

std::vector<MapSeed> mapSeeds(int view) {
    if (!validView(view)) throw std::invalid_argument("no map view " + std::to_string(view));
    const auto points = cityPoints();
    const bool world = view == WorldView;
    std::vector<MapSeed> out;
    for (int c = 1; c <= BuiltInCityCount; ++c) {
        if (!world && points[c].continent != view) continue;
        const MapPoint p = world ? points[c].world : points[c].area;
        out.push_back({c, p.x, p.y, true});
        for (const mapdata::ExtraSeed& e : mapdata::ExtraSeeds)
            if (e.city == c && e.world == world) out.push_back({c, e.at.x, e.at.y, true});
        if (!world && points[c].label.x > 0) out.push_back({c, points[c].label.x, points[c].label.y, false});
    }
    return out;
}

std::vector<QRect> mapPaintedAreas(int view) {
    if (!validView(view)) throw std::invalid_argument("no map view " + std::to_string(view));
    std::vector<QRect> out;
    // The legend: its rows, and room for texts a little longer than a row.
    const LegendPlace legend = FF_LegendPlace(static_cast<std::uint8_t>(view));
    out.emplace_back(legend.x, legend.y, LegendWidth + 6, LegendHeight);
    if (view == WorldView) {
        for (const mapdata::ContinentLabel& l : mapdata::ContinentLabels)
            out.emplace_back(l.left, l.top, l.width, l.height);
        return out;
    }
    // Each arrow's square and its caption below it: 80 x 16 leaves room for
    // the longest continent name in the screen's font. A caption of an arrow
    // pointing right ends at the arrow's right edge, the others start at the
    // arrow's left edge.
    for (const mapdata::EdgeArrow& a : mapdata::EdgeArrows) {
        if (a.continent != view) continue;
        out.emplace_back(a.at.x - 10, a.at.y - 10, 20, 20);
        const int captionLeft = a.image == 3 ? a.at.x + 10 - 80 : a.at.x - 10;
        out.emplace_back(captionLeft, a.at.y + 10, 80, 16);
    }
    return out;
}

namespace {

// ---------------------------------------------------------------------------
// The cell grid of a view: what each pixel is before it gets its colour.

constexpr int SeaCell = -1;      // open water
constexpr int ForeignCell = -2;  // land that belongs to no city of the view
constexpr int OpenLand = 0;      // land still to be shared out among the cities
// 1..40: the land of that city

// Fixed-point coordinates (1/16 pixel) keep the coastlines exact integers,
// the same on every machine.
constexpr int Sub = 16;

struct FixedPoint {
    std::int64_t x, y;
};

std::uint64_t mixBits(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

// Breaks the straight edges of a hand-placed outline into a coastline: each
// edge is split at its middle, which moves sideways by up to rough/1000 of
// the edge's length, and so on down to edges of a few pixels. The sideways
// step is the edge turned a quarter (its own length), so no root is taken.
constexpr std::int64_t MaxWander = 40;

std::int64_t isqrt(std::int64_t v) {
    std::int64_t r = 0;
    for (std::int64_t bit = std::int64_t{1} << 40; bit > 0; bit >>= 2) {
        if (v >= r + bit) {
            v -= r + bit;
            r = (r >> 1) + bit;
        } else {
            r >>= 1;
        }
    }
    return r;
}

void roughen(const FixedPoint& a, const FixedPoint& b, int rough, std::uint64_t key, std::vector<FixedPoint>& out) {
    const std::int64_t dx = b.x - a.x, dy = b.y - a.y;
    if (rough == 0 || dx * dx + dy * dy < std::int64_t{3 * Sub} * (3 * Sub)) {
        out.push_back(a);
        return;
    }
    const std::uint64_t h = mixBits(key);
    std::int64_t r = static_cast<std::int64_t>(h % static_cast<std::uint64_t>(2 * rough + 1)) - rough;
    // Long edges wander no farther than one of MaxWander pixels would.
    const std::int64_t length = isqrt(dx * dx + dy * dy);
    if (length > MaxWander * Sub) r = r * MaxWander * Sub / length;
    const FixedPoint m{(a.x + b.x) / 2 - dy * r / 1000, (a.y + b.y) / 2 + dx * r / 1000};
    roughen(a, m, rough, key * 2 + 1, out);
    roughen(m, b, rough, key * 2 + 2, out);
}

std::vector<FixedPoint> coastline(const mapdata::Shape& shape, std::size_t shapeIndex) {
    std::vector<FixedPoint> out;
    const std::size_t n = shape.points.size();
    for (std::size_t i = 0; i < n; ++i) {
        const mapdata::Point& p = shape.points[i];
        const mapdata::Point& q = shape.points[(i + 1) % n];
        const FixedPoint a{std::int64_t{p.x} * Sub, std::int64_t{p.y} * Sub};
        const FixedPoint b{std::int64_t{q.x} * Sub, std::int64_t{q.y} * Sub};
        // The key depends on the edge's end points, not on its place in the
        // list, so a point added elsewhere leaves this edge's coast alone.
        const std::uint64_t key =
            mixBits((static_cast<std::uint64_t>(p.x) << 48) ^ (static_cast<std::uint64_t>(p.y) << 32) ^
                    (static_cast<std::uint64_t>(q.x) << 16) ^ static_cast<std::uint64_t>(q.y) ^
                    (static_cast<std::uint64_t>(shapeIndex) << 58));
        // Edges that run outside the picture or along its border stay
        // straight: only coasts inside it wander.
        auto outside = [](const mapdata::Point& v) {
            return v.x <= 0 || v.y <= 0 || v.x >= MapWidth || v.y >= MapHeight;
        };
        roughen(a, b, outside(p) && outside(q) ? 0 : shape.rough, key, out);
    }
    return out;
}

class Grid {
public:
    Grid() : cells_(static_cast<std::size_t>(MapWidth) * MapHeight, SeaCell) {}
    static bool inside(int x, int y) { return x >= 0 && y >= 0 && x < MapWidth && y < MapHeight; }
    static std::size_t index(int x, int y) {
        return static_cast<std::size_t>(y) * MapWidth + static_cast<std::size_t>(x);
    }
    int at(int x, int y) const { return inside(x, y) ? cells_[index(x, y)] : SeaCell; }
    int& operator[](std::size_t i) { return cells_[i]; }
    int operator[](std::size_t i) const { return cells_[i]; }
    int& cell(int x, int y) { return cells_[index(x, y)]; }

private:
    std::vector<int> cells_;
};

bool isLand(int cell) { return cell != SeaCell; }

// Calls paint(x, y) for every pixel whose centre lies inside the outline
// (even-odd rule).
template <typename Paint>
void scanFill(const std::vector<FixedPoint>& poly, Paint paint) {
    std::vector<std::int64_t> xs;
    for (int y = 0; y < MapHeight; ++y) {
        const std::int64_t cy = std::int64_t{y} * Sub + Sub / 2;
        xs.clear();
        for (std::size_t i = 0; i < poly.size(); ++i) {
            const FixedPoint& a = poly[i];
            const FixedPoint& b = poly[(i + 1) % poly.size()];
            if ((a.y <= cy) == (b.y <= cy)) continue;
            xs.push_back(a.x + (cy - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(xs.begin(), xs.end());
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
            // Pixels whose centre x * Sub + Sub / 2 lies in [xs[i], xs[i + 1]).
            std::int64_t from = (xs[i] - Sub / 2 + Sub - 1);
            from = from >= 0 ? from / Sub : -((-from) / Sub);
            std::int64_t to = xs[i + 1] - Sub / 2 - 1;
            to = to >= 0 ? to / Sub : -((-to + Sub - 1) / Sub);
            for (std::int64_t x = std::max<std::int64_t>(from, 0); x <= std::min<std::int64_t>(to, MapWidth - 1); ++x)
                paint(static_cast<int>(x), y);
        }
    }
}

void paintShapes(int view, Grid& grid) {
    for (std::size_t s = 0; s < std::size(mapdata::Shapes); ++s) {
        const mapdata::Shape& shape = mapdata::Shapes[s];
        if (shape.view != view) continue;
        scanFill(coastline(shape, s), [&](int x, int y) {
            int& c = grid.cell(x, y);
            switch (shape.paint) {
            case mapdata::Paint::Land: c = OpenLand; break;
            case mapdata::Paint::Foreign: c = ForeignCell; break;
            case mapdata::Paint::Water: c = SeaCell; break;
            case mapdata::Paint::MakeForeign:
                if (isLand(c)) c = ForeignCell;
                break;
            case mapdata::Paint::Claim:
                if (c == OpenLand) c = shape.city;
                break;
            }
        });
    }
}

// Smooth noise: values on a lattice of the given pitch, blended between
// lattice points in integers; 0..255.
int latticeNoise(int x, int y, int pitch, std::uint64_t key) {
    const int gx = x / pitch, gy = y / pitch;
    const int fx = x % pitch, fy = y % pitch;
    auto at = [&](int i, int j) {
        const std::uint64_t h = mixBits(key ^ (static_cast<std::uint64_t>(i) << 20) ^ static_cast<std::uint64_t>(j));
        return static_cast<int>(h & 255u);
    };
    const int top = at(gx, gy) * (pitch - fx) + at(gx + 1, gy) * fx;
    const int bottom = at(gx, gy + 1) * (pitch - fx) + at(gx + 1, gy + 1) * fx;
    return (top * (pitch - fy) + bottom * fy) / (pitch * pitch);
}

// The cost of a step onto each pixel, 3..21 (12 on average).
std::vector<std::uint8_t> roughTerrain(int view) {
    std::vector<std::uint8_t> t(static_cast<std::size_t>(MapWidth) * MapHeight);
    const std::uint64_t key = mixBits(0x7e77a1u + static_cast<std::uint64_t>(view));
    for (int y = 0; y < MapHeight; ++y)
        for (int x = 0; x < MapWidth; ++x) {
            const int n = (latticeNoise(x, y, 28, key) * 2 + latticeNoise(x, y, 9, key + 1)) / 3;  // 0..255
            t[Grid::index(x, y)] = static_cast<std::uint8_t>(3 + n * 19 / 256);
        }
    return t;
}

// Shares the open land out among the cities: every pixel goes to the city
// whose point is nearest over land (steps of 5 straight and 7 diagonal, a
// near-round distance, times the going), so each city's cell is one
// connected piece round its points. Land that touches no city's land (an
// island with no city) stays foreign.
void shareLand(int view, Grid& grid, const std::vector<MapSeed>& seeds, const std::vector<std::uint8_t>& painted) {
    constexpr int Unreached = 1 << 30;
    std::vector<int> dist(static_cast<std::size_t>(MapWidth) * MapHeight, Unreached);
    std::vector<std::vector<std::size_t>> buckets(8);
    auto push = [&](std::size_t i, int d) {
        if (static_cast<std::size_t>(d) >= buckets.size()) buckets.resize(static_cast<std::size_t>(d) + 8);
        buckets[static_cast<std::size_t>(d)].push_back(i);
    };
    for (const MapSeed& s : seeds) {
        // A small square round every point is the city's own, whatever the
        // coast does there: a point is never on or next to an outline.
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const int x = s.x + dx, y = s.y + dy;
                if (!Grid::inside(x, y)) continue;
                const std::size_t i = Grid::index(x, y);
                if (painted[i]) continue;
                grid[i] = s.city;
                dist[i] = 0;
                push(i, 0);
            }
    }
    const int steps[8][3] = {{1, 0, 5},  {-1, 0, 5}, {0, 1, 5},  {0, -1, 5},
                             {1, 1, 7},  {1, -1, 7}, {-1, 1, 7}, {-1, -1, 7}};
    // The going is harder in some places than in others, so the borders
    // between the cells wander like real ones instead of running straight.
    const std::vector<std::uint8_t> terrain = roughTerrain(view);
    for (std::size_t d = 0; d < buckets.size(); ++d) {
        for (std::size_t k = 0; k < buckets[d].size(); ++k) {
            const std::size_t i = buckets[d][k];
            if (dist[i] != static_cast<int>(d)) continue;
            const int x = static_cast<int>(i % MapWidth), y = static_cast<int>(i / MapWidth);
            for (const auto& st : steps) {
                const int nx = x + st[0], ny = y + st[1];
                if (!Grid::inside(nx, ny)) continue;
                const std::size_t j = Grid::index(nx, ny);
                const int nd = static_cast<int>(d) + st[2] * terrain[j];
                if (nd >= dist[j]) continue;
                if (grid[j] != OpenLand && !(dist[j] != Unreached && grid[j] > 0)) continue;
                grid[j] = grid[i];
                dist[j] = nd;
                push(j, nd);
            }
        }
        buckets[d].clear();
        buckets[d].shrink_to_fit();
    }
    // Open land the points cannot reach (cut off by a claimed area) joins
    // the city whose land it touches; land that touches none is foreign.
    std::vector<std::size_t> front, next;
    for (std::size_t i = 0; i < dist.size(); ++i)
        if (grid[i] > 0) front.push_back(i);
    while (!front.empty()) {
        next.clear();
        for (std::size_t i : front) {
            const int x = static_cast<int>(i % MapWidth), y = static_cast<int>(i / MapWidth);
            for (const auto& st : steps) {
                const int nx = x + st[0], ny = y + st[1];
                if (!Grid::inside(nx, ny)) continue;
                const std::size_t j = Grid::index(nx, ny);
                if (grid[j] != OpenLand) continue;
                grid[j] = grid[i];
                next.push_back(j);
            }
        }
        front.swap(next);
    }
    for (std::size_t i = 0; i < dist.size(); ++i)
        if (grid[i] == OpenLand) grid[i] = ForeignCell;
}

// A city pixel is outline when one of its eight neighbours (or the outside
// of the picture) is anything with a lower number: sea, foreign land or a
// lower city. Two neighbouring pixels that are both not outline therefore
// always belong to the same thing, so no fill, 4- or 8-connected, passes
// from one city to anything else.
std::vector<std::uint8_t> outlineOf(const Grid& grid) {
    std::vector<std::uint8_t> black(static_cast<std::size_t>(MapWidth) * MapHeight, 0);
    for (int y = 0; y < MapHeight; ++y)
        for (int x = 0; x < MapWidth; ++x) {
            const int c = grid.at(x, y);
            if (c <= 0) continue;
            bool edge = false;
            for (int dy = -1; dy <= 1 && !edge; ++dy)
                for (int dx = -1; dx <= 1 && !edge; ++dx) edge = grid.at(x + dx, y + dy) < c;
            black[Grid::index(x, y)] = edge;
        }
    return black;
}

// Where a neighbour is counted: [0] sea, [1] foreign land, [1 + c] city c.
std::size_t touchIndex(int cell) {
    return cell == SeaCell ? 0 : cell == ForeignCell ? 1 : static_cast<std::size_t>(1 + cell);
}

// Mends what the sharing leaves behind, until nothing changes:
//  - a piece of a city that no point of the city reaches with a 4-connected
//    fill (the screen's fill) joins the neighbour it touches most, or, after
//    a few rounds, becomes foreign land;
//  - an outline pixel that touches no region at all (a sliver of land too
//    thin to hold anything but outline) becomes what it touches.
// At the end every non-black city pixel is reached from a point of its own
// city, and every black pixel borders a region.
std::vector<std::uint8_t> mendRegions(Grid& grid, const std::vector<MapSeed>& seeds) {
    const std::size_t n = static_cast<std::size_t>(MapWidth) * MapHeight;
    for (int round = 0;; ++round) {
        std::vector<std::uint8_t> black = outlineOf(grid);
        bool changed = false;

        std::vector<std::uint8_t> reached(n, 0);
        std::vector<std::size_t> stack;
        for (const MapSeed& s : seeds) {
            if (!s.fill) continue;  // label points are drawn at, not filled from
            const std::size_t i = Grid::index(s.x, s.y);
            if (grid[i] != s.city || black[i] || reached[i]) continue;
            reached[i] = 1;
            stack.push_back(i);
            while (!stack.empty()) {
                const std::size_t k = stack.back();
                stack.pop_back();
                const int x = static_cast<int>(k % MapWidth), y = static_cast<int>(k / MapWidth);
                const int nb[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
                for (const auto& p : nb) {
                    if (!Grid::inside(p[0], p[1])) continue;
                    const std::size_t j = Grid::index(p[0], p[1]);
                    if (reached[j] || black[j] || grid[j] != s.city) continue;
                    reached[j] = 1;
                    stack.push_back(j);
                }
            }
        }

        std::vector<std::uint8_t> done(n, 0), inRing(n, 0);
        std::vector<std::size_t> piece, ring;
        for (std::size_t i = 0; i < n; ++i) {
            if (grid[i] <= 0 || black[i] || reached[i] || done[i]) continue;
            const int city = grid[i];
            piece.clear();
            piece.push_back(i);
            done[i] = 1;
            std::array<int, BuiltInCityCount + 2> touches{};
            for (std::size_t p = 0; p < piece.size(); ++p) {
                const int x = static_cast<int>(piece[p] % MapWidth), y = static_cast<int>(piece[p] / MapWidth);
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        const int c = grid.at(nx, ny);
                        if (c == city) {
                            if (!Grid::inside(nx, ny) || (dx != 0 && dy != 0)) continue;
                            const std::size_t j = Grid::index(nx, ny);
                            if (!black[j] && !done[j]) {
                                done[j] = 1;
                                piece.push_back(j);
                            }
                            continue;
                        }
                        ++touches[touchIndex(c)];
                    }
            }
            // The piece's own outline, and what lies beyond it.
            ring.clear();
            for (std::size_t p = 0; p < piece.size(); ++p) {
                const int x = static_cast<int>(piece[p] % MapWidth), y = static_cast<int>(piece[p] / MapWidth);
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (!Grid::inside(nx, ny)) continue;
                        const std::size_t j = Grid::index(nx, ny);
                        if (grid[j] != city || !black[j] || inRing[j]) continue;
                        inRing[j] = 1;
                        ring.push_back(j);
                    }
            }
            for (std::size_t k : ring) {
                const int x = static_cast<int>(k % MapWidth), y = static_cast<int>(k / MapWidth);
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int c = grid.at(x + dx, y + dy);
                        if (c != city) ++touches[touchIndex(c)];
                    }
            }
            // A crumb that touches no city goes back to the sea; a larger
            // piece stays as land of nobody.
            int target = piece.size() < 40 && touches[0] > 0 ? SeaCell : ForeignCell;
            if (round < 6) {
                int best = 0;
                for (int c = 1; c <= BuiltInCityCount; ++c)
                    if (touches[static_cast<std::size_t>(1 + c)] > best) {
                        best = touches[static_cast<std::size_t>(1 + c)];
                        target = c;
                    }
            }
            for (std::size_t k : piece) grid[k] = target;
            for (std::size_t k : ring) grid[k] = target;
            changed = true;
        }

        for (std::size_t i = 0; i < n; ++i) {
            if (!black[i] || grid[i] <= 0) continue;
            const int x = static_cast<int>(i % MapWidth), y = static_cast<int>(i / MapWidth);
            bool nearRegion = false, nearSea = !Grid::inside(x - 1, y - 1) || !Grid::inside(x + 1, y + 1);
            int lowest = grid[i];
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (!Grid::inside(nx, ny)) continue;
                    const std::size_t j = Grid::index(nx, ny);
                    if (grid[j] > 0 && !black[j]) nearRegion = true;
                    if (grid[j] == SeaCell) nearSea = true;
                    lowest = std::min(lowest, grid[j]);
                }
            if (nearRegion) continue;
            grid[i] = nearSea ? SeaCell : lowest < grid[i] ? lowest : ForeignCell;
            changed = true;
        }
        if (!changed) return black;
    }
}



// Sea pixels up to 3 steps from land, by distance (0: land or farther).
std::vector<std::uint8_t> coastDistance(const Grid& grid) {
    std::vector<std::uint8_t> d(static_cast<std::size_t>(MapWidth) * MapHeight, 0);
    std::vector<std::size_t> front, next;
    for (std::size_t i = 0; i < d.size(); ++i)
        if (isLand(grid[i])) front.push_back(i);
    for (std::uint8_t step = 1; step <= 3; ++step) {
        next.clear();
        for (std::size_t i : front) {
            const int x = static_cast<int>(i % MapWidth), y = static_cast<int>(i / MapWidth);
            const int nb[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
            for (const auto& p : nb) {
                if (!Grid::inside(p[0], p[1])) continue;
                const std::size_t j = Grid::index(p[0], p[1]);
                if (isLand(grid[j]) || d[j]) continue;
                d[j] = step;
                next.push_back(j);
            }
        }
        front.swap(next);
    }
    return d;
}

std::uint8_t blend(int a, int b, int t) { return static_cast<std::uint8_t>((a * (255 - t) + b * t + 127) / 255); }

QRgb blend(QRgb a, QRgb b, int t) {
    return qRgb(blend(qRed(a), qRed(b), t), blend(qGreen(a), qGreen(b), t), blend(qBlue(a), qBlue(b), t));
}

// How much of each pixel of a box the text covers (0..255), the text in one
// or two lines, centred, as large as fits. Drawn without anti-aliasing four
// times finer and averaged down, so the bytes are the same everywhere.
QImage textCoverage(const QRect& box, const QString& text) {
    struct Layout {
        int size = 0;
        QStringList lines;
    } best;
    QStringList two;
    const int cut = std::max(text.indexOf(' '), text.indexOf('.'));
    if (cut > 0) two = {text.left(cut + 1).trimmed(), text.mid(cut + 1).trimmed()};
    for (int size = 12; size >= 7 && best.size == 0; --size) {
        QFont font("Liberation Sans");
        font.setBold(true);
        font.setPixelSize(size);
        const QFontMetricsF fm(font);
        for (const QStringList& lines : {QStringList{text}, two}) {
            if (lines.isEmpty()) continue;
            double width = 0;
            for (const QString& l : lines) width = std::max(width, fm.horizontalAdvance(l));
            if (width <= box.width() - 2 && fm.height() * lines.size() <= box.height() + 1) {
                best = {size, lines};
                break;
            }
        }
    }
    Sketch s(box.width(), box.height(), qRgb(0, 0, 0));
    if (best.size == 0) return s.result();
    QFont font("Liberation Sans");
    font.setBold(true);
    font.setPixelSize(best.size);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    QPainter& p = s.painter();
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setFont(font);
    p.setPen(QColor(255, 255, 255));
    const QFontMetricsF fm(font);
    const double lineHeight = fm.height();
    double y = (box.height() - lineHeight * best.lines.size()) / 2 + fm.ascent();
    for (const QString& l : best.lines) {
        p.drawText(QPointF((box.width() - fm.horizontalAdvance(l)) / 2, y), l);
        y += lineHeight;
    }
    return s.result();
}

// A continent's name over the sea of the world view: light letters with a
// dark shadow, as an atlas writes its oceans and continents.
void writeName(QImage& img, const QRect& box, const QString& text) {
    const QImage cover = textCoverage(box, text);
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x) {
            QRgb c = img.pixel(box.left() + x, box.top() + y);
            const int shadow = x > 0 && y > 0 ? qRed(cover.pixel(x - 1, y - 1)) : 0;
            c = blend(c, MapNameShadow, shadow * 3 / 4);
            c = blend(c, MapName, qRed(cover.pixel(x, y)));
            img.setPixel(box.left() + x, box.top() + y, c);
        }
}

}  // namespace

QImage drawMapView(int view) {
    if (!validView(view)) throw std::invalid_argument("no map view " + std::to_string(view));
    const std::vector<MapSeed> seeds = mapSeeds(view);
    Grid grid;
    paintShapes(view, grid);

    // What the screen paints onto the picture stays off every region, with a
    // pixel to spare all round: land there belongs to nobody (the shapes keep
    // clear of these areas; this only makes sure).
    std::vector<std::uint8_t> painted(static_cast<std::size_t>(MapWidth) * MapHeight, 0);
    for (const QRect& r : mapPaintedAreas(view)) {
        const QRect a = r.adjusted(-1, -1, 1, 1).intersected(QRect(0, 0, MapWidth, MapHeight));
        for (int y = a.top(); y <= a.bottom(); ++y)
            for (int x = a.left(); x <= a.right(); ++x) {
                painted[Grid::index(x, y)] = 1;
                int& c = grid.cell(x, y);
                if (c >= 0) c = ForeignCell;
            }
    }
    shareLand(view, grid, seeds, painted);
    const std::vector<std::uint8_t> black = mendRegions(grid, seeds);
    const std::vector<std::uint8_t> coast = coastDistance(grid);

    // Region land in one flat colour (the screen fills it before it shows),
    // black outlines, hatched land of nobody with a darker shore, and sea
    // with a pale band along the coasts and a faint grid.
    QImage img(MapWidth, MapHeight, QImage::Format_RGB32);
    for (int y = 0; y < MapHeight; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < MapWidth; ++x) {
            const std::size_t i = Grid::index(x, y);
            const int c = grid[i];
            QRgb colour;
            if (c > 0) {
                colour = black[i] ? qRgb(0, 0, 0) : MapRegion;
            } else if (c == ForeignCell) {
                bool shore = false;
                const int nb[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
                for (const auto& p : nb) shore = shore || (Grid::inside(p[0], p[1]) && grid.at(p[0], p[1]) == SeaCell);
                colour = shore ? MapForeignShore : (x + y) % 5 == 0 ? MapForeignHatch : MapForeign;
            } else {
                switch (coast[i]) {
                case 1: colour = MapSeaShore; break;
                case 2:
                case 3: colour = MapSeaShallow; break;
                default: colour = ((x + 25) % 50 == 0 || (y + 26) % 50 == 0) ? MapSeaGrid : Sea; break;
                }
            }
            line[x] = colour;
        }
    }
    if (view == WorldView)
        for (const mapdata::ContinentLabel& l : mapdata::ContinentLabels)
            writeName(img, QRect(l.left, l.top, l.width, l.height), QString::fromLatin1(ContinentName(l.continent)));
    return img;
}

void registerMaps(AssetRegistry& registry) {
    for (int view : mapViews())
        registry.addBmp("SLI/SCR/K" + std::to_string(view) + ".BMP", [view] { return drawMapView(view); });
}

}  // namespace artgen
