// The shared bitmaps and image lists, loaded from the generated game root.
#include <atomic>
#include <filesystem>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/pictures.h"
#include "platform/shared_bitmaps.h"
#include "world/errors.h"
#include "world/gamepath.h"
#include "world/records.h"
#include "world/startup.h"

namespace fs = std::filesystem;

namespace {

// Points rootPath at a root for the test and puts everything back after.
class SharedBitmapsTest : public ::testing::Test {
protected:
    // Keeps the caller's rootPath before useRoot overwrites it. The variable is global to the test
    // program, so a test that left its own root behind would redirect the tests that run after it.
    void SetUp() override {
        saved_ = rootPath;
        useRoot(VK_GAME_ROOT);
    }
    // The root goes back first and the two caches are emptied after it, so nothing found under
    // this test's root is served for the restored one. Passing an empty function takes out the
    // loader that some tests install.
    void TearDown() override {
        rootPath = saved_;
        gamepath::clearCache();
        pictures::clearCache();
        setSharedBitmapLoader({});
        // copy_ stays empty unless copyRoot ran, so the generated root itself is never removed.
        // The error_code form keeps a failed removal from throwing out of TearDown.
        if (!copy_.empty()) {
            std::error_code ec;
            fs::remove_all(copy_, ec);
        }
    }
    // Changing rootPath alone is not enough: paths already resolved and pictures already loaded
    // belong to the old root, so both caches are dropped with it.
    void useRoot(const fs::path& root) {
        rootPath = root.string();
        gamepath::clearCache();
        pictures::clearCache();
    }
    // A copy of the start-up pictures of the generated root.
    fs::path copyRoot() {
        // The process id keeps test programs running side by side apart, and the counter keeps the
        // copies within one program apart.
        static std::atomic<int> counter{0};
        copy_ = fs::temp_directory_path() /
                ("vk-shared-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // A folder left by an earlier run with the same process id would mix its files into the
        // copy.
        fs::remove_all(copy_);
        fs::create_directories(copy_);
        fs::copy(fs::path(VK_GAME_ROOT) / "SLI", copy_ / "SLI", fs::copy_options::recursive);
        // From here on the test reads the copy, so it may delete or damage files without touching
        // the generated root. TearDown removes the folder through copy_.
        useRoot(copy_);
        return copy_;
    }

    std::string saved_;
    fs::path copy_;
};

// The expected shape of one list. The mask is compared when masked is true, so the rows without a
// mask carry a plain 0 there.
struct ListCase {
    const char* name;
    const ImageList* list;
    int count, width, height;
    bool masked;
    QRgb mask;
};

}  // namespace

TEST_F(SharedBitmapsTest, EveryListHasItsFramesFromTheGeneratedRoot) {
    ASSERT_NO_THROW(loadSharedBitmaps());
    const ListCase cases[] = {
        {"symbolList", &symbolList, 15, 28, 20, false, 0},
        {"hitAnimList", &hitAnimList, 24, 42, 42, true, qRgb(255, 255, 255)},
        {"rankImages", &rankImages, 38, 15, 31, false, 0},
        {"flagList", &flagList, 119, 20, 13, false, 0},
        {"arrowList", &arrowList, 4, 20, 20, false, 0},
        {"baseList", &baseList, 5, 20, 20, true, qRgb(255, 0, 255)},
        {"baseMarkerList", &baseMarkerList, 9, 12, 12, true, qRgb(255, 0, 255)},
    };
    for (const ListCase& c : cases) {
        EXPECT_EQ(c.list->count(), c.count) << c.name;
        EXPECT_EQ(c.list->width(), c.width) << c.name;
        EXPECT_EQ(c.list->height(), c.height) << c.name;
        EXPECT_EQ(c.list->masked(), c.masked) << c.name;
        if (c.masked) {
            // The top byte is alpha, which qRgb sets to 255. Masking it off compares colour alone:
            // qRgb(255, 0, 255) becomes 0xff00ff.
            EXPECT_EQ(c.list->maskColour() & 0xffffff, c.mask & 0xffffff) << c.name;
        }
        // An assertion rather than an expectation, so a wrong frame size stops at the first bad
        // frame instead of being reported up to 119 times.
        for (int k = 0; k < c.list->count(); ++k)
            ASSERT_EQ(c.list->frame(k).size(), QSize(c.width, c.height)) << c.name << " " << k;
    }
}

TEST_F(SharedBitmapsTest, LastFramesOfTheWideAndTallSheetsAreTheSheetsOwnPixels) {
    loadSharedBitmaps();
    // MR_CIN is 304 wide and MR_ZAS 221 high: their last frames lie beyond
    // 200 pixels and must still be the sheet's pixels.
    struct Last {
        // Top left corner of the last frame in its sheet. For rankImages, 38 frames are 19 columns
        // by 2 rows at a pitch of 16 x 32, so the last starts at 288, 32 and its 15 pixels end
        // inside the 304. For flagList, 119 frames are 7 columns by 17 rows, so the last starts at
        // 120, 208 and ends at 221, the sheet's height.
        const char* gamePath;
        const ImageList* list;
        int x, y;
    } lasts[] = {{"\\SLI\\IL\\MR_CIN.BMP", &rankImages, 18 * 16, 1 * 32},
                 {"\\SLI\\IL\\MR_ZAS.BMP", &flagList, 6 * 20, 16 * 13}};
    for (const Last& l : lasts) {
        QImage sheet = pictures::load(l.gamePath).image;
        ASSERT_FALSE(sheet.isNull()) << l.gamePath;
        // QImage compares the format as well as the pixels, so the piece cut from the sheet is
        // brought to RGB32 before it is held against the frame.
        QImage want = sheet.copy(l.x, l.y, l.list->width(), l.list->height()).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(l.list->frame(l.list->count() - 1), want) << l.gamePath;
    }
}

TEST_F(SharedBitmapsTest, WorkBitmapsAndLoadedBitmaps) {
    loadSharedBitmaps();
    EXPECT_EQ(unitCardBitmap.image.size(), QSize(74, 104));
    EXPECT_TRUE(unitCardBitmap.transparent);
    EXPECT_EQ(unitCardBitmap.transparentColour & 0xffffff, 0x800080u);
    EXPECT_EQ(combatCardBitmap.image.size(), QSize(74, 104));
    EXPECT_FALSE(combatCardBitmap.transparent);
    EXPECT_EQ(thumbnailBitmap.image.size(), QSize(13, 13));
    EXPECT_TRUE(thumbnailBitmap.transparent);
    EXPECT_EQ(thumbnailBitmap.transparentColour & 0xffffff, 0x800080u);
    EXPECT_EQ(mapButtonBitmap.image.size(), QSize(72, 22));
    EXPECT_EQ(marketButtonBitmap.image.size(), QSize(72, 22));
    EXPECT_FALSE(stripeBitmap.image.isNull());

    freeSharedBitmaps();
    EXPECT_TRUE(unitCardBitmap.image.isNull());
    EXPECT_TRUE(combatCardBitmap.image.isNull());
    EXPECT_TRUE(thumbnailBitmap.image.isNull());
    EXPECT_FALSE(flagList.frame(0).isNull());  // the lists stay to the end
}

TEST_F(SharedBitmapsTest, StartUpBuildLoadsThroughTheInstalledLoaderOnceOver) {
    installSharedBitmapLoader();
    DATA_LoadSharedBitmaps();
    DATA_LoadSharedBitmaps();  // built afresh, not appended to
    // Appending on the second call would have given 30 symbols, 238 flags and 18 base markers.
    EXPECT_EQ(symbolList.count(), 15);
    EXPECT_EQ(flagList.count(), 119);
    EXPECT_EQ(baseMarkerList.count(), 9);
}

TEST_F(SharedBitmapsTest, MissingPlaceholderEndsStartUpNamingIt) {
    fs::path root = copyRoot();
    fs::remove(root / "SLI" / "il" / "0.BMP");
    // The file went away after the root was set, so whatever was resolved before the removal has
    // to be forgotten.
    gamepath::clearCache();
    installSharedBitmapLoader();
    // The error is caught by hand because its path and its text are both checked. An exception of
    // another type passes this handler and fails the test.
    try {
        DATA_LoadSharedBitmaps();
        FAIL() << "no error although \\SLI\\il\\0.BMP is missing";
    } catch (const RuntimeFileError& e) {
        EXPECT_EQ(e.gamePath(), "\\SLI\\il\\0.BMP");
        EXPECT_NE(std::string(e.what()).find("\\SLI\\il\\0.BMP"), std::string::npos) << e.what();
    }
}

TEST_F(SharedBitmapsTest, EveryStartUpPictureIsNeededAndTheyAreReadInOrder) {
    // With all eleven gone, each load stops at the next one in loading
    // order; putting that one back moves the error on to the following.
    const char* order[][2] = {
        {"\\SLI\\button\\ButMar.BMP", "SLI/button/ButMar.BMP"},
        {"\\SLI\\button\\butMAP.BMP", "SLI/button/butMAP.BMP"},
        {"\\SLI\\POM\\STR.BMP", "SLI/POM/STR.BMP"},
        {"\\SLI\\il\\0.BMP", "SLI/il/0.BMP"},
        {"\\SLI\\il\\MR_SYMBOL.BMP", "SLI/il/MR_SYMBOL.BMP"},
        {"\\SLI\\IL\\MR_BUM.BMP", "SLI/il/MR_BUM.BMP"},
        {"\\SLI\\IL\\MR_CIN.BMP", "SLI/il/MR_CIN.BMP"},
        {"\\SLI\\IL\\MR_ZAS.BMP", "SLI/il/MR_ZAS.BMP"},
        {"\\SLI\\il\\MR_AROW.BMP", "SLI/il/MR_AROW.BMP"},
        {"\\SLI\\il\\MR_BAZE.BMP", "SLI/il/MR_BAZE.BMP"},
        {"\\SLI\\il\\MR_BAZEml.BMP", "SLI/il/MR_BAZEml.BMP"},
    };
    fs::path root = copyRoot();
    // The stash lies inside the copied root, so the renames stay on one file system and TearDown
    // removes it together with the copy.
    fs::path stash = root / "stash";
    fs::create_directories(stash);
    // The eleven file names differ from each other, so they can share one flat folder.
    for (auto& o : order) fs::rename(root / o[1], stash / fs::path(o[1]).filename());
    for (auto& o : order) {
        // The previous pass put a file back, so the lookup must start afresh to see it.
        gamepath::clearCache();
        try {
            loadSharedBitmaps();
            FAIL() << "no error, expected one for " << o[0];
        } catch (const RuntimeFileError& e) {
            // The error carries the path as the game spells it, with backslashes and sometimes IL,
            // although the folder on disk is il.
            EXPECT_EQ(e.gamePath(), o[0]);
        }
        fs::rename(stash / fs::path(o[1]).filename(), root / o[1]);
    }
    gamepath::clearCache();
    EXPECT_NO_THROW(loadSharedBitmaps());
}

TEST_F(SharedBitmapsTest, ADamagedSheetIsARunTimeFileError) {
    fs::path root = copyRoot();
    // Twenty bytes end inside the BMP headers, which take 14 bytes for the file and at least 12
    // more for the picture. The file is still found, so the failure comes from reading it and not
    // from looking it up.
    fs::resize_file(root / "SLI" / "il" / "MR_ZAS.BMP", 20);
    try {
        loadSharedBitmaps();
        FAIL() << "no error for a damaged sheet";
    } catch (const RuntimeFileError& e) {
        EXPECT_EQ(e.gamePath(), "\\SLI\\IL\\MR_ZAS.BMP");
    }
}
