/*
 * Runs the world map screen: it paints the world or one continent and turns clicks into a new
 * view, a trip, the unit dialog or a command. Painting goes through two images: background_ holds
 * the view's picture with its coloured regions, legend and arrows, and frame_ is a fresh copy of
 * it that takes the city marks and is then put on the window. GameState.mapView selects the
 * picture and the hit tests, so a click that changes it loads the new picture and redraws.
 * FormActivate prepares images, labels and commands, and onClose frees the images.
 */
#include "map/world_map.h"

#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QCursor>
#include <QPushButton>

#include "combat/setup.h"
#include "map/cards.h"
#include "map/command_panel.h"
#include "map/effects_play.h"
#include "map/legend.h"
#include "map/side_panel.h"
#include "map/status_panel.h"
#include "map/tutorial_arrow.h"
#include "map/world_map_commands.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/display.h"
#include "platform/form_registry.h"
#include "platform/shared_bitmaps.h"
#include "world/brand.h"
#include "world/effects.h"
#include "map/rules/end_of_day.h"
#include "world/ff_core.h"
#include "world/levels.h"
#include "world/messages.h"
#include "world/mission_check.h"
#include "world/mission_fill.h"
#include "world/places.h"
#include "world/records.h"
#include "world/uihost.h"
#include "world/world_map.h"

// Gate of FormMouseDown: at 0, presses on cities, arrows and unit icons are ignored. FormActivate
// sets it to 1 unless a trip is running.
std::uint8_t mapClicksEnabled = 0;

namespace {

// ---------------------------------------------------------------------------
// Layout of the map screen.

constexpr int LabelPictureX = 600;
constexpr int LabelPictureY = 0;

using ButtonSpec = ControlRow;
// The view and mode switches on panelBTview.
constexpr QRect ViewPanelRect(5, 4, 195, 18);
// The three switches touch: lefts of 0, 65 and 130 with a width of 65 fill the 195 pixels of the
// panel.
constexpr ButtonSpec WorldButton{"sbtWordl", "World", 0, 0, 65, 18};
constexpr ButtonSpec BrandButton{"sbtBRAND", "Brand", 65, 0, 65, 18};
constexpr ButtonSpec EconomyButton{"sbtEconomy", "Economy", 130, 0, 65, 18};
// The command buttons on panelDugmici.
constexpr CommandPanelLayout CommandPanelTable{
    QRect(612, 307, 185, 141),
    {"sbtBUY", "", 2, 2, 40, 26},  // the city market
    {"sbtBAZEpregled", "Objects", 2, 30, 40, 26},
    {"sbtMission", "Brief", 2, 58, 40, 26},
    {"sbtStats", "Stats", 2, 86, 40, 26},
    {"sbtGame", "Game", 2, 114, 40, 26},
    {"sbtFashionShow", "Fashion Show", 92, 2, 89, 26},
    {"sbtMarketCamp", "Campaign", 92, 30, 89, 26},
    {"sbtfOSCAR", "Fashion Oscar", 92, 58, 89, 26},
    {"sbtEndDay", "End Day", 93, 113, 89, 26},
};
constexpr ButtonSpec MinimizeButton{"btMINIMIZE", "_", 774, 2, 25, 18};

constexpr QRect LeaveLabelRect(612, 291, 182, 15);
constexpr const char* LeaveCaption = " Leave the city immediately! ";

// Hints of the commands.
constexpr const char* HintMarket = "Go to City Market to buy Company objects and hire Employees";
constexpr const char* HintOverview = "View all your Company Objects in the world";
constexpr const char* HintFashionShow = "Run local fashion show to increase your local brand status (strength)";
constexpr const char* HintCampaign = "Run local brand campaign to increase your local brand status (strength)";
constexpr const char* HintOscar = "Win local Fashion Oscar to earn money";
constexpr const char* HintMission = "View Mission briefing";
constexpr const char* HintStats = "View Mission statistics";
constexpr const char* HintEndDay = "Increase time till next day";
// Hints of commands whose screen this build does not have yet.
constexpr const char* MissingMarket = "Not available yet: the city market is not in this build.";
constexpr const char* MissingOverview = "Not available yet: the company objects overview is not in this build.";
constexpr const char* MissingBriefing = "Not available yet: the mission briefing is not in this build.";
constexpr const char* MissingStats = "Not available yet: the mission statistics are not in this build.";
constexpr const char* MissingCombat = "Not available yet: the contest screen is not in this build.";

// The developer buttons: name, caption; placed in rows over the map's top.
struct DeveloperSpec {
    const char* name;
    const char* caption;
};
// The name is the key that developerClick compares, so rows can change places freely, but a
// renamed row loses its action. The caption is only shown.
constexpr DeveloperSpec DeveloperButtons[MapDeveloperButtonCount] = {
    {"btNEWS", "btNEWS"},     {"btDOLAR", "btDOLAR"},     {"btKRIMI", "KRIMIatt"},
    {"btLEGatt", "btLEGatt"}, {"btHQ", "btHQ World Stats"}, {"stanjaZM", "stanjaZM"},
    {"POVVRMEM", "POVvREME"}, {"btARMYatt", "btARMYatt"}, {"btNAPbaza", "NAPADBAZA"},
    {"btPREMESTIljude", "btPREMESTIljude"}, {"btPREMESTIgrupe", "PREMESTIgrupe"},
    {"btSVI", "SVI"},         {"btPOL", "btPOL"},         {"btKRI", "btKRI"},
    {"btAVnap", "btAVnap"},   {"btARMnap", "btARMnap"},   {"btLAW", "btLAW"},
};
constexpr int DeveloperX = 205, DeveloperY = 4, DeveloperWidth = 78, DeveloperHeight = 18, DeveloperPerRow = 5;

// Crosshair: ticks from the outer to the inner radius on each side, and the circle.
constexpr int WorldCrossOuter = 20, WorldCrossInner = 10;
constexpr int ContinentCrossOuter = 40, ContinentCrossInner = 30;

constexpr Colour UniqueMarkColour = makeColour(0, 185, 185);
constexpr Colour PromptBoxColour = makeColour(128, 128, 128);

// Tutorial pages the map timer acts on.
constexpr std::int32_t TutorialOpenPage = 20;
// Pages 35 and 50 paint a prompt on the map itself, while 20 and 60 open the tutorial window.
constexpr std::int32_t TutorialObjectsPrompt = 35;
constexpr std::int32_t TutorialFashionShowPrompt = 50;
constexpr std::int32_t TutorialLastMapPage = 60;

SpeedButton* makeButton(QWidget* parent, const ButtonSpec& b) { return makeBoldSpeedButton(parent, b, 7, true); }

// The ticks stop at the inner radius, which keeps the centre free, and the clear brush lets the
// map show through the circle. At (300, 200) with radii 20 and 10 the vertical ticks run from 180
// to 190 and from 210 to 220. Pen and brush stay changed for the caller.
void crosshair(Canvas& c, int x, int y, int outer, int inner) {
    c.pen.colour = clYellow;
    c.pen.width = 1;
    c.pen.style = PenStyle::Solid;
    c.brush.style = BrushStyle::Clear;
    c.moveTo(x, y - outer);
    c.lineTo(x, y - inner);
    c.moveTo(x, y + inner);
    c.lineTo(x, y + outer);
    c.moveTo(x - outer, y);
    c.lineTo(x - inner, y);
    c.moveTo(x + inner, y);
    c.lineTo(x + outer, y);
    c.ellipse(x - outer, y - outer, x + outer, y + outer);
}

void solidRect(Canvas& c, int x1, int y1, int x2, int y2, Colour fill, Colour outline) {
    c.brush = {fill, BrushStyle::Solid};
    c.pen.colour = outline;
    c.pen.style = PenStyle::Solid;
    c.pen.width = 1;
    c.rectangle(x1, y1, x2, y2);
}

// The region fills of the map, as Canvas::floodFill with FloodFillStyle::Border
// and black as the border: every pixel connected to the seed (across edges,
// not corners) that is not black. Forty fills run on every redraw, so the
// marks of the pixels already taken are kept between fills and renewed by a
// new number for each fill instead of being cleared.
class RegionFiller {
public:
    // Works by horizontal runs: a seed taken from the stack is widened to its whole run, the run
    // is painted and marked, and the rows above and below are searched for new seeds. The explicit
    // stack keeps a large region from using up the call stack. The image must have 32 bits per
    // pixel, as its bytes are read as QRgb.
    void fill(QImage& image, int x, int y, Colour colour) {
        const int w = image.width(), h = image.height();
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        const std::size_t size = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
        // A mark equal to stamp_ means "taken in this fill". When the image size changes, or the
        // counter wraps round to 0, the marks are zeroed and counting starts at 1 again; a stamp
        // of 0 would make untouched pixels look taken.
        if (marks_.size() != size || ++stamp_ == 0) {
            marks_.assign(size, 0);
            stamp_ = 1;
        }
        auto* bits = reinterpret_cast<QRgb*>(image.bits());
        // The image is addressed by its own row length in pixels, the marks by the bare width, so
        // the two index sums must not be mixed.
        const auto stride = static_cast<std::size_t>(image.bytesPerLine() / 4);
        const QRgb fill = toQRgb(colour);
        auto at = [&](int px, int py) -> QRgb& { return bits[static_cast<std::size_t>(py) * stride + px]; };
        auto mark = [&](int px, int py) -> std::uint32_t& {
            return marks_[static_cast<std::size_t>(py) * static_cast<std::size_t>(w) + px];
        };
        // The mask drops the alpha byte, so that colour alone decides what is border. The mark
        // test makes the fill end: a painted pixel is as a rule not black and would otherwise
        // count as open again.
        auto open = [&](int px, int py) { return mark(px, py) != stamp_ && (at(px, py) & 0x00ffffffu) != 0; };
        // A seed on a black outline fills nothing.
        if (!open(x, y)) return;
        stack_.clear();
        stack_.push_back({x, y});
        while (!stack_.empty()) {
            const auto [sx, sy] = stack_.back();
            stack_.pop_back();
            // The same stretch can be seeded from the row above and the row below; the second seed
            // finds it already taken.
            if (!open(sx, sy)) continue;
            int left = sx, right = sx;
            while (left > 0 && open(left - 1, sy)) --left;
            while (right + 1 < w && open(right + 1, sy)) ++right;
            for (int px = left; px <= right; ++px) {
                at(px, sy) = fill;
                mark(px, sy) = stamp_;
            }
            for (int ny : {sy - 1, sy + 1}) {
                if (ny < 0 || ny >= h) continue;
                bool inRun = false;
                for (int px = left; px <= right; ++px) {
                    const bool o = open(px, ny);
                    // Only the first pixel of each open stretch is pushed, since the seed is
                    // widened when it is popped. Under a run from 8 to 25 with open pixels 10 to
                    // 14 and 18 to 20, the seeds are 10 and 18.
                    if (o && !inRun) stack_.push_back({px, ny});
                    inRun = o;
                }
            }
        }
    }

private:
    std::vector<std::uint32_t> marks_;
    std::uint32_t stamp_ = 0;
    std::vector<std::pair<int, int>> stack_;
};

// One filler serves all redraws, so that its marks and stack keep their memory and the stamp goes
// on counting. It is shared state, meant for one thread at a time.
RegionFiller& regionFiller() {
    static RegionFiller filler;
    return filler;
}

}  // namespace

// The view number becomes part of the file name: view 3 gives \SLI\SCR\K3.BMP.
std::string MAP_ViewPicturePath(std::uint8_t view) { return "\\SLI\\SCR\\K" + std::to_string(view) + ".BMP"; }

// ---------------------------------------------------------------------------
// Markers and arrows.

void MAP_DrawObjectMarkers(bool worldMode, std::uint8_t city, int x, int y, Canvas& canvas) {
    // Unit records come back as indexes into MoPR; a city without objects draws nothing.
    const CityObjects objects = MAP_CityObjects(city);
    const int n = objects.count;
    if (n == 0) return;
    const int w = worldMode ? 12 : ThumbnailSide[2];
    const int left = x - ((w + 2) * n - 2) / 2;
    for (int j = 0; j < n; ++j) {
        const int b = objects.owned[static_cast<std::size_t>(j)];
        const int icon = MAP_ObjectIconIndex(b);
        if (worldMode) {
            if (icon >= 0) canvas.draw(left + 12 * j, y - 5, baseMarkerList, icon);
        } else {
            const int at = left + (w + 2) * j;
            if (FF_DrawItemThumbnail(MoPR[b].IDX, 2, static_cast<std::uint16_t>(b))) canvas.draw(at, y, thumbnailBitmap);
            // The icon goes on after the thumbnail because it lies on top of it. An index below 0
            // means that the object has no icon.
            if (icon >= 0) canvas.draw(at, y, baseMarkerList, icon);
        }
    }
}

void MAP_DrawUnitMarkers(bool worldMode, std::uint8_t city, int x, int y, Canvas& canvas) {
    const CityUnits units = MAP_CityUnits(city);
    const int count = units.count;
    if (count == 0) return;
    if (!worldMode) {
        // Centres the row on x: the thumbnails step by 17 pixels, less the gap of 2 after the
        // last. Three units take 49 pixels and start at x - 24, x - 7 and x + 10.
        const int left = x - (17 * count - 2) / 2;
        for (int j = 0; j < count; ++j) {
            const int b = units.owned[static_cast<std::size_t>(j)];
            if (FF_DrawItemThumbnail(MoPR[b].IDX, 1, static_cast<std::uint16_t>(b)))
                canvas.draw(left + 17 * j, y, thumbnailBitmap);
        }
        return;
    }
    constexpr int s = 6;
    const int g = count == 1 ? 0 : 2;
    // Left edge of a row of n squares centred on x; the last square has no gap after it, hence the
    // - g.
    auto rowLeft = [&](int n) { return x - ((s + g) * n - g) / 2; };
    for (int j = 0; j < count; ++j) {
        const int rowIndex = j < 3 ? 0 : 1;
        const int column = j < 3 ? j : j - 3;
        // Up to three squares make one centred row; beyond that the first row holds three and the
        // rest are centred below. With five units the first row starts at x - 11 and the second,
        // of two, at x - 7 and 8 pixels lower.
        const int left = count <= 3 ? rowLeft(count) : rowIndex == 0 ? rowLeft(3) : rowLeft(count - 3);
        const int X = left + (s + g) * column;
        const int Y = y + rowIndex * (s + g);
        const OwnedObject& o = MoPR[units.owned[static_cast<std::size_t>(j)]];
        // An index beyond the catalogue falls back to entry 0, which keeps the read inside the
        // table.
        const CatalogItem& item = RO[o.IDX <= CatalogLast ? o.IDX : 0];
        const TypeColour* colours = TypeColoursOf(item.TIP);
        const Colour fill = colours ? colours->fill : clGray;
        // The black square is one pixel larger and goes first, so that it shows as a shadow at the
        // right and bottom of the coloured one.
        solidRect(canvas, X, Y, X + 7, Y + 7, clBlack, clBlack);
        solidRect(canvas, X, Y, X + 6, Y + 6, fill, fill);
        if (item.unique == UniqueIndividual) {
            canvas.brush = {UniqueMarkColour, BrushStyle::Solid};
            // A unique individual gets a small coloured corner at the top right of its square.
            canvas.fillRect(X + 3, Y, X + 6, Y + 3);
        }
    }
}

void MAP_DrawContinentArrows(std::uint8_t continent, Canvas& canvas) {
    // The continent is an index into the arrow table, which the world view has no row for here.
    if (continent < 1 || continent > MapContinentCount) return;
    SetGameFont(canvas, "ARIAL", 8, false, clBlack);
    canvas.brush.style = BrushStyle::Clear;
    for (int k = 1; k <= ArrowsPerContinent; ++k) {
        const ContinentArrow& a = ContinentArrows[continent][k];
        // An x of 0 marks an empty slot. The loop goes on, as a later slot may still be filled.
        if (a.x == 0) continue;
        // The table gives the arrow's middle, and its image numbers count from 1 while the list
        // counts from 0.
        canvas.draw(a.x - 10, a.y - 10, arrowList, a.arrowImage - 1);
        PStr<65> caption;
        FF_ContinentListText(a.targetContinent, caption);
        const std::string text = caption.str();
        // A caption starts at the arrow's left edge, but under an arrow to the right it is moved
        // so that it ends at the right edge. With a.x = 500 and a text 70 pixels wide, the shift
        // is 50: the text runs from 440 to 510.
        const int shift = a.arrowImage == ArrowRight ? canvas.textWidth(text) - 20 : 0;
        canvas.font.colour = clBlack;
        canvas.textOut(a.x - shift - 10, a.y + 10, text);
    }
}

// ---------------------------------------------------------------------------
// The form.

Tf_mapa::Tf_mapa(GameDisplay* display) : Form(Kind::Page, QSize(800, 600), display) {
    setObjectName(QString::fromLatin1(WorldMapName));
    // FormActivate must run at every activation, as it lets the map take clicks again and sets the
    // commands anew.
    setActivation(Activation::EveryActivation);

    // The continent names first, so that the panels and buttons lie over them.
    for (const ContinentLabelEntry& l : ContinentLabelTable) {
        auto* label = new Label(this, QRect(l.left, l.top, l.width, l.height));
        label->setObjectName(QString::fromLatin1(l.name));
        label->setAutoSize(false);
        label->setTransparent(true);
        // The handler runs long after the loop, so it captures its own copy of the number.
        const std::uint8_t continent = l.continent;
        label->onClick = [this, continent] { continentLabelClick(continent); };
        // Stored by continent number, not by table position, which is how the rest of the form
        // looks a label up.
        labels_.at(static_cast<std::size_t>(continent - 1)) = label;
    }

    panelBTview_ = new Panel(this, ViewPanelRect);
    panelBTview_->setObjectName(QStringLiteral("panelBTview"));
    panelBTview_->setBevelOuter(Bevel::None);
    sbtWordl_ = makeButton(panelBTview_, WorldButton);
    sbtBRAND_ = makeButton(panelBTview_, BrandButton);
    sbtEconomy_ = makeButton(panelBTview_, EconomyButton);
    sbtWordl_->onClick = [this] { sbtWordlClick(); };
    sbtBRAND_->onClick = [this] { sbtBRANDClick(); };
    sbtEconomy_->onClick = [this] { sbtEconomyClick(); };

    commands_ = MAP_MakeCommandPanel(this, CommandPanelTable);
    commands_.sbtBUY->onClick = [] { MAP_OpenCityMarket(); };
    commands_.sbtBAZEpregled->onClick = [] { MAP_OpenObjectsOverview(); };
    commands_.sbtFashionShow->onClick = [] { MAP_RunFashionShow(CallerMap); };
    commands_.sbtMarketCamp->onClick = [] { MAP_RunMarketingCampaign(CallerMap); };
    commands_.sbtfOSCAR->onClick = [] { MAP_RunAwardAction(CallerMap); };
    // The screen is looked up at the click, so the map holds no pointer to it and a missing screen
    // just does nothing.
    commands_.sbtMission->onClick = [] {
        if (Form* briefing = forms().find(BriefingName)) briefing->showModal();
    };
    commands_.sbtStats->onClick = [] {
        if (Form* stats = forms().find(OutcomeScreenName)) {
            // The outcome screen is asked for the statistics through its Tag, which has to be set
            // before it is shown.
            stats->Tag = OutcomeStatistics;
            stats->showModal();
        }
    };
    commands_.sbtEndDay->onClick = [] { MAP_EndDay(CallerMap); };
    commands_.sbtGame->onClick = [] { MAP_OpenGameMenu(CallerMap); };

    lbLEAVE_ = new Label(this, LeaveLabelRect, gameText(LeaveCaption));
    lbLEAVE_->setObjectName(QStringLiteral("lbLEAVE"));
    lbLEAVE_->setAutoSize(false);
    lbLEAVE_->setAlignment(Align::Centre);
    lbLEAVE_->setTransparent(false);
    lbLEAVE_->setColour(clRed);
    CanvasFont leaveFont;
    leaveFont.name = "Arial";
    leaveFont.setSize(8);
    leaveFont.bold = true;
    leaveFont.colour = clYellow;
    lbLEAVE_->setLabelFont(leaveFont);
    lbLEAVE_->hide();

    btMINIMIZE_ = makeButton(this, MinimizeButton);
    btMINIMIZE_->onClick = [this] { btMINIMIZEClick(); };

    for (int i = 0; i < MapDeveloperButtonCount; ++i) {
        auto* button = new QPushButton(gameText(DeveloperButtons[i].caption), this);
        button->setObjectName(QString::fromLatin1(DeveloperButtons[i].name));
        // Places five buttons to a row. Button 7 is in column 2 of row 1, so its left is 205 + 2 *
        // 78 = 361 and its top 4 + 20 + 18 = 42.
        placeControl(button, DeveloperX + (i % DeveloperPerRow) * DeveloperWidth,
                     DeveloperY + 20 + (i / DeveloperPerRow) * DeveloperHeight, DeveloperWidth, DeveloperHeight);
        setControlFont(button, "ARIAL", 6);
        connect(button, &QPushButton::clicked, this, [this, i] { developerClick(i); });
        developer_.at(static_cast<std::size_t>(i)) = button;
    }

    // The timer is made switched off; startTutorialTimer switches it on when the training mission
    // starts.
    timer_ = new Timer(this, MapTimerMs, false);
    timer_->onTimer = [this] { Timer1Timer(); };
}

Tf_mapa::~Tf_mapa() = default;

void Tf_mapa::onShow() {
    // The map is on the screen again: the program's own close is over.
    mapClosed = 0;
}

void Tf_mapa::onActivate() { FormActivate(); }

// Brings the screen into a known state: hints, developer buttons, images, a valid view, brand mode
// and a freshly loaded picture. The economy colouring therefore does not outlast an activation.
void Tf_mapa::FormActivate() {
    commands_.sbtBUY->setHint(gameText(HintMarket));
    commands_.sbtBAZEpregled->setHint(gameText(HintOverview));
    commands_.sbtFashionShow->setHint(gameText(HintFashionShow));
    commands_.sbtMarketCamp->setHint(gameText(HintCampaign));
    commands_.sbtfOSCAR->setHint(gameText(HintOscar));
    commands_.sbtMission->setHint(gameText(HintMission));
    commands_.sbtStats->setHint(gameText(HintStats));
    commands_.sbtEndDay->setHint(gameText(HintEndDay));
    for (SpeedButton* b : {commands_.sbtMission, commands_.sbtStats, commands_.sbtEndDay}) b->setShowHint(true);

    for (QPushButton* b : developer_) b->setVisible(GameSettings.releaseBuild == 0);

    // A flight shows its animation and then drops the clicks made meanwhile;
    // the map becoming active under it must not take them yet.
    if (!tripRunning_) mapClicksEnabled = 1;
    makeBitmaps();
    // A view of 0 or beyond the world view has no picture, so the map falls back to the world.
    if (GameState.mapView == 0 || GameState.mapView > MapViewWorld) GameState.mapView = MapViewWorld;
    MAP_SetContinentLabelCursors(true);
    labelsTakeMouse();
    GameState.mapMode = MapModeBrand;
    // Comes after the hints above, because a command whose screen is missing has its hint replaced
    // by the reason.
    MAP_UpdateCityButtons();
    // Loaded even when the view is unchanged, which removes the region colours of earlier redraws
    // from background_.
    MAP_LoadContinentBitmap(GameState.mapView);
    for (const ContinentLabelEntry& l : ContinentLabelTable)
        labels_.at(static_cast<std::size_t>(l.continent - 1))->setGeometry(l.left, l.top, l.width, l.height);
    GameSettings.mapActivated = 1;
    invalidate();
}

// Gives the memory of both images back. makeBitmaps creates them again when next needed, and the
// loaded view of 0 makes the next redraw read the picture.
void Tf_mapa::onClose() {
    background_ = QImage();
    frame_ = QImage();
    loadedView_ = 0;
}

// Creates only what is missing, so it can be called before any drawing. Both images get the same
// size and format, which the byte copy in MAP_DrawWorldMap depends on.
void Tf_mapa::makeBitmaps() {
    if (background_.isNull()) {
        background_ = QImage(MapAreaWidth, MapAreaHeight, QImage::Format_RGB32);
        background_.fill(toQRgb(clWhite));
        // A new image holds no picture yet; 0 differs from the views that are drawn and so forces
        // a load.
        loadedView_ = 0;
    }
    if (frame_.isNull()) {
        frame_ = QImage(MapAreaWidth, MapAreaHeight, QImage::Format_RGB32);
        frame_.fill(toQRgb(clWhite));
    }
}

void Tf_mapa::MAP_LoadContinentBitmap(std::uint8_t view) {
    makeBitmaps();
    const QImage picture = loadPicture(MAP_ViewPicturePath(view));
    background_.fill(toQRgb(clWhite));
    if (!picture.isNull()) {
        Canvas c(background_);
        c.draw(0, 0, picture);
    }
    // Noted even when the picture could not be read: the map then stays white, and redraws of the
    // same view do not try the file again.
    loadedView_ = view;
}

void Tf_mapa::MAP_SetContinentLabelCursors(bool worldView) {
    for (int continent = 1; continent <= MapContinentCount; ++continent) {
        // The name of continent 7 keeps the plain arrow even in the world view.
        const bool cross = worldView && continent != 7;
        continentLabel(continent)->setCursor(cross ? Qt::CrossCursor : Qt::ArrowCursor);
    }
}

void Tf_mapa::labelsTakeMouse() {
    // The names act only in the world view; in a continent view the cities
    // and arrows under them take the mouse (London lies under the America
    // label in Europe).
    const bool world = GameState.mapView == MapViewWorld;
    for (Label* label : labels_) label->setAttribute(Qt::WA_TransparentForMouseEvents, !world);
}

// Draws in two layers. The region colours, the legend and the continent arrows go on background_,
// which stays from one redraw to the next. Flags, names, markers and crosshair go on frame_,
// copied afresh each time, so a city left or a unit moved away leaves no old mark behind. The
// finished frame reaches the window in one draw.
void Tf_mapa::MAP_DrawWorldMap(Canvas& canvas) {
    makeBitmaps();
    const std::uint8_t view = GameState.mapView;
    const bool world = view == MapViewWorld;
    MAP_SetContinentLabelCursors(world);
    labelsTakeMouse();
    // Catches a view that was changed without loading its picture, and images that have just been
    // created.
    if (loadedView_ != view) MAP_LoadContinentBitmap(view);

    // Every region of the view pictures is enclosed by black outlines.
    RegionFiller& filler = regionFiller();
    for (int c = 1; c <= GameState.countryCount; ++c) {
        const auto city = static_cast<std::uint8_t>(c);
        if (!MAP_CityInView(city, view)) continue;
        const Colour colour = FF_CityMapColour(city);
        const MapPoint p = MAP_CityPoint(city, view);
        // The seed is the city's own point. On later redraws the region already has a colour, and
        // the fill simply replaces it, since anything but black is open.
        filler.fill(background_, p.x, p.y, colour);
        // One seed reaches only the region that encloses it. Parts of a city's land cut off by an
        // outline have seeds of their own here, kept apart for the world picture and the continent
        // pictures.
        for (const ExtraFillPoint& e : ExtraFillPoints)
            if (e.city == city && e.world == world) filler.fill(background_, e.x, e.y, colour);
    }
    {
        Canvas back(background_);
        FF_DrawMapLegend(back);
        if (!world) MAP_DrawContinentArrows(view, back);
        // The legend and arrows must be in the pixels before the bytes are copied below.
        back.flush();
    }

    // The sizes match because makeBitmaps gives both images the same width, height and format.
    std::memcpy(frame_.bits(), background_.constBits(), static_cast<std::size_t>(background_.sizeInBytes()));
    Canvas f(frame_);
    if (world) {
        // Cities count from 1; 0 means there is no current city to mark.
        if (GameState.currentCountry > 0) {
            const MapPoint p = zm[GameState.currentCountry].worldPoint;
            crosshair(f, p.x, p.y, WorldCrossOuter, WorldCrossInner);
        }
        if (GameSettings.releaseBuild == 0) {
            SetGameFont(f, "ARIAL", 7, false, clRed);
            f.brush = {clYellow, BrushStyle::Solid};
            for (int g = 1; g <= MaxGroups; ++g) {
                const CompetitorGroup& group = CompetitorGroups[g];
                // Skips a group without a leader, and one whose location is no city of this game
                // and would be a wrong index into zm.
                if (group.leader == 0 || group.location < 1 || group.location > GameState.countryCount) continue;
                const MapPoint p = zm[group.location].worldPoint;
                f.textOut(p.x, p.y, std::to_string(g));
            }
        }
        for (int c = 1; c <= GameState.countryCount; ++c) {
            const auto city = static_cast<std::uint8_t>(c);
            const MapPoint p = zm[c].worldPoint;
            MAP_DrawObjectMarkers(true, city, p.x, p.y, f);
            // The units' squares start 7 pixels below the city's point, under the row of object
            // icons.
            MAP_DrawUnitMarkers(true, city, p.x, p.y + 7, f);
        }
    } else {
        for (int c = 1; c <= GameState.countryCount; ++c) {
            const auto city = static_cast<std::uint8_t>(c);
            if (!MAP_CityInView(city, view)) continue;
            const MapPoint p = MAP_CityLabelPlace(city);
            const int x = p.x, y = p.y;

            SetGameFont(f, "ARIAL", 8, true, clBlack);
            f.brush.style = BrushStyle::Clear;
            const std::string name = zm[c].ime[ShownNameIndex].str();
            // The name is written twice, black first and yellow one pixel up and left, for a
            // shadow. A name 40 pixels wide at x = 300 gets tx = 282, so the yellow copy starts at
            // 281.
            const int tx = x + 2 - f.textWidth(name) / 2;
            f.textOut(tx, y + 9, name);
            f.font.colour = clYellow;
            f.textOut(tx - 1, y + 8, name);

            // A flag of 0 means that none has been chosen. One is picked at random on the first
            // drawing and stored in the city's record, so later redraws show the same flag.
            if (zm[c].flag == 0) {
                FF_RandomSeed(static_cast<std::int32_t>(FF_TickCount()));
                zm[c].flag = static_cast<std::uint8_t>(FF_RandomRange(1, 51));
            }
            // A black box offset by 2 pixels makes the shadow of the yellow one. The flag starts
            // one pixel inside the yellow box, which leaves a thin frame at its left and top.
            f.brush = {clBlack, BrushStyle::Solid};
            f.fillRect(x - 9, y - 4, x + 13, y + 11);
            f.brush = {clYellow, BrushStyle::Solid};
            f.fillRect(x - 11, y - 6, x + 11, y + 9);
            f.draw(x - 10, y - 5, flagList, zm[c].flag - 1);

            MAP_DrawObjectMarkers(false, city, x, y + 21, f);
            MAP_DrawUnitMarkers(false, city, x, y + 50, f);
            if (city == GameState.currentCountry) crosshair(f, x, y, ContinentCrossOuter, ContinentCrossInner);
        }
    }
    f.flush();
    canvas.draw(0, 0, frame_);
}

void Tf_mapa::onPaint(Canvas& canvas) { FormPaint(canvas); }

// The map goes first, as it would cover anything painted before it; the label picture, border, jet
// strip and panels then lie on top.
void Tf_mapa::FormPaint(Canvas& canvas) {
    MAP_DrawWorldMap(canvas);
    PictureDraw label;
    // White pixels of the label picture are left out, so the map shows through them.
    label.keying = Keying::KeyColour;
    label.key = clWhite;
    canvas.drawPicture(LabelPictureX, LabelPictureY, MapLabelPicture, label);
    // With a filled brush the border rectangle below would paint over the whole map.
    canvas.brush.style = BrushStyle::Clear;
    canvas.pen = CanvasPen{};
    canvas.rectangle(0, 0, width(), height());
    FF_DrawJetStrip(canvas, 0, 0);
    FF_DrawStatusPanel(canvas);
    MAP_DrawCitySidePanel(canvas);
    // cacheKey changes when the image's contents change, so the market button gets its glyph only
    // when there is a new one, not at every paint.
    if (!mapButtonBitmap.image.isNull() && mapButtonBitmap.image.cacheKey() != glyphKey_) {
        glyphKey_ = mapButtonBitmap.image.cacheKey();
        commands_.sbtBUY->setGlyph(mapButtonBitmap.image);
    }
    lbLEAVE_->setVisible(GameState.canActInCity != 1);
}

// Paints the map at once on the window, without waiting for a paint event and without the strip
// and panels that FormPaint adds. A hidden map is skipped; its next paint draws the current state
// anyway.
void Tf_mapa::redrawMap() {
    if (!isShown()) return;
    MAP_DrawWorldMap(canvas());
}

// Switches the commands by two conditions: whether the company may act in the current city, and
// whether the screen behind the command exists. The red leave notice shows exactly when it may not
// act.
void Tf_mapa::MAP_UpdateCityButtons() {
    const bool free = GameState.canActInCity == 1;
    lbLEAVE_->setVisible(!free);
    // A command whose screen this build lacks stays off and says why.
    auto offer = [free](SpeedButton* b, bool available, const char* hint, const char* missingHint, bool showHint) {
        MAP_OfferCommand(b, free, available, hint, missingHint, showHint);
    };
    // The fashion show, the campaign and the award depend on the same screen, so one look-up
    // serves all three.
    const bool combat = MAP_HasScreen(CombatScreenName);
    offer(commands_.sbtBUY, MAP_HasScreen(MarketScreenName), HintMarket, MissingMarket, false);
    offer(commands_.sbtBAZEpregled, MAP_HasScreen(ObjectsOverviewName), HintOverview, MissingOverview, false);
    offer(commands_.sbtMission, MAP_HasScreen(BriefingName), HintMission, MissingBriefing, true);
    offer(commands_.sbtStats, MAP_HasScreen(OutcomeScreenName), HintStats, MissingStats, true);
    offer(commands_.sbtFashionShow, combat, HintFashionShow, MissingCombat, false);
    offer(commands_.sbtMarketCamp, combat, HintCampaign, MissingCombat, false);
    offer(commands_.sbtfOSCAR, combat, HintOscar, MissingCombat, false);
    // These two have no screen to test here and follow the city's state alone.
    commands_.sbtGame->setEnabled(free);
    commands_.sbtEndDay->setEnabled(free);
}

void Tf_mapa::sbtWordlClick() {
    GameState.mapView = MapViewWorld;
    MAP_LoadContinentBitmap(MapViewWorld);
    redrawMap();
}

void Tf_mapa::sbtBRANDClick() {
    FF_PlayEffect(ClickEffectCode);
    // A change of mode needs no new picture: the redraw fills the same regions again over their
    // old colours.
    GameState.mapMode = MapModeBrand;
    redrawMap();
}

void Tf_mapa::sbtEconomyClick() {
    FF_PlayEffect(ClickEffectCode);
    GameState.mapMode = MapModeEconomy;
    redrawMap();
}

// Shows the choice as a frame around the clicked name for a moment, then switches to that
// continent. It acts only in the world view, as the labels stay on the form in the others.
void Tf_mapa::continentLabelClick(std::uint8_t continent) {
    if (GameState.mapView != MapViewWorld) return;
    // Relies on the table being in order of continent number, starting at 1.
    const ContinentLabelEntry& l = ContinentLabelTable[continent - 1];
    Canvas& c = canvas();
    c.brush.style = BrushStyle::Clear;
    c.rectangle(l.frameX1, l.frameY1, l.frameX2, l.frameY2);
    // The frame was drawn straight on the window; it stays for this wait, and the redraw then
    // paints over it.
    FF_WaitMs(MapZoomWaitMs);
    GameState.mapView = continent;
    MAP_LoadContinentBitmap(continent);
    redrawMap();
    // No window before the map's pages have named the next one (0).
    if (continent == 2) TUT_OpenPage(GameState.tutorialNextPage);
}

void Tf_mapa::btMINIMIZEClick() { display().minimize(); }

void Tf_mapa::onMouseDown(Qt::MouseButton, int x, int y) { FormMouseDown(x, y); }

// Tests the targets from the top layer down: unit icons, then cities, then the arrows to other
// continents. The first hit takes the click, so an icon lying over a city wins.
void Tf_mapa::FormMouseDown(int x, int y) {
    if (GameState.mapView == 0 || mapClicksEnabled == 0) return;
    if (const Form* flight = forms().find(FlightScreenName); flight && flight->isShown()) return;

    std::uint8_t row = 0;
    std::uint16_t owned = 0;
    // The jet strip is tried only when the icon rows were missed; a record of 0 means that no unit
    // was hit.
    if (!FF_HitIconRow(x, y, row, owned)) owned = FF_HitJetIcon(x, y);
    if (owned > 0) {
        FF_PlayEffect(MoPR[owned].IDX);
        if (Form* pick = forms().find(UnitDialogName)) {
            // The base tells the dialog that the map is its caller, and the record is added to it.
            // It must be set before the dialog is shown.
            pick->Tag = UnitDialogTagBase + owned;
            pick->showModal();
        }
        // The dialog has closed by now, and a sale or dismissal in it may have decided the
        // mission.
        FF_CheckMissionGoal(0, 0);
        if (FF_GameDecided()) MAP_EndGame();
        return;
    }

    const std::uint8_t view = GameState.mapView;
    if (const std::uint8_t city = MAP_PickCity(view, x, y); city != 0) {
        MAP_OpenTravelDialog(city);
        return;
    }
    if (view != MapViewWorld) {
        // Arrow slots count from 1, so 0 can stand for no arrow hit.
        if (const int k = MAP_HitContinentArrow(view, x, y); k != 0) {
            GameState.mapView = ContinentArrows[view][k].targetContinent;
            MAP_LoadContinentBitmap(GameState.mapView);
            redrawMap();
        }
    }
}

void Tf_mapa::onMouseMove(int x, int y) { FormMouseMove(x, y); }

void Tf_mapa::FormMouseMove(int x, int y) {
    // Outside a release build the pointer's position is written over the top right corner, as an
    // aid for placing things on the map.
    if (GameSettings.releaseBuild == 0) {
        Canvas& c = canvas();
        c.brush = {clWhite, BrushStyle::Solid};
        c.pen.colour = clWhite;
        c.fillRect(700, 1, 800, 20);
        SetGameFont(c, "ARIAL", 8, false, clBlack);
        c.textOut(700, 1, "X:" + std::to_string(x) + " Y:" + std::to_string(y));
    }
    const std::uint8_t view = GameState.mapView;
    // Shows the cross over cities, arrows and unit icons, the same kinds of target that
    // FormMouseDown acts on. Each further test runs only when those before it found nothing.
    bool cross = MAP_HoverCity(view, x, y) != 0;
    if (!cross && view != MapViewWorld) cross = MAP_HitContinentArrow(view, x, y) != 0;
    if (!cross) {
        std::uint8_t row = 0;
        std::uint16_t owned = 0;
        cross = FF_HitIconRow(x, y, row, owned) || FF_HitJetIcon(x, y) != 0;
    }
    setCursor(cross ? Qt::CrossCursor : Qt::ArrowCursor);
}

void Tf_mapa::startTutorialTimer() { timer_->setEnabled(true); }

// Reads the window's Tag as the page that is due. Pages 20 and 60 go to TUT_HostTimerTick, which
// opens the window and switches the timer off. Pages 35 and 50 paint their prompt and leave the
// timer on, so the next tick paints it again if the map was redrawn meanwhile. Other pages wait.
void Tf_mapa::Timer1Timer() {
    if (!isShown()) return;
    if (GameState.trainingMode == 0) {
        timer_->setEnabled(false);
        return;
    }
    Form* tut = forms().find(TutorialName);
    if (!tut || tut->isShown()) return;
    Canvas& c = canvas();
    switch (tut->Tag) {
        case TutorialOpenPage:
        case TutorialLastMapPage: TUT_HostTimerTick(*this, *timer_, tut->Tag); break;
        case TutorialObjectsPrompt: {
            c.brush = {PromptBoxColour, BrushStyle::Solid};
            c.pen.colour = PromptBoxColour;
            c.fillRect(345, 339, 550, 362);
            c.brush.style = BrushStyle::Clear;
            SetGameFont(c, "ARIAL", 12, true, clRed);
            const std::string text = std::string("Click to ") + sCompany + " " + sObject + "s";
            // Red text with the same text in yellow one pixel up and left gives the letters a red
            // shadow.
            c.textOut(351, 343, text);
            c.font.colour = clYellow;
            c.textOut(350, 342, text);
            // The tip stands 9 pixels left of the Objects button, which starts at 612 + 2 = 614,
            // and level with its middle: 307 + 30 + 13 = 350.
            TUT_DrawArrow(605, 350, 3, 1, c);
            break;
        }
        case TutorialFashionShowPrompt: {
            c.brush.style = BrushStyle::Clear;
            SetGameFont(c, "ARIAL", 12, true, clRed);
            const std::string text = "Click to Fashion Show";
            c.textOut(631, 233, text);
            c.font.colour = clYellow;
            c.textOut(630, 232, text);
            // Points down at the Fashion Show button: that spans 704 to 793 across and starts at
            // 307 + 2 = 309, 6 pixels below the tip.
            TUT_DrawArrow(750, 303, 4, 1, c);
            break;
        }
        default: break;
    }
}

// Finds the action by the button's name, not by its position in the table. Several names share one
// combat code.
void Tf_mapa::developerClick(int i) {
    const std::string name = DeveloperButtons[i].name;
    auto combat = [](std::uint16_t code) {
        // Codes without a set-up case give a blank record: no combat to show.
        if (C3_SetupCombat(code, GameState.currentCountry, 0, 0, 0) != 0) combatHost().showCombat();
    };
    // Without a tag the form keeps the Tag it had; a missing form is skipped.
    auto modal = [](const char* screen, std::optional<std::int32_t> tag = std::nullopt) {
        if (Form* f = forms().find(screen)) {
            if (tag) f->Tag = *tag;
            f->showModal();
        }
    };
    if (name == "btNEWS") {
        modal("F_NEWS");
    } else if (name == "btDOLAR") {
        if (Form* f = forms().find("F_DOLAR")) {
            FF_RandomSeed(static_cast<std::int32_t>(FF_TickCount()));
            // The number drawn, plus one, goes into the ten-thousands: a draw of 4 gives 50000.
            // The Tag is therefore at least 10000.
            f->Tag = (FF_RandomRange(0, 190) + 1) * 10000;
            f->show();
        }
    } else if (name == "btHQ") {
        modal("F_HQ", 1);
    } else if (name == "btSVI") {
        modal("F_ALL");
    } else if (name == "POVVRMEM") {
        // The day is kept so that the end of day runs only if moving the clock has led into
        // another day.
        const std::uint16_t day = GameState.day;
        FF_AdvanceClock(0, 18, 40);
        FF_DrawClock(0, 1, 0, canvas());
        if (GameState.day != day) FF_EndOfDay(0);
    } else if (name == "btPREMESTIljude") {
        FF_MoveUniqueItems();
    } else if (name == "btPREMESTIgrupe") {
        FF_MoveGroups(0);
    } else if (name == "btLEGatt" || name == "btLAW") {
        combat(FashionShowCode);
    } else if (name == "btARMYatt" || name == "btARMnap") {
        combat(31);
    } else if (name == "btKRIMI" || name == "btKRI") {
        combat(43);
    } else if (name == "btPOL") {
        combat(46);
    } else if (name == "btAVnap") {
        combat(54);
    }
    // Reached after every branch, so the map shows what the action changed; a name without a
    // branch only redraws.
    redrawMap();
}

// Asks the registry at each call, so no pointer to the map is kept that could outlive it.
Tf_mapa* f_mapa() { return forms().as<Tf_mapa>(WorldMapName); }
