/*
 * Looks up game paths in a small directory tree: backslash or slash spellings in mixed letter case
 * must reach the real file under rootPath, while paths that climb or link out of it are refused.
 * resolve answers for what exists, and resolveForWrite also accepts a new name in an existing
 * folder. rootPath and the cached answers outlive a single test, so the fixture swaps the root,
 * clears the cache before and after, and puts the old root back.
 */
#include "world/gamepath.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "world/records.h"

namespace fs = std::filesystem;

namespace {

class GamePathTest : public ::testing::Test {
protected:
    void SetUp() override {
        base = fs::temp_directory_path() / ("vk_gamepath_" + std::to_string(::getpid()));
        fs::remove_all(base);
        root = base / "root";
        // With SLI in upper case and il in lower, folding a request to one case would miss the
        // folder on a case-sensitive file system; the names on disk have to be compared.
        fs::create_directories(root / "SLI" / "il");
        fs::create_directories(root / "SAVE");
        std::ofstream(root / "SLI" / "il" / "MR_BUM.BMP") << "x";
        std::ofstream(root / "SLI" / "il" / "0.BMP") << "x";
        // This file really exists one level above the root, so a refusal to reach it cannot be
        // mistaken for a plain miss.
        std::ofstream(base / "secret.txt") << "outside";
        savedRoot = rootPath;
        rootPath = root.string();
        gamepath::clearCache();
    }
    void TearDown() override {
        rootPath = savedRoot;
        gamepath::clearCache();
        fs::remove_all(base);
    }
    fs::path base, root;
    std::string savedRoot;
};

TEST_F(GamePathTest, MixedCaseAndEitherSeparatorFindTheFile) {
    const char* spellings[] = {"\\SLI\\IL\\MR_BUM.BMP", "\\SLI\\il\\mr_bum.bmp", "/sli/IL/MR_Bum.Bmp",
                               "SLI/il\\MR_BUM.BMP", "\\\\SLI\\.\\il\\MR_BUM.BMP"};
    for (const char* s : spellings) {
        auto p = gamepath::resolve(s);
        ASSERT_TRUE(p) << s;
        EXPECT_EQ(*p, root / "SLI" / "il" / "MR_BUM.BMP") << s;
    }
}

TEST_F(GamePathTest, MissingFileIsNotFound) {
    EXPECT_FALSE(gamepath::resolve("\\SLI\\il\\MR_ZAS.BMP"));
    EXPECT_FALSE(gamepath::resolve("\\NOPE\\0.BMP"));
}

TEST_F(GamePathTest, LeavingTheRootIsRefused) {
    // The third path goes down into SLI and up twice, which ends in base, where secret.txt lies.
    const char* bad[] = {"\\..\\secret.txt", "..\\secret.txt", "\\SLI\\..\\..\\secret.txt", "/SLI/il/../../../secret.txt",
                         "C:\\secret.txt"};
    for (const char* s : bad) {
        EXPECT_FALSE(gamepath::resolve(s)) << s;
        EXPECT_FALSE(gamepath::resolveForWrite(s)) << s;
    }
}

TEST_F(GamePathTest, SymlinkOutOfTheRootIsRefused) {
    fs::create_directory_symlink(base, root / "OUT");
    EXPECT_FALSE(gamepath::resolve("\\OUT\\secret.txt"));
    // new.sav does not exist, so the refusal has to come from where its folder really leads.
    EXPECT_FALSE(gamepath::resolveForWrite("\\OUT\\new.sav"));
}

TEST_F(GamePathTest, LinksThatStayInsideTheRootAreFollowedAndFileLinksOutAreRefused) {
    fs::create_directory_symlink(root / "SLI" / "il", root / "PICS");
    fs::create_symlink(base / "secret.txt", root / "SLI" / "il" / "LEAK.BMP");
    auto p = gamepath::resolve("\\pics\\mr_bum.bmp");
    ASSERT_TRUE(p);
    // The answer keeps the link's own name, PICS, instead of the folder it points to.
    EXPECT_EQ(*p, root / "PICS" / "MR_BUM.BMP");
    EXPECT_FALSE(gamepath::resolve("\\SLI\\il\\LEAK.BMP"));
    EXPECT_FALSE(gamepath::resolve("\\PICS\\leak.bmp"));
}

// Within a pass an answer stands, so a paint looks at the disk once per
// path; a write resolution, the root changing and the pass ending all let
// the disk be seen again.
TEST_F(GamePathTest, APassKeepsItsAnswersUntilAWriteARootChangeOrItsEnd) {
    {
        gamepath::Pass pass;
        EXPECT_NE(gamepath::currentPass(), 0u);
        // This miss is the answer the pass holds on to while the file is created behind it.
        ASSERT_FALSE(gamepath::resolve("\\SAVE\\a.sav"));
        std::ofstream(root / "SAVE" / "a.sav") << "1";
        {
            gamepath::Pass inner;
            EXPECT_FALSE(gamepath::resolve("\\SAVE\\a.sav")) << "a nested pass shares the outer answers";
        }
        EXPECT_FALSE(gamepath::resolve("\\SAVE\\a.sav"));
        // b.sav is not created here; asking for a write path is enough to drop the held answers.
        ASSERT_TRUE(gamepath::resolveForWrite("\\SAVE\\b.sav"));
        EXPECT_TRUE(gamepath::resolve("\\SAVE\\a.sav"));

        fs::create_directories(base / "other" / "SAVE");
        rootPath = (base / "other").string();
        EXPECT_FALSE(gamepath::resolve("\\SAVE\\a.sav")) << "the answer of the old root";
        rootPath = root.string();
        EXPECT_TRUE(gamepath::resolve("\\SAVE\\a.sav"));
        fs::remove(root / "SAVE" / "a.sav");
    }
    EXPECT_EQ(gamepath::currentPass(), 0u);
    EXPECT_FALSE(gamepath::resolve("\\SAVE\\a.sav"));
}

TEST_F(GamePathTest, WritesFindTheExistingFolderAndKeepNewNames) {
    auto p = gamepath::resolveForWrite("\\save\\Game.sav");
    ASSERT_TRUE(p);
    // The folder takes its spelling from the disk, the new file name from the request.
    EXPECT_EQ(*p, root / "SAVE" / "Game.sav");
    std::ofstream(*p) << "1";
    // Once it exists, another spelling finds the same file.
    auto again = gamepath::resolveForWrite("/SAVE/GAME.SAV");
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, root / "SAVE" / "Game.sav");
    // A missing folder is not created behind the caller's back.
    EXPECT_FALSE(gamepath::resolveForWrite("\\NOFOLDER\\x.sav"));
}

TEST_F(GamePathTest, NewFilesAreSeenAtOnce) {
    ASSERT_FALSE(gamepath::resolve("\\SAVE\\late.sav"));
    // No pass is open, so the miss above is not held against the new file.
    std::ofstream(root / "SAVE" / "late.sav") << "1";
    EXPECT_TRUE(gamepath::resolve("\\save\\LATE.SAV"));
}

}  // namespace
