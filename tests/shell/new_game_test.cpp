// New Game through its screens: the mission selection with its grid and
// panel, the player selection with its strip, names and names file, the
// briefing with its cards and timer, and the whole way from the menu to the
// world map.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include "map/cards.h"
#include "platform/controls.h"
#include "platform/form_registry.h"
#include "platform/pictures.h"
#include "shell/briefing.h"
#include "shell/main_menu.h"
#include "shell/mission_select.h"
#include "shell/player_select.h"
#include "tests/shell/shell_support.h"
#include "tests/support/file_bytes.h"
#include "tests/support/pixel_probe.h"
#include "tests/support/qt_app.h"
#include "world/gamepath.h"
#include "world/mission_fill.h"
#include "world/missions.h"
#include "world/names_file.h"
#include "world/owned.h"
#include "world/records.h"
#include "world/savegame.h"

namespace fs = std::filesystem;

namespace {

// Types text into a widget key by key, as the keyboard would.
void typeText(QWidget* w, const QString& text) {
    // Events go through the same path as real keys, so limits on typing apply, which setText could
    // pass by. The key code is 0 because the edit takes its text from the event. sendEvent returns
    // after delivery, so the events can live on the stack.
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(w, &release);
    }
}

// Every test plays in a root of its own: Confirm writes the names file,
// and tests run side by side.
class NewGameTest : public ShellTest {
protected:
    // The order matters: the base makes the program, then rootPath moves to the copy, then both
    // caches forget the old root. Only after that is the names file resolved, or Confirm and the
    // test would use the file in the real game folder.
    void SetUp() override {
        ShellTest::SetUp();
        root = copyOfGameRoot("vk-newgame-root");
        rootPath = root.string();
        gamepath::clearCache();
        pictures::clearCache();
        namesFile = *gamepath::resolveForWrite(NamesFilePath);
    }
    // The base is torn down first, so the program is finished with the folder before it goes. The
    // error code keeps a failed removal from throwing.
    void TearDown() override {
        ShellTest::TearDown();
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    void writeNames(const Bytes& bytes) { writeBytes(namesFile, bytes); }
    Bytes namesBytes() const { return readBytes(namesFile); }

    TF_SCEN* openMissions() {
        showMenu();
        clickWidget(F_MENI()->sbtNEW());
        TF_SCEN* scen = F_SCEN();
        // EXPECT and not ASSERT, because gtest's ASSERT can be used only in functions that return
        // void.
        EXPECT_TRUE(processUntil([scen] { return scen->isActive(); }));
        program->display().processPendingPaints();
        return scen;
    }
    // Clicks grid row `row`, scrolling it into view first.
    void clickRow(TF_SCEN* scen, int row) {
        DataGrid* grid = scen->DGsc1();
        // An empty rectangle means that the row is scrolled out of view. The new top row makes the
        // wanted one the last visible: with 10 visible rows, row 31 gives 31 - 10 + 1 = 22. The
        // lower limit of 1 keeps the heading, row 0, from being taken as the top row.
        if (grid->cellRect(1, row).isEmpty()) grid->setTopRow(std::max(1, row - grid->visibleRowCount() + 1));
        const QRect cell = grid->cellRect(1, row);
        // A failure here leaves only this helper. The calling test goes on, with the old row still
        // selected.
        ASSERT_FALSE(cell.isEmpty()) << row;
        clickAt(grid, cell.center());
        program->display().processPendingPaints();
    }
    // Goes through the mission selection like a user, so the chosen mission has already filled the
    // game's world when the players appear.
    TF_igrac* openPlayers(int row) {
        TF_SCEN* scen = openMissions();
        clickRow(scen, row);
        clickWidget(scen->btSELECT());
        TF_igrac* players = F_igrac();
        EXPECT_TRUE(processUntil([players] { return players->isActive(); }));
        program->display().processPendingPaints();
        return players;
    }
    QImage shot() {
        // Pending paints are finished first, or the picture could still show the state before the
        // last click.
        program->display().processPendingPaints();
        return program->display().grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    fs::path root;
    fs::path namesFile;
};

// --- mission selection -----------------------------------------------------

TEST_F(NewGameTest, NewGameOpensTheGridOfEveryMission) {
    TF_SCEN* scen = openMissions();
    EXPECT_FALSE(F_MENI()->isShown());
    DataGrid* grid = scen->DGsc1();
    // 33 missions and the heading row.
    ASSERT_EQ(grid->rowCount(), 34);
    // Column 0 has no width, so the visible text starts with the number in column 1.
    EXPECT_EQ(grid->colWidth(0), 0);
    EXPECT_EQ(grid->rowHeight(), 20);
    EXPECT_EQ(grid->width(), 338);
    EXPECT_EQ(grid->cell(2, 0).toStdString(), "Mission Name");
    for (int n = 1; n <= 33; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(grid->cell(1, n).toStdString(), std::to_string(n));
        EXPECT_EQ(grid->cell(2, n).toStdString(), MissionTable[n].name.str());
    }
    EXPECT_EQ(scen->selectedRow(), 1);
    savePng(&program->display(), "newgame-mission-1");
}

TEST_F(NewGameTest, ClickedRowsPaintTheirPanelAndSelectStartsThatMission) {
    // The last field is the trainingMode expected after Select: of these three missions, only the
    // first is for training.
    struct Case {
        int row;
        std::uint8_t training;
    };
    for (const Case c : {Case{1, 1}, Case{2, 0}, Case{33, 0}}) {
        SCOPED_TRACE(c.row);
        restartProgram();
        TF_SCEN* scen = openMissions();
        clickRow(scen, c.row);
        EXPECT_EQ(scen->selectedRow(), c.row);
        EXPECT_EQ(scen->DGsc1()->row(), c.row);
        // Set to the opposite of what is expected, so the check below passes only if Select writes
        // the value.
        GameState.trainingMode = c.training ? 0 : 1;
        // Switched off beforehand for the same reason: a timer found running later must have been
        // started by Select.
        if (F_misija()) F_misija()->Timer1()->setEnabled(false);
        clickWidget(scen->btSELECT());
        EXPECT_EQ(GameState.missionIndex, c.row);
        EXPECT_EQ(GameState.missionName.str(), MissionTable[c.row].name.str());
        // The mission table holds cash in thousands, the running game in single units.
        EXPECT_EQ(GameState.cash, MissionTable[c.row].cash * 1000);
        EXPECT_EQ(GameState.trainingMode, c.training);
        EXPECT_EQ(F_misija()->Timer1()->enabled(), c.training == 1);
        EXPECT_FALSE(scen->isShown());
        EXPECT_TRUE(scen->panelBitmap().isNull()) << "the panel is freed at close";
        EXPECT_TRUE(processUntil([] { return F_igrac()->isActive(); }));
    }
}

TEST_F(NewGameTest, PanelPlacesCardsAndThumbnailsInTheirRows) {
    // Mission 13 brings 12 employees (three rows), mission 31 nine objects.
    const std::vector<PanelSpot> cards = SC_UnitCardSpots(13);
    ASSERT_EQ(cards.size(), 12u);
    // Collects each different y once, in the order of the cards. The three expected values are 95
    // apart: 98, 193, 288.
    std::vector<int> rows;
    for (const PanelSpot& s : cards)
        if (std::find(rows.begin(), rows.end(), s.y) == rows.end()) rows.push_back(s.y);
    EXPECT_EQ(rows, (std::vector<int>{98, 193, 288}));
    const std::vector<PanelSpot> objects = SC_ObjectSpots(31);
    ASSERT_EQ(objects.size(), 9u);
    // Slot 8 begins the second row of objects, so it has to be back at x 0.
    const auto second = std::find_if(objects.begin(), objects.end(), [](const PanelSpot& s) { return s.slot == 8; });
    ASSERT_NE(second, objects.end());
    EXPECT_EQ(second->x, 0);
    EXPECT_EQ(second->y, 469);

    TF_SCEN* scen = openMissions();
    for (int mission : {13, 31}) {
        clickRow(scen, mission);
        const QImage screen = shot();
        savePng(&program->display(), "newgame-mission-" + std::to_string(mission));
        const std::vector<PanelSpot> spots = mission == 13 ? cards : objects;
        for (const PanelSpot& s : spots) {
            SCOPED_TRACE(std::to_string(mission) + " slot " + std::to_string(s.slot));
            // Each card or thumbnail shows its frame, not the background.
            const QRect where(MissionPanelX + s.x + 10, MissionPanelY + s.y + 10, 20, 20);
            // The background without anything on it, compared with the screen at the same
            // coordinates.
            const QImage bare = loadPicture(MissionBackgroundPicture).convertToFormat(QImage::Format_RGB32);
            int differ = 0;
            for (int y = where.top(); y <= where.bottom(); ++y)
                for (int x = where.left(); x <= where.right(); ++x)
                    if ((screen.pixel(x, y) & 0xffffff) != (bare.pixel(x, y) & 0xffffff)) ++differ;
            // The sample is 20 by 20, 400 pixels, so more than half of it must differ from the
            // background. The mask above drops the alpha byte, which says nothing about colour.
            EXPECT_GT(differ, 200);
        }
    }
    // An a.s.a.p. mission: no time limit in its panel.
    int asap = 0;
    // A zero in this field of the deadline marks a mission without a time limit. The loop stops at
    // the first one found.
    for (int n = 1; n <= MissionCount && !asap; ++n)
        if (MissionTable[n].deadline[2] == 0) asap = n;
    ASSERT_NE(asap, 0);
    clickRow(scen, asap);
    savePng(&program->display(), "newgame-mission-asap");
}

TEST_F(NewGameTest, BandTextsChangeAtTheirEdges) {
    struct Case {
        int value;
        const char* economy;
        const char* brand;
    };
    // The values lie on and beside the edges of the bands: 10 is still "Normal" and 11 is
    // "Economic Growth". An empty text means that the value belongs to no band, as with -101 and
    // 101 for the economy.
    const Case cases[] = {
        {-101, "", ""},
        {-50, "World Crisis", ""},
        {-49, "Global Recession", ""},
        {-10, "Recession", ""},
        {-9, "Normal", "Total Brand Awareness"},
        {-5, "Normal", "Total Brand Awareness"},
        {-4, "Normal", "Brand Awareness"},
        {1, "Normal", "Normal"},
        {5, "Normal", "Excellent Brand Position"},
        {10, "Normal", ""},
        {11, "Economic Growth", ""},
        {100, "Economic Boom", ""},
        {101, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(SC_WorldEconomyText(c.value), c.economy);
        EXPECT_EQ(SC_BrandPositionText(c.value), c.brand);
    }
}

TEST_F(NewGameTest, AValueOutsideTheBandsIsReportedOnceAfterThePaintInADeveloperBuild) {
    // The mission table is shared by all tests in the process, so the entry is put back before
    // anything is checked.
    const std::int8_t saved = MissionTable[2].worldEconomy;
    // 120 lies above the top band, which ends at 100, and still fits the signed byte of the table.
    MissionTable[2].worldEconomy = 120;
    GameSettings.releaseBuild = 0;
    TF_SCEN* scen = openMissions();
    // Boxes from opening the menu and the screen in a developer build are dropped, so only what
    // follows the click is looked at.
    watcher.boxes.clear();
    clickRow(scen, 2);
    for (int paint = 0; paint < 3; ++paint) {
        scen->invalidate();
        program->display().processPendingPaints();
    }
    // The report comes after the paint, through the event loop, so the test gives it 200 ms to
    // appear, and a wrong second one as well.
    processUntil([] { return false; }, 200);
    MissionTable[2].worldEconomy = saved;
    // Counted by its exact text, so that any other box of a developer build doesn't disturb the
    // result.
    const auto reports = std::count_if(watcher.boxes.begin(), watcher.boxes.end(), [](const SeenBox& b) {
        return b.text == "No text status for world economic situation: 120";
    });
    EXPECT_EQ(reports, 1);
}

// --- player selection -------------------------------------------------------

TEST_F(NewGameTest, APressInTheStripChoosesThePortraitItFallsOn) {
    struct Case {
        int x, y;
        int selected;  // 0: nothing happens
    };
    // The points sit on the edges: x 176 is the last of portrait 1 and 177 the first of portrait
    // 2. 67 and 667 are still inside the strip, 66 and 668 are not. Likewise y 190 is inside,
    // while 79 and 191 are not.
    const Case cases[] = {
        {67, 100, 1}, {176, 100, 1}, {177, 100, 2}, {657, 100, 5}, {667, 190, 5},
        {66, 100, 0}, {668, 100, 0}, {300, 79, 0},  {300, 191, 0},
    };
    TF_igrac* players = openPlayers(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        // Showing the screen again clears the selection, so each press starts from none and a
        // press outside can be told from one that kept the old choice.
        players->hide();
        players->show();
        ASSERT_TRUE(processUntil([players] { return players->isActive(); }));
        ASSERT_EQ(players->selected(), 0);
        player.played.clear();
        clickAt(players, QPoint(c.x, c.y));
        EXPECT_EQ(players->selected(), c.selected);
        // The click sounds only when a portrait was chosen; a press beside the strip is silent.
        EXPECT_EQ(player.clicks(), c.selected ? 1 : 0);
    }
    savePng(&program->display(), "newgame-strip-selected");
}

TEST_F(NewGameTest, TheStripScrollsFiveTimesEachWayAndClearsTheSelection) {
    TF_igrac* players = openPlayers(2);
    // Something has to be selected first, or the scroll would have nothing to clear.
    clickAt(players, QPoint(300, 120));
    ASSERT_NE(players->selected(), 0);
    for (int i = 1; i <= 5; ++i) {
        player.played.clear();
        clickWidget(players->sbtDesno());
        EXPECT_EQ(players->firstVisible(), i);
        EXPECT_EQ(players->selected(), 0);
        EXPECT_EQ(player.clicks(), 1);
    }
    // The last frame of the slide is the strip as drawn afresh.
    const QRect strip(StripX, StripY, StripW, StripH);
    // Taken from the back buffer, the picture the animated slide has left behind.
    const QImage slid = players->backBuffer().copy(strip);
    QImage fresh(800, 600, QImage::Format_RGB32);
    {
        // The inner block ends the canvas's life before the image it paints on is compared.
        Canvas c(fresh);
        players->IGR_DrawCharacterStrip(c);
    }
    EXPECT_EQ(slid, fresh.copy(strip));

    player.played.clear();
    // The sixth step right has nowhere to go: the position stays at 5 and no click is heard.
    clickWidget(players->sbtDesno());
    EXPECT_EQ(players->firstVisible(), 5);
    EXPECT_EQ(player.clicks(), 0);

    // Confirm right after a scroll chooses nothing.
    clickWidget(players->sbtIzabraoIgraca());
    // Entry 0 holds the player's own character, and an IDX of 0 means that none was taken.
    EXPECT_EQ(MoPR[0].IDX, 0);
    EXPECT_TRUE(players->isShown());

    for (int i = 4; i >= 0; --i) {
        clickWidget(players->sbtLEVO());
        EXPECT_EQ(players->firstVisible(), i);
    }
    player.played.clear();
    clickWidget(players->sbtLEVO());
    EXPECT_EQ(players->firstVisible(), 0);
    EXPECT_EQ(player.clicks(), 0);
}

TEST_F(NewGameTest, TrainingShowsTheTutorialTags) {
    TF_igrac* players = openPlayers(1);
    // Training comes from choosing mission 1; without it the tags would not be expected.
    ASSERT_EQ(GameState.trainingMode, 1);
    const QImage screen = shot();
    savePng(&program->display(), "newgame-strip-training");
    // The red tag with yellow text at the corner of each grey box.
    for (const QPoint corner : {QPoint(210, 4), QPoint(240, 562)}) {
        const probe::Ink red = probe::ink(screen, QRect(corner, QSize(60, 14)), probe::exactly(qRgb(255, 0, 0)));
        EXPECT_GT(red.count, 100) << corner.x();
        // The letters are matched with a tolerance of 60, since their smoothed edges are not pure
        // yellow. The plain red ground is matched exactly.
        const probe::Ink yellow = probe::ink(screen, QRect(corner, QSize(60, 14)), probe::near(qRgb(255, 255, 0), 60));
        EXPECT_GT(yellow.count, 20) << corner.x();
    }
    (void)players;
}

TEST_F(NewGameTest, ConfirmTakesTheCharacterAndTheNamesIntoTheGameAndTheFile) {
    TF_igrac* players = openPlayers(2);
    // A starting person of type 2 and a jet.
    int person = 0, jet = 0;
    // Starts at 1 because entry 0 is the player's own character. Entries with an IDX of 0 are
    // empty, and of each kind the first one found is kept.
    for (int i = 1; i <= MaxOwnedObjects; ++i) {
        if (MoPR[i].IDX == 0) continue;
        if (MoPR[i].TIP == TipFashion && !person) person = i;
        if (IsJet(MoPR[i].TIP, MoPR[i].PODTIP) && !jet) jet = i;
    }
    ASSERT_NE(person, 0);
    // Every owned object is remembered, since Confirm must leave the experience of each at 0.
    std::vector<int> objects;
    for (int i = 1; i <= MaxOwnedObjects; ++i)
        if (MoPR[i].IDX != 0 && IsObjectType(MoPR[i].TIP)) objects.push_back(i);

    clickAt(players, QPoint(177 + 60, 130));  // portrait 2
    ASSERT_EQ(players->selected(), 2);

    // The dots, slash and shell signs have to come through as plain text. A name used as a path
    // would leave a file in the root, which is looked for further down.
    const std::string ceo = "../x; $(id)";
    const std::string company = "Ülkü Şık Moda";  // non-ASCII
    // The edit can already hold the name read from the file, and typing would add to it.
    players->edIMEigraca()->clear();
    typeText(players->edIMEigraca(), QString::fromStdString(ceo));
    players->edIMEfirme()->clear();
    // The company name has 13 characters but takes 17 bytes in UTF-8, as four of its letters need
    // two each. One byte is left of the 18, so of the added letters only the "a" gets in.
    typeText(players->edIMEfirme(), QString::fromStdString(company + "abcdefgh"));
    // Typing stops at what 18 bytes hold.
    const std::string typedCompany = players->edIMEfirme()->text().toStdString();
    EXPECT_LE(typedCompany.size(), 18u);
    EXPECT_EQ(typedCompany, IGR_CutName(company + "abcdefgh"));

    // Confirm opens the briefing and returns only after it has closed, so the poll has to be set
    // beforehand to click the page away.
    watcher.onPoll = [] {
        if (F_misija()->isShown() && F_misija()->isActive()) clickAt(F_misija(), QPoint(200, 250));
    };
    clickWidget(players->sbtIzabraoIgraca());
    watcher.onPoll = {};

    EXPECT_EQ(MoPR[0].IDX, 2);
    // The person's experience comes from the strength of the chosen character in the person's own
    // field. Objects and jets have no such share and stay at 0.
    EXPECT_EQ(MoPR[person].experience, OwnedStrength(MoPR[0], TipFashion));
    EXPECT_GT(MoPR[person].experience, 0);
    if (jet) {
        EXPECT_EQ(MoPR[jet].experience, 0);
    }
    for (int i : objects) EXPECT_EQ(MoPR[i].experience, 0) << i;
    EXPECT_EQ(GameState.ceoName.str(), ceo);
    EXPECT_EQ(GameState.companyName.str(), typedCompany);
    SavedNames stored;
    std::string why;
    // The file is decoded, not just looked for, so this covers both the lengths and the text that
    // Confirm wrote.
    ASSERT_TRUE(IGR_DecodeNames(namesBytes(), stored, why)) << why;
    EXPECT_EQ(stored, (SavedNames{ceo, typedCompany}));
    EXPECT_FALSE(fs::exists(root / "x; $(id)"));

    // The names survive a save as the same text.
    const std::vector<std::uint8_t> image = MENI_BuildSaveImage();
    // The reset empties the names, so the ones found afterwards can only have come from the save
    // image.
    MENI_ResetGame();
    std::string error;
    ASSERT_TRUE(MENI_ApplySaveImage(image, error)) << error;
    EXPECT_EQ(GameState.ceoName.str(), ceo);
    EXPECT_EQ(GameState.companyName.str(), typedCompany);
}

TEST_F(NewGameTest, APresetCompanyIsCopiedAndTextTypedInTheComboIsNot) {
    TF_igrac* players = openPlayers(2);
    QComboBox* combo = players->cnIMEkompanije();
    ASSERT_EQ(combo->count(), PresetCompanyCount);
    // Each preset has to fit the name field whole, or choosing it would give a shortened name.
    for (const char* name : PresetCompanyNames) EXPECT_LE(std::string(name).size(), NameFieldBytes);
    players->edIMEfirme()->setText("Mine");
    combo->lineEdit()->clear();
    // Typing in the combo box changes only its own text. The company edit takes a name over only
    // when an entry is chosen.
    typeText(combo->lineEdit(), QStringLiteral("Typed Elsewhere"));
    EXPECT_EQ(players->edIMEfirme()->text().toStdString(), "Mine");
    // Choosing the fourth entry from the list.
    combo->showPopup();
    processUntil([] { return false; }, 50);
    // The signal stands for a choice in the open list. Its index counts from 0, so 3 is the fourth
    // entry.
    emit combo->activated(3);
    combo->hidePopup();
    EXPECT_EQ(players->edIMEfirme()->text().toStdString(), PresetCompanyNames[3]);
}

TEST_F(NewGameTest, AMissingOrDamagedNamesFileLeavesTheEditsAndIsReportedOnce) {
    Bytes ceoTooLong = IGR_EncodeNames({"a", "b"});
    // The first byte is the length of the CEO's name. 19 is one more than the field holds, while
    // the size of the file stays right, so only the length check can refuse it.
    ceoTooLong[0] = 19;
    struct Case {
        const char* name;
        std::optional<Bytes> bytes;  // nullopt: no file
    };
    // A valid file has 38 bytes, two fields of one length byte and 18 for text. 37 and 39 miss
    // that by one on either side.
    const Case cases[] = {
        {"missing", std::nullopt}, {"0 bytes", Bytes{}},        {"37 bytes", Bytes(37, 1)},
        {"39 bytes", Bytes(39, 1)}, {"length 19", ceoTooLong},
    };
    // A good file comes first, to show that the edits are filled from it. Otherwise the unchanged
    // edits below could also mean that the file is never read.
    writeNames(IGR_EncodeNames({"First", "Read"}));
    TF_igrac* players = openPlayers(2);
    ASSERT_EQ(players->edIMEigraca()->text().toStdString(), "First");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file is read when the screen is shown, so every case hides it, changes the edits and
        // the file, and shows it again.
        players->hide();
        players->edIMEigraca()->setText("Typed");
        players->edIMEfirme()->setText("Also typed");
        if (c.bytes)
            writeNames(*c.bytes);
        else
            fs::remove(namesFile);
        // The file may have just been removed or written anew, and a path remembered from before
        // would hide that.
        gamepath::clearCache();
        runtimeErrors.clear();
        players->show();
        ASSERT_TRUE(processUntil([players] { return players->isActive(); }));
        // Waits a little longer after activation, so that a second report of the same fault would
        // be counted.
        processUntil([] { return false; }, 100);
        EXPECT_EQ(players->edIMEigraca()->text().toStdString(), "Typed");
        EXPECT_EQ(players->edIMEfirme()->text().toStdString(), "Also typed");
        ASSERT_EQ(runtimeErrors.size(), 1u);
        EXPECT_NE(runtimeErrors[0].find("NAME.OBJ"), std::string::npos) << runtimeErrors[0];
    }
}

TEST_F(NewGameTest, AMinimiseAndRestoreKeepsWhatWasTypedAndChosen) {
    writeNames(IGR_EncodeNames({"From", "File"}));
    TF_igrac* players = openPlayers(2);
    clickAt(players, QPoint(420, 120));
    // Differs from the name in the file, so a restore that read the file again would put "From"
    // back and fail the test.
    players->edIMEigraca()->setText("Typed");
    const int selected = players->selected();
    runtimeErrors.clear();
    clickWidget(players->btMINIMIZE());
    processUntil([] { return false; }, 50);
    // Minimising and restoring shows the window again without a new visit to the screen, which is
    // why nothing may be reloaded or cleared.
    program->display().showNormal();
    program->display().activateWindow();
    processUntil([] { return false; }, 100);
    EXPECT_EQ(players->edIMEigraca()->text().toStdString(), "Typed");
    EXPECT_EQ(players->selected(), selected);
    EXPECT_TRUE(runtimeErrors.empty());
}

TEST_F(NewGameTest, TheDeveloperButtonWritesTheDefaultNames) {
    // With the old file gone, the one read at the end can only have been written by the button.
    fs::remove(namesFile);
    gamepath::clearCache();
    GameSettings.releaseBuild = 0;
    showMenu();
    F_MENI()->BTNAPRAVIZAPIS()->click();
    EXPECT_EQ(namesBytes(), IGR_EncodeNames({DefaultCeoName, DefaultCompanyName}));
}

// --- briefing ---------------------------------------------------------------

TEST_F(NewGameTest, BriefingLinesFollowTheMissionKind) {
    struct Case {
        std::uint8_t type, subtype;
        // Null means that the first line isn't compared through the table. Kind 11 uses it because
        // its text contains a city name known only at run time; it is compared separately below.
        const char* first;  // "" : every line empty
        int filled;
    };
    // Fills the game from mission 2 to get a complete world. Each case then replaces only the kind
    // and subkind.
    SC_PUNIizMSCENuG(2);
    // The target is in thousands, so 50 appears in the text as 50,000$.
    GameState.profitTarget = 50;
    GameState.missionTarget = 16;
    const std::string city = zm[16].ime[ShownNameIndex].str();
    const Case cases[] = {
        {10, 0, "Your mission is to reach daily profit of 50,000$", 6},
        {11, 0, nullptr, 6},
        {11, 1, nullptr, 6},
        {12, 0, nullptr, 6},
        {10, 1, "", 0},
        {13, 0, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.subtype));
        GameState.missionType = c.type;
        GameState.missionSubtype = c.subtype;
        const BriefingLines lines = MIS_BriefingLines();
        // The lines are numbered from 1, so counting begins at the second element.
        const int filled = static_cast<int>(std::count_if(lines.begin() + 1, lines.end(),
                                                          [](const std::string& l) { return !l.empty(); }));
        EXPECT_EQ(filled, c.filled);
        if (c.first) {
            EXPECT_EQ(lines[1], c.first);
        }
        for (int i = 9; i <= BriefingLineCount; ++i) EXPECT_TRUE(lines[i].empty());
        if (c.type == 11) {
            EXPECT_EQ(lines[1], "Your mission: win " + city + " Fashion Oscar.");
        }
    }
}

TEST_F(NewGameTest, BriefingCardsAndObjectsStayOnThePage) {
    // Four cards to a row, 79 apart, the first row at y 44. Card 5 starts the second row at 44 +
    // 79 = 123, and card 24 is in the sixth, at 44 + 5 * 79 = 439.
    EXPECT_EQ(MIS_EmployeeCardSpot(5).x, 500);
    EXPECT_EQ(MIS_EmployeeCardSpot(5).y, 123);
    EXPECT_EQ(MIS_EmployeeCardSpot(24).y, 44 + 5 * 79);
    struct Case {
        int k, x, y;
    };
    // Five objects to a row, 60 apart from x 500, with rows 66 apart. Object 7 is the second of
    // the second row: 500 + 60 = 560 and y 66.
    for (const Case c : {Case{1, 500, 0}, Case{5, 740, 0}, Case{6, 500, 66}, Case{7, 560, 66}, Case{11, 500, 132},
                         Case{16, 500, 198}}) {
        SCOPED_TRACE(c.k);
        EXPECT_EQ(MIS_ObjectSpot(c.k).x, c.x);
        EXPECT_EQ(MIS_ObjectSpot(c.k).y, c.y);
        // The right edge of the thumbnail, not only its corner, has to be inside the 800 pixels of
        // the page.
        EXPECT_LT(MIS_ObjectSpot(c.k).x + ThumbnailSide[3], 800);
    }
}

TEST_F(NewGameTest, BriefingsOfEachKindArePainted) {
    showMenu();
    for (int mission = 1; mission <= MissionCount; ++mission) {
        // Every mission starts from an empty world, so nothing of the one before shows in its
        // briefing.
        MENI_ResetGame();
        SC_PUNIizMSCENuG(static_cast<std::uint8_t>(mission));
        const int kind = GameState.missionType;
        static std::set<std::string> done;
        // A mission without a deadline counts as "untimed" whatever its kind, as its page differs
        // by that.
        const std::string name = GameState.deadlines[1] == 0 ? "untimed" : "kind-" + std::to_string(kind);
        // insert reports false for a name already in the set, so only the first mission of each
        // sort is painted and saved.
        if (!done.insert(name).second) continue;
        TF_misija* briefing = F_misija();
        briefing->show();
        ASSERT_TRUE(processUntil([briefing] { return briefing->isActive(); }));
        const QImage screen = shot();
        savePng(&program->display(), "newgame-briefing-" + name);
        // The mission's name in red under "Mission:".
        EXPECT_GT(probe::ink(screen, QRect(5, 10, 300, 28), probe::near(qRgb(255, 0, 0), 60)).count, 50) << name;
        briefing->hide();
    }
}

TEST_F(NewGameTest, TheBriefingTimerOpensTheTutorialOncePerGameElseSwitchesOff) {
    // A stand-in tutorial window that closes itself and counts its showings.
    auto* tutorial = new Form(Form::Kind::Dialog, QSize(339, 236), &program->display());
    int opened = 0;
    std::int32_t tag = 0;
    // Registered under the name of the tutorial screen, so the briefing finds this window when it
    // asks the registry for it. The display is its parent and deletes it.
    forms().add("F_tut", tutorial);
    watcher.onPoll = [&] {
        if (tutorial->isShown()) {
            ++opened;
            tag = tutorial->Tag;
            tutorial->close();
        }
    };
    TF_misija* briefing = F_misija();
    GameState.trainingMode = 1;
    briefing->startTutorialTimer();
    // showModal doesn't return while the briefing is open, so its closing is scheduled before the
    // call. 1500 ms leave the tutorial timer time to fire first.
    QTimer::singleShot(1500, briefing, [briefing] { briefing->close(); });
    briefing->showModal();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(tag, BriefingTutorialPage);
    EXPECT_FALSE(briefing->Timer1()->enabled());
    // Shown again in the same game: no tutorial page.
    QTimer::singleShot(1200, briefing, [briefing] { briefing->close(); });
    // The count stays at 1 although the briefing is open again for 1200 ms in the same game.
    briefing->showModal();
    EXPECT_EQ(opened, 1);
    watcher.onPoll = {};

    // Outside training the timer switches itself off at its first tick.
    GameState.trainingMode = 0;
    // The timer is started by hand with training off: its first tick has to stop it without
    // opening the tutorial.
    briefing->startTutorialTimer();
    briefing->show();
    EXPECT_TRUE(processUntil([briefing] { return !briefing->Timer1()->enabled(); }, 3000));
    briefing->hide();
    EXPECT_EQ(opened, 1);
}

// --- the whole way ------------------------------------------------------------

TEST_F(NewGameTest, MenuToMapThroughMissionPlayerAndBriefing) {
    // Pretends that a loaded game is in memory, so that the reset made by New Game can be seen.
    GameState.gameLoaded = 1;
    GameState.cash = 123;
    TF_igrac* players = openPlayers(3);
    EXPECT_EQ(GameState.gameLoaded, 0) << "New Game resets a loaded world first";
    clickAt(players, QPoint(100, 120));
    players->edIMEigraca()->setText("Ada");
    bool briefed = false;
    watcher.onPoll = [&] {
        if (F_misija()->isShown() && F_misija()->isActive()) {
            // Noted in the poll, as the briefing has opened and closed again before the click on
            // Confirm returns.
            briefed = true;
            savePng(&program->display(), "newgame-briefing-confirm");
            clickAt(F_misija(), QPoint(100, 300));
        }
    };
    clickWidget(players->sbtIzabraoIgraca());
    watcher.onPoll = {};
    EXPECT_TRUE(briefed);
    EXPECT_FALSE(players->isShown());
    EXPECT_FALSE(F_misija()->isShown());
    Form* map = forms().find("f_mapa");
    // The way ends at the map when the registry has one. Otherwise the menu comes back with no
    // mission chosen.
    if (map) {
        EXPECT_TRUE(processUntil([map] { return map->isActive(); }));
        // The map is open now, so no closing of it may have been counted.
        EXPECT_EQ(mapClosed, 0);
        EXPECT_EQ(GameState.missionIndex, 3);
        EXPECT_EQ(GameState.ceoName.str(), "Ada");
    } else {
        EXPECT_TRUE(processUntil([] { return F_MENI()->isActive(); }));
        EXPECT_EQ(GameState.missionIndex, 0);
    }
}

}  // namespace
