// Pictures by game path (format by content, JPEG scales, errors, the cache)
// and the cutting of image-list sheets.
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

#include "platform/image_list.h"
#include "platform/pictures.h"
#include "world/errors.h"
#include "world/gamepath.h"
#include "world/records.h"

namespace fs = std::filesystem;

namespace {

// A private game root for one test; rootPath points at it while it lives.
class TempRoot {
public:
    TempRoot() {
        // The counter separates the roots made within one process, the process id those of
        // different processes.
        static std::atomic<int> counter{0};
        dir_ = fs::temp_directory_path() /
               ("vk-pictures-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        saved_ = rootPath;
        rootPath = dir_.string();
        // Both caches are global and may hold answers from the former root: found paths in one,
        // decoded pictures in the other. They are emptied here and again when the root goes away.
        gamepath::clearCache();
        pictures::clearCache();
    }
    ~TempRoot() {
        rootPath = saved_;
        gamepath::clearCache();
        pictures::clearCache();
        // With an error code, remove_all reports a failure instead of throwing, which must not
        // happen in a destructor.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    const fs::path& dir() const { return dir_; }

    // Writes bytes to a path below the root, making its folders and replacing an older file. The
    // spelling given here is the one on disk, which tests then ask for in another case.
    fs::path write(const std::string& relative, const QByteArray& bytes) {
        fs::path p = dir_ / relative;
        fs::create_directories(p.parent_path());
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out.write(bytes.constData(), bytes.size());
        // Closed before returning, so that a load or a change of the file time sees the complete
        // file.
        out.close();
        // The name may have been looked up before the file existed. The picture cache is left
        // alone on purpose: the cache tests rely on it noticing the change by itself.
        gamepath::clearCache();
        return p;
    }

private:
    fs::path dir_;
    std::string saved_;
};

// Encodes in memory. A format Qt cannot write leaves the result empty, so the JPEG tests ask
// qtCanWriteJpeg first and skip if needed.
QByteArray encodeWithQt(const QImage& img, const char* format) {
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, format);
    return bytes;
}

// Qt reads and writes JPEG through a plugin that an installation may lack, so this is asked at run
// time.
bool qtCanWriteJpeg() { return QImageWriter::supportedImageFormats().contains("jpeg"); }

// Every pixel different, so a shifted or flipped row shows.
QImage patterned(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb(x * 20 % 256, y * 30 % 256, (x * 7 + y * 11) % 256));
    return img;
}

// A 2 x 2 GIF: red, blue / blue, red. Each pixel follows a clear code, so
// every code stays three bits wide.
QByteArray tinyGif() {
    const unsigned char bytes[] = {
        'G',  'I',  'F',  '8',  '9',  'a',  0x02, 0x00, 0x02, 0x00, 0x80, 0x00, 0x00,  // screen, 2-colour table
        0xFF, 0x00, 0x00, 0x00, 0x00, 0xFF,                                            // red, blue
        0x2C, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x02, 0x00, 0x00,                    // image descriptor
        0x02, 0x04, 0x04, 0xC3, 0x10, 0x05, 0x00,                                      // LZW data
        0x3B};
    // The size is passed because the data holds zero bytes, at which a plain C string would end.
    return QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

}  // namespace

// ---------------------------------------------------------------------------

TEST(PictureTest, BmpDecodesWithExactPixelsThroughACaseBlindGamePath) {
    TempRoot root;
    QImage src = patterned(7, 5);  // odd width: rows are padded in the file
    // Folder and file names differ in case from the path asked for below, so each part of the path
    // has to be matched without regard to case.
    root.write("pics/SUB/Test.BMP", encodeWithQt(src, "BMP"));

    pictures::LoadResult r = pictures::load("\\PICS\\sub\\test.bmp");
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.image.format(), QImage::Format_RGB32);
    ASSERT_EQ(r.image.size(), src.size());
    // A bitmap normally stores its rows from the bottom up, each padded to a multiple of four
    // bytes: 7 pixels of 3 bytes make 21, padded to 24. Ignoring either one shows up here as wrong
    // pixels.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) EXPECT_EQ(r.image.pixel(x, y), src.pixel(x, y)) << x << "," << y;
    // The result names the file as spelled on disk, not as it was asked for.
    EXPECT_EQ(r.file.filename(), "Test.BMP");
}

TEST(PictureTest, BitmapIgnoresTheJpegScale) {
    TempRoot root;
    root.write("a.bmp", encodeWithQt(patterned(9, 6), "BMP"));
    // Scaling belongs to JPEG decoding alone. If it were applied here, 9 x 6 would come back as 3
    // x 2.
    pictures::LoadResult r = pictures::load("\\a.bmp", pictures::JpegScale::Quarter);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.image.size(), QSize(9, 6));
}

// One picture size and scale, with the size expected after decoding. Width and height are scaled
// and rounded separately.
struct ScaleCase {
    int width, height;
    pictures::JpegScale scale;
    int wantWidth, wantHeight;
};

// GoogleTest finds this by its argument type and uses it in failure messages in place of a dump of
// the raw bytes.
void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << c.width << "x" << c.height << " at 1/" << static_cast<int>(c.scale);
}

class PictureJpegScaleTest : public ::testing::TestWithParam<ScaleCase> {};

// Sizes are rounded up, never down: 50 over 8 is 6.25 and gives 7, while 37 x 21 over 8 is 4.625 x
// 2.625 and gives 5 x 3. Code that lays out scaled pictures has to compute the same way.
TEST_P(PictureJpegScaleTest, DecodedSizeIsTheCeilingOfTheScaledSize) {
    if (!qtCanWriteJpeg()) GTEST_SKIP() << "Qt has no JPEG writer here";
    const ScaleCase c = GetParam();
    TempRoot root;
    // The .bin name gives no hint of the format, so the picture is recognised from its bytes.
    root.write("SLI/ROB/pl/X.bin", encodeWithQt(patterned(c.width, c.height), "JPEG"));
    pictures::LoadResult r = pictures::load("\\SLI\\ROB\\PL\\x.bin", c.scale);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.image.size(), QSize(c.wantWidth, c.wantHeight));
    EXPECT_EQ(r.image.format(), QImage::Format_RGB32);
}

INSTANTIATE_TEST_SUITE_P(Scales, PictureJpegScaleTest,
                         ::testing::Values(ScaleCase{50, 50, pictures::JpegScale::Full, 50, 50},
                                           ScaleCase{50, 50, pictures::JpegScale::Half, 25, 25},
                                           ScaleCase{50, 50, pictures::JpegScale::Quarter, 13, 13},
                                           ScaleCase{50, 50, pictures::JpegScale::Eighth, 7, 7},
                                           ScaleCase{37, 21, pictures::JpegScale::Half, 19, 11},
                                           ScaleCase{37, 21, pictures::JpegScale::Eighth, 5, 3}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique, hence size and scale joined with "_over_".
                             const ScaleCase& c = info.param;
                             return std::to_string(c.width) + "x" + std::to_string(c.height) + "_over_" +
                                    std::to_string(static_cast<int>(c.scale));
                         });

TEST(PictureTest, FormatIsToldByContentNotByName) {
    if (!qtCanWriteJpeg()) GTEST_SKIP() << "Qt has no JPEG writer here";
    TempRoot root;
    QImage flat(16, 16, QImage::Format_RGB32);
    // A single colour survives lossy JPEG coding almost unchanged, so a tolerance of 4 per channel
    // is enough below.
    flat.fill(qRgb(40, 120, 200));
    // A JPEG named .bmp, a bitmap named .jpg, a JPEG named .bin.
    root.write("jpeg.bmp", encodeWithQt(flat, "JPEG"));
    root.write("bitmap.jpg", encodeWithQt(flat, "BMP"));
    root.write("cat.bin", encodeWithQt(flat, "JPEG"));
    for (const char* path : {"\\jpeg.bmp", "\\bitmap.jpg", "\\cat.bin"}) {
        pictures::LoadResult r = pictures::load(path, pictures::JpegScale::Half);
        ASSERT_TRUE(r.ok()) << path << ": " << r.error;
        QRgb p = r.image.pixel(r.image.width() / 2, r.image.height() / 2);
        EXPECT_NEAR(qRed(p), 40, 4) << path;
        EXPECT_NEAR(qGreen(p), 120, 4) << path;
        EXPECT_NEAR(qBlue(p), 200, 4) << path;
    }
    // The width shows which decoder ran. The JPEG named .bmp is halved from 16 to 8, while the
    // bitmap named .jpg ignores the scale and stays at 16.
    EXPECT_EQ(pictures::load("\\jpeg.bmp", pictures::JpegScale::Half).image.width(), 8);
    EXPECT_EQ(pictures::load("\\bitmap.jpg", pictures::JpegScale::Half).image.width(), 16);
}

TEST(PictureTest, GreyJpegDecodesToGreyRgb) {
    if (!qtCanWriteJpeg()) GTEST_SKIP() << "Qt has no JPEG writer here";
    TempRoot root;
    // One channel only, so the JPEG is stored as greyscale and the loader has to spread it over
    // red, green and blue.
    QImage grey(10, 10, QImage::Format_Grayscale8);
    grey.fill(QColor(90, 90, 90));
    root.write("g.jpg", encodeWithQt(grey, "JPEG"));
    pictures::LoadResult r = pictures::load("\\g.jpg");
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.image.format(), QImage::Format_RGB32);
    QRgb p = r.image.pixel(5, 5);
    EXPECT_NEAR(qRed(p), 90, 2);
    // The level itself may drift by 2 through the coding, but red and blue come from the same grey
    // value and must match exactly.
    EXPECT_EQ(qRed(p), qBlue(p));
    EXPECT_EQ(qAlpha(p), 255);
}

TEST(PictureTest, GifDecodes) {
    TempRoot root;
    root.write("HELP/q.gif", tinyGif());
    pictures::LoadResult r = pictures::load("\\help\\Q.GIF");
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_EQ(r.image.size(), QSize(2, 2));
    // The mask drops the alpha byte, so only the colour is compared.
    EXPECT_EQ(r.image.pixel(0, 0) & 0xffffff, 0xff0000u);
    EXPECT_EQ(r.image.pixel(1, 0) & 0xffffff, 0x0000ffu);
    EXPECT_EQ(r.image.pixel(0, 1) & 0xffffff, 0x0000ffu);
    EXPECT_EQ(r.image.pixel(1, 1) & 0xffffff, 0xff0000u);
}

struct BadCase {
    const char* name;
    const char* gamePath;
    QByteArray content;  // written to "bad/file" unless empty name
    // Only a part of the message is looked for, so the full error may say more.
    const char* reason;
};

TEST(PictureTest, UnreadablePicturesGiveAReasonAndAreNotCached) {
    TempRoot root;
    fs::create_directories(root.dir() / "folder");
    // The lengths 13 and 20 are given because the bitmap text contains zero bytes that would cut
    // it short. Both broken files begin with the right signature, so they pass the format check
    // and fail only in the decoder.
    const BadCase cases[] = {
        {"missing", "\\nothere.bmp", {}, "file not found"},
        {"missing folder", "\\no\\where.bmp", {}, "file not found"},
        {"outside the root", "\\..\\x.bmp", {}, "file not found"},
        {"a folder", "\\folder", {}, "not a file"},
        {"empty", "\\empty.bmp", QByteArray(), "empty file"},
        {"not a picture", "\\text.bmp", QByteArray("hello, world"), "not a JPEG, BMP or GIF"},
        {"broken bitmap", "\\broken.bmp", QByteArray("BM\x10\0\0\0garbage", 13), "bad BMP"},
        {"broken JPEG", "\\broken.jpg", QByteArray("\xFF\xD8\xFF\xE0garbage-and-more", 20), "bad JPEG"},
    };
    root.write("empty.bmp", QByteArray());
    // The contents are picked by row number, so a row added or moved above these must be matched
    // here.
    root.write("text.bmp", cases[5].content);
    root.write("broken.bmp", cases[6].content);
    root.write("broken.jpg", cases[7].content);
    for (const BadCase& c : cases) {
        pictures::LoadResult r = pictures::load(c.gamePath);
        EXPECT_FALSE(r.ok()) << c.name;
        EXPECT_TRUE(r.image.isNull()) << c.name;
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << c.name << ": " << r.error;
    }
    // No failed load leaves an entry, so a file that is put right later is read afresh.
    EXPECT_EQ(pictures::cacheEntries(), 0u);
}

TEST(PictureTest, LoadOrThrowNamesTheGamePath) {
    TempRoot root;
    try {
        pictures::loadOrThrow("\\SLI\\SCR\\none.JPG");
        // Reached only if nothing was thrown. An exception of another type passes the catch below
        // and fails the test as well.
        FAIL() << "no error";
    } catch (const RuntimeFileError& e) {
        // The error keeps the path exactly as the caller wrote it, and its message holds both that
        // path and the reason.
        EXPECT_EQ(e.gamePath(), "\\SLI\\SCR\\none.JPG");
        EXPECT_NE(std::string(e.what()).find("\\SLI\\SCR\\none.JPG"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("file not found"), std::string::npos);
    }
}

// ---------------------------------------------------------------------------
// The cache.

class PictureCacheTest : public ::testing::Test {
protected:
    // Each call overwrites the same c.bmp, which is how a test changes a picture that is already
    // cached.
    void writeBmp(const QImage& img) {
        file_ = root_.write("c.bmp", encodeWithQt(img, "BMP"));
    }
    // Sets the file time outright, since two writes in quick succession could get the same one. It
    // must follow writeBmp, because writing sets the time again.
    void setTime(int secondsFromBase) { fs::last_write_time(file_, base_ + std::chrono::seconds(secondsFromBase)); }
    TempRoot root_;
    fs::path file_;
    fs::file_time_type base_ = fs::file_time_type::clock::now();
};

TEST_F(PictureCacheTest, SecondLoadReturnsTheSameImage) {
    writeBmp(patterned(8, 8));
    QImage a = pictures::load("\\c.bmp").image;
    QImage b = pictures::load("\\C.BMP").image;
    ASSERT_FALSE(a.isNull());
    // Two QImage objects have the same key only while they share one set of pixels, so the second
    // load was not decoded again. The other spelling of the path found the same entry.
    EXPECT_EQ(a.cacheKey(), b.cacheKey());
    EXPECT_EQ(pictures::cacheEntries(), 1u);
}

TEST_F(PictureCacheTest, ChangedContentOfTheSameSizeIsReadAgainWhenTheTimeChanges) {
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(qRgb(255, 0, 0));
    writeBmp(red);
    setTime(-100);
    ASSERT_EQ(pictures::load("\\c.bmp").image.pixel(0, 0), qRgb(255, 0, 0));

    QImage green = red;
    // fill gives green its own pixels first, so red, and the picture cached from it, stay as they
    // were.
    green.fill(qRgb(0, 255, 0));
    writeBmp(green);  // same size
    setTime(-50);
    EXPECT_EQ(pictures::load("\\c.bmp").image.pixel(0, 0), qRgb(0, 255, 0));
    // The new picture took the place of the old one. A second entry would mean stale pictures pile
    // up.
    EXPECT_EQ(pictures::cacheEntries(), 1u);
}

// One paint checks each file once; the next paint sees a change.
TEST_F(PictureCacheTest, WithinAPassAFileIsCheckedOnceAndTheNextPassReadsItAgain) {
    writeBmp(patterned(8, 8));
    setTime(-100);
    {
        // The pass lasts as long as this object, so the braces decide when files are checked
        // again.
        gamepath::Pass pass;
        ASSERT_EQ(pictures::load("\\c.bmp").image.width(), 8);
        writeBmp(patterned(12, 8));
        setTime(-50);
        // File time and size have both changed by now, yet the pass still answers with the 8 pixel
        // wide picture, even under another spelling.
        EXPECT_EQ(pictures::load("\\C.BMP").image.width(), 8) << "checked once in the pass";
    }
    {
        gamepath::Pass next;
        // The first pass has ended, so the file is checked again and the 12 pixel wide picture is
        // read.
        EXPECT_EQ(pictures::load("\\c.bmp").image.width(), 12);
    }
    EXPECT_EQ(pictures::cacheEntries(), 1u);
}

TEST_F(PictureCacheTest, ChangedSizeIsReadAgainEvenWithTheSameTime) {
    writeBmp(patterned(8, 8));
    setTime(-100);
    ASSERT_EQ(pictures::load("\\c.bmp").image.width(), 8);
    writeBmp(patterned(12, 8));
    // The time is put back to the earlier value, leaving only the file size to give the change
    // away: 8 rows of 36 bytes where there were 8 of 24.
    setTime(-100);
    EXPECT_EQ(pictures::load("\\c.bmp").image.width(), 12);
}

TEST_F(PictureCacheTest, ScalesOfAJpegAreCachedApartAndBypassLeavesNoEntry) {
    if (!qtCanWriteJpeg()) GTEST_SKIP() << "Qt has no JPEG writer here";
    root_.write("j.bin", encodeWithQt(patterned(40, 40), "JPEG"));
    EXPECT_EQ(pictures::load("\\j.bin", pictures::JpegScale::Full).image.width(), 40);
    EXPECT_EQ(pictures::load("\\j.bin", pictures::JpegScale::Half).image.width(), 20);
    EXPECT_EQ(pictures::load("\\j.bin", pictures::JpegScale::Full).image.width(), 40);
    // Three loads leave two entries: the scale is part of what identifies an entry, and the second
    // full-size load found the first.
    EXPECT_EQ(pictures::cacheEntries(), 2u);
    pictures::clearCache();
    // Starting from an empty cache, a bypassing load must still succeed but store nothing.
    EXPECT_TRUE(pictures::load("\\j.bin", pictures::JpegScale::Full, pictures::CacheUse::Bypass).ok());
    EXPECT_EQ(pictures::cacheEntries(), 0u);
}

TEST_F(PictureCacheTest, LeastRecentlyUsedPicturesGoBeyondTheLimit) {
    for (const char* name : {"a.bmp", "b.bmp", "c.bmp"}) root_.write(name, encodeWithQt(patterned(32, 32), "BMP"));
    // Cached pictures are counted by their decoded size at 4 bytes a pixel, 4096 here, not by file
    // size. A limit of 8192 therefore holds exactly two.
    const std::size_t one = 32 * 32 * 4;
    pictures::setCacheLimit(2 * one);
    QImage a = pictures::load("\\a.bmp").image;
    pictures::load("\\b.bmp");
    pictures::load("\\a.bmp");  // a is now the most recent
    pictures::load("\\c.bmp");  // b goes
    EXPECT_EQ(pictures::cacheEntries(), 2u);
    EXPECT_EQ(pictures::cacheBytes(), 2 * one);
    // The same key as at the start shows that a stayed in the cache throughout. Loading b here
    // instead would push out another picture.
    EXPECT_EQ(pictures::load("\\a.bmp").image.cacheKey(), a.cacheKey());
    // The limit is global to the process, so a large one is set again for the tests that follow.
    pictures::setCacheLimit(160u * 1024 * 1024);
}

// ---------------------------------------------------------------------------
// Sheets.

struct SheetCase {
    const char* name;
    // The pitch is the distance from the start of one frame to the start of the next. Where it is
    // larger than the frame, a gap lies between: 29 - 28 leaves one pixel in "symbols".
    int frameW, frameH, pitchX, pitchY, columns, rows;
};

void PrintTo(const SheetCase& c, std::ostream* os) { *os << c.name; }

// A sheet whose pixel (x, y) of frame k is colour(k, x, y); gaps are grey.
QRgb frameColour(int k, int x, int y) { return qRgb(k, x * 8, y * 8); }

QImage syntheticSheet(const SheetCase& c) {
    // Each frame takes a full pitch, the last ones included, so "symbols" gives a sheet of 145 x
    // 63.
    QImage sheet(c.columns * c.pitchX, c.rows * c.pitchY, QImage::Format_RGB32);
    // Red holds the frame number, which reaches 118 at most here, so the grey of 128 cannot pass
    // for a frame's pixel.
    sheet.fill(qRgb(128, 128, 128));
    for (int r = 0; r < c.rows; ++r)
        for (int col = 0; col < c.columns; ++col)
            for (int y = 0; y < c.frameH; ++y)
                for (int x = 0; x < c.frameW; ++x)
                    sheet.setPixel(col * c.pitchX + x, r * c.pitchY + y, frameColour(r * c.columns + col, x, y));
    return sheet;
}

class SheetCutTest : public ::testing::TestWithParam<SheetCase> {};

// Frames are numbered along each row, then down. With "symbols", frame 7 is row 1, column 2 and
// starts at (58, 21). Its red value is 7, so a frame cut from the wrong place is told at once.
TEST_P(SheetCutTest, EveryFrameIsCutInRowOrderWithItsOwnPixels) {
    const SheetCase c = GetParam();
    ImageList list(c.frameW, c.frameH);
    QImage sheet = syntheticSheet(c);
    // addSheet returns how many frames it added, which in a fresh list equals the count.
    EXPECT_EQ(list.addSheet(sheet, c.pitchX, c.pitchY, c.columns, c.rows), c.columns * c.rows);
    ASSERT_EQ(list.count(), c.columns * c.rows);
    for (int k = 0; k < list.count(); ++k) {
        QImage f = list.frame(k);
        ASSERT_EQ(f.size(), QSize(c.frameW, c.frameH)) << k;
        // Corners and centre of every frame: any shift, lost frame or
        // cut-off part of the sheet shows here.
        for (auto [x, y] : {std::pair{0, 0}, {c.frameW - 1, 0}, {0, c.frameH - 1}, {c.frameW - 1, c.frameH - 1},
                            {c.frameW / 2, c.frameH / 2}})
            ASSERT_EQ(f.pixel(x, y), frameColour(k, x, y)) << c.name << " frame " << k << " at " << x << "," << y;
    }
}

// Two geometries carry their sheet size in the name: 19 columns of 16 make 304 pixels across, and
// 17 rows of 13 make 221 down.
INSTANTIATE_TEST_SUITE_P(Geometries, SheetCutTest,
                         ::testing::Values(SheetCase{"symbols", 28, 20, 29, 21, 5, 3},
                                           SheetCase{"hits", 42, 42, 42, 42, 6, 4},
                                           SheetCase{"ranks_304_wide", 15, 31, 16, 32, 19, 2},
                                           SheetCase{"flags_221_high", 20, 13, 20, 13, 7, 17},
                                           SheetCase{"arrows", 20, 20, 21, 20, 4, 1},
                                           SheetCase{"markers", 12, 12, 12, 12, 3, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SheetTest, ASheetTooSmallStillGivesEveryFrameFilledOutside) {
    QImage sheet(30, 10, QImage::Format_RGB32);  // room for 1.5 frames of 20 x 10
    sheet.fill(qRgb(10, 20, 30));
    auto frames = cutSheet(sheet, 20, 10, 20, 10, 3, 1, qRgb(255, 0, 255));
    ASSERT_EQ(frames.size(), 3u);
    // Frame 1 starts at x = 20, so its pixel 9 is column 29, the last of the sheet, and its pixel
    // 10 is already outside and takes the fill colour. Frame 2 starts at 40 and is fill
    // throughout.
    EXPECT_EQ(frames[1].pixel(9, 5), qRgb(10, 20, 30));
    EXPECT_EQ(frames[1].pixel(10, 5), qRgb(255, 0, 255));
    EXPECT_EQ(frames[2].pixel(0, 0), qRgb(255, 0, 255));
}

TEST(SheetTest, MaskedFramesAreSeeThroughExactlyAtTheMaskColour) {
    const QRgb magenta = qRgb(255, 0, 255);
    QImage frame(4, 3, QImage::Format_RGB32);
    frame.fill(qRgb(20, 40, 60));
    frame.setPixel(0, 0, magenta);
    frame.setPixel(3, 2, magenta);
    // One channel is off by one in each of these two pixels, so a comparison with any tolerance
    // would wrongly make them see-through.
    frame.setPixel(1, 1, qRgb(254, 0, 255));  // near the mask: stays
    frame.setPixel(2, 1, qRgb(255, 0, 254));
    // The third argument is the mask colour. A list made without one draws its frames opaque.
    ImageList list(4, 3, magenta);
    list.add(frame);
    QImage t = list.transparentFrame(0);
    // The see-through copy needs an alpha channel, which the RGB32 frame lacks.
    ASSERT_EQ(t.format(), QImage::Format_ARGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            bool mask = frame.pixel(x, y) == magenta;
            EXPECT_EQ(qAlpha(t.pixel(x, y)), mask ? 0 : 255) << x << "," << y;
        }
    // The frame as cut keeps its pixels.
    EXPECT_EQ(list.frame(0).pixel(0, 0), magenta);
}

TEST(SheetTest, DrawingAMaskedFrameLeavesTheBackgroundUnderTheMask) {
    const QRgb white = qRgb(255, 255, 255);
    QImage frame(2, 1, QImage::Format_RGB32);
    frame.setPixel(0, 0, white);
    frame.setPixel(1, 0, qRgb(1, 2, 3));
    // The same frame goes into both lists, so the mask alone accounts for the difference in what
    // is drawn.
    ImageList masked(2, 1, white), opaque(2, 1);
    masked.add(frame);
    opaque.add(frame);

    QImage dst(2, 2, QImage::Format_RGB32);
    dst.fill(qRgb(9, 9, 9));
    {
        // The inner block ends the painter before the pixels of dst are read.
        QPainter p(&dst);
        masked.draw(p, 0, 0, 0);
        opaque.draw(p, 0, 1, 0);
        // The last argument is the frame number. The list holds one frame, so 1 is just past the
        // end and -1 just before the start.
        masked.draw(p, 0, 0, 1);   // out of range: nothing
        masked.draw(p, 0, 0, -1);
    }
    // The masked frame was drawn on row 0, where its white pixel let the background through. The
    // opaque one went on row 1 and kept its white.
    EXPECT_EQ(dst.pixel(0, 0), qRgb(9, 9, 9));
    EXPECT_EQ(dst.pixel(1, 0), qRgb(1, 2, 3));
    EXPECT_EQ(dst.pixel(0, 1), white);
    EXPECT_EQ(dst.pixel(1, 1), qRgb(1, 2, 3));
    // Asking for a frame outside the list gives a null image rather than an error, so callers can
    // test for it with isNull.
    EXPECT_TRUE(masked.frame(5).isNull());
    EXPECT_TRUE(masked.transparentFrame(-1).isNull());
}
