// Whole missions played as a player plays them: from the main menu through
// New Game, the mission and player selection and the briefing to the world
// map, the days of the mission and its outcome, back to the menu; only real
// mouse and key events at the forms' coordinates, under a fixed time source.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "combat/deploy.h"
#include "combat/field.h"
#include "combat/screen/combat_screen.h"
#include "combat/session.h"
#include "map/daily_report.h"
#include "map/event_box.h"
#include "map/market_screen.h"
#include "map/message_box.h"
#include "map/travel_dialog.h"
#include "map/tutorial.h"
#include "map/unit_dialog.h"
#include "map/world_map.h"
#include "map/world_map_commands.h"
#include "platform/controls.h"
#include "platform/form_registry.h"
#include "platform/pictures.h"
#include "shell/briefing.h"
#include "shell/main_menu.h"
#include "shell/mission_select.h"
#include "shell/outcome_screen.h"
#include "shell/player_select.h"
#include "shell/score_tables.h"
#include "tests/e2e/screen_points.h"
#include "tests/e2e/script_driver.h"
#include "tests/shell/shell_support.h"
#include "tests/support/qt_app.h"
#include "world/brand.h"
#include "world/combat_record.h"
#include "world/gamepath.h"
#include "world/market.h"
#include "world/missions.h"
#include "world/owned.h"
#include "world/records.h"
#include "world/savegame.h"
#include "world/timesource.h"
#include "world/world_map.h"

namespace fs = std::filesystem;

namespace {

using Files = std::map<std::string, std::vector<char>>;

// Where the screens put what a player clicks, in form coordinates: the
// points every script needs, then this suite's own.
using namespace screenpoints;
constexpr QPoint MenuLoadGame(24 + 64, 97 + 16);
// Game on the command panel (2, 114, 40 x 26); in the game menu it opens,
// Save Game at (97, 46) and Quit Game at (97, 91), 165 x 25.
constexpr QPoint MapGame(612 + 2 + 20, 307 + 114 + 13);
constexpr QPoint GameMenuSave(97 + 82, 46 + 12);
constexpr QPoint GameMenuQuit(97 + 82, 91 + 12);
// Market on the command panel (2, 2, 40 x 26); on the market page the grid
// at (9, 53) with a heading row and rows of 20, "Hire/Buy and deploy in
// city" at (419, 302, 155 x 33) and CLOSE at (720, 2, 53 x 18).
constexpr QPoint MapMarket(612 + 2 + 20, 307 + 2 + 13);
QPoint marketGridCell(int row) { return QPoint(9 + 100, 53 + row * 20 + 10); }
constexpr QPoint MarketDeploy(419 + 77, 302 + 16);
constexpr QPoint MarketClose(720 + 26, 2 + 9);
// The Objects and People category buttons (11 and 79, 27; 65 x 22).
constexpr QPoint MarketObjectsButton(11 + 32, 27 + 11);
constexpr QPoint MarketPeopleButton(79 + 32, 27 + 11);
// TRAVEL on the travel dialog (40, 240, 185 x 25); the dialog leaves its
// "go to the market after landing" box ticked.
constexpr QPoint TravelButton(40 + 92, 240 + 12);
// The score table's Close (689, 1, 75 x 25).
constexpr QPoint ScoreClose(689 + 37, 1 + 12);
// The mission grid shows seven rows; a later one is reached with Down.
constexpr int MissionRowsShown = 7;

void append(std::vector<Step>& to, std::vector<Step> more) {
    for (Step& s : more) to.push_back(std::move(s));
}

std::vector<Step> fightingAnswers();

// Every script plays in a root of its own (Confirm writes the names file, a
// victory a score table), under a time source that starts at the same tick.
class ScriptedMissionTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        root = copyOfGameRoot("vk-e2e-root");
        rootPath = root.string();
        gamepath::clearCache();
        pictures::clearCache();
        setTimeSource(&time);
    }
    void TearDown() override {
        setTimeSource(&shellTime());
        ShellTest::TearDown();
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    Files scoreFiles() const {
        Files files;
        for (const auto& e : fs::directory_iterator(root / "BIN" / "BAZ")) {
            const std::string name = e.path().filename().string();
            if (name.rfind("SK", 0) != 0) continue;
            std::ifstream in(e.path(), std::ios::binary);
            files[name] = std::vector<char>(std::istreambuf_iterator<char>(in), {});
        }
        return files;
    }

    // From the menu to the world map of mission `row`, as character
    // `character` with the names typed.
    std::vector<Step> newGame(int row, int character, const std::string& ceo, const std::string& company) {
        const int shown = row < MissionRowsShown ? row : MissionRowsShown;
        std::vector<Step> steps{
            click("F_MENI", MenuNewGame.x(), MenuNewGame.y()),
            click("F_SCEN", missionRow(shown).x(), missionRow(shown).y()),
        };
        for (int r = shown; r < row; ++r) steps.push_back(key("F_SCEN", Qt::Key_Down));
        append(steps, {
            check("mission row chosen", [row] { return F_SCEN()->selectedRow() == row; }),
            click("F_SCEN", MissionSelect.x(), MissionSelect.y()),
            click("F_igrac", portrait(character).x(), portrait(character).y()),
            check("character chosen", [character] { return F_igrac()->selected() == character; }),
            type("F_igrac", CeoEdit.x(), CeoEdit.y(), ceo),
            type("F_igrac", CompanyEdit.x(), CompanyEdit.y(), company),
            click("F_igrac", PlayerConfirm.x(), PlayerConfirm.y()),
            click("F_misija", BriefingAnywhere.x(), BriefingAnywhere.y()),
            waitFor("f_mapa"),
            check("the mission runs with the typed names",
                  [row, ceo, company] {
                      return GameState.missionIndex == row && GameState.ceoName.str() == ceo &&
                             GameState.companyName.str() == company && GameState.gameResult == ResultRunning;
                  }),
        });
        return steps;
    }

    // End Day on the map, and whatever the night brings answered, day after
    // day until the mission is decided.
    std::vector<Step> endDaysUntilDecided() {
        return endDaysUntil("the mission is decided", [] { return GameState.gameResult != ResultRunning; });
    }
    std::vector<Step> endDaysUntil(const std::string& what, const std::function<bool()>& until) {
        return {
            check("the day before End Day", [this] {
                dayAtEndDay = GameState.day;
                return true;
            }),
            click("f_mapa", MapEndDay.x(), MapEndDay.y()),
            answerUntil("the next day on the map",
                        nightAnswers(),
                        [this] {
                            return GameState.gameResult != ResultRunning ||
                                   (GameState.day != dayAtEndDay && formOnTop("f_mapa"));
                        }),
            check("the night decided nothing it should not",
                  [until] { return GameState.gameResult == ResultRunning || until(); }),
            repeatUntil("f_mapa", 4, what, until),
        };
    }

    // What the night brings, answered: by default every combat is taken on
    // with nobody deployed; a script that means to win fights them.
    std::vector<Step> nightAnswers() const {
        if (fightCombats) return fightingAnswers();
        return {
            click(DailyReportName, ReportAnywhere.x(), ReportAnywhere.y()),
            click("F_poruka", EventBoxOk.x(), EventBoxOk.y()),
            click("F_COMBAT", CombatFinishOrFight.x(), CombatFinishOrFight.y()),
            click("F_PORraz", MessageOk.x(), MessageOk.y()),
        };
    }

    ScriptRun play(const std::string& name, std::vector<Step> steps) {
        showMenu();
        ScriptRun run(name, std::move(steps), program->display());
        run.play(watcher);
        return run;
    }

    FakeTimeSource time{500000};
    // A clock a script starts afresh at a point of its own (set back in TearDown).
    std::unique_ptr<FakeTimeSource> runClock;
    int dayAtEndDay = 0;
    bool fightCombats = false;
    fs::path root;
};

// --- a defeat by time-out ----------------------------------------------------

TEST_F(ScriptedMissionTest, EndDayUntilTheLastDeadlineIsADefeatThatLeavesTheScoresAlone) {
    // Easy Brazil: a brand goal that a company doing nothing misses.
    constexpr int Mission = 2;
    const int lastDay = MissionTable[Mission].deadline[3];
    ASSERT_GT(lastDay, 0);
    const Files scoresBefore = scoreFiles();

    std::vector<Step> steps = newGame(Mission, 3, "Ada Lind", "Lind Moda");
    append(steps, endDaysUntilDecided());
    append(steps, {
                      waitFor(OutcomeFormName),
                      check("DEFEAT after the last deadline",
                            [lastDay] {
                                return GameState.gameResult == ResultLost && GameState.day >= lastDay &&
                                       F_pobeda()->lbPOBEDA()->caption() == QStringLiteral("DEFEAT");
                            }),
                      click(OutcomeFormName, OutcomeClose.x(), OutcomeClose.y()),
                      waitFor("F_MENI"),
                      check("the world is reset",
                            [] { return GameState.missionIndex == 0 && GameState.cash == 0; }),
                  });
    const ScriptRun run = play("defeat", std::move(steps));
    ASSERT_TRUE(run.failure().empty()) << run.failure();
    EXPECT_EQ(scoreFiles(), scoresBefore);
    const std::vector<std::string> expected{"F_MENI", "F_SCEN", "F_igrac", "F_misija", "f_mapa"};
    ASSERT_GE(run.screens().size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(run.screens().begin(), run.screens().begin() + 5), expected);
    EXPECT_EQ(run.screens().back(), "F_MENI");
}

// --- save and load in the middle -------------------------------------------

// The same mission played twice from the same tick: once straight through,
// once saved on the third day through the game menu, quit to the menu and
// loaded back from Load Game. Both end in the same world.
TEST_F(ScriptedMissionTest, ASaveAndLoadHalfWayEndsInTheSameWorldAsTheStraightRun) {
    constexpr int Mission = 2;
    constexpr int SaveDay = 3;
    const std::string saveName = "e2e half way";
    watcher.onFileDialog = [&](QFileDialog& dialog) {
        auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        // The save dialog takes the name, the open dialog the file it wrote.
        const bool opening = dialog.objectName() == QStringLiteral("DLload");
        edit->setText(QString::fromStdString(opening ? saveName + ".sav" : saveName));
        QMetaObject::invokeMethod(&dialog, "accept");
    };
    auto restartClock = [this](std::uint32_t tick) {
        return check("the clock starts again", [this, tick] {
            runClock = std::make_unique<FakeTimeSource>(tick);
            setTimeSource(runClock.get());
            return true;
        });
    };
    std::vector<std::uint8_t> atSave[2], atEnd[2];
    std::string scoreLine[2];
    auto firstHalf = [&](int run) {
        std::vector<Step> steps{restartClock(600000)};
        append(steps, newGame(Mission, 4, "Cy Vale", "Vale Moda"));
        append(steps, endDaysUntil("the day of the save", [] { return GameState.day >= SaveDay; }));
        steps.push_back(check("the world at the save", [&atSave, run] {
            atSave[run] = MENI_BuildSaveImage();
            return true;
        }));
        return steps;
    };
    auto secondHalf = [&](int run) {
        std::vector<Step> steps{restartClock(700000)};
        append(steps, endDaysUntilDecided());
        append(steps, {
                          waitFor(OutcomeFormName),
                          check("the world at the outcome",
                                [&atEnd, &scoreLine, run] {
                                    atEnd[run] = MENI_BuildSaveImage();
                                    scoreLine[run] = F_pobeda()->lastScoreLine();
                                    return GameState.gameResult == ResultLost;
                                }),
                          click(OutcomeFormName, OutcomeClose.x(), OutcomeClose.y()),
                          waitFor("F_MENI"),
                      });
        return steps;
    };

    std::vector<Step> straight = firstHalf(0);
    append(straight, secondHalf(0));
    const ScriptRun first = play("straight", std::move(straight));
    ASSERT_TRUE(first.failure().empty()) << first.failure();

    std::vector<Step> interrupted = firstHalf(1);
    append(interrupted, {
                            click("f_mapa", MapGame.x(), MapGame.y()),
                            click("F_poruka", GameMenuSave.x(), GameMenuSave.y()),
                            waitFor("f_mapa"),
                            check("the save is written",
                                  [this, saveName] { return fs::exists(root / "SAVE" / (saveName + ".sav")); }),
                            click("f_mapa", MapGame.x(), MapGame.y()),
                            click("F_poruka", GameMenuQuit.x(), GameMenuQuit.y()),
                            waitFor("F_MENI"),
                            check("the quit reset the world", [] { return GameState.missionIndex == 0; }),
                            click("F_MENI", MenuLoadGame.x(), MenuLoadGame.y()),
                            waitFor("f_mapa"),
                            check("the loaded world is the saved one",
                                  [&atSave] { return MENI_BuildSaveImage() == atSave[1]; }),
                        });
    append(interrupted, secondHalf(1));
    const ScriptRun second = play("saved", std::move(interrupted));
    ASSERT_TRUE(second.failure().empty()) << second.failure();

    EXPECT_EQ(watcher.fileDialogs, 2);
    ASSERT_FALSE(atEnd[0].empty());
    EXPECT_TRUE(atSave[0] == atSave[1]) << "the first halves played alike";
    EXPECT_EQ(scoreLine[1], scoreLine[0]);
    EXPECT_TRUE(atEnd[1] == atEnd[0]) << "the records at the outcome differ";
}

// --- a purchase in the market ------------------------------------------------

std::int32_t dailyProfit() {
    std::int32_t production = 0, sales = 0, coverage = 0, profit = 0;
    FF_EconomyTotals(production, sales, coverage, profit);
    return profit;
}

// Easy Profit: the market of the start city, its Objects page; a factory
// first (a shop may not sell more than the company produces), then a store,
// both bought and built in the city. The cash pays for them, the daily
// profit the mission counts grows by what the store sells, and the game goes
// on (one store is not yet the target).
TEST_F(ScriptedMissionTest, AFactoryAndAStoreBoughtInTheMarketAddTheirSalesToTheProfitGoal) {
    constexpr int Mission = 3;
    constexpr int StoreRow = 2, MediumFactoryRow = 5;
    ASSERT_EQ(MissionTable[Mission].kind, MissionKindProfit);
    std::int32_t cashBefore = 0, profitBefore = 0, storePrice = 0, factoryPrice = 0;
    int city = 0;
    auto ownedInCity = [&city](std::uint8_t tip) {
        int n = 0;
        for (int i = 1; i <= MaxOwnedObjects; ++i)
            if (MoPR[i].IDX != 0 && MoPR[i].TIP == tip && MoPR[i].country == city) ++n;
        return n;
    };
    std::vector<Step> steps = newGame(Mission, 2, "Bo Marr", "Marr Moda");
    append(steps, {
                      check("the economy before the purchases",
                            [&] {
                                cashBefore = GameState.cash;
                                profitBefore = dailyProfit();
                                city = GameState.currentCountry;
                                return profitBefore < GameState.profitTarget * 1000;
                            }),
                      click("f_mapa", MapMarket.x(), MapMarket.y()),
                      waitFor("F_BUY"),
                      click("F_BUY", marketGridCell(MediumFactoryRow).x(), marketGridCell(MediumFactoryRow).y()),
                      check("the medium factory row chosen",
                            [&] {
                                factoryPrice = RZT[MediumFactoryRow].CENA;
                                return marketRow == MediumFactoryRow && RZT[MediumFactoryRow].TIP == TipFactory;
                            }),
                      click("F_BUY", MarketDeploy.x(), MarketDeploy.y()),
                      check("the factory is built in the city",
                            [&] { return ownedInCity(TipFactory) == 1 && dailyProfit() == profitBefore; }),
                      click("F_BUY", marketGridCell(StoreRow).x(), marketGridCell(StoreRow).y()),
                      check("the store row chosen",
                            [&] {
                                storePrice = RZT[StoreRow].CENA;
                                return marketRow == StoreRow && RZT[StoreRow].TIP == TipShop;
                            }),
                      click("F_BUY", MarketDeploy.x(), MarketDeploy.y()),
                      check("the store is built in the city and selling",
                            [&] {
                                return ownedInCity(TipShop) == 1 &&
                                       GameState.cash == cashBefore - factoryPrice - storePrice &&
                                       dailyProfit() > profitBefore && GameState.gameResult == ResultRunning;
                            }),
                      click("F_BUY", MarketClose.x(), MarketClose.y()),
                      waitFor("f_mapa"),
                      click("f_mapa", MapGame.x(), MapGame.y()),
                      click("F_poruka", GameMenuQuit.x(), GameMenuQuit.y()),
                      waitFor("F_MENI"),
                  });
    const ScriptRun run = play("market", std::move(steps));
    ASSERT_TRUE(run.failure().empty()) << run.failure();
    const std::vector<std::string> expected{"f_mapa", "F_BUY", "f_mapa"};
    EXPECT_NE(std::search(run.screens().begin(), run.screens().end(), expected.begin(), expected.end()),
              run.screens().end());
}

// --- a win by profit ----------------------------------------------------------

// The market grid row that offers `name` now, found as a player reads it.
QPoint marketRowOf(const std::string& name) {
    for (int r = 1; r <= RZT[0].IDX; ++r)
        if (bu_MarketGridRow(r).name == name) return marketGridCell(r);
    return QPoint(-1, -1);
}

// The grid row of the first of `names` the category page offers, 0 for none.
int offeredRow(const std::vector<std::string>& names) {
    for (const std::string& name : names)
        for (int r = 1; r <= RZT[0].IDX; ++r)
            if (bu_MarketGridRow(r).name == name) return r;
    return 0;
}

// On the market page, the row of the first of `names` offered: clicked when
// the grid shows it, else the grid scrolled on with its scroll bar's lower
// arrow (a long page holds more rows than the grid shows).
Step selectOfferedRow(std::vector<std::string> names) {
    return choose("F_BUY", [names] {
        const int r = offeredRow(names);
        if (r == 0) return waitFor("F_BUY");  // the check after it names the miss
        auto* market = forms().as<TF_BUY>("F_BUY");
        DataGrid* grid = market->DG2();
        if (r >= grid->topRow() && r < grid->topRow() + grid->visibleRowCount()) {
            const QRect cell = grid->cellRect(2, r);
            const QPoint at = grid->mapTo(market, cell.center());
            return click("F_BUY", at.x(), at.y());
        }
        auto* bar = grid->findChild<QScrollBar*>();
        const QPoint arrow = bar->mapTo(market, QPoint(bar->width() / 2, bar->height() - bar->width() / 2));
        return click("F_BUY", arrow.x(), arrow.y());
    });
}

// In the open market, the first of `names` the category page offers (markets
// differ from city to city in what they hold), bought and deployed in the
// city; the check reads the record the purchase made.
std::vector<Step> buyAndDeploy(QPoint category, std::vector<std::string> names, std::uint8_t tip) {
    auto count = std::make_shared<int>(0);
    auto owned = [tip] {
        int n = 0;
        for (int i = 1; i <= MaxOwnedObjects; ++i)
            if (MoPR[i].IDX != 0 && MoPR[i].TIP == tip && MoPR[i].country == GameState.currentCountry) ++n;
        return n;
    };
    auto selected = [names] {
        const int r = offeredRow(names);
        return r != 0 && marketRow == r && formOnTop("F_BUY");
    };
    std::string what = names.front();
    for (std::size_t i = 1; i < names.size(); ++i) what += " or " + names[i];
    return {
        click("F_BUY", category.x(), category.y()),
        answerUntil("the row of " + what + " selected", {selectOfferedRow(names)}, selected),
        check("the row of " + what + " chosen",
              [selected, count, owned] {
                  *count = owned();
                  return selected();
              }),
        click("F_BUY", MarketDeploy.x(), MarketDeploy.y()),
        check(what + " deployed in the city", [count, owned] { return owned() == *count + 1; }),
    };
}
std::vector<Step> buyAndDeploy(QPoint category, const std::string& name, std::uint8_t tip) {
    return buyAndDeploy(category, std::vector<std::string>{name}, tip);
}

std::vector<Step> openMarket() { return {click("f_mapa", MapMarket.x(), MapMarket.y()), waitFor("F_BUY")}; }
std::vector<Step> closeMarket() { return {click("F_BUY", MarketClose.x(), MarketClose.y()), waitFor("f_mapa")}; }

// A city picked on the world map, TRAVEL, the flight, and whatever the
// arrival brings answered, until the market of the city is up.
std::vector<Step> flyToMarket(std::shared_ptr<int> city, std::vector<Step> answers) {
    return {
        clickWhere("f_mapa", [city] { return QPoint(zm[*city].worldPoint.x, zm[*city].worldPoint.y); }),
        click(TravelDialogName, TravelButton.x(), TravelButton.y()),
        answerUntil("the market of the city flown to", std::move(answers),
                    [city] { return GameState.currentCountry == *city && formOnTop("F_BUY"); }),
    };
}

// Profit Rio: no deadline, a start city whose brand doubles what its shops
// sell. The plan: a boutique and a manager on the first day; End Day until
// the cash buys a supervisor and a large factory; the city holds three
// company objects at most, so the factory (the shops may not sell more than
// the company makes) is built in the city of the company's other factory,
// a flight away and back; End Day until the cash buys a chain store at home,
// whose purchase brings the daily profit to the target: VICTORY, the
// outcome, the score table with the new score, the main menu on a reset
// world.
TEST_F(ScriptedMissionTest, AProfitMissionIsWonByShopsAndStaffBoughtInTheMarket) {
    constexpr int Mission = 26;
    ASSERT_EQ(MissionTable[Mission].kind, MissionKindProfit);
    ASSERT_EQ(MissionTable[Mission].deadline[1], 0) << "a mission without a deadline";
    const Files scoresBefore = scoreFiles();
    std::string scoreLine;
    const std::string company = "Rask Moda";
    auto home = std::make_shared<int>(0), away = std::make_shared<int>(0);

    std::vector<Step> steps = newGame(Mission, 1, "Ivo Rask", company);
    const std::vector<Step> arrival{
        click("F_poruka", EventBoxOk.x(), EventBoxOk.y()),
        click("F_COMBAT", CombatFinishOrFight.x(), CombatFinishOrFight.y()),
        click("F_PORraz", MessageOk.x(), MessageOk.y()),
        click(DailyReportName, ReportAnywhere.x(), ReportAnywhere.y()),
    };
    auto flyTo = [&arrival](std::shared_ptr<int> city) { return flyToMarket(std::move(city), arrival); };
    steps.push_back(check("a strong brand in the start city, nothing sold yet", [home, away] {
        *home = GameState.currentCountry;
        for (int i = 1; i <= MaxOwnedObjects; ++i)
            if (MoPR[i].IDX != 0 && MoPR[i].TIP == TipFactory && MoPR[i].country != *home) *away = MoPR[i].country;
        return FF_BrandStrength(GameState.currentCountry) >= StrongBrandLevel && dailyProfit() == 0 && *away != 0;
    }));
    append(steps, openMarket());
    append(steps, buyAndDeploy(MarketObjectsButton, "Butique", TipShop));
    append(steps, buyAndDeploy(MarketPeopleButton, "Manager", TipBusinessPeople));
    append(steps, closeMarket());
    steps.push_back(check("the first day's shop sells, short of the target",
                          [] { return dailyProfit() > 0 && dailyProfit() < GameState.profitTarget * 1000; }));
    append(steps, endDaysUntil("cash for a supervisor and a large factory",
                               [] { return GameState.cash >= 3000 + 40000; }));
    append(steps, openMarket());
    append(steps, buyAndDeploy(MarketPeopleButton, "Supervisor", TipBusinessPeople));
    append(steps, closeMarket());
    append(steps, flyTo(away));
    append(steps, buyAndDeploy(MarketObjectsButton, "Large Factory", TipFactory));
    append(steps, closeMarket());
    append(steps, flyTo(home));
    append(steps, closeMarket());
    steps.push_back(check("still running", [] { return GameState.gameResult == ResultRunning; }));
    append(steps, endDaysUntil("cash for a chain store", [] { return GameState.cash >= 30000; }));
    append(steps, openMarket());
    append(steps, {
                      click("F_BUY", MarketObjectsButton.x(), MarketObjectsButton.y()),
                      clickWhere("F_BUY", [] { return marketRowOf("Chain Stores"); }),
                      click("F_BUY", MarketDeploy.x(), MarketDeploy.y()),
                      waitFor(OutcomeFormName),
                      check("VICTORY by the daily profit",
                            [&scoreLine] {
                                scoreLine = F_pobeda()->lastScoreLine();
                                return GameState.gameResult == ResultWon &&
                                       dailyProfit() >= GameState.profitTarget * 1000 &&
                                       F_pobeda()->lbPOBEDA()->caption() == QStringLiteral("VICTORY");
                            }),
                      click(OutcomeFormName, OutcomeClose.x(), OutcomeClose.y()),
                      waitFor(ScoreFormName),
                      check("the score table holds the new score",
                            [this, &scoresBefore] { return scoreFiles() != scoresBefore; }),
                      click(ScoreFormName, ScoreClose.x(), ScoreClose.y()),
                      waitFor("F_MENI"),
                      check("the world is reset",
                            [] { return GameState.missionIndex == 0 && GameState.cash == 0; }),
                  });
    const ScriptRun run = play("profit-win", std::move(steps));
    ASSERT_TRUE(run.failure().empty()) << run.failure();
    EXPECT_FALSE(scoreLine.empty());
    const std::vector<std::string> ending{OutcomeFormName, ScoreFormName, "F_MENI"};
    ASSERT_GE(run.screens().size(), ending.size());
    EXPECT_EQ(std::vector<std::string>(run.screens().end() - 3, run.screens().end()), ending);
}

// --- a city action fought on the combat screen --------------------------------

// The map's city actions on the command panel: Fashion Show at (92, 2) and
// Campaign at (92, 30), 89 x 26. The combat screen's offer takes its first
// button (bt1 at 22, 187, 95 x 33: "Run Campaign", "Run fashion show",
// "Fight"); FIGHT and Finish Deploy share their place.
constexpr QPoint MapFashionShow(612 + 92 + 44, 307 + 2 + 13);
constexpr QPoint MapCampaign(612 + 92 + 44, 307 + 30 + 13);
constexpr QPoint OfferFirstButton(22 + 47, 187 + 16);
// The deploy strip's visible slot k (1..4) and a field cell, at their centres.
QPoint stripSlot(int k) { return QPoint(StripLeft + SKROL_SlotX(k) + 37, DeployStripY + 37); }
QPoint fieldCell(int column, int row) { return QPoint(COMB_CellX(1, column, row) + 37, COMB_CellY(row) + 37); }

// What a script saw of a city action's combat.
struct CombatLog {
    int code = 0;
    int enemyTarget = 0;
    int deployed = 0;
    int brandBefore = 0;
    int brandAfter = 0;
};

int unitsOnField(std::uint8_t side) {
    int n = 0;
    const CombatFieldT& f = F_COMBAT()->session().field();
    for (int h = 1; h <= 2; ++h)
        for (int c = 0; c <= 2; ++c)
            for (int r = 1; r <= 3; ++r)
                if (f.at(h, c, r).hasUnit() && f.at(h, c, r).owner == side) ++n;
    return n;
}

// The front cells of the player's half first (column 0 meets the enemy's
// half, so a unit there reaches the enemy's box soonest), row by row.
const CellRef DeployOrder[] = {{1, 0, 1}, {1, 0, 2}, {1, 0, 3}, {1, 1, 1}, {1, 1, 2},
                               {1, 1, 3}, {1, 2, 1}, {1, 2, 2}, {1, 2, 3}};

// On the combat screen while deploying: the first unit left in the strip's
// visible slots dragged onto the first free cell; with none left (or in the
// fight) Finish Deploy or FIGHT, which share their place.
Step deployOrFight() {
    return choose("F_COMBAT", [] {
        TF_COMBAT* screen = F_COMBAT();
        if (GameState.combatPhase == PhaseDeploying) {
            const DeployListT& strip = screen->session().deployList();
            for (int k = 1; k <= DeployVisibleSlots; ++k) {
                const int e = screen->deployScroll() + k;
                if (e > DeployListUsed || strip.entry[e].ownedIndex == 0) continue;
                for (const CellRef& c : DeployOrder)
                    if (!screen->session().field().at(c).hasUnit())
                        return drag("F_COMBAT", stripSlot(k), fieldCell(c.column, c.row));
            }
        }
        return click("F_COMBAT", CombatFinishOrFight.x(), CombatFinishOrFight.y());
    });
}

// The event box: an offer taken with its first button (fight), a result or
// a report closed with OK.
Step fightOrOk() {
    return choose("F_poruka", [] {
        TF_poruka* box = F_poruka();
        if (box->bt1()->isVisible()) return click("F_poruka", OfferFirstButton.x(), OfferFirstButton.y());
        return click("F_poruka", EventBoxOk.x(), EventBoxOk.y());
    });
}

std::vector<Step> fightingAnswers() {
    return {
        click(DailyReportName, ReportAnywhere.x(), ReportAnywhere.y()),
        fightOrOk(),
        deployOrFight(),
        click("F_PORraz", MessageOk.x(), MessageOk.y()),
    };
}

// A city action from the map's command panel, fought: the offer taken, the
// units dragged from the strip, FIGHT until the combat screen has closed and
// whatever its outcome raised is answered.
std::vector<Step> cityAction(QPoint button, std::shared_ptr<CombatLog> log) {
    return {
        click("f_mapa", button.x(), button.y()),
        waitFor("F_COMBAT"),
        check("the combat is set up", [log] {
            log->code = CombatRecord.combatCode;
            log->enemyTarget = CombatRecord.side[2].targetStrength;
            log->brandBefore = zm[GameState.currentCountry].brand;
            return CombatRecord.combatKind != 0;
        }),
        click("F_poruka", OfferFirstButton.x(), OfferFirstButton.y()),
        answerUntil("the strip emptied onto the field", {deployOrFight()},
                    [log] {
                        if (GameState.combatPhase != PhaseDeploying || !formOnTop("F_COMBAT")) return false;
                        TF_COMBAT* screen = F_COMBAT();
                        for (int k = 1; k <= DeployVisibleSlots; ++k) {
                            const int e = screen->deployScroll() + k;
                            if (e <= DeployListUsed && screen->session().deployList().entry[e].ownedIndex != 0)
                                return false;
                        }
                        log->deployed = unitsOnField(SidePlayer);
                        return true;
                    }),
        answerUntil("the combat is over",
                    {deployOrFight(), fightOrOk(), click("F_PORraz", MessageOk.x(), MessageOk.y())},
                    [log] {
                        if (F_COMBAT()->isShown() || !formOnTop("f_mapa")) return false;
                        log->brandAfter = zm[GameState.currentCountry].brand;
                        return true;
                    }),
    };
}

// Easy Brazil, whose goal is South America branded: a marketing campaign
// in Lima, the map's city action, fought on the combat screen. Lima's poor
// economy gives its competition a small target (5) and a force the
// company's celebrity and editor, dragged from the strip onto the front
// cells, strike through: FIGHT until the screen closes, the outcome's
// message answered, and Lima's brand is up by the campaign's 20 points. A
// campaign once won is not run in the city again (the refusal, no combat,
// no hour). End Day brings the daily report; the game goes on; the game
// menu's Quit leaves it for the main menu on a reset world.
TEST_F(ScriptedMissionTest, ACampaignFoughtOnTheCombatScreenRaisesTheCitysBrandOnce) {
    constexpr int Mission = 2;
    constexpr int Lima = 15;
    constexpr int Raised = 20;
    ASSERT_EQ(MissionTable[Mission].kind, MissionKindBrand);
    fightCombats = true;
    const Files scoresBefore = scoreFiles();
    auto campaign = std::make_shared<CombatLog>();
    auto hourAfter = std::make_shared<int>(0);

    std::vector<Step> steps = newGame(Mission, 4, "Una Brask", "Brask Moda");
    steps.push_back(check("South America short of the goal, Lima below the level", [] {
        return GameState.missionTarget == 3 && zm[Lima].continent == 3 && !FF_ContinentsBranded(3) &&
               FF_BrandStrength(Lima) < BrandedContinentLevel;
    }));
    append(steps, flyToMarket(std::make_shared<int>(Lima), fightingAnswers()));
    append(steps, closeMarket());
    append(steps, cityAction(MapCampaign, campaign));
    append(steps, {
                      check("the campaign won: Lima's brand up by 20",
                            [campaign, hourAfter] {
                                *hourAfter = GameState.hour;
                                return campaign->code == MarketingCampaignCode && campaign->enemyTarget == 5 &&
                                       campaign->deployed == 2 &&
                                       campaign->brandAfter == campaign->brandBefore + Raised &&
                                       GameState.gameResult == ResultRunning;
                            }),
                      click("f_mapa", MapCampaign.x(), MapCampaign.y()),
                      waitFor("F_PORraz"),
                      check("a second campaign in Lima refused: no combat, no hour",
                            [hourAfter] {
                                return !F_COMBAT()->isShown() && GameState.hour == *hourAfter &&
                                       GameState.msgCode == MarketingCampaignRefusal;
                            }),
                      click("F_PORraz", MessageOk.x(), MessageOk.y()),
                      waitFor("f_mapa"),
                  });
    append(steps, endDaysUntil("the next day", [] { return GameState.day >= 1; }));
    append(steps, {
                      check("the brand won stays with Lima",
                            [campaign] {
                                return zm[Lima].brand == campaign->brandAfter && GameState.gameResult == ResultRunning;
                            }),
                      click("f_mapa", MapGame.x(), MapGame.y()),
                      click("F_poruka", GameMenuQuit.x(), GameMenuQuit.y()),
                      waitFor("F_MENI"),
                      check("the world is reset", [] { return GameState.missionIndex == 0 && GameState.cash == 0; }),
                  });
    const ScriptRun run = play("campaign", std::move(steps));
    ASSERT_TRUE(run.failure().empty()) << run.failure();
    EXPECT_EQ(scoreFiles(), scoresBefore);
    // The map, the combat screen, its offer over it, the combat again (the
    // deployment and the fight), the outcome's message, the map.
    const std::vector<std::string> fight{"f_mapa", "F_COMBAT", "F_poruka", "F_COMBAT", "F_PORraz", "f_mapa"};
    EXPECT_NE(std::search(run.screens().begin(), run.screens().end(), fight.begin(), fight.end()),
              run.screens().end());
    EXPECT_EQ(run.screens().back(), "F_MENI");
}

// --- the tutorial --------------------------------------------------------------

// The centre of a control in its form's coordinates, as a player sees it.
QPoint centreOf(const QWidget* w, const Form* form) { return w->mapTo(form, w->rect().center()); }

// A click anywhere on a tutorial page moves it on (the free spot left of
// its text).
constexpr QPoint TutorialPageFree(40, 214);
// The objects overview closes on a click on its free area.
constexpr QPoint OverviewFree(700, 12);
// The tutorial's hand-overs by the page it named last: the briefing closes
// after page 20's hint, the map's North America label after 27, its market
// after 30, the market closes and the map's objects overview opens after 35,
// the overview closes and the fashion show starts after 50; the show's
// FIGHT waits for page 60.
constexpr int TutorialBriefingTag = 20, TutorialLabelTag = 27, TutorialMarketTag = 30, TutorialObjectsTag = 35,
              TutorialShowTag = 50, TutorialDeployTag = 53, TutorialFightTag = 60;

int tutorialTag() { return forms().find("F_tut")->Tag; }

// The answers of a tutorial run: each screen's step is taken only at the
// hand-over it waits for, else nothing is done on it.
std::vector<Step> tutorialAnswers() {
    auto at = [](int tag, Step s) {
        return [tag, s] { return tutorialTag() == tag ? s : waitFor(s.form); };
    };
    return {
        click("F_tut", TutorialPageFree.x(), TutorialPageFree.y()),
        choose("F_misija", at(TutorialBriefingTag, click("F_misija", BriefingAnywhere.x(), BriefingAnywhere.y()))),
        choose("f_mapa",
               [] {
                   Tf_mapa* map = f_mapa();
                   switch (tutorialTag()) {
                   case TutorialLabelTag: return click("f_mapa", centreOf(map->continentLabel(2), map).x(),
                                                       centreOf(map->continentLabel(2), map).y());
                   case TutorialMarketTag: return click("f_mapa", MapMarket.x(), MapMarket.y());
                   case TutorialObjectsTag: return click("f_mapa", centreOf(map->sbtBAZEpregled(), map).x(),
                                                         centreOf(map->sbtBAZEpregled(), map).y());
                   case TutorialShowTag: return click("f_mapa", MapFashionShow.x(), MapFashionShow.y());
                   default: return waitFor("f_mapa");
                   }
               }),
        choose("F_BUY", at(TutorialObjectsTag, click("F_BUY", MarketClose.x(), MarketClose.y()))),
        choose("F_Baza3", at(TutorialShowTag, click("F_Baza3", OverviewFree.x(), OverviewFree.y()))),
        fightOrOk(),
        choose("F_COMBAT",
               [] {
                   // The models dragged once the tutorial's deploy page has
                   // been read; FIGHT once it asks for the fight (or it is over).
                   const Step s = deployOrFight().pick();
                   const bool waits = GameState.combatPhase == PhaseDeploying
                                          ? tutorialTag() != TutorialDeployTag
                                          : GameState.trainingMode != 0 && tutorialTag() != TutorialFightTag;
                   if (waits) return waitFor("F_COMBAT");
                   return s;
               }),
        choose("F_PORraz",
               [] {
                   TF_PORraz& box = F_PORraz();
                   for (QPushButton* b : {box.okButton(), box.yesButton()})
                       if (b->isVisible()) return click("F_PORraz", centreOf(b, &box).x(), centreOf(b, &box).y());
                   return click("F_PORraz", box.width() / 2, box.height() / 2);
               }),
    };
}

// New Game with the Tutorial Mission (the first row), a character, the name
// typed, Confirm; then every page clicked on, every hand-over taken as the
// tutorial asks (the briefing, the map's continent label and market, the
// market's close, the objects overview and back, the fashion show with its
// offer, the models dragged onto the field and FIGHT) until its last page
// leaves the game for the main menu on a reset world, the training over.
TEST_F(ScriptedMissionTest, TheTutorialIsPlayedThroughItsPagesByClicksToItsEnd) {
    const Files scoresBefore = scoreFiles();
    auto pages = std::make_shared<std::vector<int>>();
    std::vector<Step> steps{
        click("F_MENI", MenuNewGame.x(), MenuNewGame.y()),
        click("F_SCEN", missionRow(1).x(), missionRow(1).y()),
        check("the tutorial row chosen", [] { return F_SCEN()->selectedRow() == 1; }),
        click("F_SCEN", MissionSelect.x(), MissionSelect.y()),
        check("a training game", [] { return GameState.trainingMode == 1; }),
        click("F_igrac", portrait(1).x(), portrait(1).y()),
        type("F_igrac", CeoEdit.x(), CeoEdit.y(), "Tia Marn"),
        click("F_igrac", PlayerConfirm.x(), PlayerConfirm.y()),
    };
    std::vector<Step> answers = tutorialAnswers();
    // Each page is counted as it is clicked away.
    answers[0] = choose("F_tut", [pages] {
        auto* tut = forms().as<TF_tut>("F_tut");
        if (pages->empty() || pages->back() != tut->tutorialPage()) pages->push_back(tut->tutorialPage());
        return click("F_tut", TutorialPageFree.x(), TutorialPageFree.y());
    });
    steps.push_back(answerUntil("the tutorial's end on the main menu", std::move(answers),
                                [] { return formOnTop("F_MENI") && GameState.trainingMode == 0; }));
    steps.push_back(check("the world is reset", [] {
        return GameState.missionIndex == 0 && GameState.tutorialNextPage == 0 && GameState.missionName.str().empty();
    }));
    const ScriptRun run = play("tutorial", std::move(steps));
    ASSERT_TRUE(run.failure().empty()) << run.failure();
    const std::vector<int> expected{5, 10, 11, 12, 13, 20, 21, 22, 23, 24, 25, 27, 30, 31, 40, 50, 51, 53, 55, 56, 60};
    EXPECT_EQ(*pages, expected);
    for (const char* screen : {"F_misija", "f_mapa", "F_BUY", "F_Baza3", "F_COMBAT"})
        EXPECT_NE(std::find(run.screens().begin(), run.screens().end(), screen), run.screens().end()) << screen;
    EXPECT_EQ(run.screens().back(), "F_MENI");
    EXPECT_EQ(scoreFiles(), scoresBefore) << "a training game keeps no score";
}

// --- a win by brand ------------------------------------------------------------

// The centre of the people-strip icon of owned record `owned`, found by the
// strip's own hit test as a player finds it by the picture; (-1, -1) when
// it is not shown.
QPoint stripIconOf(std::uint16_t owned) {
    int left = 800, top = 600, right = -1, bottom = -1;
    for (int y = 0; y < 600; y += 2)
        for (int x = 0; x < 800; x += 2) {
            std::uint8_t row = 0;
            std::uint16_t hit = 0;
            if (!FF_HitIconRow(x, y, row, hit) || hit != owned) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    if (right < 0) return QPoint(-1, -1);
    return QPoint((left + right) / 2, (top + bottom) / 2);
}

// On the market page: the icon of a person in the jet clicked, and in the
// unit dialog it opens, the transfer to the current city.
std::vector<Step> stationInCity(std::shared_ptr<int> who) {
    return {
        clickWhere("F_BUY", [who] { return stripIconOf(static_cast<std::uint16_t>(*who)); }),
        clickWhere(UnitDialogName,
                   [] {
                       auto* dialog = forms().as<TF_PICK>(UnitDialogName);
                       return centreOf(dialog->BTtransfer(), dialog);
                   }),
        waitFor("F_BUY"),
        check("the person stationed in the city",
              [who] { return MoPR[*who].country == GameState.currentCountry && MoPR[*who].IDX != 0; }),
    };
}

// On the market page: the icon of a person in the jet clicked, Dismiss in
// the unit dialog, the question answered YES; the cash grows by the price
// the question quoted.
std::vector<Step> dismissFromJet(std::shared_ptr<int> who) {
    auto cashBefore = std::make_shared<std::int32_t>(0);
    auto price = std::make_shared<std::int32_t>(0);
    return {
        check("the price of the dismissal",
              [who, cashBefore, price] {
                  *cashBefore = GameState.cash;
                  *price = PICK_UnitActionPrice(*who, true);
                  return MoPR[*who].IDX != 0 && MoPR[*who].country == 0 && *price > 0;
              }),
        clickWhere("F_BUY", [who] { return stripIconOf(static_cast<std::uint16_t>(*who)); }),
        clickWhere(UnitDialogName,
                   [] {
                       auto* dialog = forms().as<TF_PICK>(UnitDialogName);
                       return centreOf(dialog->btProdaj(), dialog);
                   }),
        clickWhere("F_PORraz",
                   [] {
                       TF_PORraz& box = F_PORraz();
                       return centreOf(box.yesButton(), &box);
                   }),
        waitFor("F_BUY"),
        check("the person dismissed and paid off",
              [who, cashBefore, price] { return MoPR[*who].IDX == 0 && GameState.cash == *cashBefore + *price; }),
    };
}

// Easy Brazil: South America is branded when each of its five cities has a
// brand strength of 60. Caracas has it (its magazine); the others lack 10
// (Lima), 3 (Rio), 18 (Buenos Aires) and 26 (Auckland). A brand object adds
// its own strength and multiplies what the brand people of its city bring;
// a contest is fought by the people of its city, and by those of the jet
// when the jet is there. The plan: a campaign in Lima (+20) fought by the
// jet's two brand people; the jet's model and two weaker business people
// dismissed for the cash; the night spent in Caracas, so that an attack on
// its magazine meets the jet's people; an agency in Rio (15); in Buenos
// Aires an agency and the weaker brand person (6); in Auckland, the last
// arrival behind, the business person kept for entry contests of that kind
// dismissed too, an agency, a brand person bought there (a stylist, 4, or
// better) and the stronger brand person of the jet (8), whose transfer
// brands the continent: the news, VICTORY, the outcome, the score table with
// the new score, the main menu on a reset world.
TEST_F(ScriptedMissionTest, ABrandMissionIsWonByACampaignAndBrandObjectsStaffedInEveryCity) {
    constexpr int Mission = 2;
    constexpr int Caracas = 14, Lima = 15, Rio = 16, BuenosAires = 17, Auckland = 18;
    ASSERT_EQ(MissionTable[Mission].kind, MissionKindBrand);
    fightCombats = true;
    const Files scoresBefore = scoreFiles();
    std::string scoreLine;
    auto campaign = std::make_shared<CombatLog>();
    auto weaker = std::make_shared<int>(0), stronger = std::make_shared<int>(0);
    auto keeper = std::make_shared<int>(0);
    std::vector<std::shared_ptr<int>> others;
    for (int k = 0; k < 3; ++k) others.push_back(std::make_shared<int>(0));
    auto city = [](int c) { return std::make_shared<int>(c); };
    auto branded = [](int c) { return FF_BrandStrength(static_cast<std::uint8_t>(c)) >= BrandedContinentLevel; };

    std::vector<Step> steps = newGame(Mission, 4, "Nia Orvel", "Orvel Moda");
    steps.push_back(check("South America short; in the jet two brand people, a business person, three more", [=] {
        // The strongest business person stays: an entry attack of the
        // business kind met with nobody of that kind costs the character.
        for (int i = 1; i <= MaxOwnedObjects; ++i) {
            const OwnedObject& o = MoPR[i];
            if (o.IDX != 0 && o.country == 0 && o.TIP == TipBusinessPeople &&
                (*keeper == 0 || OwnedStrength(o, 5) > OwnedStrength(MoPR[*keeper], 5)))
                *keeper = i;
        }
        std::size_t other = 0;
        for (int i = 1; i <= MaxOwnedObjects; ++i) {
            const OwnedObject& o = MoPR[i];
            if (o.IDX == 0 || o.country != 0 || IsJet(o.TIP, o.PODTIP) || i == *keeper) continue;
            if (o.TIP == TipBrandPeople) {
                int& slot = *weaker == 0 ? *weaker : *stronger;
                slot = i;
            } else if (other < others.size()) {
                *others[other++] = i;
            } else {
                return false;
            }
        }
        if (*keeper == 0) return false;
        if (*weaker == 0 || *stronger == 0 || other != others.size()) return false;
        if (OwnedStrength(MoPR[*weaker], 4) > OwnedStrength(MoPR[*stronger], 4)) std::swap(*weaker, *stronger);
        return GameState.missionTarget == 3 && !FF_ContinentsBranded(3) && branded(Caracas) && !branded(Lima) &&
               !branded(Rio) && !branded(BuenosAires) && !branded(Auckland);
    }));
    append(steps, flyToMarket(city(Lima), fightingAnswers()));
    append(steps, closeMarket());
    append(steps, cityAction(MapCampaign, campaign));
    steps.push_back(check("the campaign won Lima its brand", [campaign, branded] {
        return campaign->code == MarketingCampaignCode && campaign->brandAfter == campaign->brandBefore + 20 &&
               branded(Lima) && GameState.gameResult == ResultRunning;
    }));
    append(steps, openMarket());
    for (const auto& other : others) append(steps, dismissFromJet(other));
    append(steps, closeMarket());
    append(steps, flyToMarket(city(Caracas), fightingAnswers()));
    append(steps, closeMarket());
    append(steps, endDaysUntil("the next day", [] { return GameState.day >= 1; }));
    steps.push_back(check("Caracas still branded after the night", [=] {
        return branded(Caracas) && branded(Lima) && GameState.gameResult == ResultRunning;
    }));
    append(steps, flyToMarket(city(Rio), fightingAnswers()));
    append(steps, buyAndDeploy(MarketObjectsButton, "Agency", TipBrandObject));
    steps.push_back(check("Rio branded", [=] { return branded(Rio); }));
    append(steps, closeMarket());
    append(steps, flyToMarket(city(BuenosAires), fightingAnswers()));
    append(steps, buyAndDeploy(MarketObjectsButton, "Agency", TipBrandObject));
    append(steps, stationInCity(weaker));
    steps.push_back(check("Buenos Aires branded", [=] { return branded(BuenosAires); }));
    append(steps, closeMarket());
    append(steps, flyToMarket(city(Auckland), fightingAnswers()));
    // The last arrival is behind: the business person goes too.
    append(steps, dismissFromJet(keeper));
    append(steps, buyAndDeploy(MarketObjectsButton, "Agency", TipBrandObject));
    // Any brand person makes up the 3 points the one of the jet brings short.
    append(steps, buyAndDeploy(MarketPeopleButton, {"Stylist", "Editor", "Celebrity"}, TipBrandPeople));
    steps.push_back(check("Auckland the last city short", [=] {
        return branded(Lima) && branded(Rio) && branded(BuenosAires) && branded(Caracas) && !branded(Auckland) &&
               GameState.gameResult == ResultRunning;
    }));
    append(steps, {
                      clickWhere("F_BUY", [stronger] { return stripIconOf(static_cast<std::uint16_t>(*stronger)); }),
                      clickWhere(UnitDialogName,
                                 [] {
                                     auto* dialog = forms().as<TF_PICK>(UnitDialogName);
                                     return centreOf(dialog->BTtransfer(), dialog);
                                 }),
                      // The transfer brands the last city: the news of the branded
                      // continent first, then the outcome.
                      clickWhere("F_PORraz",
                                 [] {
                                     TF_PORraz& box = F_PORraz();
                                     return centreOf(box.okButton(), &box);
                                 }),
                      waitFor(OutcomeFormName),
                      check("VICTORY by South America branded",
                            [&scoreLine, stronger] {
                                scoreLine = F_pobeda()->lastScoreLine();
                                return GameState.gameResult == ResultWon && FF_ContinentsBranded(3) &&
                                       MoPR[*stronger].country == Auckland &&
                                       F_pobeda()->lbPOBEDA()->caption() == QStringLiteral("VICTORY");
                            }),
                      click(OutcomeFormName, OutcomeClose.x(), OutcomeClose.y()),
                      waitFor(ScoreFormName),
                      check("a score table changed, with the new score under the typed name",
                            [this, &scoresBefore] {
                                for (const auto& [name, bytes] : scoreFiles()) {
                                    const auto before = scoresBefore.find(name);
                                    if (before != scoresBefore.end() && before->second == bytes) continue;
                                    if (std::string(bytes.begin(), bytes.end()).find("Nia Orvel") != std::string::npos)
                                        return true;
                                }
                                return false;
                            }),
                      click(ScoreFormName, ScoreClose.x(), ScoreClose.y()),
                      waitFor("F_MENI"),
                      check("the world is reset",
                            [] { return GameState.missionIndex == 0 && GameState.cash == 0; }),
                  });
    const ScriptRun run = play("brand-win", std::move(steps));
    ASSERT_TRUE(run.failure().empty()) << run.failure();
    EXPECT_FALSE(scoreLine.empty());
    const std::vector<std::string> ending{OutcomeFormName, ScoreFormName, "F_MENI"};
    ASSERT_GE(run.screens().size(), ending.size());
    EXPECT_EQ(std::vector<std::string>(run.screens().end() - 3, run.screens().end()), ending);
}

// --- the driver itself -------------------------------------------------------

// A form that never comes stops the script at its step, inside the modal
// loop of the briefing: the failure names the step and the form on top, the
// display is written as a picture, and the modal form is closed on the way out.
TEST_F(ScriptedMissionTest, AFormThatNeverComesStopsTheScriptWithItsStepTheFormOnTopAndAPicture) {
    std::vector<Step> steps = newGame(2, 1, "Di Moor", "Moor Moda");
    steps.resize(9);  // up to Confirm: the briefing is up, modal
    steps.push_back(waitFor("F_COMBAT"));
    showMenu();
    ScriptRun run("never", std::move(steps), program->display());
    const fs::path picture = testPngFolder() / "e2e-never-05-FAILED.png";
    fs::remove(picture);
    EXPECT_NONFATAL_FAILURE(run.play(watcher, 400), "step 10 (wait for F_COMBAT)");
    EXPECT_NE(run.failure().find("on top: F_misija"), std::string::npos) << run.failure();
    EXPECT_EQ(run.stepsDone(), 9u);
    EXPECT_TRUE(fs::exists(picture));
    EXPECT_EQ(program->display().topModal(), nullptr);
    EXPECT_FALSE(F_misija()->isShown());
}

}  // namespace

