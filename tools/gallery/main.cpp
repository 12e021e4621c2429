// The kit gallery: renders every control and drawing call of the screen kit
// into PNG files, offscreen, so they can be looked at side by side.
//
//   gallery <folder> [game root]
//
// Writes canvas.png, fonts.png, speed_buttons.png, labels.png, grid.png,
// panel_image.png and display.png into the folder (made when missing), and
// the sheets of the shared screen drawings (tools/gallery/panels.h) with the
// pictures of the game root (the build's generated root when not given).
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/display.h"
#include "platform/form.h"
#include "tools/gallery/panels.h"

namespace fs = std::filesystem;

namespace {

// Set once in main before any sheet is drawn. save() joins file names onto it, so a call made
// earlier would write into the current directory.
fs::path outFolder;

// A page that paints what it is given.
class PaintedPage : public Form {
public:
    // The painter is kept as long as the page lives and can run at any later repaint, after the
    // function that made the page has returned. Captures must therefore be by value, as the
    // background images below are. The empty size goes with Kind::Page, as for the other pages
    // here.
    PaintedPage(GameDisplay* display, std::function<void(Canvas&)> painter)
        : Form(Kind::Page, QSize(), display), painter_(std::move(painter)) {}

protected:
    void onPaint(Canvas& c) override { painter_(c); }

private:
    std::function<void(Canvas&)> painter_;
};

// Qt picks the image format from the extension in the name. A failure is reported and returned
// rather than ending the run, so main can still draw the remaining sheets and only the exit code
// changes.
bool save(const QImage& image, const char* name) {
    const fs::path file = outFolder / name;
    if (!image.save(QString::fromStdString(file.string()))) {
        std::fprintf(stderr, "gallery: cannot write %s\n", file.string().c_str());
        return false;
    }
    std::printf("%s\n", file.string().c_str());
    return true;
}

// Pending paints are handled before the grab, so changes made since the page was shown get into
// the picture. The area is in display coordinates, not those of a control.
bool grabDisplay(GameDisplay& display, const QRect& area, const char* name) {
    display.processPendingPaints();
    return save(display.grab(area).toImage(), name);
}

// Takes the size in points. Callers that need an exact pixel height, such as the 37-pixel titles
// in drawLabels, call setHeight on the result afterwards.
CanvasFont font(const char* face, int points, bool bold = false, Colour colour = clBlack) {
    CanvasFont f;
    f.name = face;
    f.setSize(points);
    f.bold = bold;
    f.colour = colour;
    return f;
}

// A glyph sheet of two frames on a magenta key (the bottom-left pixel):
// a coloured disc, and its disabled grey frame.
QImage glyphSheet(int size, Colour colour) {
    // With size 20 the sheet is 40 x 20 and the discs span 2 to 18 and 22 to 38. The margin of 2
    // keeps the bottom-left pixel magenta; a disc reaching into that corner would change the key
    // colour.
    QImage sheet(size * 2, size, QImage::Format_RGB32);
    sheet.fill(qRgb(255, 0, 255));
    Canvas c(sheet);
    c.pen.colour = clBlack;
    c.brush.colour = colour;
    c.ellipse(2, 2, size - 2, size - 2);
    c.pen.colour = clGray;
    c.brush.colour = clSilver;
    c.ellipse(size + 2, 2, 2 * size - 2, size - 2);
    return sheet;
}

// Blends each channel linearly from the top row to the bottom row. Dividing by h - 1 makes the
// last row exactly the bottom colour, and a height of 1 uses the top colour instead of dividing by
// zero. Colour keeps red in its low byte, hence the shifts. Example: red from 255 to 220 over 40
// rows gives 255 - 35 * 20 / 39 = 237 at row 20, the fraction being cut off.
QImage gradient(int w, int h, Colour top, Colour bottom) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        const double t = h > 1 ? double(y) / (h - 1) : 0;
        auto mix = [t](int a, int b) { return int(a + (b - a) * t); };
        const QRgb rgb = qRgb(mix(top & 0xff, bottom & 0xff), mix((top >> 8) & 0xff, (bottom >> 8) & 0xff),
                              mix((top >> 16) & 0xff, (bottom >> 16) & 0xff));
        for (int x = 0; x < w; ++x) img.setPixel(x, y, rgb);
    }
    return img;
}

bool drawCanvasSheet() {
    QImage sheet(420, 300, QImage::Format_RGB32);
    sheet.fill(toQRgb(clSilver));
    Canvas c(sheet);
    c.font = font("ARIAL", 8, true);
    // Pen, brush, font and copy mode stay set on the canvas from one block to the next. Every
    // block below relies on this, so moving one means checking which settings it inherits.
    c.brush.style = BrushStyle::Clear;
    c.textOut(4, 2, "rectangle, fillRect, frameRect (right and bottom edges left out)");

    c.brush.style = BrushStyle::Solid;
    c.pen.colour = clRed;
    c.brush.colour = clBlue;
    c.rectangle(10, 20, 60, 60);
    c.brush.colour = clGreen;
    c.fillRect(70, 20, 120, 60);
    c.brush.colour = clNavy;
    c.frameRect(130, 20, 180, 60);
    c.pen.colour = clYellow;
    c.pen.width = 3;
    c.brush.style = BrushStyle::Clear;
    c.rectangle(190, 20, 240, 60);
    // Back to one pixel before the ellipse and the polygon, which would otherwise get the thick
    // outline too.
    c.pen.width = 1;
    c.pen.colour = clBlack;
    c.brush.style = BrushStyle::Solid;
    c.brush.colour = clAqua;
    c.ellipse(250, 20, 290, 60);
    c.brush.colour = clFuchsia;
    c.polygon({QPoint(300, 60), QPoint(330, 20), QPoint(360, 60)});

    // The dialog edge: a 3-pixel pen along the bottom and right.
    c.pen.width = 3;
    // One path with a corner at (408, 58), so the bottom and right strokes join without a gap.
    c.moveTo(370, 58);
    c.lineTo(408, 58);
    c.lineTo(408, 20);
    c.pen.width = 1;

    // The map crosshair: ticks and a circle with a clear brush.
    c.pen.colour = clYellow;
    c.brush.style = BrushStyle::Clear;
    const int x = 40;
    const int y = 110;
    // Each tick runs from 20 pixels to 10 pixels away from the centre (40, 110), leaving the
    // middle open. The circle has radius 20, so the ticks start on it and point inwards.
    c.moveTo(x, y - 20);
    c.lineTo(x, y - 10);
    c.moveTo(x, y + 10);
    c.lineTo(x, y + 20);
    c.moveTo(x - 20, y);
    c.lineTo(x - 10, y);
    c.moveTo(x + 10, y);
    c.lineTo(x + 20, y);
    c.ellipse(x - 20, y - 20, x + 20, y + 20);

    // Flood fill bounded by black, then the surface outside it.
    c.pen.colour = clBlack;
    // The clear brush left from the crosshair keeps this box unfilled. The diagonal then splits it
    // into two closed triangles, one for each fill.
    c.rectangle(80, 90, 130, 130);
    c.moveTo(80, 90);
    c.lineTo(130, 130);
    c.brush.style = BrushStyle::Solid;
    c.brush.colour = clYellow;
    // Border style spreads over every colour except black, so the outline must have no gap or the
    // fill would run out over the sheet. The seeds lie on opposite sides of the diagonal: at x =
    // 120 it is at y = 122, below the seed at 95, and at x = 85 it is at y = 94, above the seed at
    // 125.
    c.floodFill(120, 95, clBlack, FloodFillStyle::Border);
    c.brush.colour = clRed;
    c.floodFill(85, 125, clBlack, FloodFillStyle::Border);

    // A pen in not mode: drawn once it shows, drawn again it is gone.
    c.pen.mode = PenMode::Not;
    c.brush.style = BrushStyle::Clear;
    // The outer box is drawn once and stays visible. The inner one is drawn twice, and inverting a
    // pixel twice gives back its first colour.
    c.rectangle(150, 90, 200, 130);
    c.rectangle(155, 95, 195, 125);
    c.rectangle(155, 95, 195, 125);
    // The mode would carry over: the navy frame at the end of this sheet would invert what lies
    // under it instead of being navy.
    c.pen.mode = PenMode::Copy;

    // Copy modes of a picture over stripes.
    const QImage source = gradient(30, 30, clRed, clBlue);
    const struct {
        CopyMode mode;
        const char* name;
    } modes[] = {{CopyMode::SrcCopy, "copy"},  {CopyMode::SrcInvert, "xor"},  {CopyMode::SrcAnd, "and"},
                 {CopyMode::SrcPaint, "or"},   {CopyMode::NotSrcCopy, "not"}, {CopyMode::DstInvert, "dst not"}};
    c.font = font("small fonts", 7);
    c.brush.style = BrushStyle::Clear;
    for (int i = 0; i < 6; ++i) {
        // Six columns of 30 pixels at a pitch of 34: the last starts at 385 and ends at 415,
        // inside the 420-pixel sheet.
        const int left = 215 + 34 * i;
        for (int s = 0; s < 30; s += 6) {
            c.brush.style = BrushStyle::Solid;
            // The stripes start at 0, 6, 12, 18 and 24, so s % 12 is 0, 6, 0, 6, 0 and the colours
            // run green, white, green, white, green.
            c.brush.colour = s % 12 ? clWhite : clGreen;
            c.fillRect(left, 90 + s, left + 30, 96 + s);
        }
        c.copyMode = modes[i].mode;
        c.draw(left, 90, source);
        // Reset at once, because the plain draw of the next block uses the same canvas and expects
        // an ordinary copy.
        c.copyMode = CopyMode::SrcCopy;
        c.brush.style = BrushStyle::Clear;
        c.textOut(left, 122, modes[i].name);
    }

    // Transparent drawing: a key colour, the bottom-left pixel, a stretch.
    QImage picture(24, 16, QImage::Format_RGB32);
    // White with a maroon block in the middle and a fuchsia patch over the bottom-left pixel. The
    // two ways of choosing the key thus give different results: keying on clWhite drops the white
    // and keeps the patch, while the call without a colour drops the patch and keeps the white.
    picture.fill(qRgb(255, 255, 255));
    {
        Canvas p(picture);
        p.brush.colour = clMaroon;
        p.fillRect(4, 3, 20, 13);
        p.brush.colour = clFuchsia;
        p.fillRect(0, 12, 6, 16);
    }
    c.brush.style = BrushStyle::Solid;
    c.brush.colour = clTeal;
    // A teal ground makes the dropped pixels easy to tell from the white of the picture.
    c.fillRect(10, 150, 250, 190);
    c.draw(20, 160, picture);
    c.drawTransparent(60, 160, picture, clWhite);
    c.drawTransparent(100, 160, picture);
    // 24 x 16 becomes 96 x 36, which is 4 times the width but 2.25 times the height, so uneven
    // scaling is covered along with the key.
    c.stretchDrawTransparent(QRect(140, 152, 96, 36), picture, clWhite);

    // Text: shadows and a solid brush.
    c.brush.style = BrushStyle::Clear;
    c.font = font("ARIAL", 12, true);
    c.shadowText(10, 200, "Shadowed: black, then yellow", clYellow);
    c.shadowText(10, 222, "Navy under a name", clYellow, clNavy);
    c.shadowText(10, 244, "Yellow under black", clBlack, clYellow);
    c.font = font("SMAllfonts", 7);
    c.brush.style = BrushStyle::Solid;
    c.brush.colour = clYellow;
    c.textOut(10, 270, " Production lower than sales: build Factory ");
    c.brush.style = BrushStyle::Clear;
    c.font = font("ARIAL", 8, false, clNavy);
    // The text begins 2 pixels inside a box 150 wide and is too long for it, which shows the cut
    // at the right edge.
    c.textRect(QRect(260, 200, 150, 14), 262, 200, "A name far too long for its little box");
    c.pen.colour = clNavy;
    // The box covers x 260 to 409 and y 200 to 213. As right and bottom edges are left out, this
    // frame lands on 259 and 410, 199 and 214, one pixel outside on every side. The brush is still
    // clear, so the text is not painted over.
    c.rectangle(259, 199, 411, 215);
    return save(c.image(), "canvas.png");
}

bool drawFontSheet() {
    QImage sheet(520, 330, QImage::Format_RGB32);
    sheet.fill(toQRgb(clWhite));
    Canvas c(sheet);
    c.brush.style = BrushStyle::Clear;
    const char* faces[] = {"ARIAL", "TIMES NEW ROMAN", "COURIER NEW", "small fonts"};
    int y = 4;
    for (const char* face : faces) {
        // Regular and bold share a line, at x 4 and x 262. That is why y moves on only after both
        // are drawn, by the pixel height of the size plus 4.
        for (int points : {7, 8, 9, 10, 12}) {
            for (bool bold : {false, true}) {
                c.font = font(face, points, bold);
                const QString text = QStringLiteral("%1 %2%3: 1,234,567$ Velmora").arg(face).arg(points).arg(bold ? " bold" : "");
                c.textOut(bold ? 262 : 4, y, text);
            }
            y += fontPixelsForPoints(points) + 4;
        }
        y += 4;
    }
    return save(c.image(), "fonts.png");
}

bool drawSpeedButtons(GameDisplay& display) {
    // The pages of this and the following functions share one display. Each function shows its
    // page, grabs it and hides it again, so it does not turn up in the next picture.
    auto* page = new Form(Form::Kind::Page, QSize(), &display);
    page->setFormColour(clSilver);
    auto* panel = new Panel(page, QRect(10, 10, 400, 150));
    panel->setBevelOuter(Bevel::None);

    auto* plain = new SpeedButton(panel, 10, 10, 129, 33, "New Game");
    plain->setButtonFont(font("Arial", 12, true));
    auto* glyph = new SpeedButton(panel, 150, 10, 89, 26, "Fashion");
    glyph->setGlyph(glyphSheet(20, clRed));
    auto* glyphOnly = new SpeedButton(panel, 250, 10, 40, 26);
    glyphOnly->setGlyph(glyphSheet(20, clGreen));
    auto* disabled = new SpeedButton(panel, 300, 10, 89, 26, "Disabled");
    disabled->setGlyph(glyphSheet(20, clBlue));
    disabled->setEnabled(false);
    auto* oneGlyph = new SpeedButton(panel, 10, 60, 89, 26, "One glyph");
    // Only the left 20 x 20 frame is passed, with a count of 1. The disabled button has no grey
    // frame to fall back on, unlike the one labelled "Disabled" above.
    oneGlyph->setGlyph(glyphSheet(20, clNavy).copy(0, 0, 20, 20), 1);
    oneGlyph->setEnabled(false);
    auto* raised = new SpeedButton(panel, 110, 60, 89, 26, "Not flat");
    raised->setFlat(false);
    auto* pressed = new SpeedButton(panel, 210, 60, 89, 26, "Pressed");
    pressed->setFlat(false);
    auto* hovered = new SpeedButton(panel, 310, 60, 80, 26, "Hover");
    page->show();

    // Press one button and move the mouse into another, as a player would.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers at once, so the button has changed state before the grab. No release
    // follows, which is what keeps it down in the picture. The point (5, 5) is local to the
    // button.
    QCoreApplication::sendEvent(pressed, &press);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(hovered, &enter);
    const bool ok = grabDisplay(display, QRect(0, 0, 420, 170), "speed_buttons.png");
    page->hide();
    return ok;
}

bool drawLabels(GameDisplay& display) {
    // The lambda holds its own QImage handle, so the background stays valid for repaints after
    // this function ends. The pixels are shared, not duplicated.
    const QImage back = gradient(800, 600, clNavy, clTeal);
    auto* page = new PaintedPage(&display, [back](Canvas& c) { c.draw(0, 0, back); });
    page->show();

    // The blue title lies 2 pixels right of and below the yellow one. It must be created first,
    // since a later sibling is painted on top and the blue is meant as the shadow.
    auto* title = new Label(page, 12, 10, "Velmora");
    title->setLabelFont([] {
        CanvasFont f = font("Arial", 10, true, clBlue);
        f.setHeight(37);
        return f;
    }());
    auto* titleTop = new Label(page, 10, 8, "Velmora");
    titleTop->setLabelFont([] {
        CanvasFont f = font("Arial", 10, true, clYellow);
        f.setHeight(37);
        return f;
    }());
    const char* words = "Centred, fixed size, transparent: the lines of the general message box";
    const Align aligns[] = {Align::Left, Align::Centre, Align::Right};
    // Same text and same 300-pixel width on rows 70, 92 and 114, so the alignment is the one thing
    // that differs.
    for (int i = 0; i < 3; ++i) {
        auto* l = new Label(page, QRect(10, 70 + 22 * i, 300, 15), words);
        CanvasFont f = font("Arial", 8, true, clWhite);
        f.setHeight(12);
        l->setLabelFont(f);
        l->setAlignment(aligns[i]);
    }
    auto* wrapped = new Label(page, QRect(320, 70, 150, 60),
                              "A label with word wrap keeps its width and breaks its text between words.");
    wrapped->setWordWrap(true);
    wrapped->setLabelFont(font("Arial", 8, false, clYellow));
    auto* solid = new Label(page, 10, 150, " Leave the city immediately! ");
    // Transparency is turned off for this label and the next so that their own colour is filled in
    // behind the text.
    solid->setTransparent(false);
    solid->setColour(clRed);
    solid->setLabelFont(font("Arial", 10, true, clYellow));
    auto* deploy = new Label(page, 240, 150, " (1) Drag units to the green fields on the battle-field ");
    deploy->setTransparent(false);
    deploy->setColour(clGreen);
    deploy->setLabelFont(font("Arial", 8, true, clYellow));
    auto* disabled = new Label(page, 10, 180, "A disabled label");
    disabled->setEnabled(false);
    const bool ok = grabDisplay(display, QRect(0, 0, 560, 210), "labels.png");
    page->hide();
    return ok;
}

bool drawGrid(GameDisplay& display) {
    auto* page = new Form(Form::Kind::Page, QSize(), &display);
    page->setFormColour(clSilver);
    // 14 rows of 20 pixels need 280, more than the height of 233, so the last rows are out of
    // view. The column widths add up to 420 of the 446 available.
    auto* grid = new DataGrid(page, QRect(9, 53, 446, 233));
    grid->setColCount(6);
    grid->setRowCount(14);
    grid->setDefaultRowHeight(20);
    grid->setGridFont(font("ARIAL", 9, true));
    const int widths[] = {10, 131, 127, 57, 65, 30};
    const char* titles[] = {"No.", "Type", "Name", "Strength", "Price", "Qty"};
    for (int col = 0; col < 6; ++col) {
        grid->setColWidth(col, widths[col]);
        grid->setCell(col, 0, titles[col]);
    }
    grid->column(0).colour = clNavy;
    grid->column(1).colour = clGray;
    grid->column(1).font = font("Arial", 9, false);
    grid->column(2).colour = clGreen;
    grid->column(2).font = font("Arial", 9, true, clWhite);
    grid->column(4).alignment = Align::Right;
    grid->column(5).alignment = Align::Right;
    const char* types[] = {"Shop Object", "Factory Object", "Model", "Designer", "Jet"};
    const char* names[] = {"Boutique", "Sewing Hall", "Mira Ostel", "Anouk Velde", "Skylark"};
    // Row 0 holds the titles. Both lists use the same index, which keeps type and name paired: row
    // 1 is a Factory Object called Sewing Hall, and row 5 wraps round to the Boutique. Column 3
    // gets no text here because onDrawCell draws it.
    for (int row = 1; row < 14; ++row) {
        grid->setCell(1, row, types[row % 5]);
        grid->setCell(2, row, names[row % 5]);
        grid->setCell(4, row, QStringLiteral("%1$").arg(row * 1200));
        grid->setCell(5, row, QString::number(row % 4 + 1));
    }
    QImage tile = gradient(40, 40, clWhite, makeColour(220, 220, 235));
    grid->setBackgroundImage(tile);
    // Called while the grid paints, so it may run after this function has returned; it captures
    // nothing and stays valid. The title row is left alone.
    grid->onDrawCell = [](Canvas& c, int col, int row, const QRect& rect, GridCellState) {
        if (row == 0) return;
        if (col == 1) {
            c.brush.colour = makeColour(128, 0, 128);
            c.fillRect(rect.right() - 15, rect.top() + 3, rect.right(), rect.top() + 18);
        }
        if (col == 3) {
            c.brush.colour = clRed;
            // A red badge 22 pixels wide. The number is centred by halving the space left over:
            // text 12 pixels wide starts (22 - 12) / 2 = 5 pixels in.
            c.fillRect(rect.left(), rect.top() + 2, rect.left() + 22, rect.top() + 18);
            c.font = font("ARIAL", 11, true, clYellow);
            // Clear for the number, so that no box is filled behind it, then solid again for any
            // later fillRect on this canvas.
            c.brush.style = BrushStyle::Clear;
            const QString v = QString::number(row * 7);
            c.textOut(rect.left() + (22 - c.textWidth(v)) / 2, rect.top() + 1, v);
            c.brush.style = BrushStyle::Solid;
        }
    };
    grid->setRow(3);
    page->show();
    const bool ok = grabDisplay(display, QRect(0, 40, 470, 260), "grid.png");
    page->hide();
    return ok;
}

bool drawPanelAndImage(GameDisplay& display) {
    // This green block has exactly the place and size of the keyed image below, so the pixels that
    // image drops show up as green.
    auto* page = new PaintedPage(&display, [](Canvas& c) {
        c.brush.colour = clGreen;
        c.fillRect(100, 90, 180, 150);
    });
    page->setFormColour(clWhite);
    auto* raised = new Panel(page, QRect(10, 10, 185, 60));
    raised->setCaption("Raised panel");
    auto* lowered = new Panel(page, QRect(210, 10, 185, 60));
    lowered->setBevelOuter(Bevel::Lowered);
    lowered->setColour(clAqua);
    lowered->setCaption("Lowered, aqua");
    auto* none = new Panel(page, QRect(410, 10, 185, 60));
    none->setBevelOuter(Bevel::None);
    none->setCaption("No bevel");
    QImage picture = gradient(60, 40, clYellow, clRed);
    {
        Canvas p(picture);
        // The two fuchsia strips form an L along the left and bottom edges that takes in the
        // bottom-left pixel.
        p.brush.colour = clFuchsia;
        p.fillRect(0, 30, 60, 40);
        p.fillRect(0, 0, 10, 40);
    }
    // The same 60 x 40 picture three ways: as it is, keyed and centred in 80 x 60 with 10 pixels
    // free on each side, and stretched to 160 x 60.
    auto* plain = new Image(page, QRect(10, 90, 80, 60));
    plain->setPicture(picture);
    auto* keyed = new Image(page, QRect(100, 90, 80, 60));
    keyed->setPicture(picture);
    keyed->setTransparent(true);
    keyed->setCentre(true);
    auto* stretched = new Image(page, QRect(190, 90, 160, 60));
    stretched->setPicture(picture);
    stretched->setStretch(true);
    page->show();
    const bool ok = grabDisplay(display, QRect(0, 0, 610, 160), "panel_image.png");
    page->hide();
    return ok;
}

bool drawDisplay(GameDisplay& display) {
    const QImage back = gradient(800, 600, clTeal, clNavy);
    auto* page = new PaintedPage(&display, [back](Canvas& c) {
        c.draw(0, 0, back);
        c.font = font("ARIAL", 16, true);
        c.brush.style = BrushStyle::Clear;
        c.shadowText(20, 20, "A page fills the display", clYellow);
    });
    page->show();

    // Shown after the page so that it lies over it, and hidden before it at the end. Control
    // positions are relative to the dialog, not to the display.
    auto* box = new Form(Form::Kind::Dialog, QSize(364, 217), &display);
    box->setFormColour(clSilver);
    auto* yes = new QPushButton("YES", box);
    placeControl(yes, 48, 169, 57, 25);
    auto* no = new QPushButton("NO", box);
    placeControl(no, 247, 169, 57, 25);
    auto* edit = new QLineEdit(box);
    edit->setText("Chief Executive");
    placeControl(edit, 10, 10, 160, 22);
    auto* combo = new QComboBox(box);
    combo->addItems({"Select score table", "Mission one"});
    placeControl(combo, 180, 10, 170, 22);
    auto* tick = new QCheckBox("ALL MISSION SCORE TABLES", box);
    tick->setChecked(true);
    placeControl(tick, 10, 40, 220, 20);
    auto* list = new QListWidget(box);
    list->addItems({"RBR.1 Boutique", "RBR.2 Skylark"});
    placeControl(list, 10, 66, 160, 60);
    auto* memo = new QPlainTextEdit(box);
    memo->setPlainText("Pictures: our own.\nThanks to everyone who played.");
    memo->setReadOnly(true);
    placeControl(memo, 180, 66, 170, 60);
    // Just the two buttons get a font of their own; the other controls show what they have without
    // one.
    setControlFont(yes, "Arial", 8, true);
    setControlFont(no, "Arial", 8, true);
    box->show();
    const bool ok = grabDisplay(display, QRect(0, 0, 800, 600), "display.png");
    box->hide();
    page->hide();
    return ok;
}

}  // namespace

// Exit codes: 2 for a wrong number of arguments, 1 when the folder or a sheet could not be made, 0
// when everything was written.
int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: gallery <folder> [game root]\n");
        return 2;
    }
    // Must come before QApplication, which chooses its platform plugin while it is constructed. A
    // value already in the environment wins, so the gallery can also run on a real screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Needed even for the plain image sheets, because Qt cannot draw text before the application
    // object exists.
    QApplication app(argc, argv);
    outFolder = argv[1];
    std::error_code ec;
    // A folder that is already there is no error. The error code form reports trouble through ec
    // instead of throwing.
    fs::create_directories(outFolder, ec);
    if (ec) {
        std::fprintf(stderr, "gallery: cannot make %s: %s\n", outFolder.string().c_str(), ec.message().c_str());
        return 1;
    }
    // From here on the call stands to the left of && ok. The other way round, the first failure
    // would skip the sheets after it.
    bool ok = drawCanvasSheet();
    ok = drawFontSheet() && ok;
    {
        // The block ends the display once the control sheets are done, well before the application
        // object goes.
        GameDisplay display;
        ok = drawSpeedButtons(display) && ok;
        ok = drawLabels(display) && ok;
        ok = drawGrid(display) && ok;
        ok = drawPanelAndImage(display) && ok;
        ok = drawDisplay(display) && ok;
    }
    // VK_GAME_ROOT is a build-time string, used when no second argument is given.
    ok = drawPanelSheets(outFolder, argc == 3 ? argv[2] : VK_GAME_ROOT) && ok;
    return ok ? 0 : 1;
}
