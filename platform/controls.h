// The controls the screens place on their forms, drawn by us in the manner
// of the old form library:
//   SpeedButton  flat glyph button with a hint;
//   Label        text, transparent unless told otherwise;
//   Image        a picture;
//   Panel        a plain container with an optional bevel;
//   CaptionBar   the title bar of a form drawn as a window of its own, with
//                a close box;
//   Timer        a ticking handler that keeps still while a modal form
//                covers its form;
//   DataGrid     an owner-drawn grid of rows with a fixed heading row.
// Edits, combo boxes, check boxes, list boxes, memos, push buttons and file
// and message dialogs are Qt's own widgets (QLineEdit, QComboBox...), placed
// with placeControl().
//
// Every control takes its place in the coordinates of its parent (a form or
// a panel). A click is a left press and release on the same control; it runs
// onClick. Controls take the mouse for themselves: a click on a control never
// reaches the form under it.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include <QImage>
#include <QObject>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "platform/canvas.h"

class Form;
class QPushButton;
class QScrollBar;

enum class Align { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };

// Puts a widget at (x, y) with the given size, with the game font face
// (mapped) in points.
void placeControl(QWidget* widget, int x, int y, int width, int height);
void setControlFont(QWidget* widget, std::string_view face, int points, bool bold = false);

// ---------------------------------------------------------------------------
class SpeedButton : public QWidget {
    Q_OBJECT

public:
    SpeedButton(QWidget* parent, int x, int y, int width, int height, const QString& caption = {});

    void setCaption(const QString& caption);
    QString caption() const { return caption_; }
    // Font of the caption (face, size, bold, colour).
    void setButtonFont(const CanvasFont& font);
    const CanvasFont& buttonFont() const { return font_; }

    // The glyph: numGlyphs frames side by side (normal, disabled, pressed);
    // 0 takes as many square frames as the width holds (1 to 4). The colour
    // of the bitmap's bottom-left pixel is see-through.
    void setGlyph(const QImage& bitmap, int numGlyphs = 0);
    void clearGlyph();
    int numGlyphs() const { return numGlyphs_; }

    // Flat (the default): no frame until the mouse is over the button.
    void setFlat(bool flat);
    bool flat() const { return flat_; }
    // The mouse is over the button as far as its look goes: never while a
    // modal form blocks the button's form.
    bool isHovered() const { return hover_; }
    // The button takes no more mouse input, its leave among it (a modal form
    // opened over its form): it drops its hover look. The mouse moving over
    // it again, once it takes input, brings the look back.
    void dropHover();

    // The hint shows as a tooltip only while showHint is on.
    void setHint(const QString& hint);
    QString hint() const { return hint_; }
    void setShowHint(bool show);
    bool showHint() const { return showHint_; }

    bool isDown() const { return down_; }

    std::function<void()> onClick;
    // What a click does: onClick, when the button is enabled.
    void click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updateToolTip();
    void setHover(bool hover);
    // A modal form other than its own blocks the button's form.
    bool blocked() const;
    QImage glyphFrame(int index) const;

    QString caption_;
    CanvasFont font_;
    QImage glyph_;
    int numGlyphs_ = 0;
    Colour glyphKey_ = clBlack;
    bool flat_ = true;
    QString hint_;
    bool showHint_ = false;
    bool down_ = false;
    bool pressed_ = false;
    bool hover_ = false;
};

// One row of a screen's table of buttons: the control's name, its caption
// and its place on the parent.
struct ControlRow {
    const char* name;
    const char* caption;
    int x, y, width, height;
};
// A speed button from a row, its caption bold in face at points; flat (the
// side panels' look) or raised.
SpeedButton* makeBoldSpeedButton(QWidget* parent, const ControlRow& b, int points, bool flat,
                                 std::string_view face = "ARIAL");
// Qt's push button from a row; with points > 0 its caption in face at points.
QPushButton* makePushButton(QWidget* parent, const ControlRow& b, int points = 0, bool bold = false,
                            std::string_view face = "ARIAL");

// ---------------------------------------------------------------------------
class Label : public QWidget {
    Q_OBJECT

public:
    // A label that takes the size of its text.
    Label(QWidget* parent, int x, int y, const QString& caption = {});
    // A label of fixed size.
    Label(QWidget* parent, const QRect& rect, const QString& caption = {});

    void setCaption(const QString& caption);
    void setCaption(std::string_view caption) { setCaption(gameText(caption)); }
    void setCaption(const char* caption) { setCaption(gameText(caption)); }
    QString caption() const { return caption_; }
    void setLabelFont(const CanvasFont& font);
    const CanvasFont& labelFont() const { return font_; }
    void setAlignment(Align alignment);
    void setLayout(VAlign layout);
    void setWordWrap(bool wrap);
    // A label that sizes itself keeps its left edge, or its right edge when
    // right-aligned; with word wrap only its height changes.
    void setAutoSize(bool autoSize);
    bool autoSize() const { return autoSize_; }
    // Transparent (the default): the form shows behind the text; otherwise
    // the label is filled with its colour.
    void setTransparent(bool transparent);
    void setColour(Colour colour);

    std::function<void()> onClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void fit();

    QString caption_;
    CanvasFont font_;
    Align alignment_ = Align::Left;
    VAlign layout_ = VAlign::Top;
    bool wordWrap_ = false;
    bool autoSize_ = true;
    bool transparent_ = true;
    Colour colour_ = clBtnFace;
    bool pressed_ = false;
};

// ---------------------------------------------------------------------------
class Image : public QWidget {
    Q_OBJECT

public:
    Image(QWidget* parent, const QRect& rect);

    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }
    // Loads a picture by game path; on failure the picture stays as it was
    // and the failure is reported once.
    bool loadPicture(std::string_view gamePath);
    void setStretch(bool stretch);
    void setCentre(bool centre);
    // The bottom-left pixel's colour is see-through.
    void setTransparent(bool transparent);

    std::function<void()> onClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    bool stretch_ = false;
    bool centre_ = false;
    bool transparent_ = false;
    bool pressed_ = false;
};

// ---------------------------------------------------------------------------
enum class Bevel { None, Raised, Lowered };

class Panel : public QWidget {
    Q_OBJECT

public:
    Panel(QWidget* parent, const QRect& rect);

    void setColour(Colour colour);
    Colour colour() const { return colour_; }
    void setBevelOuter(Bevel bevel);
    void setCaption(const QString& caption);
    void setPanelFont(const CanvasFont& font);

    std::function<void()> onClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Colour colour_ = clBtnFace;
    Bevel bevel_ = Bevel::Raised;
    QString caption_;
    CanvasFont font_;
    bool pressed_ = false;
};

// ---------------------------------------------------------------------------
// The title bar of a form that shows as a window of its own on the display
// (our forms have no frame of the window system): its title in white on
// navy, and at its right end the close box, which closes the form. The bar
// takes its clicks: a click on it never reaches the form.
class CaptionBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int DefaultHeight = 18;

    CaptionBar(Form* form, const QRect& rect, const QString& title = {});

    void setTitle(const QString& title);
    QString title() const { return title_; }
    SpeedButton* closeBox() const { return closeBox_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString title_;
    SpeedButton* closeBox_;
};

// ---------------------------------------------------------------------------
// A timer of a form. It ticks every interval while enabled (and from its
// creation when made enabled, as the old timers did), on the GUI thread. A
// tick does nothing while a modal form other than its own covers its form,
// unless the timer acts under modal forms; nor while its previous tick is
// still running.
class Timer : public QObject {
    Q_OBJECT

public:
    explicit Timer(Form* owner, int intervalMs = 1000, bool enabled = true);

    void setInterval(int ms);
    int interval() const { return interval_; }
    void setEnabled(bool enabled);
    bool enabled() const { return enabled_; }
    void setActsUnderModal(bool acts) { actsUnderModal_ = acts; }
    bool actsUnderModal() const { return actsUnderModal_; }

    std::function<void()> onTimer;
    // One tick as the interval gives it; true when onTimer ran.
    bool tick();

private:
    void restart();

    Form* owner_;
    QTimer timer_;
    int interval_;
    bool enabled_;
    bool actsUnderModal_ = false;
    bool running_ = false;
};

// ---------------------------------------------------------------------------
struct GridColumn {
    int width = 64;
    std::optional<Colour> colour;    // the column's cell colour; the grid colour when unset
    std::optional<CanvasFont> font;  // the column's font; the grid font when unset
    Align alignment = Align::Left;
};

struct GridCellState {
    bool fixed = false;
    bool selected = false;
};

// The grid: colCount x rowCount cells of text, the first fixedRows rows and
// fixedCols columns fixed (heading cells that do not scroll or select),
// rows of one height, whole-row selection by default. Each cell is drawn by
// the grid (background and text), then handed to onDrawCell to add to it.
// A click on a row selects it when onSelectCell allows; the wheel and the
// scroll bar scroll; the arrow and page keys move the selection.
class DataGrid : public QWidget {
    Q_OBJECT

public:
    DataGrid(QWidget* parent, const QRect& rect);

    void setColCount(int count);
    int colCount() const { return static_cast<int>(columns_.size()); }
    void setRowCount(int count);
    int rowCount() const { return rowCount_; }
    void setFixedRows(int count);
    int fixedRows() const { return fixedRows_; }
    void setFixedCols(int count);
    int fixedCols() const { return fixedCols_; }
    void setDefaultRowHeight(int height);
    int rowHeight() const { return rowHeight_; }
    void setColWidth(int col, int width);
    int colWidth(int col) const;
    // The column's colour, font and alignment; changes show after invalidate().
    GridColumn& column(int col);

    void setCell(int col, int row, const QString& text);
    void setCell(int col, int row, std::string_view text) { setCell(col, row, gameText(text)); }
    void setCell(int col, int row, const char* text) { setCell(col, row, gameText(text)); }
    QString cell(int col, int row) const;

    void setGridFont(const CanvasFont& font);
    const CanvasFont& gridFont() const { return font_; }
    void setGridColour(Colour colour);
    void setFixedColour(Colour colour);
    // Shown, from the top-left corner, under the cells without a colour of
    // their own.
    void setBackgroundImage(const QImage& image);
    void setRowSelect(bool rowSelect);
    void setGridLines(bool lines);

    int row() const { return row_; }
    int col() const { return col_; }
    // Selects a row as a click does (onSelectCell is asked when it changes).
    void setRow(int row);
    int topRow() const { return topRow_; }
    void setTopRow(int row);
    int visibleRowCount() const;

    // The cell's rectangle in the grid's coordinates; empty when not shown.
    QRect cellRect(int col, int row) const;
    bool cellAt(const QPoint& pos, int& col, int& row) const;

    // false keeps the selection where it is.
    std::function<bool(int col, int row)> onSelectCell;
    // Must not wait or open windows: it runs while the grid paints.
    std::function<void(Canvas& canvas, int col, int row, const QRect& rect, GridCellState state)> onDrawCell;
    std::function<void()> onClick;

    void invalidate();
    // Renders what is due and returns the grid's surface.
    Canvas& canvas();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool selectCell(int col, int row);
    void ensureVisible(int row);
    void render();
    void updateScrollBar();
    int lineWidth() const { return gridLines_ ? 1 : 0; }
    int columnLeft(int col) const;
    int rowTop(int row) const;
    QRect clientArea() const;

    std::vector<GridColumn> columns_;
    std::vector<std::vector<QString>> cells_;  // [row][col]
    int rowCount_ = 5;
    int fixedRows_ = 1;
    int fixedCols_ = 1;
    int rowHeight_ = 24;
    int row_ = 1;
    int col_ = 1;
    int topRow_ = 1;
    CanvasFont font_;
    Colour gridColour_ = clWindow;
    Colour fixedColour_ = clBtnFace;
    QImage background_;
    bool rowSelect_ = true;
    bool gridLines_ = true;
    bool dirty_ = true;
    bool pressed_ = false;
    QImage buffer_;
    Canvas canvas_;
    QScrollBar* scrollBar_;
};
