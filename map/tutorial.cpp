// F_tut (form TF_tut): the tutorial window. Layout first, then the
// activation and paint, the page drawing, the page chain, the hints on the
// hosts and the end of the tutorial.
#include "map/tutorial.h"

#include <string>

#include <QCoreApplication>
#include <QMessageBox>

#include "map/cards.h"
#include "map/tutorial_arrow.h"
#include "map/tutorial_banner.h"
#include "map/tutorial_timer.h"
#include "map/world_map.h"
#include "map/world_map_commands.h"
#include "platform/controls.h"
#include "platform/display.h"
#include "platform/form_registry.h"
#include "platform/pictures.h"
#include "platform/shared_bitmaps.h"
#include "world/errors.h"
#include "world/ff_core.h"
#include "world/messages.h"
#include "world/records.h"
#include "world/tutorial_pages.h"

namespace {

// ---------------------------------------------------------------------------
// Layout of the window.

constexpr int W = TutorialWidth;
constexpr int H = TutorialHeight;

struct ButtonLayout {
    const char* name;
    int x, y, width, height;
    int fontPixels;
};
constexpr ButtonLayout QuitButton{"sbtClose", 199, 1, 65, 13, 11};

constexpr int BannerX = 2, BannerY = 2;
constexpr int TutorX = W - 60, TutorY = 3;
constexpr int TutorHalfAbove = 55;  // pictures wider than this are drawn at half size
constexpr int SmallPoints = 8;      // the banner's and "Click to continue"
constexpr int ContinueUp = 16;
constexpr int ClosingX = 10, ClosingY = 10;

// Pages that show the Quit button: the window opened at one of these.
constexpr int QuitFirstTag = 10, QuitLastTag = 29;
constexpr int GreyActivationTag = 30;

// The chain's own window places.
constexpr QPoint CombatTopRight{456, 10};
// Pages 51 and 56 stand at the first place, 53 at this one; FormClick passes them to turnTo in
// place of the page table's position.
constexpr QPoint CombatLowerLeft{56, 210};

// Waits of the chain.
constexpr int BriefingHintWaitMs = 100;
constexpr int HintWaitMs = 50;

// The hints' texts and their arrows.
constexpr int HintPoints = 12;
constexpr int BriefingHintPoints = 13;
constexpr const char* BriefingHintFirst = "Now, read mission briefing";
constexpr const char* BriefingHintSecond = "then click to continue.";
constexpr const char* ReturnToMapHint = "click to return to map";

// One row for each hint made of a single text. Page 13 has no row because TUT_PaintHint draws its
// two lines in a branch of its own.
struct HintText {
    std::uint8_t page;
    int x, y;
    TutorialArrow arrow;  // direction 0: none
};
constexpr HintText HintTexts[] = {
    {25, 70, 155, {150, 230, 4, 1}},
    {27, 380, 312, {605, 320, 3, 1}},
    {31, 555, 225, {633, 300, 4, 1}},
    {40, 290, 190, {0, 0, 0, 0}},
};

// The default serves pages 31 and 40, which share one text; a new row in HintTexts needs a case
// here unless it wants that text too.
std::string hintText(std::uint8_t page) {
    switch (page) {
        case 25: return "click for continent map";
        case 27: return std::string("click for ") + sCity + " Market";
        default: return ReturnToMapHint;
    }
}

// Gives a pointer into the table, or nullptr for a page without a hint; both callers then return
// without drawing.
const TutorialHint* hintOf(std::uint8_t page) {
    for (const TutorialHint& h : TutorialHints)
        if (h.page == page) return &h;
    return nullptr;
}

// Leaves the brush clear, which callers lean on: endTutorial writes its closing text straight
// afterwards with no background behind the letters.
void fillGrey(Canvas& c, int x1, int y1, int x2, int y2) {
    c.brush = {TutorialGrey, BrushStyle::Solid};
    c.fillRect(x1, y1, x2, y2);
    c.brush.style = BrushStyle::Clear;
}

// The map is found by name and reached through its timer interface. If it is not made, or does not
// offer that interface, nothing is started.
void switchMapTimerOn() {
    if (auto* map = dynamic_cast<TutorialTimerScreen*>(forms().find(WorldMapName))) map->startTutorialTimer();
}

// The tutor's picture of the page: the catalogue item's, or the blank one
// when it is missing (reported once).
QImage tutorPicture(std::uint8_t page) {
    std::string path = ItemPicturePath(TUT_TutorItem(page));
    // The picture is loaded at full size first because its width decides the rest: up to 55 pixels
    // it is used as it is, from 56 on it is loaded again at half scale.
    pictures::LoadResult full = pictures::load(path);
    if (!full.ok()) {
        reportRuntimeErrorOnce("tutor:" + path, RuntimeFileError(path, full.error).what());
        // The path is switched along with the picture, so that the half-size load below reads the
        // blank picture and not the missing one again.
        path = std::string(BlankPicture);
        full = pictures::load(path);
        if (!full.ok()) return loadPicture(path);  // reports the blank one
    }
    if (full.image.width() <= TutorHalfAbove) return full.image;
    const QImage half = loadPicture(path, pictures::JpegScale::Half);
    // A failed half-size load falls back to the full picture, so the tutor is still drawn, only
    // larger.
    return half.isNull() ? full.image : half;
}

}  // namespace

TF_tut::TF_tut(GameDisplay* display) : Form(Kind::Dialog, QSize(W, H), display) {
    setObjectName(QString::fromLatin1(TutorialWindowName));
    // Its own brush is see-through: the paint covers the whole window.
    setFormColour(clBlack);
    sbtClose_ = new SpeedButton(this, QuitButton.x, QuitButton.y, QuitButton.width, QuitButton.height,
                                gameText(TutorialQuitCaption));
    sbtClose_->setObjectName(QString::fromLatin1(QuitButton.name));
    CanvasFont font;
    font.name = "ARIAL";
    font.setHeight(QuitButton.fontPixels);
    sbtClose_->setButtonFont(font);
    sbtClose_->onClick = [this] { sbtCloseClick(); };
    // Hidden until onActivate has seen which page the window opens at.
    sbtClose_->hide();
}

// Tag says which page to open at; from here on tutorialPage_ is the page in force. Quit is decided
// only here and turnTo does not touch it: a window opened at 5 turns to 10 with the button still
// hidden, while one opened at 20 has it.
void TF_tut::onActivate() {
    sbtClose_->setVisible(Tag >= QuitFirstTag && Tag <= QuitLastTag);
    if (Tag == GreyActivationTag) fillGrey(canvas(), 0, 0, W, H);
    tutorialPage_ = static_cast<std::uint8_t>(Tag);
}

void TF_tut::onPaint(Canvas& c) {
    c.brush = {clBlack, BrushStyle::Solid};
    c.fillRect(0, 0, W, H);
    // Two pixels short on the right and at the bottom, which leaves the black fill showing there
    // as an edge.
    fillGrey(c, 0, 0, W - 2, H - 2);
    TUT_DrawBanner(BannerX, BannerY, c);
    // turnTo changes only tutorialPage_. Copying it back keeps a later activation, which reads
    // Tag, from jumping to the page the window was opened at.
    Tag = tutorialPage_;
    const QImage tutor = tutorPicture(tutorialPage_);
    if (!tutor.isNull()) c.draw(TutorX, TutorY, tutor);
    QPoint unused;
    TUT_DrawPage(tutorialPage_, 0, unused);
    SetGameFont(c, "ARIAL", SmallPoints, false, clYellow);
    c.brush.style = BrushStyle::Clear;
    c.textOut((W - c.textWidth(TutorialContinueText)) / 2, H - ContinueUp, TutorialContinueText);
}

// Mode 1 only answers where the window belongs, the screen centre for an unknown page, and draws
// nothing. Mode 0 draws arrows, marker rows and lines and leaves position alone. Any other mode
// does nothing.
void TF_tut::TUT_DrawPage(std::uint8_t page, std::uint8_t mode, QPoint& position) {
    const TutorialPage* p = TUT_FindPage(page);
    if (mode == 1) {
        position = p ? QPoint(p->left, p->top) : QPoint(TutorialCentreX, TutorialCentreY);
        return;
    }
    if (mode != 0 || !p) return;
    Canvas& c = canvas();
    for (int i = 0; i < p->arrowCount; ++i) {
        const TutorialArrow& a = p->arrows[i];
        TUT_DrawArrow(a.x, a.y, a.direction, a.size, c);
    }
    c.brush.style = BrushStyle::Clear;
    if (p->markerRows) {
        for (const TutorialMarkerRow& row : TutorialMarkerRows) {
            c.draw(TutorialMarkerX, row.y + TutorialMarkerDown, baseMarkerList, row.marker);
            SetGameFont(c, "ARIAL", TutorialLinePoints, true, clYellow);
            // The name comes from the type catalogue, so the legend follows the catalogue's
            // wording.
            const std::string text = "- " + TypeCatalog[row.type].name.str() + " " + sObject;
            c.shadowText(TutorialMarkerTextX, row.y, text, clYellow);
        }
    }
    for (int i = 0; i < p->lineCount; ++i) {
        const TutorialLine& l = p->lines[i];
        if (l.empty()) continue;
        const Colour colour = l.red ? clRed : clYellow;
        // Set anew for each line, as size and colour can differ from one line to the next.
        SetGameFont(c, "ARIAL", l.points, true, colour);
        c.shadowText(TutorialLineX, l.y, l.text(), colour);
    }
}

void TF_tut::TUT_PlaceWindow(std::uint8_t page) {
    QPoint at;
    TUT_DrawPage(page, 1, at);
    place(at.x(), at.y());
}

void TF_tut::onClick() { FormClick(); }

// The page is set first because the paint reads it, and the window is moved before the repaint, so
// the new page appears at its own place.
void TF_tut::turnTo(std::uint8_t page) {
    tutorialPage_ = page;
    TUT_PlaceWindow(page);
    repaintNow();
}

// For the combat pages, whose places come from the caller and not from the page table.
void TF_tut::turnTo(std::uint8_t page, int left, int top) {
    tutorialPage_ = page;
    place(left, top);
    repaintNow();
}

// One click leads one step on. Within a showing the pages turn in place: 10, 11, 12, 13 or 50, 51,
// 53. Where the player has to act on the host, the window closes and Tag holds the page for its
// next opening: 13 leaves 20, 25 leaves 27, 27 leaves 30. Pages of the tutorial without a case
// here ignore the click.
void TF_tut::FormClick() {
    // A copy, since turnTo and the cases below overwrite tutorialPage_ while the old page is still
    // needed for the hint.
    const std::uint8_t page = tutorialPage_;
    switch (page) {
        case 5: turnTo(10); break;
        case 10:
        case 11:
        case 12:
        case 20:
        case 21:
        case 22:
        case 23:
        case 24: turnTo(static_cast<std::uint8_t>(page + 1)); break;
        case 30: turnTo(31); break;
        case 13:
            // The window goes first so that the host is uncovered when the hint is painted on it.
            // Tag and tutorialPage_ then move on together, and the window is already placed for
            // page 20.
            close();
            FF_WaitMs(BriefingHintWaitMs);
            paintHintAfterClose(page);
            Tag = 20;
            tutorialPage_ = 20;
            TUT_PlaceWindow(20);
            break;
        case 25:
        case 27: {
            const std::uint8_t next = page == 25 ? 27 : 30;
            close();
            FF_WaitMs(HintWaitMs);
            paintHintAfterClose(page);
            Tag = next;
            tutorialPage_ = next;
            TUT_PlaceWindow(next);
            // Pages 25 and 27 also record the next page in the game state, unlike 13, which leaves
            // it only in the window.
            GameState.tutorialNextPage = next;
            break;
        }
        case 31:
        case 40:
            FF_WaitMs(HintWaitMs);
            close();
            paintHintAfterClose(page);
            // Only Tag moves on: 31 leaves 35 and 40 leaves 50. tutorialPage_ keeps the old page
            // until the next activation copies Tag over it.
            Tag = page == 31 ? 35 : 50;
            switchMapTimerOn();
            break;
        case 50: turnTo(51, CombatTopRight.x(), CombatTopRight.y()); break;
        case 51: turnTo(53, CombatLowerLeft.x(), CombatLowerLeft.y()); break;
        case 53: close(); break;
        case 55: turnTo(56, CombatTopRight.x(), CombatTopRight.y()); break;
        case 56:
            // The next opening starts at page 60, whose click ends the tutorial.
            Tag = 60;
            switchMapTimerOn();
            close();
            break;
        case 60:
            FF_WaitMs(HintWaitMs);
            endTutorial();
            break;
        default:
            // A page that is none of the tutorial's has nothing to lead on
            // to: the click lets the player out, handing nothing over.
            if (!TUT_IsPage(page)) close();
            break;
    }
}

void TF_tut::sbtCloseClick() {
    QMessageBox box(QMessageBox::Warning, gameText("Tutorial"), gameText(TutorialQuitQuestion),
                    QMessageBox::Yes | QMessageBox::No, GameDisplay::instance());
    // Enter on the question answers No, so a stray key press does not end the tutorial.
    box.setDefaultButton(QMessageBox::No);
    // Only No keeps the tutorial going; closing the question ends it too.
    if (GameDisplay::execDialog(box) == QMessageBox::No) return;
    endTutorial();
}

// Reached from Quit and from the click on page 60. The order matters: training mode is cleared and
// the host timers stopped before the world is reset, and the map and market are closed before the
// main menu is shown.
void TF_tut::endTutorial() {
    Canvas& c = canvas();
    fillGrey(c, 0, 0, W, H);
    c.textOut(ClosingX, ClosingY, TutorialClosingText);
    // A direct repaint, because the window closes a moment later and a merely scheduled one might
    // not come in time.
    if (isShown()) repaint();
    GameState.trainingMode = 0;
    close();
    TUT_StopHostTimers();
    // The hooks are optional; an unset one is skipped, here and for the menu below.
    if (MAP_Hooks().resetGame) MAP_Hooks().resetGame();
    if (Form* map = forms().find(WorldMapName); map && map->isShown()) {
        // Set before the close, so that whatever runs during the closing already finds the flag.
        mapClosed = 1;
        map->close();
    }
    // Whatever screen was the host, the menu must not show under a market
    // left open over the reset world: it closes as at a game's end.
    if (Form* market = forms().find(MarketScreenName); market && market->isShown()) {
        market->Tag = MarketClosedForGameEnd;
        market->close();
    }
    // Handles the events still pending from the closed screens before the menu comes up.
    QCoreApplication::processEvents();
    if (MAP_Hooks().showMainMenu) MAP_Hooks().showMainMenu();
}

// The painting is queued, so it runs from the event loop after the click handler has gone on, and
// Qt drops it if this window is destroyed first. The page is captured by value because FormClick
// has moved tutorialPage_ on by then.
void TF_tut::paintHintAfterClose(std::uint8_t page) {
    const TutorialHint* hint = hintOf(page);
    if (!hint) return;
    const char* host = hint->host;
    QMetaObject::invokeMethod(
        this,
        [host, page] {
            // Looked up when the call runs, not when it is queued: a host closed in between gets
            // no hint.
            Form* f = forms().find(host);
            if (!f || !f->isShown()) return;
            // The host paints itself first; done after the hint, its own painting would cover it.
            f->repaintNow();
            TUT_PaintHint(page, f->canvas());
            f->update();
        },
        Qt::QueuedConnection);
}

// Draws over whatever the host has painted. The canvas' font is put back on both ways out, but the
// brush is not: it stays clear.
void TUT_PaintHint(std::uint8_t page, Canvas& c) {
    const TutorialHint* hint = hintOf(page);
    if (!hint) return;
    const CanvasFont font = c.font;
    fillGrey(c, hint->boxLeft, hint->boxTop, hint->boxRight, hint->boxBottom);
    // The briefing hint carries the banner in the corner of its box and has two lines at fixed
    // places, measured on the host's canvas and not from the box.
    if (page == 13) {
        TUT_DrawBanner(hint->boxLeft, hint->boxTop, c);
        SetGameFont(c, "ARIAL", BriefingHintPoints, true, clYellow);
        c.shadowText(5, 185, BriefingHintFirst, clYellow);
        c.shadowText(5, 200, BriefingHintSecond, clYellow);
        c.font = font;
        return;
    }
    // A page with a box but no row here would get the bare grey box.
    for (const HintText& t : HintTexts) {
        if (t.page != page) continue;
        if (t.arrow.direction != 0) TUT_DrawArrow(t.arrow.x, t.arrow.y, t.arrow.direction, t.arrow.size, c);
        // Set again after the arrow, so the text has no background whatever brush the arrow
        // drawing leaves.
        c.brush.style = BrushStyle::Clear;
        SetGameFont(c, "ARIAL", HintPoints, true, clYellow);
        c.shadowText(t.x, t.y, hintText(page), clYellow, clRed);
    }
    c.font = font;
}
