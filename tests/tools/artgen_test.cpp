// The art generator: deterministic output, the manifest's sizes and frame
// geometry, key colours, one spelling per folder; and its BMP and JPEG
// writers against our picture loader.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include <QImage>

#include "tests/tools/generated_root.h"
#include "tests/tools/manifest.h"
#include "platform/pictures.h"
#include "tools/artgen/bmp_writer.h"
#include "tools/artgen/jpeg_writer.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/registry.h"
#include "tools/artgen/root_writer.h"
#include "world/gamepath.h"
#include "world/records.h"

namespace fs = std::filesystem;

namespace {

using artgen_testing::readFile;

// The process id keeps parallel test programs apart and the counter keeps calls within one program
// apart. Leftovers under the same name are removed, and the folder itself is not created, so the
// code under test starts without one.
fs::path freshDir(const char* tag) {
    static std::atomic<int> counter{0};
    fs::path d = fs::temp_directory_path() /
                 (std::string("vk-artgen-") + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(d);
    return d;
}

struct TempDirs {
    std::vector<fs::path> dirs;
    fs::path make(const char* tag) {
        dirs.push_back(freshDir(tag));
        return dirs.back();
    }
    // Runs when a test leaves early through a failed ASSERT as well. Errors go into ec and are
    // dropped, since a destructor must not throw.
    ~TempDirs() {
        std::error_code ec;
        for (auto& d : dirs) fs::remove_all(d, ec);
    }
};

// Relative path -> bytes of every file; folders as "path/".
std::map<std::string, QByteArray> tree(const fs::path& root) {
    // The trailing "/" gives folders keys of their own, so an empty folder such as SAVE takes part
    // in a comparison and a file can never pass for a folder of the same name.
    std::map<std::string, QByteArray> out;
    for (auto& e : fs::recursive_directory_iterator(root)) {
        std::string rel = fs::relative(e.path(), root).generic_string();
        if (e.is_directory())
            out[rel + "/"] = {};
        else
            out[rel] = readFile(e.path());
    }
    return out;
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

using artgen_testing::ManifestRow;
using artgen_testing::manifest;

// The generated root of the build, read through the game's own resolver.
class ArtgenRootTest : public ::testing::Test {
protected:
    // Bypassing the cache makes the result depend on the file under the current root and not on
    // what an earlier test loaded. A failed load is reported but does not stop the test, so the
    // callers' size checks or pixel reads still run.
    static QImage picture(const std::string& manifestPath) {
        pictures::LoadResult r = pictures::load(manifestPath, pictures::JpegScale::Full, pictures::CacheUse::Bypass);
        EXPECT_TRUE(r.ok()) << manifestPath << ": " << r.error;
        return r.image;
    }
    // GoogleTest builds a new fixture for each test, so the switch is made before the test body
    // and undone with the fixture.
    artgen_testing::RootSwitch root_;
};

// QImage::pixel returns an opaque pixel as 0xffRRGGBB. Dropping the alpha byte lets it be compared
// with keys written as 0xff00ff.
QRgb rgb(QRgb c) { return c & 0xffffffu; }

}  // namespace

// ---------------------------------------------------------------------------
// Determinism and the writing of the root.

TEST(ArtgenTest, TwoRunsIntoTwoFoldersGiveTheSameBytes) {
    TempDirs t;
    fs::path a = t.make("a"), b = t.make("b");
    artgen::GenerateResult ra = artgen::generateRoot(a);
    artgen::GenerateResult rb = artgen::generateRoot(b);
    EXPECT_EQ(ra.files, rb.files);
    auto ta = tree(a), tb = tree(b);
    // Equal sizes together with every path of a being found in b mean that the two sets of names
    // are the same, so the loop need not run the other way as well.
    ASSERT_EQ(ta.size(), tb.size());
    for (auto& [path, bytes] : ta) {
        ASSERT_TRUE(tb.count(path)) << path;
        EXPECT_TRUE(tb[path] == bytes) << path << " differs";
    }
}

TEST(ArtgenTest, ASecondRunLeavesAnUpToDateRootUntouched) {
    TempDirs t;
    fs::path a = t.make("again");
    artgen::GenerateResult first = artgen::generateRoot(a);
    // In a new root every file counts as changed, which gives the later zero and one their
    // meaning.
    EXPECT_EQ(first.changed, first.files);
    fs::path probe = a / "SLI" / "il" / "MR_ZAS.BMP";
    // The time stamp backs up the returned count: rewriting the file with the same bytes would
    // move it.
    auto before = fs::last_write_time(probe);
    artgen::GenerateResult second = artgen::generateRoot(a);
    EXPECT_EQ(second.changed, 0);
    EXPECT_EQ(fs::last_write_time(probe), before);
    // A damaged file is written again.
    fs::resize_file(probe, 10);
    // Exactly one change shows that the writer notices the short file and leaves all others alone.
    EXPECT_EQ(artgen::generateRoot(a).changed, 1);
    // The flag sheet is 7 columns of 20 by 17 rows of 13, so 140 x 221 pixels; with the 54 header
    // bytes that makes 92874 bytes.
    EXPECT_EQ(fs::file_size(probe), 54u + 420u * 221u);  // rows of 140 x 3 bytes need no padding
}

TEST(ArtgenTest, NoNameExistsInTwoLetterCasesAndNoTemporaryIsLeft) {
    TempDirs t;
    fs::path a = t.make("case");
    artgen::generateRoot(a);
    // Names are compared within their own folder only, so the same file name may occur in
    // different folders. The insert fails on the second name that differs from an earlier one by
    // case alone.
    std::map<std::string, std::set<std::string>> seen;  // folder -> lower-case names
    for (auto& e : fs::recursive_directory_iterator(a)) {
        std::string name = e.path().filename().string();
        EXPECT_EQ(name.find("artgen-tmp"), std::string::npos) << e.path();
        auto& names = seen[e.path().parent_path().string()];
        EXPECT_TRUE(names.insert(lower(name)).second) << "two spellings of " << e.path();
    }
    // The game's "\SLI\IL\" and "\SLI\il\" are one folder.
    EXPECT_TRUE(fs::is_directory(a / "SLI" / "il"));
    EXPECT_FALSE(fs::exists(a / "SLI" / "IL"));
    EXPECT_TRUE(fs::is_directory(a / "SAVE"));
    EXPECT_TRUE(fs::is_empty(a / "SAVE"));
}

TEST(ArtgenTest, RegistryKeepsTheFirstSpellingOfAFolderAndRefusesAFileTwice) {
    artgen::AssetRegistry r;
    // Registering the folder first fixes "SLI/il" as the spelling for later files, whatever case
    // or separators they use. The file names keep their own case, as a.BMP and b.BMP show.
    r.addFolder("SLI/il");
    r.addFile("\\SLI\\IL\\a.BMP", artgen::AssetFormat::Data, [] { return QByteArray("a"); });
    r.addFile("sli/Il/b.BMP", artgen::AssetFormat::Data, [] { return QByteArray("b"); });
    ASSERT_EQ(r.assets().size(), 2u);
    EXPECT_EQ(r.assets()[0].path, "SLI/il/a.BMP");
    EXPECT_EQ(r.assets()[1].path, "SLI/il/b.BMP");
    // A.bmp differs from the registered a.BMP only by case, so it counts as the same file and must
    // be refused.
    EXPECT_THROW(r.addFile("SLI/il/A.bmp", artgen::AssetFormat::Data, [] { return QByteArray(); }),
                 std::logic_error);
    EXPECT_NE(r.find("\\sli\\IL\\B.bmp"), nullptr);
}

TEST(ArtgenTest, WriterReusesAFolderThatExistsInAnotherCase) {
    TempDirs t;
    fs::path a = t.make("reuse");
    fs::create_directories(a / "Sli" / "IL");
    {
        // The temporary stream closes at the end of this statement, so old.txt is complete on disk
        // before the writer looks at the folder.
        std::ofstream(a / "Sli" / "IL" / "old.txt") << "x";
    }
    artgen::RootWriter w(a);
    EXPECT_TRUE(w.writeFile("SLI/il/new.BMP", QByteArray("data")));
    EXPECT_TRUE(fs::exists(a / "SLI" / "il" / "new.BMP"));
    // The old file must turn up under the new spelling, and the count below must find a single
    // top-level folder. Together they show that the existing folder was taken over and no second
    // one was made beside it.
    EXPECT_TRUE(fs::exists(a / "SLI" / "il" / "old.txt"));
    int entries = 0;
    for (auto& e : fs::directory_iterator(a)) entries += e.is_directory() ? 1 : 0;
    EXPECT_EQ(entries, 1);
    // A path that climbs out of the root or is absolute must throw, so that the generator can
    // write nowhere but below its root.
    EXPECT_THROW(w.writeFile("../x", QByteArray()), artgen::WriteError);
    EXPECT_THROW(w.writeFile("/abs", QByteArray()), artgen::WriteError);
}

// ---------------------------------------------------------------------------
// The generated root against the manifest.

TEST_F(ArtgenRootTest, EveryStartUpFileHasTheManifestsSizeAndFrameGeometry) {
    int fatal = 0;
    for (const ManifestRow& row : manifest()) {
        if (row.needed != "FATAL") continue;
        ++fatal;
        SCOPED_TRACE(row.path);
        auto file = gamepath::resolve(row.path);
        ASSERT_TRUE(file.has_value());
        // The resolver may find a file in another letter case, so the path it returns is compared
        // with the manifest's spelling as well.
        EXPECT_EQ(file->lexically_relative(VK_GAME_ROOT).generic_string(), row.path) << "spelling";
        QByteArray bytes = readFile(*file);
        ASSERT_EQ(row.format, "BMP");
        EXPECT_TRUE(bytes.startsWith("BM"));
        // Offsets count from the start of the file: 14 bytes of file header, then the info header,
        // whose bit count lies at its byte 14 and whose compression field lies at its byte 16.
        // Both are little-endian, so the low byte comes first.
        EXPECT_EQ(static_cast<unsigned char>(bytes[28]), 24) << "24 bits per pixel";
        EXPECT_EQ(static_cast<unsigned char>(bytes[30]), 0) << "BI_RGB";
        QImage img = picture(row.path);
        // A "-" in the manifest leaves that property open, and only the stated ones are checked.
        if (row.width != "-") {
            EXPECT_EQ(img.width(), std::stoi(row.width));
        }
        if (row.height != "-") {
            EXPECT_EQ(img.height(), std::stoi(row.height));
        }
        if (row.frames != "-") {
            int cols = 0, rows = 0, px = 0, py = 0;
            // The form is columns x rows @ pitch x pitch: "7x17@20x13" would ask for a sheet of
            // 140 x 221. A result other than 4 means a malformed row, and the assertion stops
            // before the numbers are used.
            ASSERT_EQ(std::sscanf(row.frames.c_str(), "%dx%d@%dx%d", &cols, &rows, &px, &py), 4);
            EXPECT_EQ(img.width(), cols * px);
            EXPECT_EQ(img.height(), rows * py);
        }
    }
    // Guards the loop itself: with an empty or misread manifest it would check nothing and pass.
    // The number has to change along with the manifest's FATAL rows.
    EXPECT_EQ(fatal, 11);
}

TEST_F(ArtgenRootTest, EveryAssetTheGeneratorWritesIsInTheManifestAsSpelled) {
    std::map<std::string, ManifestRow> byPath;
    // Keyed by the exact spelling, so an asset that differs from its manifest row only by case is
    // reported as absent.
    for (const ManifestRow& row : manifest()) byPath[row.path] = row;
    artgen::AssetRegistry reg;
    artgen::registerAllAssets(reg);
    const std::map<artgen::AssetFormat, std::string> formats = {
        {artgen::AssetFormat::Bmp, "BMP"},  {artgen::AssetFormat::Jpeg, "JPEG"}, {artgen::AssetFormat::Gif, "GIF"},
        {artgen::AssetFormat::Wav, "WAV"},  {artgen::AssetFormat::Text, "HTML"}, {artgen::AssetFormat::Data, "DATA"}};
    for (const artgen::Asset& a : reg.assets()) {
        auto it = byPath.find(a.path);
        ASSERT_NE(it, byPath.end()) << a.path << " is not in the manifest";
        // Only the two picture formats are compared with the manifest's format column; for other
        // assets it is enough that the path is listed.
        if (a.format == artgen::AssetFormat::Bmp || a.format == artgen::AssetFormat::Jpeg) {
            EXPECT_EQ(it->second.format, formats.at(a.format)) << a.path;
        }
    }
    // SAVE holds no files, so the loop over the assets cannot cover it. The registry lists it
    // without a slash, the manifest with one.
    const auto& folders = reg.folders();
    EXPECT_NE(std::find(folders.begin(), folders.end(), "SAVE"), folders.end());
    EXPECT_TRUE(byPath.count("SAVE/"));
}

TEST_F(ArtgenRootTest, ButtonGlyphsHaveTheKeyBottomLeftAndTwoDifferentHalves) {
    for (const char* path : {"\\SLI\\button\\ButMar.BMP", "\\SLI\\button\\butMAP.BMP"}) {
        QImage img = picture(path);
        ASSERT_EQ(img.size(), QSize(72, 22)) << path;
        // Row 21 is the last of 22, so these are the bottom-left pixels of the left half and of
        // the right half, which starts at x = 36.
        EXPECT_EQ(rgb(img.pixel(0, 21)), 0xff00ffu) << path;
        EXPECT_EQ(rgb(img.pixel(36, 21)), 0xff00ffu) << path;
        int visible = 0;
        for (int y = 0; y < 22; ++y)
            for (int x = 0; x < 36; ++x) visible += rgb(img.pixel(x, y)) != 0xff00ffu;
        // A half has 36 x 22 = 792 pixels; more than 100 off the key colour rules out a blank
        // glyph.
        EXPECT_GT(visible, 100) << path;
        EXPECT_NE(img.copy(0, 0, 36, 22), img.copy(36, 0, 36, 22)) << path << ": disabled glyph";
    }
    EXPECT_NE(picture("\\SLI\\button\\ButMar.BMP"), picture("\\SLI\\button\\butMAP.BMP"));
}

// The pitch is the step from one frame to the next and may exceed the frame size: MR_BAZE has
// 20-pixel frames every 21 pixels, and the column between them is not checked.
struct KeyedSheet {
    const char* path;
    int frameW, frameH, pitchX, pitchY, columns, rows;
    QRgb key;
};

TEST_F(ArtgenRootTest, KeyedSheetsHaveTheKeyAtEveryFrameCornerAndAVisibleIcon) {
    const KeyedSheet sheets[] = {
        {"\\SLI\\IL\\MR_BUM.BMP", 42, 42, 42, 42, 6, 4, 0xffffffu},
        {"\\SLI\\il\\MR_BAZE.BMP", 20, 20, 21, 20, 5, 1, 0xff00ffu},
        {"\\SLI\\il\\MR_BAZEml.BMP", 12, 12, 12, 12, 3, 3, 0xff00ffu},
    };
    for (const KeyedSheet& s : sheets) {
        QImage img = picture(s.path);
        for (int k = 0; k < s.columns * s.rows; ++k) {
            // Frames are numbered row by row. In the sheet with 6 columns and a pitch of 42, frame
            // 7 is column 1 of row 1 and starts at (42, 42).
            const int x0 = (k % s.columns) * s.pitchX, y0 = (k / s.columns) * s.pitchY;
            for (auto [x, y] : {std::pair{0, 0}, {s.frameW - 1, 0}, {0, s.frameH - 1}, {s.frameW - 1, s.frameH - 1}})
                EXPECT_EQ(rgb(img.pixel(x0 + x, y0 + y)), s.key) << s.path << " frame " << k;
            int visible = 0;
            for (int y = 0; y < s.frameH; ++y)
                for (int x = 0; x < s.frameW; ++x) visible += rgb(img.pixel(x0 + x, y0 + y)) != s.key;
            // At least a twentieth of the frame must be exceeded, in whole numbers: 88 of 1764
            // pixels for a 42 x 42 frame, 7 of 144 for a 12 x 12 one.
            EXPECT_GT(visible, s.frameW * s.frameH / 20) << s.path << " frame " << k << " is empty";
        }
    }
}

TEST_F(ArtgenRootTest, ArrowsStandOnTheSeaAndPointLeftUpRightDown) {
    QImage img = picture("\\SLI\\il\\MR_AROW.BMP");
    // The light arrow body is heavier at its head: its centre of mass lies
    // towards the way it points.
    const double want[4][2] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
    for (int k = 0; k < 4; ++k) {
        // Arrows stand 21 pixels apart but are 20 wide, so the copy leaves out the separating
        // column.
        QImage f = img.copy(k * 21, 0, 20, 20);
        EXPECT_EQ(rgb(f.pixel(0, 0)), rgb(artgen::palette::Sea)) << k;
        EXPECT_EQ(rgb(f.pixel(19, 19)), rgb(artgen::palette::Sea)) << k;
        double sx = 0, sy = 0;
        int n = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                if (qGray(f.pixel(x, y)) > 200) {
                    // 9.5 is the middle of the pixel indices 0 to 19, so the sums measure the
                    // offset from the frame's centre, and y grows downwards.
                    sx += x - 9.5;
                    sy += y - 9.5;
                    ++n;
                }
        // Has to stay fatal and ahead of the division: without light pixels n would be zero.
        ASSERT_GT(n, 20) << k;
        sx /= n;
        sy /= n;
        // The dot product is the shift of the centre of mass along the wanted direction. An up
        // arrow with its mean at (0, -2) gives -2 x -1 = 2 and passes; a down arrow in its place
        // gives a negative value.
        EXPECT_GT(sx * want[k][0] + sy * want[k][1], 0.5) << "arrow " << k << " points elsewhere";
    }
}

TEST_F(ArtgenRootTest, FlagsRanksAndUsedTypeIconsAreAllDifferent) {
    // Cuts a sheet row by row, so frame i lies in column i % cols of row i / cols. The frame size
    // is separate from the pitch, which keeps separating lines out of the comparison.
    auto framesOf = [](const QImage& sheet, int w, int h, int px, int py, int cols, int rows) {
        std::vector<QImage> out;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) out.push_back(sheet.copy(c * px, r * py, w, h));
        return out;
    };
    auto allDifferent = [](const std::vector<QImage>& frames, const char* what) {
        // Comparing each frame with the earlier ones covers every pair once; the 119 flags take
        // 7021 comparisons.
        for (std::size_t i = 0; i < frames.size(); ++i)
            for (std::size_t j = 0; j < i; ++j) EXPECT_NE(frames[i], frames[j]) << what << " " << i << " = " << j;
    };
    allDifferent(framesOf(picture("\\SLI\\IL\\MR_ZAS.BMP"), 20, 13, 20, 13, 7, 17), "flag");
    allDifferent(framesOf(picture("\\SLI\\IL\\MR_CIN.BMP"), 15, 31, 16, 32, 19, 2), "rank");
    auto symbols = framesOf(picture("\\SLI\\il\\MR_SYMBOL.BMP"), 28, 20, 29, 21, 5, 3);
    std::vector<QImage> used;
    // Only these frames have to differ from one another. The indices count row by row through 5
    // columns, so 6 is the second frame of the second row.
    for (int k : {0, 1, 2, 3, 6, 10, 11, 12, 13}) used.push_back(symbols[static_cast<std::size_t>(k)]);
    used.push_back(symbols[4]);  // one unused frame, unlike every used one
    allDifferent(used, "type icon");
}

TEST_F(ArtgenRootTest, HitFramesShowNoPureWhiteInsideTheBurst) {
    // Pure white is see-through; the burst's light parts are paper or
    // off-white. Check the frame centres, which are always inside the burst.
    QImage img = picture("\\SLI\\IL\\MR_BUM.BMP");
    for (int k = 0; k < 24; ++k) {
        if (k % 6 == 4 || k % 6 == 5) continue;  // the ring and the sparks have a hollow centre
        // Adding 21 to the frame's origin gives its centre: frame 8 is column 2 of row 1 and is
        // sampled at (105, 63).
        QRgb centre = img.pixel((k % 6) * 42 + 21, (k / 6) * 42 + 21);
        EXPECT_NE(rgb(centre), 0xffffffu) << k;
    }
}

// ---------------------------------------------------------------------------
// The writers, read back by our loader.

TEST(ArtgenTest, BmpWriterWritesExactPixelsBottomUpWithPaddedRows) {
    // The width of 5 is chosen so that a row needs a padding byte; a width of 4 would give 12
    // bytes and leave the padding untested.
    QImage src(5, 3, QImage::Format_RGB32);  // 15 bytes a row, padded to 16
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) src.setPixel(x, y, qRgb(x * 50, y * 100, 255 - x * 10));
    QByteArray b = artgen::encodeBmp(src);
    ASSERT_EQ(b.size(), 54 + 16 * 3);
    EXPECT_TRUE(b.startsWith("BM"));
    // Byte 22 is the low byte of the height field. A top-down BMP stores a negative height, which
    // would give 253 here.
    EXPECT_EQ(static_cast<unsigned char>(b[22]), 3) << "positive height: bottom-up";
    // The first row in the file is the picture's last: pixel (0, 2) as B, G, R.
    EXPECT_EQ(static_cast<unsigned char>(b[54]), 255);
    EXPECT_EQ(static_cast<unsigned char>(b[55]), 200);
    EXPECT_EQ(static_cast<unsigned char>(b[56]), 0);
    std::string err;
    QImage back = pictures::decode(b, pictures::JpegScale::Full, &err);
    ASSERT_FALSE(back.isNull()) << err;
    EXPECT_EQ(back, src);
    EXPECT_EQ(artgen::encodeBmp(src), b);
}

// want is the expected width alone; the test takes the expected height from
// pictures::scaledLength.
struct JpegScaleCase {
    int width, height;
    pictures::JpegScale scale;
    int want;
};

void PrintTo(const JpegScaleCase& c, std::ostream* os) {
    *os << c.width << "x" << c.height << " at 1/" << static_cast<int>(c.scale);
}

class PictureJpegRoundTrip : public ::testing::TestWithParam<JpegScaleCase> {};

TEST_P(PictureJpegRoundTrip, OurJpegDecodesAtEachScaleToTheCeilingSize) {
    const JpegScaleCase c = GetParam();
    QImage src(c.width, c.height, QImage::Format_RGB32);
    src.fill(artgen::palette::Teal);
    QByteArray jpeg = artgen::encodeJpeg(src);
    ASSERT_TRUE(pictures::isJpeg(jpeg));
    std::string err;
    QImage img = pictures::decode(jpeg, c.scale, &err);
    ASSERT_FALSE(img.isNull()) << err;
    // Sizes round up: 50 at 1/4 is 12.5 and gives 13, and 73 at 1/8 is 9.125 and gives 10.
    EXPECT_EQ(img.width(), c.want);
    EXPECT_EQ(img.height(), pictures::scaledLength(c.height, c.scale));
    QRgb p = img.pixel(img.width() / 2, img.height() / 2);
    // JPEG is lossy, so even a picture of one colour may come back slightly off; 3 steps per
    // channel are allowed.
    EXPECT_NEAR(qRed(p), qRed(artgen::palette::Teal), 3);
    EXPECT_NEAR(qGreen(p), qGreen(artgen::palette::Teal), 3);
    EXPECT_NEAR(qBlue(p), qBlue(artgen::palette::Teal), 3);
}

INSTANTIATE_TEST_SUITE_P(Scales, PictureJpegRoundTrip,
                         ::testing::Values(JpegScaleCase{50, 50, pictures::JpegScale::Full, 50},
                                           JpegScaleCase{50, 50, pictures::JpegScale::Half, 25},
                                           JpegScaleCase{50, 50, pictures::JpegScale::Quarter, 13},
                                           JpegScaleCase{50, 50, pictures::JpegScale::Eighth, 7},
                                           JpegScaleCase{110, 140, pictures::JpegScale::Half, 55},
                                           JpegScaleCase{73, 9, pictures::JpegScale::Eighth, 10}),
                         [](const auto& info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names and needs each to be unique, so the scale is written as
                             // "50x50_over_4" and not with a slash.
                             const JpegScaleCase& c = info.param;
                             return std::to_string(c.width) + "x" + std::to_string(c.height) + "_over_" +
                                    std::to_string(static_cast<int>(c.scale));
                         });

TEST(ArtgenTest, JpegWriterIsBaselineAndDeterministicAndItsBinFilesLoad) {
    QImage src(64, 48, QImage::Format_RGB32);
    // The largest values are 63 x 4 = 252 and 47 x 5 = 235, so no channel leaves the range 0 to
    // 255.
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) src.setPixel(x, y, qRgb(x * 4, y * 5, 128));
    QByteArray a = artgen::encodeJpeg(src);
    EXPECT_EQ(a, artgen::encodeJpeg(src));
    // In the compressed scan data a byte FF is followed by a stuffed 00, so these marker pairs
    // cannot arise there by chance.
    EXPECT_TRUE(a.contains(QByteArray("\xFF\xC0", 2))) << "baseline frame marker";
    EXPECT_FALSE(a.contains(QByteArray("\xFF\xC2", 2))) << "progressive frame marker";

    TempDirs t;
    fs::path root = t.make("bin");
    artgen::RootWriter(root).writeFile("SLI/ROB/pl/DIZ04.bin", a);
    // The lambda limits the root switch to the load, so it is gone before the assertions. The file
    // was written below "pl" and is asked for below "PL", so the load also depends on the
    // case-blind lookup.
    pictures::LoadResult r = [&] {
        artgen_testing::RootSwitch written(root.string());
        return pictures::load("\\SLI\\ROB\\PL\\DIZ04.bin", pictures::JpegScale::Half);
    }();
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.image.size(), QSize(32, 24));
}
