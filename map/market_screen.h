// F_BUY (form TF_BUY): the city market page. While it is up it takes the
// place of the world map (MAP_OpenCityMarket closes the map and shows it;
// closing it brings the map back). It lists what the current city's market
// offers in the grid DG2, filtered by category buttons; shows the selected
// item's picture, item card and a description; carries the two purchases
// ("Hire/Buy and deploy in city", "Hire and take to jet"), whose rules are
// world/market.h; repeats the map's side buttons, which run the map's
// commands with caller code 2; and opens the single-unit dialog F_PICK for
// an icon of the jet strip or of the city side panel.
//
// Every showing runs the set-up: category Objects, row 1, Tag 0, a new
// description panel. Tag 100 after a close means the game ended or was
// quit: the map is not shown again.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include <QImage>

#include "map/command_panel.h"
#include "map/tutorial_timer.h"
#include "platform/form.h"

class DataGrid;
class Label;
class Panel;
class QListWidget;
class QPushButton;
class SpeedButton;
class Timer;

inline constexpr const char* MarketFormName = "F_BUY";

// The description panel: its size and its place on the page.
inline constexpr int DescriptionX = 121;
inline constexpr int DescriptionY = 300;
inline constexpr int DescriptionWidth = 295;
inline constexpr int DescriptionHeight = 100;
inline constexpr int DescriptionLines = 8;

// The lines of the description of an item type and subtype (1..8, empty
// where the type says nothing).
using DescriptionText = std::array<std::string, DescriptionLines + 1>;
DescriptionText bu_DescriptionLines(std::uint8_t type, std::uint8_t subtype);

// The page title: the current city's name and " Market", at most 22 characters.
std::string bu_MarketTitle();

class TF_BUY : public Form, public TutorialTimerScreen {
    Q_OBJECT

public:
    explicit TF_BUY(GameDisplay* display = nullptr);
    ~TF_BUY() override;

    // Category buttons, shown and hidden.
    QPushButton* btOBJECT() const { return btOBJECT_; }
    QPushButton* BTLJUDI() const { return BTLJUDI_; }
    QPushButton* btAIRFORCE3() const { return btAIRFORCE3_; }
    QPushButton* BtALL0() const { return BtALL0_; }
    QPushButton* BTmodels() const { return BTmodels_; }
    QPushButton* BTbusiness() const { return BTbusiness_; }
    QPushButton* btMarketing() const { return btMarketing_; }
    QPushButton* btDOCss() const { return btDOCss_; }
    DataGrid* DG2() const { return DG2_; }
    QPushButton* btkupiOBJ() const { return btkupiOBJ_; }
    QPushButton* btKUPIsebi() const { return btKUPIsebi_; }
    QPushButton* btMINIMIZE() const { return btMINIMIZE_; }
    QPushButton* btCLOSE() const { return btCLOSE_; }
    Panel* panelDugmici() const { return commands_.panelDugmici; }
    SpeedButton* sbtBUY() const { return commands_.sbtBUY; }
    SpeedButton* sbtBAZEpregled() const { return commands_.sbtBAZEpregled; }
    SpeedButton* sbtMission() const { return commands_.sbtMission; }
    SpeedButton* sbtStats() const { return commands_.sbtStats; }
    SpeedButton* sbtGame() const { return commands_.sbtGame; }
    SpeedButton* sbtFashionShow() const { return commands_.sbtFashionShow; }
    SpeedButton* sbtMarketCamp() const { return commands_.sbtMarketCamp; }
    SpeedButton* sbtfOSCAR() const { return commands_.sbtfOSCAR; }
    SpeedButton* sbtEndDay() const { return commands_.sbtEndDay; }
    Timer* Timer1() const { return timer_; }
    // The developer controls (hidden in a release build).
    QPushButton* btPRATNJA() const { return btPRATNJA_; }
    QPushButton* Button1() const { return Button1_; }
    QPushButton* BTservis() const { return BTservis_; }
    QPushButton* btSPY() const { return btSPY_; }
    QPushButton* BTPROBA() const { return BTPROBA_; }
    QListWidget* ListBox1() const { return ListBox1_; }
    QListWidget* LBspyBAZE() const { return LBspyBAZE_; }

    const QImage& descriptionPanel() const { return descriptionPanel_; }
    // The description lines drawn last.
    const DescriptionText& shownDescription() const { return description_; }
    // The catalogue item whose picture, card and description show (0 none).
    std::uint16_t shownItem() const { return shownItem_; }

    // Set-up of the page; runs at every showing.
    void bu_PrepareMarketScreen();
    // Enables each category button whose category the market holds.
    void bu_EnableCategoryButtons(int mode);
    // Picture, unit card, item card and description of catalogue item itemId.
    void bu_ISPIS_SELEKTOVANE_ROBE(std::uint16_t itemId);
    void bu_DrawItemDescription(std::uint8_t type, std::uint8_t subtype);
    void bu_DrawGridBackground();
    // A grid row was selected: the purchase buttons follow it, and a new
    // row shows its item.
    void dg2SelectCell(int row);
    // A purchase changed cash, seats, quantities or units: the grid's
    // quantities, the buttons and the page drawn again.
    void MarketChanged();

    // Handlers.
    void btOBJECTClick();
    void BTLJUDIClick();
    void btAIRFORCE3Click();
    void BtALL0Click();
    void BTmodelsClick();
    void BTbusinessClick();
    void btMarketingClick();
    void btDOCssClick();
    void btKUPIsebiClick();
    void btkupiOBJClick();
    void sbtBUYClick();
    void sbtBAZEpregledClick();
    void sbtFashionShowClick();
    void sbtMarketCampClick();
    void sbtfOSCARClick();
    void sbtMissionClick();
    void sbtStatsClick();
    void sbtGameClick();
    void sbtEndDayClick();
    void btMINIMIZEClick();
    void btCLOSEClick();
    void Timer1Timer();
    // The market's tutorial page shows again: the training mission's start
    // calls it.
    void startTutorialTimer() override;
    Timer* tutorialTimer() const override { return timer_; }

    struct Category;

protected:
    void onShow() override;
    void onActivate() override;
    void onPaint(Canvas& canvas) override;
    void onClose() override;
    void onClick() override;
    void onMouseDown(Qt::MouseButton button, int x, int y) override;
    void onMouseMove(int x, int y) override;

private:
    void categoryClick(const Category& category);
    void fillGrid();
    void updateBuyButtons();
    void updateSideButtons();
    void drawGridCell(Canvas& canvas, int col, int row, const QRect& rect);
    void drawArrows(Canvas& canvas);
    // After an action the market may have been closed for the game's end.
    void afterCommand();
    void endIfDecided();

    QImage descriptionPanel_;
    DescriptionText description_;
    std::uint16_t shownItem_ = 0;
    int selectedRow_ = 0;
    bool selectingInCode_ = false;
    bool emptyRowReported_ = false;
    qint64 gridBackgroundKey_ = 0;
    std::array<QPushButton*, 8> categoryButtons_{};

    QPushButton* btOBJECT_ = nullptr;
    QPushButton* BTLJUDI_ = nullptr;
    QPushButton* btAIRFORCE3_ = nullptr;
    QPushButton* BtALL0_ = nullptr;
    QPushButton* BTmodels_ = nullptr;
    QPushButton* BTbusiness_ = nullptr;
    QPushButton* btMarketing_ = nullptr;
    QPushButton* btDOCss_ = nullptr;
    DataGrid* DG2_ = nullptr;
    QPushButton* btkupiOBJ_ = nullptr;
    QPushButton* btKUPIsebi_ = nullptr;
    QPushButton* btMINIMIZE_ = nullptr;
    QPushButton* btCLOSE_ = nullptr;
    CommandPanel commands_;
    QPushButton* btPRATNJA_ = nullptr;
    QPushButton* Button1_ = nullptr;
    QPushButton* BTservis_ = nullptr;
    QPushButton* btSPY_ = nullptr;
    QPushButton* BTPROBA_ = nullptr;
    QListWidget* ListBox1_ = nullptr;
    QListWidget* LBspyBAZE_ = nullptr;
    Timer* timer_ = nullptr;
};

// The market of the run; nullptr when this build has none.
TF_BUY* F_BUY();
