// The screen pictures, labels, flight sprites and catalogue pictures of the
// generated root: every file of those groups where the game looks for it,
// its key colour where the game draws it transparent, calm places where
// the screens (and the quick help's MORE HELP) write over it, portraits a
// player can tell apart and that never show the card's see-through purple,
// and one flight sprite per count of aircraft.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QImage>

#include "tests/support/pixel_probe.h"
#include "tests/tools/generated_root.h"
#include "tests/tools/manifest.h"
#include "platform/pictures.h"
#include "tools/artgen/portraits_art.h"
#include "world/catalog.h"
#include "world/gamepath.h"
#include "world/records.h"
#include "world/world_tables.h"

namespace fs = std::filesystem;

namespace {

using artgen_testing::readFile;

// Both colours are written without alpha, so a pixel has to pass through rgb() before it is
// compared with them.
constexpr QRgb Magenta = 0xff00ffu;
constexpr QRgb White = 0xffffffu;

// An opaque RGB32 pixel reads as 0xffRRGGBB. Without the mask, magenta would come back as
// 0xffff00ff and never equal the constant 0xff00ff.
QRgb rgb(QRgb c) { return c & 0xffffffu; }

// Integer weights that add up to 1000, so the result stays within 0..255 and rounds down. Pure red
// gives 255 * 299 / 1000 = 76, navy (0, 0, 128) gives 14.
int luminance(QRgb c) { return (qRed(c) * 299 + qGreen(c) * 587 + qBlue(c) * 114) / 1000; }

using artgen_testing::ManifestRow;
using artgen_testing::manifest;

// The rows these groups draw: the screen pictures but the map views, and
// the catalogue pictures.
bool ours(const std::string& path) {
    // rfind with start position 0 can match at the very beginning only, so this is a "starts with"
    // test.
    if (path.rfind("SLI/ROB/", 0) == 0) return true;
    if (path.rfind("SLI/SCR/", 0) != 0) return false;
    int view = 0;
    char tail = 0;
    // Both conversions must succeed for a map view, and no further "/" may follow position 8, the
    // first character after "SLI/SCR/". "SLI/SCR/K3.BMP" yields 3 and 'P' and is left out;
    // "SLI/SCR/FULL/..." already fails at the K, so it stays in.
    return !(std::sscanf(path.c_str(), "SLI/SCR/K%d.BM%c", &view, &tail) == 2 &&
             path.find('/', 8) == std::string::npos);
}

// Base of the fixtures here. GoogleTest builds a new object for each test, so root_ lives from
// before SetUp until after TearDown, and picture() can be called at any point between.
class ArtscreensTest : public ::testing::Test {
protected:
    // Loads one picture past the cache and converts it to RGB32, so that pixel comparisons do not
    // depend on the stored format. A failed load is recorded with EXPECT, because ASSERT cannot be
    // used in a function that returns a value. The caller then gets whatever image came back, so
    // tests that read fixed positions check the size first.
    static QImage picture(const std::string& path, pictures::JpegScale scale = pictures::JpegScale::Full) {
        pictures::LoadResult r = pictures::load(path, scale, pictures::CacheUse::Bypass);
        EXPECT_TRUE(r.ok()) << path << ": " << r.error;
        return r.image.convertToFormat(QImage::Format_RGB32);
    }
    artgen_testing::RootSwitch root_;
};

int countColour(const QImage& img, QRgb c) { return probe::ink(img, img.rect(), probe::exactly(c)).count; }

// ---------------------------------------------------------------------------

TEST_F(ArtscreensTest, EveryPictureOfTheseGroupsIsWhereTheGameLooksAtItsSizeAndFormat) {
    // Counted by folder, so that the totals at the end notice a group that lost or gained rows
    // even if each remaining row passes.
    int screens = 0, catalogue = 0;
    for (const ManifestRow& row : manifest()) {
        if (!ours(row.path)) continue;
        (row.path.rfind("SLI/ROB/", 0) == 0 ? catalogue : screens)++;
        SCOPED_TRACE(row.path);
        // The game writes "\" and its own letter case.
        std::string gamePath = "\\" + row.path;
        // The manifest has forward slashes and the spelling on disk. SLI/SCR/TRAM.bmp is asked for
        // as \SLI\SCR\TRAM.BMP, so the lookup has to cope with both differences.
        std::replace(gamePath.begin(), gamePath.end(), '/', '\\');
        std::transform(gamePath.begin(), gamePath.end(), gamePath.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        auto file = gamepath::resolve(gamePath);
        // ASSERT leaves the test body: the first missing file ends the whole loop, and the rows
        // after it are not examined in that run. The EXPECT checks below let the loop go on.
        ASSERT_TRUE(file.has_value()) << "not found";
        // The lookup was made in capitals, so this compares the name really found on disk, letter
        // case included, with the manifest's.
        EXPECT_EQ(file->lexically_relative(VK_GAME_ROOT).generic_string(), row.path) << "spelling";
        const QByteArray bytes = readFile(*file);
        if (row.format == "JPEG") {
            EXPECT_TRUE(pictures::isJpeg(bytes)) << "not JPEG data";
        } else {
            ASSERT_EQ(row.format, "BMP");
            ASSERT_TRUE(bytes.startsWith("BM"));
            // Byte 28 is the low byte of the bit count: 14 bytes of file header, then offset 14 in
            // the info header.
            EXPECT_EQ(static_cast<unsigned char>(bytes[28]), 24) << "24 bits per pixel";
        }
        const QImage img = picture(gamePath);
        ASSERT_FALSE(img.isNull());
        // "-" stands for a size the manifest leaves open; std::stoi would throw on it.
        if (row.width != "-") {
            EXPECT_EQ(img.width(), std::stoi(row.width));
        }
        if (row.height != "-") {
            EXPECT_EQ(img.height(), std::stoi(row.height));
        }
        const int all = img.width() * img.height();
        if (row.key == "bottom-left") {
            // The key is the bottom-left pixel: magenta, a colour nothing visible uses.
            EXPECT_EQ(rgb(img.pixel(0, img.height() - 1)), Magenta);
            const int key = countColour(img, Magenta);
            // At least about a fiftieth must be visible. For a 110 x 140 sprite, all is 15400 and
            // all / 50 is 308, so 309 visible pixels are the least that passes.
            EXPECT_LT(key, all - all / 50) << "nothing visible";
            // AV00 is the sprite for no jets and no other aircraft, so it is held to the weaker
            // limit above only. The others need more than a fortieth, 385 pixels of 15400.
            if (row.path.find("/LET/AV00") == std::string::npos) {
                EXPECT_GT(all - key, all / 40) << "too little visible";
            }
        } else if (row.key == "255,255,255") {
            // White is the key here, and the bottom-left pixel is not consulted: some white must
            // exist, and more than a fortieth of the picture must be something else.
            const int key = countColour(img, White);
            EXPECT_GT(key, 0) << "no see-through pixel";
            EXPECT_GT(all - key, all / 40) << "too little visible";
        } else if (row.format == "BMP") {
            // Opaque pictures: no key colour in them at all.
            EXPECT_EQ(countColour(img, Magenta), 0);
        }
    }
    // Fixed totals: adding or removing a picture in either group means changing the number here.
    // The catalogue total fits the 204 files that the records use, plus BLANK.bin.
    EXPECT_EQ(screens, 83);
    EXPECT_EQ(catalogue, 205);
}

// Where a screen writes over a picture, the picture keeps that place light
// (black text) or dark (yellow text) and calm; red text needs a calm ground
// of no colour of its own, near black or near white (red on navy, teal or
// bronze of its own lightness does not read); where an overlay must let the
// page show, it is see-through.
enum class Place { Light, Dark, UnderRed, SeeThrough };

// The rectangle is in picture coordinates and covers x to x + w - 1 and y to y + h - 1. It must
// not be empty, since the test divides by w * h.
struct PlaceCase {
    const char* path;
    int x, y, w, h;
    Place want;
    const char* why;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PlaceCase; otherwise a failing case is printed as raw bytes.
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.path << " " << c.why; }

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second
// ::testing::Test base beside the one ArtscreensTest already has.
class ArtscreensPlaceTest : public ArtscreensTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(ArtscreensPlaceTest, TextPlacesAreCalmAndOverlaysLetThePageShow) {
    const PlaceCase c = GetParam();
    const QImage img = picture(c.path);
    // These two checks must come before the loop, which reads pixels without testing bounds. A
    // picture that failed to load and has no size stops here too.
    ASSERT_GE(img.width(), c.x + c.w);
    ASSERT_GE(img.height(), c.y + c.h);
    // The largest place in the table, 800 x 550, sums to at most 440000 * 255 = 112200000, which
    // fits even a 32-bit long.
    long sum = 0;
    int lo = 255, hi = 0, keys = 0, colour = 0;
    // The overlay's key is taken from its bottom-left pixel: magenta if it is that, otherwise
    // white. The other kinds of place compute the count as well but do not use it.
    const QRgb key = rgb(img.pixel(0, img.height() - 1)) == Magenta ? Magenta : White;
    for (int y = c.y; y < c.y + c.h; ++y)
        for (int x = c.x; x < c.x + c.w; ++x) {
            const QRgb p = img.pixel(x, y);
            const int l = luminance(p);
            sum += l;
            lo = std::min(lo, l);
            hi = std::max(hi, l);
            keys += rgb(p) == key;
            // Spread between the strongest and weakest channel, 0 for any grey. Navy (0, 0, 128)
            // has a luminance of just 14 and would pass as near black, but its spread of 128
            // breaks the limit of 48 for red text.
            const int chroma = std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)});
            colour = std::max(colour, chroma);
        }
    const double mean = static_cast<double>(sum) / (c.w * c.h);
    switch (c.want) {
    case Place::Light:
        // The mean alone would hide a small flaw: one per cent of black pixels barely moves it,
        // yet a letter on that spot would be lost. The darkest pixel is therefore limited as well;
        // Dark does the same with the brightest.
        EXPECT_GE(mean, 175) << c.why;
        EXPECT_GE(lo, 110) << c.why << ": a dark spot under black text";
        break;
    case Place::Dark:
        EXPECT_LE(mean, 75) << c.why;
        EXPECT_LE(hi, 150) << c.why << ": a bright spot under yellow text";
        break;
    case Place::UnderRed:
        EXPECT_LE(colour, 48) << c.why << ": red text on a coloured ground";
        // The ground must sit wholly at one end. An even grey of 128 has no colour at all but
        // fails both halves, since its mean is neither at most 60 nor at least 190.
        EXPECT_TRUE((mean <= 60 && hi <= 100) || (mean >= 190 && lo >= 150))
            << c.why << ": neither calm near-black nor calm near-white (mean " << mean << ", " << lo << ".." << hi
            << ")";
        break;
    // No tolerance here: a single pixel that is not exactly the key colour would cover a piece of
    // the page.
    case Place::SeeThrough: EXPECT_EQ(keys, c.w * c.h) << c.why; break;
    }
}

// The intro window centres its 790 x 440 pictures on an 800 x 595 area and
// writes the red caption at (360, 448), a line of 13-pixel bold text up to
// 240 pixels long: that place, with a margin, in picture coordinates.
constexpr int IntroCaptionX = 360 - (800 - 790) / 2 - 8, IntroCaptionY = 448 - (595 - 440) / 2 - 3;
// Worked out, the corner above is (347, 368): 360 - 5 - 8, and 448 - 77 - 3, with 155 / 2 rounded
// down. The width is the 240 pixels of text plus the 8 of margin on the left, so the place ends at
// x = 595, just where the longest caption does.
constexpr int IntroCaptionW = 248, IntroCaptionH = 22;
// The quick help shows its picture at (3, 3) and MORE HELP's red caption in
// the button at (584, 2), 121 x 25: that place in picture coordinates, as far
// as the picture reaches.
constexpr int MoreHelpX = 584 - 3, MoreHelpY = 0, MoreHelpW = 700 - MoreHelpX, MoreHelpH = 2 + 25 - 3;

// A row is a test of its own, and one picture may have several rows that want different things in
// different parts. The MORE HELP place comes to 119 x 24 at (581, 0): the button's top would lie
// at 2 - 3 = -1 and is cut to 0, and its right end at 702 is cut to the picture's 700.
INSTANTIATE_TEST_SUITE_P(
    Places, ArtscreensPlaceTest,
    ::testing::Values(
        PlaceCase{"\\SLI\\SCR\\FULL\\screenWhite.JPG", 121, 300, 295, 100, Place::Light, "the item description"},
        PlaceCase{"\\SLI\\SCR\\FULL\\screenWhite.JPG", 9, 4, 590, 18, Place::Light, "the market's navy title"},
        PlaceCase{"\\SLI\\SCR\\FULL\\NEBO1.JPG", 0, 8, 364, 125, Place::Light, "the message lines"},
        PlaceCase{"\\SLI\\SCR\\FULL\\NEBO1.JPG", 0, 198, 364, 36, Place::Light, "distance and flight time"},
        PlaceCase{"\\SLI\\SCR\\POR\\porCITY.JPG", 5, 28, 345, 154, Place::Light, "event lines"},
        PlaceCase{"\\SLI\\SCR\\POR\\porFASmar.JPG", 5, 28, 345, 154, Place::Light, "event lines"},
        PlaceCase{"\\SLI\\SCR\\POR\\porFAS.JPG", 5, 28, 345, 154, Place::Light, "event lines"},
        PlaceCase{"\\SLI\\SCR\\POR\\porFASrow.JPG", 5, 28, 345, 154, Place::Light, "event lines"},
        PlaceCase{"\\SLI\\SCR\\FULL\\menu.bmp", 24, 41, 129, 376, Place::Light, "the six black button captions"},
        PlaceCase{"\\SLI\\SCR\\FULL\\menu.bmp", 574, 584, 200, 14, Place::Light, "the version line"},
        PlaceCase{"\\SLI\\SCR\\FULL\\menu.bmp", 480, 29, 170, 40, Place::Dark, "the yellow title"},
        PlaceCase{"\\SLI\\SCR\\LABEL\\LOGO.BMP", 0, 136, 212, 19, Place::SeeThrough, "under the version line"},
        PlaceCase{"\\SLI\\SCR\\FULL\\MISSION.JPG", 5, 300, 480, 295, Place::Dark, "the yellow briefing lines"},
        PlaceCase{"\\SLI\\SCR\\FULL\\MISSION.JPG", 500, 4, 295, 40, Place::Dark, "the yellow panel titles"},
        PlaceCase{"\\SLI\\SCR\\FULL\\skrinCrni.JPG", 0, 0, 800, 550, Place::Dark, "yellow texts everywhere"},
        PlaceCase{"\\SLI\\SCR\\FULL\\grad4.JPG", 350, 10, 440, 590, Place::Dark, "the yellow mission panel"},
        PlaceCase{"\\SLI\\SCR\\FULL\\grad3.JPG", 0, 0, 800, 300, Place::Dark, "the yellow outcome figures"},
        PlaceCase{"\\SLI\\SCR\\FULL\\grad2.JPG", 0, 0, 500, 600, Place::Dark, "the yellow step titles"},
        PlaceCase{"\\SLI\\SCR\\LOV\\DOL68.BMP", 0, 0, 66, 23, Place::Light, "profit per day in black"},
        PlaceCase{"\\SLI\\SCR\\TRAM.bmp", 9, 12, 66, 6, Place::Dark, "yellow day and hour numbers"},
        PlaceCase{"\\SLI\\SCR\\TRAMasap.bmp", 9, 4, 66, 13, Place::Dark, "yellow day and hour words"},
        PlaceCase{"\\SLI\\SCR\\ft_buyWindow.bmp", 0, 20, 446, 213, Place::Light, "the market rows"},
        PlaceCase{"\\SLI\\SCR\\LABEL\\labESC.BMP", 2, 38, 596, 11, Place::Light, "the jet strip's captions"},
        PlaceCase{"\\SLI\\SCR\\LABEL\\labESC.BMP", 0, 0, 600, 2, Place::SeeThrough, "the map's last rows"},
        PlaceCase{"\\SLI\\SCR\\LABEL\\RAMme.BMP", 130, 4, 66, 12, Place::Light, "the clock's day line in black"},
        PlaceCase{"\\SLI\\SCR\\LABEL\\RAMme.BMP", 14, 21, 186, 130, Place::SeeThrough, "under the status panel"},
        PlaceCase{"\\SLI\\SCR\\LABEL\\lamV2L.BMP", 14, 4, 180, 440, Place::SeeThrough, "under the side panels"},
        PlaceCase{"\\SLI\\SCR\\ramIGR2.bmp", 70, 28, 594, 104, Place::SeeThrough, "the character strip"},
        PlaceCase{"\\SLI\\SCR\\ramIGR2.bmp", 662, 150, 138, 192, Place::SeeThrough, "the pillar beside the names"},
        PlaceCase{"\\SLI\\SCR\\ramComDep.BMP", 22, 31, 410, 90, Place::SeeThrough, "the deploy strip"},
        PlaceCase{"\\SLI\\SCR\\ramComDep.BMP", 0, 0, 800, 10, Place::SeeThrough, "the field above the band"},
        PlaceCase{"\\SLI\\SCR\\ramComDep.BMP", 483, 40, 317, 112, Place::SeeThrough,
                  "clock, turn plate and unit info"},
        PlaceCase{"\\SLI\\SCR\\UVO\\UV1.JPG", IntroCaptionX, IntroCaptionY, IntroCaptionW, IntroCaptionH,
                  Place::UnderRed, "the intro's red caption"},
        PlaceCase{"\\SLI\\SCR\\UVO\\UV2.JPG", IntroCaptionX, IntroCaptionY, IntroCaptionW, IntroCaptionH,
                  Place::UnderRed, "the intro's red caption"},
        PlaceCase{"\\SLI\\SCR\\UVO\\UV3.JPG", IntroCaptionX, IntroCaptionY, IntroCaptionW, IntroCaptionH,
                  Place::UnderRed, "the intro's red caption"},
        PlaceCase{"\\SLI\\SCR\\UVO\\UV4.JPG", IntroCaptionX, IntroCaptionY, IntroCaptionW, IntroCaptionH,
                  Place::UnderRed, "the intro's red caption"},
        PlaceCase{"\\HELP\\QHELPmap.gif", MoreHelpX, MoreHelpY, MoreHelpW, MoreHelpH, Place::UnderRed,
                  "MORE HELP in red"},
        PlaceCase{"\\HELP\\QHELPcom.gif", MoreHelpX, MoreHelpY, MoreHelpW, MoreHelpH, Place::UnderRed,
                  "MORE HELP in red"},
        PlaceCase{"\\HELP\\QHELPbuy.gif", MoreHelpX, MoreHelpY, MoreHelpW, MoreHelpH, Place::UnderRed,
                  "MORE HELP in red"},
        PlaceCase{"\\HELP\\QHELPstats.gif", MoreHelpX, MoreHelpY, MoreHelpW, MoreHelpH, Place::UnderRed,
                  "MORE HELP in red"},
        PlaceCase{"\\HELP\\QHELPbase.gif", MoreHelpX, MoreHelpY, MoreHelpW, MoreHelpH, Place::UnderRed,
                  "MORE HELP in red"}));

// ---------------------------------------------------------------------------
// The catalogue.

class ArtscreensCatalogueTest : public ArtscreensTest {
protected:
    // The tables are global and outlive a test, so they are emptied before they are filled;
    // leftovers from an earlier test in the same process would otherwise mix with this catalogue.
    void SetUp() override {
        ArtscreensTest::SetUp();
        Clear();
        DATA_FillTypeCatalog();
        DATA_FillAreas(0);
        CAT_FillCatalog();
    }
    // Emptied again so that later tests in the process do not find this catalogue; the base class
    // is torn down last, in the reverse order of SetUp.
    void TearDown() override {
        Clear();
        ArtscreensTest::TearDown();
    }
    // Resets the whole of each table, including RO[0], whose IDX serves as the number of the last
    // record.
    static void Clear() {
        for (auto& r : RO) r = BlankItem();
        for (auto& c : zm) c = Country{};
        for (auto& t : TypeCatalog) t = TypeRecord{};
    }
    static std::string picturePath(const CatalogItem& it) {
        return "\\SLI\\ROB\\" + it.folder.str() + "\\" + it.picture.str() + ".bin";
    }
};

TEST_F(ArtscreensCatalogueTest, EveryRecordsPictureResolvesAtTheSizeItsDrawsNeed) {
    // Without records the loop below would run zero times and check nothing.
    ASSERT_GT(RO[0].IDX, 0);
    std::set<fs::path> files;
    for (int k = 1; k <= RO[0].IDX; ++k) {
        const CatalogItem& it = RO[k];
        // A slot with IDX 0 holds no record, so numbers may have gaps below RO[0].IDX.
        if (it.IDX == 0) continue;
        SCOPED_TRACE("record " + std::to_string(k) + " " + picturePath(it));
        auto file = gamepath::resolve(picturePath(it));
        ASSERT_TRUE(file.has_value());
        // A set of resolved files: records that share a picture count once, so the 204 below is a
        // number of files, not of records.
        files.insert(*file);
        const QImage img = picture(picturePath(it));
        // The characters fill the 100-pixel selection square; everything
        // else fits every frame at 50 (widths 51..55 would overflow).
        const int side = k <= 10 ? 100 : 50;
        EXPECT_EQ(img.size(), QSize(side, side));
    }
    EXPECT_EQ(files.size(), 204u);
    EXPECT_TRUE(gamepath::resolve("\\SLI\\ROB\\BLANK.bin").has_value());
    // The generator's own list names the same files.
    std::set<fs::path> listed;
    for (const artgen::CataloguePicture& p : artgen::cataloguePictures())
        listed.insert(*gamepath::resolve("\\SLI\\ROB\\" + p.folder + "\\" + p.picture + ".bin"));
    // Equality works both ways: it fails for a picture the generator lists but no record uses, and
    // for one a record uses but the generator does not list.
    EXPECT_EQ(listed, files);
}

TEST_F(ArtscreensCatalogueTest, PicturesStayFarFromTheCardPurpleAtEveryDecodingScale) {
    const QRgb purple = qRgb(128, 0, 128);
    std::vector<std::string> paths = {"\\SLI\\ROB\\BLANK.bin"};
    for (const artgen::CataloguePicture& p : artgen::cataloguePictures())
        paths.push_back("\\SLI\\ROB\\" + p.folder + "\\" + p.picture + ".bin");
    for (const std::string& path : paths) {
        // Reduced decoding blends neighbouring pixels and can make colours the full picture does
        // not have. Red (255, 0, 0) and blue (0, 0, 255) are each about 180 away from the purple,
        // but their average (127, 0, 127) is less than 2 away.
        for (pictures::JpegScale scale : {pictures::JpegScale::Full, pictures::JpegScale::Half,
                                          pictures::JpegScale::Quarter, pictures::JpegScale::Eighth}) {
            const QImage img = picture(path, scale);
            // Starts above any possible distance, so the first pixel replaces it. An image with no
            // pixels would leave it there and pass; the failed load is then reported by picture().
            double nearest = 1e9;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) {
                    const QRgb c = img.pixel(x, y);
                    const double dr = qRed(c) - qRed(purple), dg = qGreen(c) - qGreen(purple),
                                 db = qBlue(c) - qBlue(purple);
                    nearest = std::min(nearest, std::sqrt(dr * dr + dg * dg + db * db));
                }
            EXPECT_GT(nearest, 60.0) << path << " at 1/" << static_cast<int>(scale);
        }
    }
}

// Mean absolute difference per channel of two pictures of one size.
double difference(const QImage& a, const QImage& b) {
    // Both pictures must have the same size, because the loops follow a's and read b at the same
    // places. The result runs from 0 to 255: pictures that differ by 27 in one channel throughout
    // give 27 / 3 = 9.
    long sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return static_cast<double>(sum) / (3.0 * a.width() * a.height());
}

TEST_F(ArtscreensCatalogueTest, PicturesOfOneKindAreEasyToTellApartOnACard) {
    // As a card shows them: 50 x 50 (the characters decoded at half size).
    std::map<std::pair<int, int>, std::vector<std::pair<std::string, QImage>>> kinds;
    for (const artgen::CataloguePicture& p : artgen::cataloguePictures()) {
        const std::string path = "\\SLI\\ROB\\" + p.folder + "\\" + p.picture + ".bin";
        // Pictures wider than 55 are decoded at half size, which brings the 100-pixel characters
        // to the same 50 x 50 as the rest, so that one comparison serves all.
        const auto scale = artgen::cataloguePictureSize(p) > 55 ? pictures::JpegScale::Half : pictures::JpegScale::Full;
        // Records up to 10 form one kind whatever their tip and podtip, so the characters are all
        // compared with each other. Other pictures are compared within the same tip and podtip
        // only.
        const std::pair<int, int> kind = p.record <= 10 ? std::pair{0, 0} : std::pair{p.tip, p.podtip};
        kinds[kind].push_back({path, picture(path, scale)});
    }
    int pairs = 0;
    for (const auto& [kind, pics] : kinds) {
        for (std::size_t i = 0; i < pics.size(); ++i)
            for (std::size_t j = 0; j < i; ++j) {
                ASSERT_EQ(pics[i].second.size(), QSize(50, 50)) << pics[i].first;
                EXPECT_GT(difference(pics[i].second, pics[j].second), 9.0)
                    << pics[i].first << " looks like " << pics[j].first;
                ++pairs;
            }
    }
    // Guards the grouping itself: n pictures of a kind make n * (n - 1) / 2 pairs, 45 for ten, so
    // kinds split too finely would leave few comparisons and pass easily.
    EXPECT_GT(pairs, 2000);
}

// ---------------------------------------------------------------------------
// Flight sprites.

// Connected groups of visible (non-key) pixels, 8-connected.
int visibleGroups(const QImage& img) {
    const int w = img.width(), h = img.height();
    // Marks pixels already given to a group. The scan below starts a new group at each visible
    // pixel not yet marked and floods it from there, with its own stack rather than recursion, so
    // a large shape cannot exhaust the call stack.
    std::vector<int> seen(static_cast<std::size_t>(w * h), 0);
    int groups = 0;
    std::vector<std::pair<int, int>> stack;
    for (int y0 = 0; y0 < h; ++y0)
        for (int x0 = 0; x0 < w; ++x0) {
            if (seen[static_cast<std::size_t>(y0 * w + x0)] || rgb(img.pixel(x0, y0)) == Magenta) continue;
            ++groups;
            stack.push_back({x0, y0});
            seen[static_cast<std::size_t>(y0 * w + x0)] = 1;
            while (!stack.empty()) {
                // The pair is copied, not referenced, because the next line removes it from the
                // stack.
                auto [x, y] = stack.back();
                stack.pop_back();
                // Diagonal neighbours belong to the group too, so two aircraft that touch merely
                // at a corner count as one and the sprite fails its count.
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                        auto& s = seen[static_cast<std::size_t>(ny * w + nx)];
                        if (s || rgb(img.pixel(nx, ny)) == Magenta) continue;
                        // Marked when pushed, not when popped, so a pixel with several visited
                        // neighbours enters the stack once.
                        s = 1;
                        stack.push_back({nx, ny});
                    }
            }
        }
    return groups;
}

TEST_F(ArtscreensTest, EachFlightSpriteShowsItsJetsAndOtherAircraftInOpenSky) {
    std::vector<QImage> all;
    for (int j = 0; j <= 5; ++j)
        for (int o = 0; o <= 5; ++o) {
            // The first digit is the number of jets, the second that of the other aircraft: AV23
            // has two jets and three others.
            const std::string path = "\\SLI\\SCR\\LET\\AV" + std::to_string(j) + std::to_string(o) + ".BMP";
            SCOPED_TRACE(path);
            const QImage img = picture(path);
            ASSERT_EQ(img.size(), QSize(110, 140));
            // The sprite moves as a shape over the sky, not as a box.
            for (auto [x, y] : {std::pair{0, 0}, {109, 0}, {0, 139}, {109, 139}})
                EXPECT_EQ(rgb(img.pixel(x, y)), Magenta);
            // The empty sprite AV00 is left out, as there is no aircraft to count in it. For the
            // rest, shapes must neither touch nor fall into separate pieces.
            if (j + o > 0) {
                EXPECT_EQ(visibleGroups(img), j + o) << "one shape per aircraft";
            }
            all.push_back(img);
        }
    // All 36 sprites are compared in pairs, so equal totals such as AV12 and AV21 must still look
    // different. The numbers in a failure are j * 6 + o.
    for (std::size_t a = 0; a < all.size(); ++a)
        for (std::size_t b = 0; b < a; ++b) EXPECT_NE(all[a], all[b]) << a << " = " << b;
    // The one the game shows: one jet, big, across the box.
    const QImage one = all[6];
    // Start values beyond both edges: a sprite with nothing visible would give -1 - 110 = -111 and
    // fail the width check.
    int left = 110, right = -1;
    for (int y = 0; y < 140; ++y)
        for (int x = 0; x < 110; ++x)
            if (rgb(one.pixel(x, y)) != Magenta) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    // The difference is one less than the number of columns spanned, so the jet must span at least
    // 91 of the 110.
    EXPECT_GE(right - left, 90);
}

TEST_F(ArtscreensTest, BackgroundsThatStandForDifferentThingsDiffer) {
    // Pictures are compared within their own group only; two from different groups may look alike.
    // A new picture in a group must have the size of the others there.
    const std::vector<std::vector<std::string>> groups = {
        {"\\SLI\\SCR\\POR\\porFASmar.JPG", "\\SLI\\SCR\\POR\\porFAS.JPG", "\\SLI\\SCR\\POR\\porFASrow.JPG"},
        {"\\SLI\\SCR\\FULL\\grad2.JPG", "\\SLI\\SCR\\FULL\\grad3.JPG", "\\SLI\\SCR\\FULL\\grad4.JPG",
         "\\SLI\\SCR\\FULL\\city4ads.JPG", "\\SLI\\SCR\\FULL\\skyADS.JPG"},
        {"\\SLI\\SCR\\TRAM.bmp", "\\SLI\\SCR\\TRAMasap.bmp"},
        {"\\SLI\\SCR\\LOV\\GREENdolarM.BMP", "\\SLI\\SCR\\LOV\\REDdolarM.BMP"},
        {"\\SLI\\SCR\\UVO\\UV1.JPG", "\\SLI\\SCR\\UVO\\UV2.JPG", "\\SLI\\SCR\\UVO\\UV3.JPG",
         "\\SLI\\SCR\\UVO\\UV4.JPG"},
    };
    for (const auto& g : groups) {
        std::vector<QImage> imgs;
        for (const std::string& p : g) imgs.push_back(picture(p));
        for (std::size_t a = 0; a < imgs.size(); ++a)
            for (std::size_t b = 0; b < a; ++b) {
                // Must come before the call below, which reads the second picture at the first
                // one's coordinates.
                ASSERT_EQ(imgs[a].size(), imgs[b].size());
                EXPECT_GT(difference(imgs[a], imgs[b]), 8.0) << g[a] << " looks like " << g[b];
            }
    }
}

}  // namespace
