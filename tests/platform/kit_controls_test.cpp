// The controls: the grid's selection by click, key and scroll with its
// draw-cell hook; speed buttons with glyphs and hints; labels; images;
// panels. Driven with real mouse and key events through the display.
#include <memory>
#include <utility>
#include <vector>

#include <QImage>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/controls.h"
#include "platform/display.h"
#include "platform/form.h"
#include "tests/support/qt_app.h"

namespace {

// Counts the clicks that land on the page itself. A control that keeps its click leaves the count
// at 0, which is how the tests tell a handled click from one that fell through to the form behind.
class ClickCountingPage : public Form {
public:
    explicit ClickCountingPage(GameDisplay* d) : Form(Kind::Page, QSize(), d) {}
    int clicks = 0;

protected:
    void onClick() override { ++clicks; }
};

class KitControls : public ::testing::Test {
protected:
    void SetUp() override {
        // testApp() comes first because Qt allows no widget to be built before the application
        // object exists.
        testApp();
        display = std::make_unique<GameDisplay>();
        page = new ClickCountingPage(display.get());
        page->show();
    }
    // The display is the page's parent, so this also deletes the page and every control put on it;
    // the raw page pointer must not be used afterwards.
    void TearDown() override { display.reset(); }
    QPoint onDisplay(QWidget* w, QPoint p) const { return w->mapTo(display.get(), p); }
    // The widget as it shows on the display, with whatever lies behind it.
    QImage grabbed(QWidget* w) {
        // Paints still waiting are run first, so that a change made just before the call is in the
        // picture. Pixel positions in the result count from the widget's own top left corner.
        display->processPendingPaints();
        return display->grab(QRect(w->mapTo(display.get(), QPoint(0, 0)), w->size())).toImage();
    }

    std::unique_ptr<GameDisplay> display;
    ClickCountingPage* page = nullptr;
};

// A grid laid out as the mission list is: a hidden first column, row 0 the
// heading, rows of 20 pixels.
DataGrid* missionGrid(QWidget* parent, int rows, int firstColumnWidth = 0) {
    // The parent owns the grid, so the tests never delete it.
    auto* grid = new DataGrid(parent, QRect(3, 40, 341, 175));
    grid->setColCount(4);
    // The heading counts as a row: 33 missions make 34 rows, with the missions in rows 1 to 33.
    grid->setRowCount(rows + 1);
    grid->setDefaultRowHeight(20);
    // A width of 0 hides column 0. A caller that has to click the fixed column passes a real width
    // instead.
    const int widths[] = {firstColumnWidth, 39, 143, 130};
    for (int c = 0; c < 4; ++c) grid->setColWidth(c, widths[c]);
    grid->setCell(1, 0, "No");
    grid->setCell(2, 0, "Mission Name");
    grid->setCell(3, 0, "Mission Goal");
    for (int r = 1; r <= rows; ++r) {
        // Column 3 gets no text below its heading, which leaves its cells plain background for the
        // tests that read pixels.
        grid->setCell(1, r, QString::number(r));
        grid->setCell(2, r, QStringLiteral("Mission %1").arg(r));
    }
    return grid;
}

TEST_F(KitControls, AClickOnARowSelectsIt) {
    // The first column is 10 pixels wide here so that cellRect(0, 5) has a centre to click.
    DataGrid* grid = missionGrid(page, 33, 10);
    std::vector<std::pair<int, int>> asked;
    grid->onSelectCell = [&](int col, int row) {
        asked.emplace_back(col, row);
        return true;
    };
    int clicks = 0;
    grid->onClick = [&] { ++clicks; };
    // The selection starts on the first row under the heading, so the click on row 3 below is a
    // real change.
    ASSERT_EQ(grid->row(), 1);

    clickAt(display.get(), onDisplay(grid, grid->cellRect(2, 3).center()));
    EXPECT_EQ(grid->row(), 3);
    EXPECT_EQ(grid->col(), 2);
    EXPECT_EQ(clicks, 1);

    // The same cell again asks nothing; another column of the row asks with
    // the same row.
    clickAt(display.get(), onDisplay(grid, grid->cellRect(2, 3).center()));
    clickAt(display.get(), onDisplay(grid, grid->cellRect(3, 3).center()));
    // The heading and the fixed column select nothing.
    clickAt(display.get(), onDisplay(grid, grid->cellRect(2, 0).center()));
    clickAt(display.get(), onDisplay(grid, grid->cellRect(0, 5).center()));
    // Five clicks give only two questions: the first on (2, 3) and the one on (3, 3). The repeated
    // cell, the heading and the fixed column add nothing.
    const std::vector<std::pair<int, int>> expected{{2, 3}, {3, 3}};
    EXPECT_EQ(asked, expected);
    EXPECT_EQ(grid->row(), 3);
    EXPECT_EQ(page->clicks, 0);  // the grid keeps its clicks
}

TEST_F(KitControls, SelectCellCanRefuseARow) {
    DataGrid* grid = missionGrid(page, 10);
    // Returning false keeps the selection where it was, so the click on row 4 leaves it on row 1.
    // Row 6 passes the handler, which shows that one refusal does not block later moves.
    grid->onSelectCell = [](int, int row) { return row != 4; };
    clickAt(display.get(), onDisplay(grid, grid->cellRect(2, 4).center()));
    EXPECT_EQ(grid->row(), 1);
    grid->setRow(6);
    EXPECT_EQ(grid->row(), 6);
}

TEST_F(KitControls, AScrolledGridSelectsTheRowUnderTheClick) {
    DataGrid* grid = missionGrid(page, 33);
    const int shown = grid->visibleRowCount();
    // A row takes 21 pixels, 20 of its own and 1 between rows. That gives (175 - 4 - 21) / 21 =
    // 150 / 21, so 7 whole rows under the heading.
    ASSERT_EQ(shown, (175 - 4 - 21) / 21);
    // Rows 1 to 7 use 147 of the 150 pixels, which leaves a 3 pixel strip where row 8 may show.
    // Row 9 is the first that is surely out of view, and a cell out of view has an empty
    // rectangle.
    EXPECT_TRUE(grid->cellRect(2, shown + 2).isEmpty());
    grid->setTopRow(20);
    EXPECT_EQ(grid->topRow(), 20);
    // Row 19 now lies above the view, and it too must give an empty rectangle.
    EXPECT_TRUE(grid->cellRect(2, 19).isEmpty());
    const QRect first = grid->cellRect(2, 20);
    // QRect::bottom() is the last pixel inside the rectangle, so + 2 leaves exactly one pixel
    // between the heading and the top row. The heading stays in place while the rows scroll.
    EXPECT_EQ(first.top(), grid->cellRect(2, 0).bottom() + 2);
    clickAt(display.get(), onDisplay(grid, first.center()));
    EXPECT_EQ(grid->row(), 20);
    // Scrolling stops at the last row.
    grid->setTopRow(1000);
    // With 34 rows and 7 shown the limit is 27: rows 27 to 33 then fill the view.
    EXPECT_EQ(grid->topRow(), 34 - shown);
}

TEST_F(KitControls, KeysMoveTheSelectionAndKeepItInView) {
    DataGrid* grid = missionGrid(page, 33);
    clickAt(display.get(), onDisplay(grid, grid->cellRect(2, 2).center()));
    pressKey(grid, Qt::Key_Down);
    EXPECT_EQ(grid->row(), 3);
    pressKey(grid, Qt::Key_Up);
    pressKey(grid, Qt::Key_Up);
    // From row 3 three presses would reach row 0, but that is the heading, so the last press
    // leaves the selection on row 1.
    pressKey(grid, Qt::Key_Up);
    EXPECT_EQ(grid->row(), 1);
    pressKey(grid, Qt::Key_End);
    EXPECT_EQ(grid->row(), 33);
    // Row 33 was far below the 7 rows in view. A rectangle that is not empty shows that the grid
    // scrolled along with the selection.
    EXPECT_FALSE(grid->cellRect(2, 33).isEmpty());
}

TEST_F(KitControls, DrawCellAddsToEachShownCellAfterTheGridDrewIt) {
    DataGrid* grid = missionGrid(page, 33);
    grid->column(2).colour = clGreen;
    struct Drawn {
        int col;
        int row;
        QRect rect;
        GridCellState state;
    };
    std::vector<Drawn> drawn;
    // The handler records each call and also paints a small yellow square in column 3. The square
    // starts 95 pixels into a 130 pixel column, and the probe further down at left + 96, top + 5
    // falls inside it.
    grid->onDrawCell = [&](Canvas& c, int col, int row, const QRect& rect, GridCellState state) {
        drawn.push_back({col, row, rect, state});
        if (col == 3 && row > 0) {
            c.brush.colour = clYellow;
            c.fillRect(rect.left() + 95, rect.top() + 4, rect.left() + 100, rect.top() + 9);
        }
    };
    // The row is chosen before the picture is taken, so the recorded states already show row 2 as
    // selected.
    grid->setRow(2);
    const QImage image = grabbed(grid);
    const int shown = grid->visibleRowCount();
    int cellsOfRow2 = 0;
    for (const Drawn& d : drawn) {
        EXPECT_NE(d.col, 0) << "a hidden column is not drawn";
        // shown counts whole rows only. The row after them may be cut off at the bottom edge and
        // still be drawn, hence + 1.
        EXPECT_LE(d.row, shown + 1);
        EXPECT_EQ(d.rect, grid->cellRect(d.col, d.row));
        EXPECT_EQ(d.state.fixed, d.row == 0);
        EXPECT_EQ(d.state.selected, d.row == 2);
        if (d.row == 2) ++cellsOfRow2;
    }
    // One call for each of the columns 1 to 3. A second paint of the grid while the picture is
    // taken would double the count.
    EXPECT_EQ(cellsOfRow2, 3);
    // What the handler added, over the grid's own drawing.
    const QRect goal = grid->cellRect(3, 5);
    EXPECT_EQ(fromQRgb(image.pixel(goal.left() + 96, goal.top() + 5)), clYellow);
    // The selected row in the highlight colour, a column in its own colour.
    const QRect selected = grid->cellRect(3, 2);
    // The pixels near the bottom right corner are read because the text does not reach there, so
    // they hold the cell's background.
    EXPECT_EQ(fromQRgb(image.pixel(selected.right() - 2, selected.bottom() - 1)), clHighlight);
    // Row 4 is not selected, so here the column's own colour is not hidden by the highlight.
    const QRect name = grid->cellRect(2, 4);
    EXPECT_EQ(fromQRgb(image.pixel(name.right() - 2, name.bottom() - 1)), clGreen);
}

QImage glyphSheet() {
    // Two 10 x 10 frames: normal (red square), disabled (blue square), on
    // magenta, the colour of the bottom-left pixel.
    QImage sheet(20, 10, QImage::Format_RGB32);
    sheet.fill(qRgb(255, 0, 255));
    // The squares cover pixels 2 to 7 of each frame, so a magenta border remains all round and the
    // bottom left pixel keeps the background colour.
    for (int y = 2; y < 8; ++y)
        for (int x = 2; x < 8; ++x) {
            sheet.setPixel(x, y, qRgb(255, 0, 0));
            sheet.setPixel(10 + x, y, qRgb(0, 0, 255));
        }
    return sheet;
}

// Looks for an exact match anywhere in the image. Blended edge pixels do not count, and an empty
// image holds no colour.
bool holds(const QImage& image, Colour colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (fromQRgb(image.pixel(x, y)) == colour) return true;
    return false;
}

TEST_F(KitControls, ASpeedButtonClicksOnReleaseInsideItselfWhileEnabled) {
    auto* button = new SpeedButton(page, 100, 100, 89, 26, "End Day");
    int clicks = 0;
    button->onClick = [&] { ++clicks; };
    const QPoint centre = onDisplay(button, button->rect().center());
    clickAt(display.get(), centre);
    EXPECT_EQ(clicks, 1);
    // Pressed, then released off the button: no click.
    mousePressAt(display.get(), centre);
    EXPECT_TRUE(button->isDown());
    // The pointer moves to bare page before the release. Neither the button nor the page may count
    // this as a click, because press and release fell on different widgets.
    mouseMoveTo(display.get(), QPoint(400, 400));
    mouseReleaseAt(display.get(), QPoint(400, 400));
    EXPECT_EQ(clicks, 1);
    button->setEnabled(false);
    clickAt(display.get(), centre);
    // A disabled button ignores a click made from code just as it ignores the mouse.
    button->click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(page->clicks, 0);
}

TEST_F(KitControls, AGlyphShowsItsStateFrameWithTheBottomLeftColourSeeThrough) {
    page->setFormColour(clGreen);
    auto* button = new SpeedButton(page, 10, 10, 40, 26);
    button->setGlyph(glyphSheet());
    // No frame count was passed, so the 2 has to come from the sheet itself, which is twice as
    // wide as it is high.
    EXPECT_EQ(button->numGlyphs(), 2);
    QImage shown = grabbed(button);
    EXPECT_TRUE(holds(shown, clRed));
    EXPECT_FALSE(holds(shown, clBlue));
    EXPECT_FALSE(holds(shown, clFuchsia));
    EXPECT_TRUE(holds(shown, clGreen));  // the form shows through
    button->setEnabled(false);
    shown = grabbed(button);
    EXPECT_TRUE(holds(shown, clBlue));
    EXPECT_FALSE(holds(shown, clRed));
    EXPECT_FALSE(holds(shown, clFuchsia));

    // One frame: disabled, it is drawn etched in grey and white.
    button->setGlyph(glyphSheet().copy(0, 0, 10, 10), 1);
    shown = grabbed(button);
    EXPECT_FALSE(holds(shown, clRed));
    EXPECT_TRUE(holds(shown, clGray));
    savePng(display.get(), "kit_speed_buttons");
}

// A dialog the hover tests open modally over the page, with a speed button
// that closes it.
class CoveringDialog : public Form {
public:
    CoveringDialog(GameDisplay* d, QPoint where) : Form(Kind::Dialog, QSize(200, 120), d) {
        place(where.x(), where.y());
        setFormColour(clNavy);
        closeButton = new SpeedButton(this, 60, 80, 80, 26, "Close");
        closeButton->onClick = [this] { close(); };
    }
    SpeedButton* closeButton = nullptr;
};

// The hover look of a flat speed button: its raised frame, light on the top
// and left edge, dark on the bottom and right.
bool showsRaisedFrame(const QImage& button) {
    const int w = button.width();
    const int h = button.height();
    return fromQRgb(button.pixel(w / 2, 0)) == clBtnHighlight && fromQRgb(button.pixel(0, h / 2)) == clBtnHighlight &&
           fromQRgb(button.pixel(w / 2, h - 1)) == clBtnShadow && fromQRgb(button.pixel(w - 1, h / 2)) == clBtnShadow;
}

TEST_F(KitControls, AFlatSpeedButtonShowsItsFrameOnlyWhileTheMouseIsOverIt) {
    page->setFormColour(clGreen);
    auto* button = new SpeedButton(page, 100, 100, 89, 26, "About");
    mouseMoveTo(display.get(), QPoint(500, 400));  // the mouse comes into the window on the page
    EXPECT_FALSE(showsRaisedFrame(grabbed(button)));
    mouseMoveTo(display.get(), onDisplay(button, QPoint(40, 13)));
    EXPECT_TRUE(showsRaisedFrame(grabbed(button)));
    mouseMoveTo(display.get(), QPoint(500, 400));
    EXPECT_FALSE(showsRaisedFrame(grabbed(button)));
}

// The button opens a modal dialog on its click, as the main menu's About
// does; the mouse goes where the case says while the dialog is up, and the
// dialog is closed by a click on its own button or by Escape (the mouse
// then stays where it was).
TEST_F(KitControls, ASpeedButtonDropsItsHoverLookWhenAModalFormOpensOverItsForm) {
    page->setFormColour(clGreen);
    auto* button = new SpeedButton(page, 100, 100, 89, 26, "About");
    auto* dialog = new CoveringDialog(display.get(), QPoint(0, 0));
    dialog->setCancelButton(dialog->closeButton);
    const QPoint onButton = onDisplay(button, QPoint(40, 13));
    const QPoint elsewhere(300, 200);
    const struct {
        const char* what;
        QPoint dialogAt;                 // where the dialog sits on the display
        std::vector<QPoint> movesUnder;  // mouse moves while it is up
        bool closeByEscape;
    } cases[] = {
        // The About case: the box covers the button, the mouse stays on the
        // box until it closes.
        {"covered, the mouse stays on the dialog", QPoint(60, 60), {}, false},
        {"covered, the mouse moves off the button onto the dialog", QPoint(60, 60), {QPoint(240, 150)}, false},
        // The dialog leaves the button in view: the mouse leaves it, or
        // passes over it, while the dialog blocks its form.
        {"beside, the mouse leaves while blocked", QPoint(400, 300), {elsewhere}, false},
        {"beside, the mouse passes over it while blocked", QPoint(400, 300), {elsewhere, onButton, elsewhere}, false},
        {"beside, the mouse rests on it as the dialog closes", QPoint(400, 300), {elsewhere, onButton}, true},
    };
    mouseMoveTo(display.get(), QPoint(500, 500));  // the mouse comes into the window on the page
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dialog->place(c.dialogAt.x(), c.dialogAt.y());
        bool sawUnder = false;
        bool raisedUnder = true;
        button->onClick = [&] {
            QTimer::singleShot(0, [&] {
                display->processPendingPaints();
                sawUnder = dialog->isModal();
                for (const QPoint& p : c.movesUnder) mouseMoveTo(display.get(), p);
                raisedUnder = button->isHovered() || showsRaisedFrame(button->grab().toImage());
                if (c.closeByEscape)
                    pressKey(display.get(), Qt::Key_Escape);
                else
                    clickAt(display.get(), onDisplay(dialog->closeButton, dialog->closeButton->rect().center()));
            });
            QTimer watchdog;
            watchdog.setSingleShot(true);
            QObject::connect(&watchdog, &QTimer::timeout, [&] {
                ADD_FAILURE() << "the dialog was still open";
                dialog->hide();
            });
            watchdog.start(5000);
            dialog->showModal();
        };
        mouseMoveTo(display.get(), onButton);
        ASSERT_TRUE(showsRaisedFrame(grabbed(button)));
        clickAt(display.get(), onButton);
        EXPECT_TRUE(sawUnder);
        EXPECT_FALSE(dialog->isShown());
        EXPECT_FALSE(raisedUnder) << "the hover look shows under the modal dialog";
        EXPECT_FALSE(showsRaisedFrame(grabbed(button))) << "the hover look is back with no mouse move over the button";
        if (&c == &cases[0]) savePng(display.get(), "kit_speed_button_after_modal");
        // The mouse moving over it shows the frame again: from outside, or
        // inside the button where the mouse already was.
        if (!c.closeByEscape) mouseMoveTo(display.get(), elsewhere);
        mouseMoveTo(display.get(), onButton + QPoint(6, 0));
        EXPECT_TRUE(showsRaisedFrame(grabbed(button)));
        mouseMoveTo(display.get(), QPoint(500, 500));
        EXPECT_FALSE(showsRaisedFrame(grabbed(button)));
    }
}

TEST_F(KitControls, AHintShowsOnlyWithShowHint) {
    auto* button = new SpeedButton(page, 10, 10, 40, 26);
    button->setHint("Increase time till next day");
    EXPECT_TRUE(button->toolTip().isEmpty());
    // The hint text is kept while it is switched off, so turning it on needs no second setHint().
    button->setShowHint(true);
    EXPECT_EQ(button->toolTip().toStdString(), "Increase time till next day");
    button->setShowHint(false);
    EXPECT_TRUE(button->toolTip().isEmpty());
}

TEST_F(KitControls, ALabelFitsItsTextOrKeepsItsSize) {
    CanvasFont font;
    font.name = "Arial";
    font.bold = true;
    font.setHeight(16);
    auto* fitted = new Label(page, 100, 50);
    fitted->setLabelFont(font);
    fitted->setCaption("Select Mission:");
    // The expected width is measured with the same font rather than written as a number, so it
    // holds whichever font the machine puts in place of Arial.
    const int width = QFontMetrics(font.toQFont()).horizontalAdvance("Select Mission:");
    EXPECT_EQ(fitted->geometry().topLeft(), QPoint(100, 50));
    EXPECT_EQ(fitted->width(), width);

    auto* right = new Label(page, 300, 50);
    right->setLabelFont(font);
    right->setAlignment(Align::Right);
    // The right edge is read before the caption is set. A right aligned label must then grow to
    // the left, away from that edge.
    const int rightEdge = right->geometry().right();
    right->setCaption("Turn 10");
    EXPECT_EQ(right->geometry().right(), rightEdge);

    auto* fixed = new Label(page, QRect(33, 10, 300, 15), "Not enough money");
    fixed->setCaption("A much longer line than the label has room for, by far");
    // A label built with a rectangle keeps it, even when the caption is too long.
    EXPECT_EQ(fixed->geometry(), QRect(33, 10, 300, 15));

    auto* wrapped = new Label(page, QRect(10, 100, 60, 10));
    wrapped->setWordWrap(true);
    wrapped->setAutoSize(true);
    wrapped->setCaption("one two three four five six");
    EXPECT_EQ(wrapped->width(), 60);
    // Wrapping keeps the width at 60 and lets the height grow from 10. More than two line heights
    // means that the words took at least three lines.
    EXPECT_GT(wrapped->height(), 2 * QFontMetrics(wrapped->labelFont().toQFont()).height());
}

TEST_F(KitControls, ATransparentLabelShowsTheFormBehindItsText) {
    page->setFormColour(clNavy);
    auto* label = new Label(page, QRect(10, 10, 200, 20), "Leave");
    CanvasFont font;
    font.bold = true;
    font.setHeight(16);
    font.colour = clYellow;
    label->setLabelFont(font);
    QImage shown = grabbed(label);
    // The caption is short and ends well before x = 190 of the 200 pixel label, so this pixel
    // shows only what lies behind the text.
    EXPECT_EQ(fromQRgb(shown.pixel(190, 15)), clNavy);
    EXPECT_TRUE(holds(shown, clYellow));
    label->setTransparent(false);
    label->setColour(clGreen);
    shown = grabbed(label);
    EXPECT_EQ(fromQRgb(shown.pixel(190, 15)), clGreen);
}

TEST_F(KitControls, LabelsImagesAndPanelsTakeTheirClicks) {
    int labelClicks = 0;
    int imageClicks = 0;
    int panelClicks = 0;
    auto* label = new Label(page, QRect(233, 130, 47, 17));  // a captionless click area
    label->onClick = [&] { ++labelClicks; };
    auto* image = new Image(page, QRect(3, 300, 100, 50));
    image->onClick = [&] { ++imageClicks; };
    auto* panel = new Panel(page, QRect(612, 307, 185, 141));
    panel->onClick = [&] { ++panelClicks; };
    auto* onPanel = new SpeedButton(panel, 2, 2, 40, 26);
    int buttonClicks = 0;
    onPanel->onClick = [&] { ++buttonClicks; };

    clickAt(display.get(), QPoint(240, 135));
    clickAt(display.get(), QPoint(50, 320));
    clickAt(display.get(), QPoint(700, 400));
    // The button's corner is at (614, 309) on the display, so (632, 322) is inside it. The panel's
    // count of 1 shows that the button's click did not reach the panel as well.
    clickAt(display.get(), QPoint(612 + 20, 307 + 15));
    EXPECT_EQ(labelClicks, 1);
    EXPECT_EQ(imageClicks, 1);
    EXPECT_EQ(panelClicks, 1);
    EXPECT_EQ(buttonClicks, 1);
    EXPECT_EQ(page->clicks, 0);
    // Bare page at last: the count goes to 1, which proves that the zero above came from the
    // controls and not from a counter that never moves.
    clickAt(display.get(), QPoint(400, 50));
    EXPECT_EQ(page->clicks, 1);
}

TEST_F(KitControls, AnImageKeepsItsPictureWhenALoadFails) {
    std::vector<std::string> reports;
    // The sink is shared by the whole program and this one refers to a local vector, so it has to
    // be replaced before the function ends.
    setRuntimeErrorSink([&](const std::string& text) { reports.push_back(text); });
    forgetReportedRuntimeErrors();
    auto* image = new Image(page, QRect(3, 3, 20, 20));
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    image->setPicture(picture);
    EXPECT_FALSE(image->loadPicture("\\HELP\\NoSuchPage.gif"));
    // The failed load returns false, reports once and leaves the earlier picture in place.
    EXPECT_EQ(image->picture().pixel(0, 0), picture.pixel(0, 0));
    EXPECT_EQ(reports.size(), 1u);
    setRuntimeErrorSink({});
    forgetReportedRuntimeErrors();
}

}  // namespace
