// FF_PlayEffect: which file reaches the sound channel for a code, and that a
// code naming no file leaves the channel alone.
#include "map/effects_play.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/sound.h"
#include "tests/support/qt_app.h"
#include "world/effects.h"
#include "world/gamepath.h"
#include "world/records.h"

namespace fs = std::filesystem;

namespace {

// Plays and stops go into one list, so their order is kept and an unwanted stop shows up as
// clearly as an unwanted play.
class RecordingPlayer : public SoundPlayer {
public:
    void play(const fs::path& file) override { calls.push_back("play " + file.string()); }
    void stop() override { calls.push_back("stop"); }
    std::vector<std::string> calls;
};

// A voice of a fixed catalogue index for every case.
constexpr int Item = 77;

// The tests overwrite one catalogue record and the root path, both global, so the fixture saves
// them first and puts them back in TearDown.
class EffectPlay : public ::testing::Test {
protected:
    void SetUp() override {
        testApp();
        savedRoot_ = rootPath;
        savedItem_ = RO[Item];
        useRoot(fs::temp_directory_path() / ("vk-effects-" + std::to_string(::getpid())));
        setSoundPlayer(&player);
    }
    void TearDown() override {
        // The player is a member of the fixture and must be detached before it is destroyed.
        setSoundPlayer(nullptr);
        RO[Item] = savedItem_;
        rootPath = savedRoot_;
        gamepath::clearCache();
        std::error_code ec;
        fs::remove_all(base_, ec);
    }
    // A root below base with every effect file in its EFF folder.
    void useRoot(const fs::path& root, const fs::path& base = {}) {
        // TearDown deletes base_, not root_. For a deeply nested root the caller passes the top
        // folder as base, so that the whole chain of folders goes and not just its innermost one.
        base_ = base.empty() ? root : base;
        root_ = root;
        fs::create_directories(root / "EFF");
        // The player records paths and never opens a file, so a few bytes are enough for each to
        // exist.
        for (const std::string& name : FF_EffectFileNames()) std::ofstream(root / "EFF" / name) << "RIFF";
        rootPath = root.string();
        // Paths remembered from the previous root must go, as useRoot can be called twice in one
        // test.
        gamepath::clearCache();
    }
    void setItem(int tip, int podtip, int zv) {
        // Starting from a blank record keeps values of the previous case out of the next one.
        RO[Item] = BlankItem();
        RO[Item].IDX = Item;
        RO[Item].TIP = static_cast<std::uint8_t>(tip);
        RO[Item].PODTIP = static_cast<std::uint8_t>(podtip);
        RO[Item].ZV = static_cast<std::uint8_t>(zv);
    }
    // Builds the expected path from the current root_, so it stays right after a second useRoot.
    std::string played(const std::string& file) const { return "play " + (root_ / "EFF" / file).string(); }

    RecordingPlayer player;
    fs::path root_;
    fs::path base_;
    std::string savedRoot_;
    CatalogItem savedItem_;
};

struct VoiceCase {
    const char* what;
    int tip, podtip, zv;
    const char* file;  // nullptr: nothing plays
};

// The star level matters for some subtypes only: brand subtype 2 has one file for star 1, shares
// another between 2 and 3 and has none for 4, while fashion subtype 8 plays even at star 0.
const VoiceCase kVoices[] = {
    {"fashion subtype 1, star 2", TipFashion, 1, 2, "fasSX2-85.wav"},
    {"fashion subtype 1, star 0", TipFashion, 1, 0, nullptr},
    {"fashion subtype 2, star 3", TipFashion, 2, 3, "fasAH3-07.wav"},
    {"fashion subtype 8, any star", TipFashion, 8, 0, "FASWOW-075.wav"},
    {"brand people subtype 2, star 1", TipBrandPeople, 2, 1, "BRANDdono-07.wav"},
    {"brand people subtype 2, star 2", TipBrandPeople, 2, 2, "BRANDyea-06.wav"},
    {"brand people subtype 2, star 3", TipBrandPeople, 2, 3, "BRANDyea-06.wav"},
    {"brand people subtype 2, star 4", TipBrandPeople, 2, 4, nullptr},
    {"business people subtype 4", TipBusinessPeople, 4, 1, "BUSthink-08.wav"},
    {"a shop has no voice", TipShop, 1, 1, nullptr},
    {"type 0", 0, 1, 1, nullptr},
    {"type beyond the catalogue's types", 12, 1, 1, nullptr},
    {"subtype beyond the table", TipFashion, 11, 1, nullptr},
};

}  // namespace

TEST_F(EffectPlay, AnItemSpeaksWithTheVoiceOfItsTypeSubtypeAndStarLevel) {
    for (const VoiceCase& c : kVoices) {
        SCOPED_TRACE(c.what);
        player.calls.clear();
        setItem(c.tip, c.podtip, c.zv);
        FF_PlayEffect(Item);
        if (c.file)
            EXPECT_EQ(player.calls, std::vector<std::string>{played(c.file)});
        else
            EXPECT_TRUE(player.calls.empty()) << "a code without a file must not touch the channel";
    }
}

TEST_F(EffectPlay, TheClickCutsOffAVoiceOnTheOneChannel) {
    setItem(TipBrandPeople, 2, 1);
    FF_PlayEffect(Item);
    FF_PlayEffect(ClickEffectCode);
    // No stop is expected between the two entries: the second play alone takes over the channel.
    const std::vector<std::string> expected{played("BRANDdono-07.wav"), played(ClickEffectFile)};
    EXPECT_EQ(player.calls, expected);
}

TEST_F(EffectPlay, CodesOutsideTheCatalogueAndAboveTheClickPlayNothing) {
    setItem(TipBrandPeople, 2, 1);
    FF_PlayEffect(Item);  // a voice that must go on playing
    player.calls.clear();
    // The values sit at and beyond the edges of the valid codes. 70000 does not fit in 16 bits and
    // would turn into 4464 if it were cut down to them.
    for (int code : {0, -1, CatalogLast + 1, 59999, 60001, 65535, 70000}) {
        SCOPED_TRACE(code);
        FF_PlayEffect(code);
    }
    EXPECT_TRUE(player.calls.empty());
}

TEST_F(EffectPlay, AGameRootOfAnyLengthGivesTheFullPath) {
    const fs::path base = root_;
    fs::path deep = base;
    // Eight folder names of 60 characters with their separators add 488 characters to the base,
    // enough for the check on 480, while each single name stays short enough for the file system.
    for (int i = 0; i < 8; ++i) deep /= std::string(60, static_cast<char>('a' + i));
    useRoot(deep, base);
    ASSERT_GT(rootPath.size(), 480u);
    FF_PlayEffect(ClickEffectCode);
    ASSERT_EQ(player.calls.size(), 1u);
    EXPECT_EQ(player.calls[0], played(ClickEffectFile));
}
