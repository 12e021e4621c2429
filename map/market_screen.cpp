// F_BUY (form TF_BUY): the city market page. The layout table comes first,
// then the set-up, the paint, the grid, the category and buy buttons, the
// side buttons, the icon clicks, the close and the tutorial timer.
#include "map/market_screen.h"

#include <algorithm>

#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QTimer>

#include "map/cards.h"
#include "map/command_panel.h"
#include "map/developer_screens.h"
#include "map/escort_screen.h"
#include "map/effects_play.h"
#include "map/rules/end_of_day.h"
#include "map/side_panel.h"
#include "map/status_panel.h"
#include "map/world_map.h"
#include "map/world_map_commands.h"
#include "platform/controls.h"
#include "platform/display.h"
#include "platform/form_registry.h"
#include "platform/shared_bitmaps.h"
#include "world/brand.h"
#include "world/effects.h"
#include "world/ff_core.h"
#include "world/market.h"
#include "world/messages.h"
#include "world/mission_check.h"
#include "world/owned.h"
#include "world/records.h"
#include "world/world_map.h"

namespace {

// ---------------------------------------------------------------------------
// Layout of the market page (a full page of the display).

using ButtonLayout = ControlRow;

// Category buttons; the four hidden ones sit in a row at y 379.
constexpr ButtonLayout ObjectsButton{"btOBJECT", "Objects", 11, 27, 65, 22};
constexpr ButtonLayout PeopleButton{"BTLJUDI", "People", 79, 27, 65, 22};
constexpr ButtonLayout JetsButton{"btAIRFORCE3", "Jets", 149, 27, 65, 22};
constexpr ButtonLayout AllButton{"BtALL0", "All ", 221, 27, 65, 22};
constexpr ButtonLayout ModelsButton{"BTmodels", "Models", 11, 379, 65, 22};
constexpr ButtonLayout BusinessButton{"BTbusiness", "Business", 79, 379, 65, 22};
constexpr ButtonLayout BrandButton{"btMarketing", "Brand", 149, 379, 65, 22};
constexpr ButtonLayout DocsButton{"btDOCss", "Docs and Tech", 221, 379, 65, 22};

constexpr ButtonLayout DeployButton{"btkupiOBJ", "Hire/Buy and deploy in city", 419, 302, 155, 33};
constexpr ButtonLayout HireButton{"btKUPIsebi", "Hire and take to jet", 419, 334, 155, 23};
constexpr ButtonLayout MinimizeButton{"btMINIMIZE", "_", 774, 2, 25, 18};
constexpr ButtonLayout CloseButton{"btCLOSE", "CLOSE", 720, 2, 53, 18};

// Hints of the form.
constexpr const char* HintAll = "Displays all products/items from country market";
constexpr const char* HintJets = "Displays Airplanes, Helicopters and Cargo planes avaliable for Sale/Hire from country ";
constexpr const char* HintObjects = "Displays Chemical/Biological weapons from country market";
constexpr const char* HintPeople = "Displays Small Arms products (items) from country market";
constexpr const char* HintDeploy =
    "Buy selected product from country market and place it in your cargo plane (for later sale)";
constexpr const char* HintHire =
    "Buy/Hire weapon or human as an Agency Unit and transfer it to your cargo plane";

// The grid.
constexpr QRect GridRect(9, 53, 446, 233);
constexpr int GridRowHeight = 20;
constexpr int GridColumns = 6;
struct GridColumnLayout {
    const char* title;
    int width;
    Colour colour;  // clWindow: the grid's own
    const char* face;
    int points;
    bool bold;
    Colour fontColour;
    Align alignment;
};
// The column order is fixed by index elsewhere: fillGrid writes the texts by number, drawGridCell
// paints on columns 1 and 3, categoryClick retitles column 3 and MarketChanged rewrites column 5.
// Moving a row of this table means changing all four.
constexpr GridColumnLayout GridColumnTable[GridColumns] = {
    {"No.", 10, clNavy, "Arial", 9, true, clBlack, Align::Left},
    {"Type", 131, clGray, "Arial", 9, false, clBlack, Align::Left},
    {"Name", 127, clGreen, "Arial", 9, true, clBlack, Align::Left},
    {"Strength", 57, clWindow, "COURIER NEW", 14, true, clBlue, Align::Left},
    {"Price", 65, clWindow, "Arial", 9, true, clBlack, Align::Right},
    {"Qty", 30, clWindow, "Arial", 9, true, clBlack, Align::Right},
};
constexpr const char* StrengthTitle = "Strength";
constexpr const char* SeatsTitle = "Seats";
constexpr int ThumbnailFromRight = 15, ThumbnailDown = 3, StrengthCellDown = 2;

// The side buttons on panelDugmici, with the map panel's captions.
constexpr CommandPanelLayout SidePanel{
    QRect(612, 307, 185, 141),
    {"sbtBUY", "", 2, 2, 40, 26},  // back to the map
    {"sbtBAZEpregled", "Objects", 2, 30, 40, 26},
    {"sbtMission", "Brief", 2, 58, 40, 26},
    {"sbtStats", "Stats", 2, 86, 40, 26},
    {"sbtGame", "Game", 2, 114, 40, 26},
    {"sbtFashionShow", "Fashion Show", 91, 2, 89, 26},
    {"sbtMarketCamp", "Campaign", 92, 30, 89, 26},
    {"sbtfOSCAR", "Fashion Oscar", 92, 58, 89, 26},
    {"sbtEndDay", "End Day", 93, 113, 87, 26},
};
constexpr const char* HintBackToMap = "Back to Map Screen";
constexpr const char* HintOverview = "View all your Company Objects in the world";
constexpr const char* HintMission = "View Mission briefing";
constexpr const char* HintStats = "View Mission statistics";
constexpr const char* HintFashionShow = "Run local fashion show to increase your local brand status (strength)";
constexpr const char* HintCampaign = "Run local brand campaign to increase your local brand status (strength)";
constexpr const char* HintOscar = "Win local Fashion Oscar to earn money";
constexpr const char* HintEndDay = "Increase time till next day";
// Commands whose screen this build does not have yet.
constexpr const char* MissingOverview = "Not available yet: the company objects overview is not in this build.";
constexpr const char* MissingBriefing = "Not available yet: the mission briefing is not in this build.";
constexpr const char* MissingStats = "Not available yet: the mission statistics are not in this build.";
constexpr const char* MissingCombat = "Not available yet: the contest screen is not in this build.";

// Developer controls, below the description panel.
constexpr ButtonLayout EscortDevButton{"btPRATNJA", "PRATNJA", 9, 410, 70, 18};
constexpr ButtonLayout ListDevButton{"Button1", "Button1", 81, 410, 70, 18};
constexpr ButtonLayout ServiceDevButton{"BTservis", "servis", 153, 410, 70, 18};
constexpr ButtonLayout SpyDevButton{"btSPY", "btSPY", 225, 410, 70, 18};
constexpr ButtonLayout CashDevButton{"BTPROBA", "LOVA100", 297, 410, 70, 18};
constexpr QRect ListBoxRect(9, 430, 190, 110);
constexpr QRect SpyListRect(205, 430, 210, 110);
constexpr std::int32_t DeveloperCash = 1000000;

constexpr int TimerMs = 1000;

// Pictures and places of the paint.
constexpr const char* PagePicture = "\\SLI\\SCR\\full\\screenWhite.JPG";
constexpr const char* DescriptionPicture = "\\SLI\\SCR\\FULL\\screenWhite.JPG";
constexpr const char* GridPicture = "\\SLI\\SCR\\ft_buyWindow.bmp";
constexpr int LabelPictureX = 600, LabelPictureY = 0;
constexpr int CardX = 483, CardY = 100;
constexpr int ItemCardX = 483, ItemCardY = 190;
// The part of the page that the card and the item card cover, put back
// before a new item is drawn there.
constexpr QRect CardArea(460, 95, 140, 205);
constexpr int TitleX = 9, TitleY = 5;
constexpr std::size_t TitleLength = 22;
constexpr int TitleLineY = 23, TitleLineRight = 599;
constexpr Colour ArrowColour = clSilver;
constexpr int DescriptionLinePitch = 11;
constexpr int DescriptionTextX = 3;

constexpr const char* DeveloperEmptyRow = "TF_BUY.FormPaint ima 0 za bu_ISPIS_SELEKTOVANE_ROBE";
constexpr const char* DeveloperMapShown = "MAPA JE VIZIBLE";

QPushButton* makeButton(QWidget* parent, const ButtonLayout& b) { return makePushButton(parent, b, 8, false, "Arial"); }

// The type table is read from 1, so 0 and anything above TypeCount give an empty name instead of
// reading a wrong entry.
std::string typeName(int tip) {
    if (tip < 1 || tip > TypeCount) return {};
    return TypeCatalog[tip].name.str();
}

// Both indexes are checked before the nested table is read; a type without a valid subtype gives
// an empty string, which simply drops out of the sentence it is built into.
std::string subtypeName(int tip, int podtip) {
    if (tip < 1 || tip > TypeCount || podtip < 1 || podtip > SubtypeCount) return {};
    return TypeCatalog[tip].sub[podtip].name.str();
}

// Entry 0 of RZT carries the number of rows and the goods start at entry 1. The count is cut to
// ListLast so that loops over the rows stay inside the list.
int listCount() { return std::min<int>(RZT[0].IDX, ListLast); }

// The catalogue item on grid row r; 0 when the row holds nothing.
std::uint16_t rowItem(int row) {
    // Row 0 is the heading, and with an empty list row 1 is a blank filler. Both give 0, which the
    // paint, the cell drawing and the selection take as nothing to show.
    if (row < 1 || row > listCount()) return 0;
    const std::uint16_t id = RZT[row].IDX;
    return IsCatalogIndex(id) ? id : 0;
}

}  // namespace

// ---------------------------------------------------------------------------
// The category buttons in the order of categoryButtons_: code, the title
// they give column 3, and whether bu_EnableCategoryButtons looks at them.
struct TF_BUY::Category {
    // The index into categoryButtons_, not a place on the page. bu_EnableCategoryButtons uses it
    // to find the button that belongs to the code.
    int button;
    std::uint16_t code;
    const char* columnTitle;  // nullptr: left as it is
    bool enabledByMarket;
};

// Builds the text from the item's type, with the subtype name, the city and the word for an object
// filled in from the current globals. Lines count from 1, and those not set stay empty and are
// skipped when drawn. A type without a case gives no text at all.
DescriptionText bu_DescriptionLines(std::uint8_t type, std::uint8_t subtype) {
    DescriptionText l;
    const std::string SN = subtypeName(type, subtype);
    const std::string city = sCity;
    const std::string object = sObjectLower;
    // Used by the two people cases alone: subtypes 1 and 2 are described as defending the whole
    // continent, the others as defending the current city. Subtype 2 gets the continent wording,
    // subtype 3 the city wording.
    const bool continentWide = subtype == 1 || subtype == 2;
    switch (type) {
        case TipFashion:
            l[1] = "Use " + SN + " to:";
            l[2] = " -run local fashion shows (to increase";
            l[3] = "  brand strength in " + city + ").";
            l[4] = " -earn money by winning Fashion Oscars.";
            break;
        case TipBrandPeople:
            l[1] = "-" + typeName(4) + " " + SN + ", if deployed in " + city + ",";
            l[2] = " will incease yor local brand strength.";
            if (continentWide) {
                l[3] = "-Also, " + SN + " will defend all " + object + "s";
                l[4] = " on continent against business attacks.";
            } else {
                l[3] = "-Also, " + SN + " will defend " + city + " " + object + "s";
                l[4] = " against brand attacks.";
            }
            l[5] = "-You can place " + SN + " in your jet, to";
            l[6] = " escort you and engage in brand campaigns.";
            break;
        case TipBusinessPeople:
            l[1] = "-" + typeName(5) + " " + SN + ", if deployed in " + city + ",";
            l[2] = " will incease strength of your sales and";
            l[3] = " production objects.";
            if (continentWide) {
                l[4] = "-Also, " + SN + " will defend all " + object + "s";
                l[5] = " on continent against business attacks.";
            } else {
                l[4] = "-Also, " + SN + " will defend " + city + " " + object + "s";
                l[5] = " against business attacks.";
            }
            l[6] = "-You can put " + SN + " in your jet, to";
            l[7] = " escort you and engage in business combat.";
            break;
        case TipBrandObject:
            l[1] = "-" + SN + " rises brand strength of your";
            l[2] = " company in " + city + " where is located.";
            break;
        case TipFactory:
            l[1] = "-Factory produces fashion units(clothes).";
            l[2] = "-Produced units are sold in your";
            l[3] = " sales objects around the world.";
            break;
        case TipShop:
            l[1] = "-" + SN + " sells fashion units(clothes)";
            l[2] = " and makes profit every day.";
            l[3] = "-profit depends of object strenght.";
            l[4] = "-it can be doubled if your brand strength";
            l[5] = " in city is `the best` or you control";
            l[6] = " all cities on continent.";
            break;
        default:
            break;
    }
    return l;
}

// The city index is checked before zm is read; an index above CountryLast leaves the name empty
// and the title is then just the word Market after a space.
std::string bu_MarketTitle() {
    const std::uint8_t city = GameState.currentCountry;
    const std::string name = city <= CountryLast ? zm[city].ime[ShownNameIndex].str() : std::string();
    // The cut at 22 applies to the finished title. The ending with its space takes 7, so a name of
    // up to 15 characters stays whole and a longer one eats into the word Market.
    return (name + " Market").substr(0, TitleLength);
}

namespace {

// The click handlers pick a row here by its position, and the button number in the row must fit
// the order in which the constructor fills categoryButtons_. If the two drift apart, a click lists
// one category while another button is switched on or off for it.
const TF_BUY::Category CategoryTable[] = {
    {0, MarketObjects, StrengthTitle, true},
    {1, MarketPeople, StrengthTitle, false},  // People stays enabled
    {2, MarketJets, SeatsTitle, true},
    {3, MarketAll, StrengthTitle, true},
    {4, MarketBusinessPeople, StrengthTitle, true},
    {5, MarketBrandPeople, StrengthTitle, true},
    {6, MarketModels, nullptr, true},
    {7, MarketTechnology, nullptr, true},
};

}  // namespace

// ---------------------------------------------------------------------------
// The form.

TF_BUY::TF_BUY(GameDisplay* display) : Form(Kind::Page, QSize(800, 600), display) {
    setObjectName(QString::fromLatin1(MarketFormName));

    // The form is the parent of all the controls made here, so Qt deletes them together with it
    // and the destructor has nothing to free.
    btOBJECT_ = makeButton(this, ObjectsButton);
    BTLJUDI_ = makeButton(this, PeopleButton);
    btAIRFORCE3_ = makeButton(this, JetsButton);
    BtALL0_ = makeButton(this, AllButton);
    BTmodels_ = makeButton(this, ModelsButton);
    BTbusiness_ = makeButton(this, BusinessButton);
    btMarketing_ = makeButton(this, BrandButton);
    btDOCss_ = makeButton(this, DocsButton);
    // This order is the one the button numbers in CategoryTable refer to. It differs from the
    // order of creation above: BTmodels_ is made fifth but stands at index 6, after the business
    // and brand buttons.
    categoryButtons_ = {btOBJECT_, BTLJUDI_, btAIRFORCE3_, BtALL0_, BTbusiness_, btMarketing_, BTmodels_, btDOCss_};
    setControlFont(btOBJECT_, "Arial", 8, true);
    QPalette green = btOBJECT_->palette();
    green.setColor(QPalette::ButtonText, toQColor(clGreen));
    btOBJECT_->setPalette(green);
    // Hidden, but still connected and still in categoryButtons_, so their enabled state is kept up
    // to date and showing one again needs no other change.
    for (QPushButton* hidden : {BTmodels_, BTbusiness_, btMarketing_, btDOCss_}) hidden->hide();
    btOBJECT_->setToolTip(gameText(HintObjects));
    BTLJUDI_->setToolTip(gameText(HintPeople));
    btAIRFORCE3_->setToolTip(gameText(HintJets));
    BtALL0_->setToolTip(gameText(HintAll));
    connect(btOBJECT_, &QPushButton::clicked, this, [this] { btOBJECTClick(); });
    connect(BTLJUDI_, &QPushButton::clicked, this, [this] { BTLJUDIClick(); });
    connect(btAIRFORCE3_, &QPushButton::clicked, this, [this] { btAIRFORCE3Click(); });
    connect(BtALL0_, &QPushButton::clicked, this, [this] { BtALL0Click(); });
    connect(BTmodels_, &QPushButton::clicked, this, [this] { BTmodelsClick(); });
    connect(BTbusiness_, &QPushButton::clicked, this, [this] { BTbusinessClick(); });
    connect(btMarketing_, &QPushButton::clicked, this, [this] { btMarketingClick(); });
    connect(btDOCss_, &QPushButton::clicked, this, [this] { btDOCssClick(); });

    DG2_ = new DataGrid(this, GridRect);
    DG2_->setObjectName(QStringLiteral("DG2"));
    DG2_->setColCount(GridColumns);
    DG2_->setFixedRows(1);
    DG2_->setFixedCols(1);
    DG2_->setDefaultRowHeight(GridRowHeight);
    DG2_->setRowSelect(true);
    DG2_->setGridLines(true);
    // The heading and one row, the smallest size the grid is ever given; fillGrid keeps to the
    // same minimum for an empty list.
    DG2_->setRowCount(2);
    // selectingInCode_ keeps the setRow calls of this class from running dg2SelectCell, which
    // could draw an item card halfway through a refill. Code that sets the flag must therefore set
    // selectedRow_ and refresh the buttons itself.
    DG2_->onSelectCell = [this](int, int row) {
        if (!selectingInCode_) dg2SelectCell(row);
        return true;
    };
    DG2_->onDrawCell = [this](Canvas& c, int col, int row, const QRect& rect, GridCellState) {
        drawGridCell(c, col, row, rect);
    };
    // A click on the grid closes the developer's popup when it is open.
    DG2_->onClick = [] {
        if (Form* dollar = forms().find("F_DOLAR"); dollar && dollar->isShown()) dollar->close();
    };

    btkupiOBJ_ = makeButton(this, DeployButton);
    btKUPIsebi_ = makeButton(this, HireButton);
    btkupiOBJ_->setToolTip(gameText(HintDeploy));
    btKUPIsebi_->setToolTip(gameText(HintHire));
    connect(btkupiOBJ_, &QPushButton::clicked, this, [this] { btkupiOBJClick(); });
    connect(btKUPIsebi_, &QPushButton::clicked, this, [this] { btKUPIsebiClick(); });
    btMINIMIZE_ = makeButton(this, MinimizeButton);
    connect(btMINIMIZE_, &QPushButton::clicked, this, [this] { btMINIMIZEClick(); });
    btCLOSE_ = makeButton(this, CloseButton);
    btCLOSE_->hide();
    connect(btCLOSE_, &QPushButton::clicked, this, [this] { btCLOSEClick(); });

    commands_ = MAP_MakeCommandPanel(this, SidePanel);
    commands_.sbtBUY->onClick = [this] { sbtBUYClick(); };
    commands_.sbtBAZEpregled->onClick = [this] { sbtBAZEpregledClick(); };
    commands_.sbtMission->onClick = [this] { sbtMissionClick(); };
    commands_.sbtStats->onClick = [this] { sbtStatsClick(); };
    commands_.sbtGame->onClick = [this] { sbtGameClick(); };
    commands_.sbtFashionShow->onClick = [this] { sbtFashionShowClick(); };
    commands_.sbtMarketCamp->onClick = [this] { sbtMarketCampClick(); };
    commands_.sbtfOSCAR->onClick = [this] { sbtfOSCARClick(); };
    commands_.sbtEndDay->onClick = [this] { sbtEndDayClick(); };

    btPRATNJA_ = makeButton(this, EscortDevButton);
    Button1_ = makeButton(this, ListDevButton);
    BTservis_ = makeButton(this, ServiceDevButton);
    btSPY_ = makeButton(this, SpyDevButton);
    BTPROBA_ = makeButton(this, CashDevButton);
    for (QPushButton* b : {btPRATNJA_, Button1_, BTservis_, btSPY_, BTPROBA_}) setControlFont(b, "ARIAL", 6);
    ListBox1_ = new QListWidget(this);
    ListBox1_->setObjectName(QStringLiteral("ListBox1"));
    placeControl(ListBox1_, ListBoxRect.x(), ListBoxRect.y(), ListBoxRect.width(), ListBoxRect.height());
    LBspyBAZE_ = new QListWidget(this);
    LBspyBAZE_->setObjectName(QStringLiteral("LBspyBAZE"));
    placeControl(LBspyBAZE_, SpyListRect.x(), SpyListRect.y(), SpyListRect.width(), SpyListRect.height());
    // Cleared before filling, so that repeated clicks show the current values of entries 1 to 5
    // instead of adding five more lines.
    connect(Button1_, &QPushButton::clicked, this, [this] {
        ListBox1_->clear();
        for (int n = 1; n <= 5; ++n)
            ListBox1_->addItem(gameText("RBR." + std::to_string(n) + " " + MRO[n].name.str() + " IDX MRO" +
                                        std::to_string(MRO[n].IDX) + " KOL" + std::to_string(MRO[n].KOL)));
    });
    // Cash and initial capital grow by the same amount, so the difference between them, what was
    // earned or lost since the start, is not changed by the gift. The repaint brings the new sum
    // to the status panel.
    connect(BTPROBA_, &QPushButton::clicked, this, [this] {
        GameState.cash += DeveloperCash;
        GameState.initialCapital += DeveloperCash;
        invalidate();
    });
    // The developer screens: the escort's sale may decide the game.
    connect(btPRATNJA_, &QPushButton::clicked, this, [this] {
        // The screen is opened first and the outcome tested after it, because endIfDecided may
        // close this page.
        PRAT_OpenEscortScreen();
        endIfDecided();
    });
    connect(BTservis_, &QPushButton::clicked, this, [] { DEV_ShowModal(ServiceScreenName); });
    connect(btSPY_, &QPushButton::clicked, this, [] { DEV_ShowModal(SpyScreenName); });

    // Created running, unlike a timer that waits for activation, so ticks can come before the page
    // has been shown. startTutorialTimer is for switching it on again once it has been stopped.
    timer_ = new Timer(this, TimerMs, true);
    timer_->onTimer = [this] { Timer1Timer(); };
}

TF_BUY::~TF_BUY() = default;

TF_BUY* F_BUY() { return forms().as<TF_BUY>(MarketFormName); }

// ---------------------------------------------------------------------------
// Set-up and activation.

void TF_BUY::onShow() { bu_PrepareMarketScreen(); }

// Brings the page to the same start for each showing: objects listed, row 1 selected, no item
// drawn yet. The order matters: bu_FillMarketList fills RZT, fillGrid copies it into the cells,
// and the buttons are worked out last from the row that is then selected.
void TF_BUY::bu_PrepareMarketScreen() {
    // onClose reads this Tag. Left at 0, closing the page brings the map back; a value set by
    // someone else while the page is open keeps the map away.
    Tag = 0;
    // onClose drops this image, so a new one is made for each showing. A fresh QImage has
    // undefined pixels, hence the fill before anything is drawn on it.
    descriptionPanel_ = QImage(DescriptionWidth, DescriptionHeight, QImage::Format_RGB32);
    descriptionPanel_.fill(toQRgb(clWhite));
    description_ = DescriptionText{};
    shownItem_ = 0;
    // Cleared here, so the developer's note about an empty row can come up once more in this
    // showing.
    emptyRowReported_ = false;

    commands_.sbtBUY->setHint(gameText(HintBackToMap));
    updateSideButtons();

    // The grid's look.
    CanvasFont gridFont;
    gridFont.name = "ARIAL";
    gridFont.bold = true;
    // The point sizes go through the player's font scale. As this runs on show, a changed scale
    // takes effect when the market is next opened.
    gridFont.setSize(scaledFontPoints(GameSettings.fontScale, 9));
    DG2_->setGridFont(gridFont);
    for (int col = 0; col < GridColumns; ++col) {
        const GridColumnLayout& l = GridColumnTable[col];
        DG2_->setColWidth(col, l.width);
        GridColumn& column = DG2_->column(col);
        // clWindow in the table is a marker and not a colour to paint: the column's own colour is
        // removed, so that the one of the grid applies. Without the reset a colour set earlier
        // would stay.
        if (l.colour != clWindow)
            column.colour = l.colour;
        else
            column.colour.reset();
        CanvasFont f;
        f.name = l.face;
        f.bold = l.bold;
        f.colour = l.fontColour;
        f.setSize(scaledFontPoints(GameSettings.fontScale, l.points));
        column.font = f;
        column.alignment = l.alignment;
        DG2_->setCell(col, 0, l.title);
    }

    // The filter and the filled list must name the same category, since marketFilter is what the
    // rest of the program can read about the list on show.
    marketFilter = MarketObjects;
    btOBJECT_->setFocus();
    bu_FillMarketList(MarketObjects);
    fillGrid();
    bu_EnableCategoryButtons(1);

    // With the flag up, the grid's move to row 1 does not reach dg2SelectCell. marketRow and
    // selectedRow_ are therefore set by hand just below.
    selectingInCode_ = true;
    DG2_->setRow(1);
    DG2_->setTopRow(1);
    selectingInCode_ = false;
    marketRow = 1;
    selectedRow_ = 1;
    // The buttons follow row 1 also when the grid stood on row 1 already.
    updateBuyButtons();
    DG2_->invalidate();
}

void TF_BUY::onActivate() {
    // Decided again at each activation. The controls exist in all builds and are merely hidden
    // when releaseBuild is not 0, so code that touches them, such as clearing LBspyBAZE_, needs no
    // check.
    const bool developer = GameSettings.releaseBuild == 0;
    for (QWidget* w : std::initializer_list<QWidget*>{btPRATNJA_, Button1_, BTservis_, ListBox1_, btSPY_, BTPROBA_,
                                                      LBspyBAZE_})
        w->setVisible(developer);
}

void TF_BUY::updateSideButtons() {
    // A command whose screen this build lacks stays off and says why.
    auto offer = [](SpeedButton* b, bool available, const char* hint, const char* missing, bool showHint) {
        MAP_OfferCommand(b, true, available, hint, missing, showHint);
    };
    // Fashion show, campaign and award all lead to the same combat screen, so one look-up decides
    // for the three of them.
    const bool combat = MAP_HasScreen(CombatScreenName);
    offer(commands_.sbtBAZEpregled, MAP_HasScreen(ObjectsOverviewName), HintOverview, MissingOverview, false);
    offer(commands_.sbtMission, MAP_HasScreen(BriefingName), HintMission, MissingBriefing, true);
    offer(commands_.sbtStats, MAP_HasScreen(OutcomeScreenName), HintStats, MissingStats, true);
    offer(commands_.sbtFashionShow, combat, HintFashionShow, MissingCombat, false);
    offer(commands_.sbtMarketCamp, combat, HintCampaign, MissingCombat, false);
    offer(commands_.sbtfOSCAR, combat, HintOscar, MissingCombat, true);
    commands_.sbtEndDay->setHint(gameText(HintEndDay));
    commands_.sbtEndDay->setShowHint(true);
}

// ---------------------------------------------------------------------------
// Paint.

void TF_BUY::onPaint(Canvas& canvas) {
    // Until the shared bitmap has been filled the button keeps the look it has; the first paint
    // after that gives it the glyph.
    if (!marketButtonBitmap.image.isNull()) commands_.sbtBUY->setGlyph(marketButtonBitmap.image);
    // The page picture is laid down at the origin before anything else, as whatever was drawn
    // ahead of it would be covered.
    canvas.drawPicture(0, 0, PagePicture);
    PictureDraw label;
    // White counts as transparent here, so the label's white surround does not blot out the page
    // beneath it.
    label.keying = Keying::KeyColour;
    label.key = clWhite;
    canvas.drawPicture(LabelPictureX, LabelPictureY, MapLabelPicture, label);
    FF_DrawJetStrip(canvas, 0, 0);
    FF_DrawStatusPanel(canvas);
    bu_DrawGridBackground();
    // An empty row shows nothing: no picture, card or description, and no
    // strength of a record that is not there.
    if (const std::uint16_t id = rowItem(DG2_->row()); id != 0) {
        bu_ISPIS_SELEKTOVANE_ROBE(id);
    } else {
        shownItem_ = 0;
        description_ = DescriptionText{};
        // The developer's note goes up after the paint, once a showing: a
        // paint never opens a box.
        if (!emptyRowReported_ && GameSettings.releaseBuild == 0) {
            emptyRowReported_ = true;
            // A delay of 0 runs the note from the event loop, after this paint has returned.
            // Because the form is the timer's context, the note is dropped if the form is
            // destroyed first.
            QTimer::singleShot(0, this, [] { FF_DeveloperMessage(DeveloperEmptyRow); });
        }
    }
    MAP_DrawCitySidePanel(canvas);

    SetGameFont(canvas, "ARIAL", 12, true, clNavy);
    canvas.brush.style = BrushStyle::Clear;
    canvas.textOut(TitleX, TitleY, bu_MarketTitle());
    // A new pen replaces the whole state, width, style and mode included, since the panels drawn
    // before may have left it changed.
    canvas.pen = CanvasPen{};
    canvas.pen.colour = clNavy;
    canvas.moveTo(TitleX, TitleLineY);
    canvas.lineTo(TitleLineRight, TitleLineY);
    drawArrows(canvas);
}

// The coordinates are tied to the layout table by value. Both arrows start at x 574, the right
// edge of the two buy buttons (419 + 155), at y 320 for the upper one (302 to 335) and y 345 for
// the lower one (334 to 357). Moving a button means moving these points as well.
void TF_BUY::drawArrows(Canvas& c) {
    c.pen = CanvasPen{};
    c.pen.colour = ArrowColour;
    // From the deploy button up to the city side panel.
    c.moveTo(574, 320);
    c.lineTo(586, 320);
    c.lineTo(586, 108);
    c.lineTo(598, 108);
    // The tip is the starting point of both short strokes of the arrowhead, so the pen returns to
    // it for the second one.
    c.moveTo(598, 108);
    c.lineTo(593, 105);
    c.moveTo(598, 108);
    c.lineTo(593, 111);
    // From the take-to-jet button down to the jet strip.
    c.moveTo(574, 345);
    c.lineTo(586, 345);
    c.lineTo(586, 545);
    c.moveTo(586, 545);
    c.lineTo(583, 540);
    c.moveTo(586, 545);
    c.lineTo(589, 540);
}

void TF_BUY::bu_DrawGridBackground() {
    // This runs from the paint as well as from a category click. The cache key stays the same
    // while the image data is shared, so the background is set again only when another picture was
    // really loaded. A picture that fails to load leaves the earlier background in place.
    const QImage picture = loadPicture(GridPicture);
    // The same picture again leaves the grid as it is drawn.
    if (picture.isNull() || picture.cacheKey() == gridBackgroundKey_) return;
    gridBackgroundKey_ = picture.cacheKey();
    DG2_->setBackgroundImage(picture);
}

// Draws the item's card, item card and description straight onto the page canvas. The paint calls
// it for the row on show, and a changed selection or category calls it directly, without a full
// repaint. An id of 0, which rowItem gives for an empty row, ends in the first branch.
void TF_BUY::bu_ISPIS_SELEKTOVANE_ROBE(std::uint16_t itemId) {
    if (!IsCatalogIndex(itemId) || RO[itemId].IDX == 0) {
        // Nothing for sale on the row: the page is drawn again without a
        // card, so that the last item's card and description go.
        shownItem_ = 0;
        description_ = DescriptionText{};
        invalidate();
        return;
    }
    Canvas& c = canvas();
    // Recorded before drawing, so shownItem_ already names the new item while its cards are being
    // put on the page.
    shownItem_ = itemId;
    const QImage page = loadPicture(PagePicture);
    // The page picture lies at the origin unscaled, so the same rectangle serves as source and
    // target. Without this step the parts of the last card that the new one does not cover would
    // stay visible.
    if (!page.isNull()) c.copyRect(CardArea, page, CardArea);
    // The card is made in the shared unitCardBitmap and copied at once, because the next call that
    // draws a unit card replaces its content. On a false result nothing is copied, so an old card
    // cannot appear under a new item.
    if (COMB_DrawUnitCard(itemId, OwnStrength, 0, 1, 0)) c.draw(CardX, CardY, unitCardBitmap);
    const CatalogItem& item = RO[itemId];
    // A person starts with the character's experience of its own kind.
    const std::uint16_t experience =
        IsObjectType(item.TIP) ? 0 : static_cast<std::uint16_t>(OwnedStrength(MoPR[0], item.TIP));
    FF_DrawItemCard(ItemCardX, ItemCardY, itemId, 0, OwnStrength, experience, c, 1, 0, 0);
    bu_DrawItemDescription(item.TIP, item.PODTIP);
}

// Composes the text on an image of its own and then copies that image to the page in one go. The
// text of the last item needs no erasing, because the background is drawn over the whole panel
// first.
void TF_BUY::bu_DrawItemDescription(std::uint8_t type, std::uint8_t subtype) {
    description_ = bu_DescriptionLines(type, subtype);
    // The image is empty after onClose has dropped it and before the first showing, so it is made
    // here if a drawing is asked for at such a time.
    if (descriptionPanel_.isNull()) {
        descriptionPanel_ = QImage(DescriptionWidth, DescriptionHeight, QImage::Format_RGB32);
        descriptionPanel_.fill(toQRgb(clWhite));
    }
    {
        Canvas panel(descriptionPanel_);
        // The negative offset shifts the full page picture so that the part lying under the panel
        // lands at the panel's own origin. The panel then joins the surrounding page without a
        // seam.
        panel.drawPicture(-DescriptionX, -DescriptionY, DescriptionPicture);
        SetGameFont(panel, "courier new", 8, false, clBlack);
        panel.brush.style = BrushStyle::Clear;
        for (int i = 1; i <= DescriptionLines; ++i)
            if (!description_[i].empty())
                panel.textOut(DescriptionTextX, (i - 1) * DescriptionLinePitch, description_[i]);
        // The drawing must have reached the image before the page copies it below; the block also
        // ends the panel's canvas before descriptionPanel_ is read.
        panel.flush();
    }
    canvas().draw(DescriptionX, DescriptionY, descriptionPanel_);
}

// ---------------------------------------------------------------------------
// The grid.

void TF_BUY::fillGrid() {
    const int n = listCount();
    // One row more than the goods, for the heading, and never fewer than two: 5 items give 6 rows,
    // 0 items give 2.
    DG2_->setRowCount(std::max(n, 1) + 1);
    if (n == 0) {
        // An empty category: the heading and one blank row, never the rows
        // of the category or city shown before.
        for (int col = 0; col < GridColumns; ++col) DG2_->setCell(col, 1, "");
    }
    for (int r = 1; r <= n; ++r) {
        const MarketGridRow row = bu_MarketGridRow(r);
        DG2_->setCell(0, r, "");
        DG2_->setCell(1, r, row.type);
        DG2_->setCell(2, r, row.name);
        // Left without text because drawGridCell paints the strength there itself. A text set here
        // would share the cell with the painted number.
        DG2_->setCell(3, r, "");
        DG2_->setCell(4, r, row.price);
        DG2_->setCell(5, r, row.quantity);
    }
    DG2_->invalidate();
}

// Adds what the cell texts cannot hold: the thumbnail at the right end of the type column and the
// strength in column 3. The item is looked up in RZT at drawing time, so the list and the grid
// rows have to be refilled together.
void TF_BUY::drawGridCell(Canvas& c, int col, int row, const QRect& rect) {
    if (row < 1) return;
    const std::uint16_t id = rowItem(row);
    if (id == 0) return;
    if (col == 1) {
        if (FF_DrawItemThumbnail(id, 1, 0))
            c.draw(rect.left() + rect.width() - ThumbnailFromRight, rect.top() + ThumbnailDown, thumbnailBitmap);
    } else if (col == 3) {
        // The catalogue's strength, not the market copy's.
        const CatalogItem& item = RO[id];
        const std::int32_t value = CatalogStrength(item, FF_StrengthKind(item.TIP));
        // Raised to 0 before the cast to an unsigned 16-bit value, where -1 would turn into 65535.
        COMB_DrawStrengthCell(static_cast<std::uint16_t>(std::max(value, 0)), id, rect.left(), c,
                              rect.top() + StrengthCellDown);
    }
}

// For the places where the row was set by code or the stock has changed, and no selection event
// comes. It works from the grid's current row, so the grid must already stand on the right one.
void TF_BUY::updateBuyButtons() {
    const MarketButtons b = bu_SelectMarketRow(DG2_->row());
    btkupiOBJ_->setEnabled(b.deploy);
    btKUPIsebi_->setEnabled(b.hire);
    if (!b.deploy) LBspyBAZE_->clear();
}

// Handles a selection that comes from the grid, with the row the grid hands over. The buttons are
// refreshed even for the same row, but the card is drawn only when the row differs from the last
// one.
void TF_BUY::dg2SelectCell(int row) {
    // Compared before selectedRow_ is overwritten on the next line; the other way round no change
    // would ever be seen.
    const bool changed = row != selectedRow_;
    selectedRow_ = row;
    const MarketButtons b = bu_SelectMarketRow(row);
    btkupiOBJ_->setEnabled(b.deploy);
    btKUPIsebi_->setEnabled(b.hire);
    if (!b.deploy) LBspyBAZE_->clear();
    if (changed) bu_ISPIS_SELEKTOVANE_ROBE(rowItem(row));
}

// Brings the page up to date after the stock has changed without refilling it: the quantities are
// rewritten, while the rows, the selection and the category stay. It may be called with the page
// hidden; just the repaint depends on the page being shown.
void TF_BUY::MarketChanged() {
    const int n = listCount();
    // Bounded by the list and by the grid. If the list has 7 goods and the grid 6 rows with its
    // heading, rows 1 to 5 are written and no cell outside the grid is touched.
    for (int r = 1; r <= n && r < DG2_->rowCount(); ++r) DG2_->setCell(5, r, std::to_string(RZT[r].KOL));
    DG2_->invalidate();
    updateBuyButtons();
    bu_EnableCategoryButtons(2);
    if (isShown()) invalidate();
}

// ---------------------------------------------------------------------------
// Category buttons.

void TF_BUY::bu_EnableCategoryButtons(int /*mode*/) {
    for (const Category& c : CategoryTable) {
        // The People button is passed over and keeps the state it has, whatever the market offers.
        if (!c.enabledByMarket) continue;
        QPushButton* button = categoryButtons_.at(static_cast<std::size_t>(c.button));
        // Switched on first and off again if the category has nothing, so a button disabled
        // earlier comes back when its goods do.
        button->setEnabled(true);
        if (!bu_CategoryAvailable(c.code)) button->setEnabled(false);
    }
}

// The common path of all eight category buttons. The list is filled before the grid, the grid goes
// to row 1 before the buttons are worked out, and the card is drawn last from that row. Changing
// the order would show the new category with data of the old one.
void TF_BUY::categoryClick(const Category& category) {
    if (category.columnTitle) DG2_->setCell(3, 0, category.columnTitle);
    FF_PlayEffect(ClickEffectCode);
    marketFilter = category.code;
    bu_FillMarketList(category.code);
    fillGrid();
    selectingInCode_ = true;
    DG2_->setRow(1);
    DG2_->setTopRow(1);
    selectingInCode_ = false;
    marketRow = 1;
    // Set by hand, as the guarded setRow reports nothing. If it still held 4 from the last
    // category, a click on row 4 of the new one would count as unchanged and its card would not be
    // drawn.
    selectedRow_ = 1;
    // The buttons follow the new row 1, whether or not the grid moved.
    updateBuyButtons();
    // An empty category gives 0 here. The call then clears the description and asks for a full
    // repaint, which removes the last card from the page.
    bu_ISPIS_SELEKTOVANE_ROBE(rowItem(1));
    bu_DrawGridBackground();
    DG2_->invalidate();
    if (!btkupiOBJ_->isEnabled()) LBspyBAZE_->clear();
    if (category.code != MarketTechnology) bu_EnableCategoryButtons(2);
}

// The number is the position in CategoryTable and not the market code, which is taken from the row
// found there.
void TF_BUY::btOBJECTClick() { categoryClick(CategoryTable[0]); }
void TF_BUY::BTLJUDIClick() { categoryClick(CategoryTable[1]); }
void TF_BUY::btAIRFORCE3Click() { categoryClick(CategoryTable[2]); }
void TF_BUY::BtALL0Click() { categoryClick(CategoryTable[3]); }
void TF_BUY::BTbusinessClick() { categoryClick(CategoryTable[4]); }
void TF_BUY::btMarketingClick() { categoryClick(CategoryTable[5]); }
void TF_BUY::BTmodelsClick() { categoryClick(CategoryTable[6]); }
void TF_BUY::btDOCssClick() { categoryClick(CategoryTable[7]); }

// ---------------------------------------------------------------------------
// Purchases.

void TF_BUY::btKUPIsebiClick() {
    bu_HireIntoJet(DG2_->row());
    // A purchase can change what the market has left, so the category buttons are worked out again
    // straight after it.
    bu_EnableCategoryButtons(2);
}

void TF_BUY::btkupiOBJClick() {
    // Click, purchase, redraw, the branded continent and the mission check.
    bu_DeployIntoCity(DG2_->row());
    bu_EnableCategoryButtons(2);
    // Kept as the last step: if the game is decided this closes the market, and nothing after it
    // could count on the page being open.
    endIfDecided();
}

void TF_BUY::endIfDecided() {
    // A lost game ends as a won one does: the market closes first, then
    // the outcome.
    if (FF_GameDecided()) MAP_EndGame();
}

// ---------------------------------------------------------------------------
// Side buttons.

void TF_BUY::sbtBUYClick() {
    // The sound comes before the close, and closing with Tag 0 makes onClose show the map again.
    FF_PlayEffect(ClickEffectCode);
    close();
}

void TF_BUY::sbtBAZEpregledClick() { MAP_OpenObjectsOverview(); }

// A command may end the game or lead to a quit and close the market on its way, so the page is
// repainted only if it is still shown when the command returns.
void TF_BUY::afterCommand() {
    if (isShown()) invalidate();
}

void TF_BUY::sbtFashionShowClick() {
    // The constant tells the shared command which screen it was started from; the same commands
    // are written to take a caller.
    MAP_RunFashionShow(CallerMarket);
    afterCommand();
}

void TF_BUY::sbtMarketCampClick() {
    MAP_RunMarketingCampaign(CallerMarket);
    afterCommand();
}

void TF_BUY::sbtfOSCARClick() {
    MAP_RunAwardAction(CallerMarket);
    afterCommand();
}

void TF_BUY::sbtMissionClick() {
    // When no such form is registered the click does nothing.
    if (Form* briefing = forms().find(BriefingName)) briefing->showModal();
}

void TF_BUY::sbtStatsClick() {
    if (Form* stats = forms().find(OutcomeScreenName)) {
        // Set before the form is shown, so that the Tag is already in place when the form starts
        // up.
        stats->Tag = OutcomeStatistics;
        stats->showModal();
    }
}

void TF_BUY::sbtGameClick() {
    MAP_OpenGameMenu(CallerMarket);
    afterCommand();
}

void TF_BUY::sbtEndDayClick() {
    MAP_EndDay(CallerMarket);
    afterCommand();
}

void TF_BUY::btMINIMIZEClick() { display().minimize(); }

void TF_BUY::btCLOSEClick() {
    FF_PlayEffect(ClickEffectCode);
    close();
}

// ---------------------------------------------------------------------------
// Icons, clicks and the close.

void TF_BUY::onMouseDown(Qt::MouseButton, int x, int y) {
    std::uint8_t row = 0;
    std::uint16_t owned = 0;
    // The icon rows are asked first and the jet strip only when they report no hit. The assignment
    // also replaces whatever the failed first test left in owned.
    if (!FF_HitIconRow(x, y, row, owned)) owned = FF_HitJetIcon(x, y);
    // 0 means that no icon was hit. The upper limit protects the MoPR look-up on the next line.
    if (owned == 0 || owned > MaxOwnedObjects) return;
    FF_PlayEffect(MoPR[owned].IDX);
    if (Form* pick = forms().find(UnitDialogName)) {
        // Two values travel in one Tag: the calling screen times the base, plus the unit's index.
        // The index can be read back as the remainder as long as it stays below the base.
        pick->Tag = CallerMarket * UnitDialogTagBase + owned;
        pick->showModal();
    }
    // The goal is checked once the dialog is done, since what was chosen there can change the
    // units. The check for a decided game has to follow it to see its result.
    FF_CheckMissionGoal(0, 0);
    endIfDecided();
}

void TF_BUY::onMouseMove(int x, int y) {
    std::uint8_t row = 0;
    std::uint16_t owned = 0;
    // The same two hit tests in the same order as in onMouseDown, so the cross appears where a
    // press would find an icon. If one of them changes, the other must follow.
    const bool icon = FF_HitIconRow(x, y, row, owned) || FF_HitJetIcon(x, y) != 0;
    setCursor(icon ? Qt::CrossCursor : Qt::ArrowCursor);
}

void TF_BUY::onClick() {
    FF_PlayEffect(ClickEffectCode);
    close();
}

void TF_BUY::onClose() {
    // Frees the image while the page is closed; bu_PrepareMarketScreen makes the next one.
    descriptionPanel_ = QImage();
    // The game's end or a quit closed the market: whoever did shows what comes next.
    if (FF_GameDecided() || Tag != 0) return;
    Tf_mapa* map = f_mapa();
    // Without a map form there is nothing to return to, and the market just closes.
    if (!map) return;
    if (map->isShown()) FF_DeveloperMessage(DeveloperMapShown);
    // Cleared before show, so code that runs while the map opens already finds it at 0.
    mapClosed = 0;
    map->show();
}

// ---------------------------------------------------------------------------
// The tutorial page of the market.

void TF_BUY::Timer1Timer() {
    // tutorialNextPage is 0 until the map's pages have set it (and again after
    // a sale, a dismissal or a retreat cleared it): no page to open yet.
    TUT_HostTimerTick(*this, *timer_, GameState.tutorialNextPage);
}

// Starting it when it already runs is harmless to the caller's purpose: after this call the tick
// handler is polled again, and it does the rest from GameState.tutorialNextPage.
void TF_BUY::startTutorialTimer() { timer_->setEnabled(true); }
