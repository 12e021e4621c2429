/*
 * Runs filewrite::replaceFile against a scratch directory and checks what it leaves on disk: exact
 * bytes, kept permission bits and no stray file beside the target. The fixture empties that
 * directory before a test and removes it afterwards, so a listing of names shows just what the
 * test and the call produced. A failed call must return false, fill the reason string and leave
 * the listing unchanged.
 */
#include "world/file_write.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include "tests/support/file_bytes.h"

namespace fs = std::filesystem;

namespace {

std::set<std::string> namesIn(const fs::path& dir) {
    std::set<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) out.insert(e.path().filename().string());
    return out;
}

class FileWriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes that run at the same time out of each
        // other's directory.
        dir = fs::temp_directory_path() / ("vk-filewrite-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(FileWriteTest, NewFileIsWrittenWholeWithNothingElseBeside) {
    const Bytes bytes{1, 2, 3, 0, 255};
    std::string why;
    ASSERT_TRUE(filewrite::replaceFile(dir / "names.dat", bytes, why)) << why;
    EXPECT_EQ(readBytes(dir / "names.dat"), bytes);
    EXPECT_EQ(namesIn(dir), std::set<std::string>{"names.dat"});
}

TEST_F(FileWriteTest, ReplacingKeepsThePermissionBitsOfTheOldFile) {
    {
        std::ofstream(dir / "table.dat", std::ios::binary) << "old contents, longer than the new";
    }
    fs::permissions(dir / "table.dat", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    std::string why;
    ASSERT_TRUE(filewrite::replaceFile(dir / "table.dat", Bytes{7}, why)) << why;
    EXPECT_EQ(readBytes(dir / "table.dat"), Bytes{7});
    struct stat st {};
    ASSERT_EQ(::stat((dir / "table.dat").c_str(), &st), 0);
    // The mask drops the file type bits; 0640 is owner read 0400, owner write 0200 and group read
    // 0040, as set above.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(FileWriteTest, EmptyContentsGiveAnEmptyFile) {
    std::ofstream(dir / "x.dat") << "something";
    std::string why;
    ASSERT_TRUE(filewrite::replaceFile(dir / "x.dat", {}, why)) << why;
    EXPECT_EQ(fs::file_size(dir / "x.dat"), 0u);
}

TEST_F(FileWriteTest, FailuresSayWhyAndLeaveNoTemporaryFile) {
    fs::create_directory(dir / "folder.dat");
    // One target is itself a directory, the other has a parent that does not exist.
    const fs::path cases[] = {dir / "folder.dat", dir / "missing" / "x.dat"};
    for (const fs::path& target : cases) {
        SCOPED_TRACE(target.string());
        std::string why;
        EXPECT_FALSE(filewrite::replaceFile(target, Bytes{1}, why));
        EXPECT_FALSE(why.empty());
        EXPECT_EQ(namesIn(dir), std::set<std::string>{"folder.dat"});
    }
}

}  // namespace
