// The map pictures K1..K7 and K10 of the generated root, read with the
// game's picture loader and filled the way the map screen fills them: from
// every point of every city, up to pure black. Each fill must stay on its
// own city's land, every piece of a city's land must be reached, black must
// be outline and nothing else, and what the screen paints onto the picture
// (legend, arrows, captions, continent names) must lie off every region.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QRect>

#include "tests/tools/generated_root.h"
#include "platform/pictures.h"
#include "tools/artgen/maps.h"
#include "tools/artgen/maps_data.h"
#include "tools/artgen/palette.h"
#include "world/gamepath.h"
#include "world/levels.h"
#include "world/records.h"
#include "world/world_tables.h"

namespace fs = std::filesystem;

namespace {


QRgb rgb(QRgb c) { return c & 0xffffffu; }
bool isBlack(QRgb c) { return rgb(c) == 0; }

constexpr int W = artgen::MapWidth;
constexpr int H = artgen::MapHeight;

std::size_t at(int x, int y) { return static_cast<std::size_t>(y) * W + static_cast<std::size_t>(x); }

// The pixels a fill from (x, y) reaches, stopping at pure black (none when
// the seed itself is black).
std::vector<std::size_t> fillFrom(const QImage& img, int x, int y, bool eightWay) {
    std::vector<std::size_t> out;
    if (isBlack(img.pixel(x, y))) return out;
    std::vector<std::uint8_t> seen(static_cast<std::size_t>(W) * H, 0);
    std::vector<std::size_t> stack{at(x, y)};
    seen[at(x, y)] = 1;
    while (!stack.empty()) {
        const std::size_t i = stack.back();
        stack.pop_back();
        out.push_back(i);
        const int px = static_cast<int>(i % W), py = static_cast<int>(i / W);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                if ((dx == 0 && dy == 0) || (!eightWay && dx != 0 && dy != 0)) continue;
                const int nx = px + dx, ny = py + dy;
                if (nx < 0 || ny < 0 || nx >= W || ny >= H) continue;
                const std::size_t j = at(nx, ny);
                if (seen[j] || isBlack(img.pixel(nx, ny))) continue;
                seen[j] = 1;
                stack.push_back(j);
            }
    }
    return out;
}

struct ViewCase {
    int view;
    const char* path;
};

void PrintTo(const ViewCase& c, std::ostream* os) { *os << "view " << c.view; }

const ViewCase AllViews[] = {
    {1, "\\SLI\\SCR\\K1.BMP"}, {2, "\\SLI\\SCR\\K2.BMP"}, {3, "\\SLI\\SCR\\K3.BMP"},
    {4, "\\SLI\\SCR\\K4.BMP"}, {5, "\\SLI\\SCR\\K5.BMP"}, {6, "\\SLI\\SCR\\K6.BMP"},
    {7, "\\SLI\\SCR\\K7.BMP"}, {10, "\\SLI\\SCR\\K10.BMP"},
};

// The five fill colours of the brand or the economy levels.
std::vector<QRgb> statusColours(bool brand) {
    DATA_InitStatusWords();
    std::vector<QRgb> out;
    for (int level = 1; level <= LevelCount; ++level) {
        const std::uint32_t c = FF_StatusOf(level, brand).colour;
        out.push_back(qRgb(RedOf(c), GreenOf(c), BlueOf(c)));
    }
    return out;
}

// A view's picture from the generated root, and the cities the screen's own
// (4-connected) fills give each pixel: 0 where no fill comes.
class MapViewTest : public ::testing::TestWithParam<ViewCase> {
protected:
    void SetUp() override {
        const pictures::LoadResult r =
            pictures::load(GetParam().path, pictures::JpegScale::Full, pictures::CacheUse::Bypass);
        ASSERT_TRUE(r.ok()) << r.error;
        img_ = r.image.convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(img_.size(), QSize(W, H));
        seeds_ = artgen::mapSeeds(GetParam().view);
        owner_.assign(static_cast<std::size_t>(W) * H, 0);
        for (const artgen::MapSeed& s : seeds_) {
            if (!s.fill) continue;
            for (std::size_t i : fillFrom(img_, s.x, s.y, false)) owner_[i] = s.city;
        }
    }

    // The picture as the screen shows it in brand mode, for looking at.
    void writePreview() const {
        const fs::path folder = fs::path(VK_GAME_ROOT).parent_path() / "test-png" / "maps";
        fs::create_directories(folder);
        const std::vector<QRgb> levels = statusColours(true);
        QImage filled = img_;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (const int c = owner_[at(x, y)]) filled.setPixel(x, y, levels[static_cast<std::size_t>(c * 3) % 5]);
        const std::string name = "K" + std::to_string(GetParam().view);
        img_.save(QString::fromStdString((folder / (name + ".png")).string()));
        filled.save(QString::fromStdString((folder / (name + "-filled.png")).string()));
    }

    QImage img_;
    std::vector<artgen::MapSeed> seeds_;
    std::vector<int> owner_;
    artgen_testing::RootSwitch root_;
};

TEST_P(MapViewTest, EveryFillStaysOnItsOwnCitysLandAwayFromTheBorderAndThePaintedAreas) {
    const std::vector<QRect> painted = artgen::mapPaintedAreas(GetParam().view);
    for (const artgen::MapSeed& s : seeds_) {
        if (!s.fill) continue;
        SCOPED_TRACE("city " + std::to_string(s.city) + " at " + std::to_string(s.x) + "," + std::to_string(s.y));
        ASSERT_FALSE(isBlack(img_.pixel(s.x, s.y))) << "the point is on the outline";
        // An 8-connected fill is the harder test: it also slips through
        // outlines that only join at corners.
        const std::vector<std::size_t> reached = fillFrom(img_, s.x, s.y, true);
        std::set<std::size_t> inside(reached.begin(), reached.end());
        int foreign = 0, border = 0, underPaint = 0;
        for (std::size_t i : reached) {
            const int x = static_cast<int>(i % W), y = static_cast<int>(i / W);
            if (rgb(img_.pixel(x, y)) != rgb(artgen::palette::MapRegion)) ++foreign;
            if (x == 0 || y == 0 || x == W - 1 || y == H - 1) ++border;
            for (const QRect& r : painted) underPaint += r.contains(x, y);
        }
        EXPECT_EQ(foreign, 0) << "the fill leaks onto sea, foreign land or names";
        EXPECT_EQ(border, 0) << "the fill reaches the picture's edge";
        EXPECT_EQ(underPaint, 0) << "the fill reaches the legend, an arrow or a caption";
        for (const artgen::MapSeed& other : seeds_)
            if (other.city != s.city) {
                EXPECT_FALSE(inside.count(at(other.x, other.y)))
                    << "reaches city " << other.city << " at " << other.x << "," << other.y;
            }
    }
}

TEST_P(MapViewTest, TheFillsReachEveryPieceOfEveryRegionAndEachLabelPoint) {
        // What stays unfilled never looks like a city's colour.
    std::set<QRgb> levelColours;
    for (bool brand : {true, false})
        for (QRgb c : statusColours(brand)) levelColours.insert(rgb(c));
    std::map<int, int> area;
    int unfilled = 0, lookalike = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const int c = owner_[at(x, y)];
            if (c) ++area[c];
            if (c) continue;
            if (rgb(img_.pixel(x, y)) == rgb(artgen::palette::MapRegion)) ++unfilled;
            lookalike += levelColours.count(rgb(img_.pixel(x, y))) != 0;
        }
    EXPECT_EQ(unfilled, 0) << "region land that no point of its city fills";
    EXPECT_EQ(lookalike, 0) << "unfilled pixels in a level's colour";
    // Every city of the view has a region big enough to see its colour.
    const int smallest = GetParam().view == artgen::WorldView ? 25 : 300;
    std::set<int> cities;
    for (const artgen::MapSeed& s : seeds_) cities.insert(s.city);
    for (int c : cities) EXPECT_GE(area[c], smallest) << "city " << c;
    for (const artgen::MapSeed& s : seeds_) {
        if (s.fill) continue;
        EXPECT_FALSE(isBlack(img_.pixel(s.x, s.y))) << "label point of city " << s.city;
        EXPECT_EQ(owner_[at(s.x, s.y)], s.city) << "label point of city " << s.city << " lies outside its region";
    }
    writePreview();
}

TEST_P(MapViewTest, BlackIsOnlyTheOutlineBetweenARegionAndSomethingElse) {
    // Every black pixel touches a region, and near it (two pixels round)
    // lies something else too: another region, sea, foreign land or the
    // edge. A black dot or stroke inside a region, or black over the sea,
    // fails one of the two.
    int stray = 0, inside = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (!isBlack(img_.pixel(x, y))) continue;
            bool touchesRegion = false;
            std::set<int> owners;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= W || ny >= H) {
                        owners.insert(-2);
                        continue;
                    }
                    if (isBlack(img_.pixel(nx, ny))) continue;
                    const int c = owner_[at(nx, ny)];
                    owners.insert(c ? c : -1);
                    if (c && std::abs(dx) <= 1 && std::abs(dy) <= 1) touchesRegion = true;
                }
            if (!touchesRegion) {
                if (++stray <= 5) ADD_FAILURE() << "black at " << x << "," << y << " borders no region";
            } else if (owners.size() < 2) {
                if (++inside <= 5) ADD_FAILURE() << "black at " << x << "," << y << " inside a region";
            }
        }
    EXPECT_EQ(stray, 0);
    EXPECT_EQ(inside, 0);
}

TEST_P(MapViewTest, WhatTheScreenPaintsLiesOverNoRegionAndNoOutline) {
    const std::vector<QRect> painted = artgen::mapPaintedAreas(GetParam().view);
    // The areas are the game's own: the legend where the screen draws it.
    const LegendPlace legend = FF_LegendPlace(static_cast<std::uint8_t>(GetParam().view));
    const QRect legendBox(legend.x, legend.y, LegendWidth, LegendHeight);
    EXPECT_TRUE(std::any_of(painted.begin(), painted.end(), [&](const QRect& r) { return r.contains(legendBox); }));
    for (const QRect& r : painted) {
        const QRect box = r.intersected(img_.rect());
        int black = 0, region = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                black += isBlack(img_.pixel(x, y));
                region += owner_[at(x, y)] != 0 || rgb(img_.pixel(x, y)) == rgb(artgen::palette::MapRegion);
            }
        EXPECT_EQ(black, 0) << "outline under " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        EXPECT_EQ(region, 0) << "region under " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    }
}

INSTANTIATE_TEST_SUITE_P(AllViews, MapViewTest, ::testing::ValuesIn(AllViews),
                         [](const auto& info) { return "K" + std::to_string(info.param.view); });

// ---------------------------------------------------------------------------

TEST(MapWorldViewTest, EachContinentsNameIsWrittenInItsClickArea) {
    const pictures::LoadResult r = [] {
        artgen_testing::RootSwitch generated;
        return pictures::load("\\SLI\\SCR\\K10.BMP", pictures::JpegScale::Full, pictures::CacheUse::Bypass);
    }();
    ASSERT_TRUE(r.ok()) << r.error;
    for (const artgen::mapdata::ContinentLabel& l : artgen::mapdata::ContinentLabels) {
        int letters = 0;
        for (int y = l.top; y < l.top + l.height; ++y)
            for (int x = l.left; x < l.left + l.width; ++x) letters += qGray(r.image.pixel(x, y)) > 215;
        EXPECT_GE(letters, 25) << ContinentName(l.continent) << " has no name written";
    }
}

TEST(MapDataTest, ThePointsOfEveryViewComeFromTheCityTableAndTheExtraPoints) {
    DATA_FillAreas(0);
    int fills = 0, labels = 0;
    for (int view : artgen::mapViews()) {
        for (const artgen::MapSeed& s : artgen::mapSeeds(view)) {
            if (view != artgen::WorldView) {
                EXPECT_EQ(zm[s.city].continent, view) << "city " << s.city;
            }
            if (!s.fill) {
                ++labels;
                EXPECT_EQ(s.x, zm[s.city].labelPoint.x);
                EXPECT_EQ(s.y, zm[s.city].labelPoint.y);
                continue;
            }
            ++fills;
        }
    }
    // 40 area points and 13 extra continent points, 40 world points and 11
    // extra world points; label points for Rome, Singapore and Tokyo.
    EXPECT_EQ(fills, 40 + 13 + 40 + 11);
    EXPECT_EQ(labels, 3);
    for (int c = 1; c <= BuiltInCityCount; ++c) {
        const auto in = [&](int view, MapPoint p) {
            const auto seeds = artgen::mapSeeds(view);
            return std::any_of(seeds.begin(), seeds.end(), [&](const artgen::MapSeed& s) {
                return s.fill && s.city == c && s.x == p.x && s.y == p.y;
            });
        };
        EXPECT_TRUE(in(zm[c].continent, zm[c].areaPoint)) << "city " << c;
        EXPECT_TRUE(in(artgen::WorldView, zm[c].worldPoint)) << "city " << c;
    }
    // The extra points and the arrows, summed as their tables read.
    int extraX = 0, extraY = 0;
    for (const auto& e : artgen::mapdata::ExtraSeeds) {
        extraX += e.at.x;
        extraY += e.at.y;
    }
    EXPECT_EQ(extraX, 8222);
    EXPECT_EQ(extraY, 7825);
    std::array<int, 8> perContinent{};
    int arrowX = 0, arrowY = 0, images = 0, targets = 0;
    for (const auto& a : artgen::mapdata::EdgeArrows) {
        ++perContinent[a.continent];
        arrowX += a.at.x;
        arrowY += a.at.y;
        images += a.image;
        targets += a.target;
    }
    EXPECT_EQ(perContinent, (std::array<int, 8>{0, 4, 4, 4, 4, 5, 5, 4}));
    EXPECT_EQ(arrowX, 9437);
    EXPECT_EQ(arrowY, 8048);
    EXPECT_EQ(images, 70);
    EXPECT_EQ(targets, 116);
}

TEST(MapDataTest, AnUnknownViewIsRefused) {
    for (int view : {0, 8, 9, 11, -1}) {
        EXPECT_THROW(artgen::mapSeeds(view), std::invalid_argument) << view;
        EXPECT_THROW(artgen::drawMapView(view), std::invalid_argument) << view;
    }
}

}  // namespace
