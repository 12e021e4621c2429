// Load Game from the main menu through the real open dialog: cancelled,
// a real save, damaged files.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QFileDialog>
#include <QLineEdit>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/controls.h"
#include "platform/form_registry.h"
#include "shell/main_menu.h"
#include "shell/shell_host.h"
#include "tests/shell/shell_support.h"
#include "tests/support/qt_app.h"
#include "world/gamepath.h"
#include "world/levels.h"
#include "world/records.h"
#include "world/savegame.h"

namespace fs = std::filesystem;

namespace {

// Drives Load Game by clicking the menu button and answering the open dialog from a handler on the
// watcher, which has to be set before the click. A test usually saves a game, resets the world,
// loads through the dialog and then compares the world with what it expects. Refused or cancelled
// loads are checked by building a save image before and after and comparing the two byte for byte.
// The file a test saves is removed in TearDown.
class MenuLoadTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The folder the dialog reports is put through weakly_canonical as well, so links or dots
        // in either path do not make equal folders differ.
        saveFolder = fs::weakly_canonical(gameRoot() / "SAVE");
        // The process id keeps test programs that run side by side off each other's file.
        savePath = saveFolder / ("shell-test-" + std::to_string(::getpid()) + ".sav");
    }
    void TearDown() override {
        // With an error code, remove does not throw, and a test that never saved has no file here
        // to remove.
        std::error_code ec;
        fs::remove(savePath, ec);
        ShellTest::TearDown();
    }

    // A game in progress, saved to savePath; then the world is reset as the
    // menu has it after a game.
    void saveAGame() {
        // These values differ from those of a reset world, so finding them after a load shows that
        // they came from the file.
        GameState.cash = 1234567;
        GameState.day = 12;
        GameState.hour = 9;
        GameState.currentCountry = 7;
        GameState.ceoName = "Tess Loader";
        GameState.missionName = "Easy Brazil";
        zm[7].brand = 42;
        std::string error;
        ASSERT_TRUE(MENI_WriteSaveFile(savePath, error)) << error;
        MENI_ResetGame();
        ASSERT_EQ(GameState.cash, 0);
    }

    // The open dialog picks file.
    void dialogPicks(const fs::path& file) {
        // The file is captured by value: the handler stays in the watcher after this function
        // returns, when the reference may no longer be valid.
        watcher.onFileDialog = [this, file](QFileDialog& dialog) {
            dialogFolder = fs::weakly_canonical(dialog.directory().absolutePath().toStdString());
            // Typed into the name field, as a player would, then Open.
            auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            // Leaving here keeps the dialog open; the watcher then closes it after its limit and
            // reports a failure.
            ASSERT_NE(name, nullptr);
            name->setText(QString::fromStdString(file.string()));
            // QFileDialog::accept is protected, so it is called by name through Qt's meta-object
            // system.
            QMetaObject::invokeMethod(&dialog, "accept");
        };
    }

    fs::path saveFolder;
    fs::path savePath;
    // Filled in by the dialog handlers; it stays empty when no dialog came up, and the comparison
    // with saveFolder then fails.
    fs::path dialogFolder;
};

// The bytes a save would hold now, so one comparison covers the whole saved world instead of
// single fields.
std::vector<std::uint8_t> worldImage() { return MENI_BuildSaveImage(); }

}  // namespace

TEST_F(MenuLoadTest, CancelledDialogChangesNothing) {
    showMenu();
    // A value that a reset world does not have, so that a reset on the way to the dialog would
    // show in the comparison too.
    GameState.cash = 777;
    const auto before = worldImage();
    watcher.onFileDialog = [this](QFileDialog& dialog) {
        dialogFolder = fs::weakly_canonical(dialog.directory().absolutePath().toStdString());
        EXPECT_EQ(dialog.objectName().toStdString(), LoadDialogName);
        dialog.reject();
    };
    clickWidget(F_MENI()->sbtLOAD());

    EXPECT_EQ(watcher.fileDialogs, 1);
    EXPECT_EQ(dialogFolder, saveFolder);
    EXPECT_EQ(worldImage(), before);
    EXPECT_EQ(GameState.gameLoaded, 0);
    EXPECT_TRUE(watcher.boxes.empty());
    EXPECT_TRUE(F_MENI()->isShown());
    EXPECT_TRUE(F_MENI()->isActive());
    EXPECT_EQ(player.played, (std::vector<std::string>{"1CLICK.wav"}));
}

TEST_F(MenuLoadTest, ARealSaveIsAppliedAndTheMarketRebuilt) {
    saveAGame();
    showMenu();
    dialogPicks(savePath);
    clickWidget(F_MENI()->sbtLOAD());

    EXPECT_EQ(dialogFolder, saveFolder);
    EXPECT_TRUE(watcher.boxes.empty()) << watcher.boxes.front().text;
    EXPECT_EQ(GameState.cash, 1234567);
    EXPECT_EQ(GameState.day, 12);
    EXPECT_EQ(GameState.hour, 9);
    EXPECT_EQ(GameState.currentCountry, 7);
    EXPECT_EQ(GameState.ceoName.str(), "Tess Loader");
    EXPECT_EQ(zm[7].brand, 42);
    EXPECT_EQ(GameState.gameLoaded, 1);
    EXPECT_GT(RZ[0].IDX, 0);  // the market of city 7
    // The loaded game goes on on the world map, in Brand colours.
    ASSERT_NE(forms().find("f_mapa"), nullptr);
    // The map becomes active through the event loop, so the test waits for it before it looks at
    // the menu.
    EXPECT_TRUE(processUntil([] { return forms().find("f_mapa")->isActive(); }));
    EXPECT_FALSE(F_MENI()->isShown());
    EXPECT_EQ(mapClosed, 0);
    EXPECT_EQ(GameState.mapMode, MapModeBrand);
}

TEST_F(MenuLoadTest, ADamagedFileShowsItsErrorAndChangesNothing) {
    struct Damage {
        const char* name;
        std::function<void(std::vector<std::uint8_t>&)> apply;
    };
    // Writes v as four bytes, lowest first, into a 4-byte slot of a record. For record 0, slot 11
    // and value 39 the offset is 0 + 4 * 11 = 44, and the bytes there become 39, 0, 0, 0. The cast
    // to unsigned comes before the shift, so a negative value would be split by its bit pattern.
    auto setInt = [](std::vector<std::uint8_t>& b, std::size_t record, int slot, std::int32_t v) {
        const std::size_t at = record * SaveRecordSize + 4 * static_cast<std::size_t>(slot);
        for (int k = 0; k < 4; ++k) b[at + k] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * k));
    };
    // The first three cases damage the length, the others keep it and change one number. A file
    // one whole record short has its other records intact, so its length is what gives it away.
    // For the current city, 41 and 0 lie just past either end of the range 1 to 40.
    const std::vector<Damage> damages{
        {"cut short", [](std::vector<std::uint8_t>& b) { b.resize(b.size() - 100); }},
        {"one record missing", [](std::vector<std::uint8_t>& b) { b.resize(b.size() - SaveRecordSize); }},
        {"empty", [](std::vector<std::uint8_t>& b) { b.clear(); }},
        {"another world's city count", [&](std::vector<std::uint8_t>& b) { setInt(b, 0, 11, 39); }},
        {"current city beyond the world", [&](std::vector<std::uint8_t>& b) { setInt(b, 0, 1, 41); }},
        {"current city 0", [&](std::vector<std::uint8_t>& b) { setInt(b, 0, 1, 0); }},
        {"owned unit in no city", [&](std::vector<std::uint8_t>& b) { setInt(b, 2 + 40 + 1, 10, 200); }},
    };

    saveAGame();
    std::vector<std::uint8_t> good;
    {
        // The good bytes are read once, since each case overwrites the file. The block closes the
        // stream before the first rewrite.
        std::ifstream in(savePath, std::ios::binary);
        good.assign(std::istreambuf_iterator<char>(in), {});
    }
    showMenu();
    // Neither the saved 1234567 nor the 0 of a reset world, so a load that stopped halfway would
    // show.
    GameState.cash = 4321;
    const auto before = worldImage();

    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        std::vector<std::uint8_t> bytes = good;
        d.apply(bytes);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the dialog opens it.
        std::ofstream(savePath, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Boxes add up over the cases; clearing them makes the count of one below hold for each
        // case.
        watcher.boxes.clear();
        dialogPicks(savePath);
        clickWidget(F_MENI()->sbtLOAD());

        // Asserted rather than expected, because the next check reads the first box.
        ASSERT_EQ(watcher.boxes.size(), 1u);
        EXPECT_NE(watcher.boxes[0].text.find("Cannot load the saved game"), std::string::npos)
            << watcher.boxes[0].text;
        EXPECT_EQ(worldImage(), before);
        EXPECT_EQ(GameState.cash, 4321);
        EXPECT_EQ(GameState.gameLoaded, 0);
        EXPECT_TRUE(F_MENI()->isShown());
        EXPECT_TRUE(F_MENI()->isActive());
    }
}

TEST_F(MenuLoadTest, AFileOutsideTheSaveFolderIsRefused) {
    saveAGame();
    const fs::path outside = fs::temp_directory_path() / ("shell-outside-" + std::to_string(::getpid()) + ".sav");
    // The copy is a good save, so its place is the one reason to refuse it.
    fs::copy_file(savePath, outside, fs::copy_options::overwrite_existing);
    showMenu();
    const auto before = worldImage();
    dialogPicks(outside);
    clickWidget(F_MENI()->sbtLOAD());
    // Removed before the checks, since a failed ASSERT leaves the test at once.
    fs::remove(outside);
    ASSERT_EQ(watcher.boxes.size(), 1u);
    EXPECT_NE(watcher.boxes[0].text.find("saved games are loaded from the game's SAVE folder"), std::string::npos)
        << watcher.boxes[0].text;
    EXPECT_EQ(worldImage(), before);
    EXPECT_EQ(GameState.gameLoaded, 0);
}

// The test driver closes every modal dialog: one its handler leaves open is
// closed after the limit and the test fails rather than hangs, also when the
// handler itself sits in a box the dialog raised.
TEST_F(MenuLoadTest, ADialogLeftOpenFailsTheTestAndIsClosed) {
    showMenu();
    GameState.cash = 99;
    const auto before = worldImage();
    // A short limit, because each case waits for it to run out.
    watcher.modalLimitMs = 300;
    struct Case {
        const char* name;
        std::function<void(QFileDialog&)> handler;
        std::size_t boxes;
    };
    // The number ending each case is how many message boxes the watcher should have seen: none
    // when the dialog is left alone, one when it complains about the name.
    const std::vector<Case> cases{
        {"left alone", [](QFileDialog&) {}, 0},
        // Open on a name that is not there: the dialog says so in a box of
        // its own and stays open.
        {"a name that is not there",
         [](QFileDialog& dialog) {
             auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
             ASSERT_NE(name, nullptr);
             name->setText(QStringLiteral("no-such-save-file.sav"));
             QMetaObject::invokeMethod(&dialog, "accept");
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        watcher.boxes.clear();
        watcher.fileDialogs = 0;
        watcher.onFileDialog = c.handler;
        // Passes only if the click raises exactly one non-fatal failure with this text; no
        // failure, or a second one, fails the test.
        EXPECT_NONFATAL_FAILURE(clickWidget(F_MENI()->sbtLOAD()), "stayed modal");
        EXPECT_EQ(watcher.fileDialogs, 1);
        EXPECT_EQ(watcher.boxes.size(), c.boxes);
        EXPECT_EQ(worldImage(), before);
        EXPECT_EQ(GameState.gameLoaded, 0);
        // The menu has to be active again, as the next case clicks its button.
        EXPECT_TRUE(F_MENI()->isActive());
    }
}
