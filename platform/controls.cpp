/*
 * Draws and drives a small set of Qt controls: buttons, labels, pictures, panels, a title bar with
 * a close box, a timer that can pause under a modal form, and a scrolling text grid. The setters
 * store a value and ask Qt for a repaint, and the paint handlers later read that stored state. A
 * mouse press is only remembered in pressed_; the release that follows decides whether onClick
 * runs. SpeedButton and Timer ask the display of their form whether a modal form covers it.
 * DataGrid paints into its own buffer_ through canvas_ and copies from there to the screen, so its
 * setters must mark the buffer stale through invalidate().
 */
#include "platform/controls.h"

#include <algorithm>

#include <QEnterEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>

#include "platform/display.h"
#include "platform/form.h"

namespace {

// Starting font for buttons, labels, panels and the grid until a caller sets another one. The
// caption bar asks for it again at each paint and turns it bold.
CanvasFont formFont() {
    CanvasFont f;
    f.name = "MS Sans Serif";
    f.setSize(8);
    return f;
}

Qt::Alignment qtAlignment(Align a) {
    switch (a) {
        case Align::Left: return Qt::AlignLeft;
        case Align::Centre: return Qt::AlignHCenter;
        case Align::Right: return Qt::AlignRight;
    }
    // Reached only by a value outside the named enumerators; it gives the function a result on
    // that path too.
    return Qt::AlignLeft;
}

Qt::Alignment qtLayout(VAlign v) {
    switch (v) {
        case VAlign::Top: return Qt::AlignTop;
        case VAlign::Centre: return Qt::AlignVCenter;
        case VAlign::Bottom: return Qt::AlignBottom;
    }
    return Qt::AlignTop;
}

// One-pixel edges: light on the top and left, dark on the bottom and right.
void drawEdge(QPainter& p, const QRect& r, Colour light, Colour dark) {
    // SpeedButton passes an inset rectangle, which is empty on a button two pixels wide or high,
    // and nothing is drawn then.
    if (r.width() <= 0 || r.height() <= 0) return;
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), toQColor(light));
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), toQColor(light));
    // The dark lines go last, so they own the top right and bottom left corners, which the light
    // lines have already covered.
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), toQColor(dark));
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), toQColor(dark));
}

// Text as a disabled control shows it: a white copy one pixel down and right
// under a grey one.
void drawEtchedText(QPainter& p, const QRect& r, int flags, const QString& text) {
    p.setPen(toQColor(clBtnHighlight));
    p.drawText(r.translated(1, 1), flags, text);
    p.setPen(toQColor(clBtnShadow));
    p.drawText(r, flags, text);
}

// The disabled look of a glyph that has no disabled frame of its own: its
// dark pixels etched, white one pixel down and right under grey.
QImage etchedGlyph(const QImage& frame, Colour key) {
    // One pixel larger each way, so the white copy of the last row and column still fits: a 16 by
    // 16 frame gives a 17 by 17 image.
    QImage out(frame.width() + 1, frame.height() + 1, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    // Alpha is masked off on both sides of the comparison below, so only the colour decides what
    // counts as key.
    const QRgb keyRgb = toQRgb(key) & 0x00ffffffu;
    const QRgb light = toQRgb(clBtnHighlight);
    const QRgb dark = toQRgb(clBtnShadow);
    // The whole white pass is done before the grey one, so grey wins wherever the two overlap.
    for (int pass = 0; pass < 2; ++pass) {
        const int d = pass == 0 ? 1 : 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) {
                const QRgb px = frame.pixel(x, y);
                // Key pixels and light pixels leave no mark. A grey of 192, 192, 192 is skipped,
                // while one of 128, 128, 128 is etched.
                if ((px & 0x00ffffffu) == keyRgb || qGray(px) >= 192) continue;
                out.setPixel(x + d, y + d, pass == 0 ? light : dark);
            }
    }
    return out;
}

}  // namespace

void placeControl(QWidget* widget, int x, int y, int width, int height) { widget->setGeometry(x, y, width, height); }

void setControlFont(QWidget* widget, std::string_view face, int points, bool bold) {
    widget->setFont(makeFont(face, points, bold));
}

// ---------------------------------------------------------------------------
// SpeedButton

SpeedButton* makeBoldSpeedButton(QWidget* parent, const ControlRow& b, int points, bool flat, std::string_view face) {
    // The button becomes a child of parent, so Qt deletes it along with the parent. Its
    // constructor also shows it.
    auto* button = new SpeedButton(parent, b.x, b.y, b.width, b.height, gameText(b.caption));
    button->setObjectName(QString::fromLatin1(b.name));
    CanvasFont font;
    font.name = std::string(face);
    font.setSize(points);
    font.bold = true;
    button->setButtonFont(font);
    button->setFlat(flat);
    return button;
}

// Unlike the controls below, the button is not shown here: Qt keeps a child added to an already
// visible parent hidden until show() is called.
QPushButton* makePushButton(QWidget* parent, const ControlRow& b, int points, bool bold, std::string_view face) {
    auto* button = new QPushButton(gameText(b.caption), parent);
    button->setObjectName(QString::fromLatin1(b.name));
    placeControl(button, b.x, b.y, b.width, b.height);
    // With points at zero or less the button keeps the font it has from Qt, and both bold and face
    // are ignored.
    if (points > 0) setControlFont(button, face, points, bold);
    return button;
}

SpeedButton::SpeedButton(QWidget* parent, int x, int y, int width, int height, const QString& caption)
    : QWidget(parent), caption_(caption), font_(formFont()) {
    setGeometry(x, y, width, height);
    // Mouse events the button leaves unhandled stop here instead of travelling up to the parent.
    setAttribute(Qt::WA_NoMousePropagation);
    // Moves over the button bring its hover look back even where its enter
    // went to a form that was blocked at the time.
    setMouseTracking(true);
    show();
}

void SpeedButton::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void SpeedButton::setButtonFont(const CanvasFont& font) {
    font_ = font;
    update();
}

// The bitmap is a strip of one to four equal frames side by side. paintEvent uses frame 0 for the
// normal look, 1 for disabled and 2 for pressed. A count of zero or less asks for a guess from the
// shape, and a null bitmap removes the glyph.
void SpeedButton::setGlyph(const QImage& bitmap, int numGlyphs) {
    // RGB32 carries no alpha, so the see-through parts of a glyph come from the key colour alone.
    glyph_ = bitmap.convertToFormat(QImage::Format_RGB32);
    if (glyph_.isNull()) {
        clearGlyph();
        return;
    }
    if (numGlyphs <= 0) {
        numGlyphs = 1;
        const int h = glyph_.height();
        // Guesses square frames: 64 by 16 gives 4 and 16 by 16 gives 1. A 40 by 16 strip stays at
        // 1 because 40 is no multiple of 16, and 128 by 16 would give 8 but is held to 4.
        if (h > 0 && glyph_.width() % h == 0) numGlyphs = std::clamp(glyph_.width() / h, 1, 4);
    }
    numGlyphs_ = std::clamp(numGlyphs, 1, 4);
    // One key serves the whole strip. It is read from the bottom-left pixel of the first frame, so
    // the other frames must use the same background colour.
    glyphKey_ = bottomLeftColour(glyph_);
    update();
}

void SpeedButton::clearGlyph() {
    glyph_ = QImage();
    numGlyphs_ = 0;
    update();
}

void SpeedButton::setFlat(bool flat) {
    flat_ = flat;
    update();
}

void SpeedButton::setHint(const QString& hint) {
    hint_ = hint;
    updateToolTip();
}

void SpeedButton::setShowHint(bool show) {
    showHint_ = show;
    updateToolTip();
}

// Qt shows no tip for an empty string. Both setters come through here, so the hint and its switch
// can be set in either order.
void SpeedButton::updateToolTip() { setToolTip(showHint_ ? hint_ : QString()); }

// Mouse releases end up here as well, so code that calls click() gets the same enabled check as a
// user.
void SpeedButton::click() {
    if (isEnabled() && onClick) onClick();
}

QImage SpeedButton::glyphFrame(int index) const {
    if (glyph_.isNull() || numGlyphs_ <= 0) return {};
    // The division rounds down, so leftover columns on the right are never shown: a strip 35 wide
    // with 2 frames gives frames of 17 and leaves out the last column.
    const int w = glyph_.width() / numGlyphs_;
    const QImage frame = glyph_.copy(index * w, 0, w, glyph_.height());
    return keyedImage(frame, glyphKey_);
}

void SpeedButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    const bool enabled = isEnabled();
    // A disabled button is never drawn as pushed in, whatever down_ holds.
    const bool showDown = enabled && down_;
    if (!flat_) {
        p.fillRect(r, toQColor(clBtnFace));
        if (showDown) {
            // The pushed look swaps light and dark. Two nested edges make the frame two pixels
            // deep.
            drawEdge(p, r, clBlack, clBtnHighlight);
            drawEdge(p, r.adjusted(1, 1, -1, -1), clBtnShadow, clBtnFace);
        } else {
            drawEdge(p, r, clBtnHighlight, clBlack);
            drawEdge(p, r.adjusted(1, 1, -1, -1), clBtnFace, clBtnShadow);
        }
    } else if (showDown) {
        // A flat button fills no background and has an edge only while pushed or under the mouse;
        // otherwise the parent shows through around its caption.
        drawEdge(p, r, clBtnShadow, clBtnHighlight);
    } else if (enabled && hover_) {
        drawEdge(p, r, clBtnHighlight, clBtnShadow);
    }

    QImage glyph;
    // The pushed frame needs a strip of three or more and the disabled frame one of two or more. A
    // lone frame is etched instead, and goes to etchedGlyph without keying because that function
    // tests for the key colour itself.
    if (enabled)
        glyph = glyphFrame(showDown && numGlyphs_ >= 3 ? 2 : 0);
    else if (numGlyphs_ >= 2)
        glyph = glyphFrame(1);
    else if (numGlyphs_ == 1)
        glyph = etchedGlyph(glyph_.copy(0, 0, glyph_.width(), glyph_.height()), glyphKey_);

    const QFont f = font_.toQFont();
    const QFontMetrics fm(f);
    const int textW = caption_.isEmpty() ? 0 : fm.horizontalAdvance(caption_);
    const int textH = fm.height();
    // An etched glyph is one pixel wider than its frame. Leaving that pixel out of the sum keeps
    // the caption from shifting sideways when the button is disabled.
    const int glyphW = glyph.isNull() ? 0 : (enabled || numGlyphs_ >= 2 ? glyph.width() : glyph.width() - 1);
    const int glyphH = glyph.isNull() ? 0 : glyph.height();
    const int spacing = glyphW > 0 && textW > 0 ? 4 : 0;
    // Glyph, gap and caption are centred as one block. On a button 100 wide with a glyph of 16 and
    // text of 40, left is (100 - 60) / 2 = 20, and the text starts at 20 + 16 + 4 = 40. Content
    // wider than the button makes left negative and is cut at both ends.
    const int left = (width() - (glyphW + spacing + textW)) / 2;
    const int off = showDown ? 1 : 0;
    if (!glyph.isNull()) p.drawImage(left + off, (height() - glyphH) / 2 + off, glyph);
    if (!caption_.isEmpty()) {
        p.setFont(f);
        const QRect tr(left + glyphW + spacing + off, (height() - textH) / 2 + off, textW, textH);
        const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
        if (enabled) {
            p.setPen(toQColor(font_.colour));
            p.drawText(tr, flags, caption_);
        } else {
            drawEtchedText(p, tr, flags, caption_);
        }
    }
}

void SpeedButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !isEnabled()) return;
    // pressed_ records that a press began here and lasts until the release; down_ is only the look
    // and can change in between.
    pressed_ = true;
    down_ = true;
    update();
}

void SpeedButton::mouseMoveEvent(QMouseEvent* event) {
    if (!pressed_) {
        if (!hover_ && rect().contains(event->position().toPoint())) setHover(true);
        return;
    }
    // Qt keeps sending moves to the button that took the press, even from outside it. The button
    // pops up when the mouse is dragged off and sinks again when it returns.
    const bool inside = rect().contains(event->position().toPoint());
    if (inside != down_) {
        down_ = inside;
        update();
    }
}

void SpeedButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    const bool inside = rect().contains(event->position().toPoint());
    down_ = false;
    update();
    // The callback comes last, with the pushed state already cleared, so a handler that opens
    // another form does not leave this button looking held down.
    if (inside) click();
}

// Climbs the parents to the nearest Form and asks its display. A button with no Form above it
// counts as never blocked.
bool SpeedButton::blocked() const {
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* form = qobject_cast<Form*>(w)) return form->display().isCoveredByModal(form);
    return false;
}

void SpeedButton::setHover(bool hover) {
    // The look follows the mouse only while the button takes input.
    if (hover && blocked()) hover = false;
    // Moves and enters can arrive with nothing changed; this spares a repaint for each of them.
    if (hover == hover_) return;
    hover_ = hover;
    update();
}

void SpeedButton::dropHover() { setHover(false); }

void SpeedButton::enterEvent(QEnterEvent*) { setHover(true); }

void SpeedButton::leaveEvent(QEvent*) { setHover(false); }

void SpeedButton::hideEvent(QHideEvent* event) {
    // A hidden button is under no mouse; its leave may never come.
    setHover(false);
    QWidget::hideEvent(event);
}

void SpeedButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        // Disabling the button during a press cancels that press: the later release finds pressed_
        // false and does not click.
        if (!isEnabled()) pressed_ = down_ = false;
        update();
    }
    QWidget::changeEvent(event);
}

// ---------------------------------------------------------------------------
// Label

Label::Label(QWidget* parent, int x, int y, const QString& caption) : QWidget(parent), caption_(caption), font_(formFont()) {
    setAttribute(Qt::WA_NoMousePropagation);
    // The 1 by 1 size is a placeholder that fit() replaces when autoSize_ is on.
    setGeometry(x, y, 1, 1);
    fit();
    show();
}

// The label with a given rectangle turns autoSize_ off, so fit() only repaints it and a long
// caption does not change its size.
Label::Label(QWidget* parent, const QRect& rect, const QString& caption)
    : QWidget(parent), caption_(caption), font_(formFont()), autoSize_(false) {
    setAttribute(Qt::WA_NoMousePropagation);
    setGeometry(rect);
    show();
}

void Label::setCaption(const QString& caption) {
    // Setting the same text again costs neither a measurement nor a repaint, which suits callers
    // that refresh a label often.
    if (caption == caption_) return;
    caption_ = caption;
    fit();
}

void Label::setLabelFont(const CanvasFont& font) {
    font_ = font;
    fit();
}

// Only repaints. The anchoring to the right edge for Align::Right happens in fit(), so it first
// acts at the next caption, font or similar change.
void Label::setAlignment(Align alignment) {
    alignment_ = alignment;
    update();
}

void Label::setLayout(VAlign layout) {
    layout_ = layout;
    update();
}

void Label::setWordWrap(bool wrap) {
    wordWrap_ = wrap;
    fit();
}

void Label::setAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    fit();
}

void Label::setTransparent(bool transparent) {
    transparent_ = transparent;
    update();
}

void Label::setColour(Colour colour) {
    colour_ = colour;
    update();
}

// Matches the widget to its caption when autoSize_ is on, and repaints in either case. With word
// wrap the width stays and only the height follows the text; without it both follow.
void Label::fit() {
    if (autoSize_) {
        const QFontMetrics fm(font_.toQFont());
        // An empty caption measures as one blank, as the old labels did.
        const QString text = caption_.isEmpty() ? QStringLiteral(" ") : caption_;
        if (wordWrap_) {
            // Only the width limits the text here; the tall box leaves room for all the wrapped
            // lines, and the height of the result is what they need. A width of zero is raised to
            // 1.
            const QRect box = fm.boundingRect(QRect(0, 0, std::max(1, width()), 100000),
                                              Qt::TextWordWrap | qtAlignment(alignment_), text);
            resize(width(), box.height());
        } else {
            // The split gives at least one entry, so the label is at least one line high. A
            // trailing newline adds an empty line: "A\nB\n" measures as three.
            const QStringList lines = text.split(QLatin1Char('\n'));
            int w = 0;
            for (const QString& line : lines) w = std::max(w, fm.horizontalAdvance(line));
            const QSize size(std::max(1, w), fm.height() * static_cast<int>(lines.size()));
            // The move must come before the resize, since it needs the old width. A label at x 100
            // that shrinks from 50 to 30 moves to 120, and its right edge stays at 150.
            if (alignment_ == Align::Right) move(x() + width() - size.width(), y());
            resize(size);
        }
    }
    update();
}

void Label::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!transparent_) p.fillRect(rect(), toQColor(colour_));
    if (caption_.isEmpty()) return;
    p.setFont(font_.toQFont());
    const int flags = qtAlignment(alignment_) | qtLayout(layout_) | (wordWrap_ ? Qt::TextWordWrap : 0);
    if (isEnabled()) {
        p.setPen(toQColor(font_.colour));
        p.drawText(rect(), flags, caption_);
    } else {
        drawEtchedText(p, rect(), flags, caption_);
    }
}

void Label::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = true;
}

// Qt delivers the release to the widget that took the press, wherever the mouse is by then. The
// position test lets a user drag off the label and let go without a click.
void Label::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    if (rect().contains(event->position().toPoint()) && onClick) onClick();
}

// ---------------------------------------------------------------------------
// Image

Image::Image(QWidget* parent, const QRect& rect) : QWidget(parent) {
    setAttribute(Qt::WA_NoMousePropagation);
    setGeometry(rect);
    show();
}

void Image::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

bool Image::loadPicture(std::string_view gamePath) {
    // The leading :: picks the free function; without it the name would mean this method and call
    // itself. A picture that fails to load leaves the current one in place.
    const QImage picture = ::loadPicture(gamePath);
    if (picture.isNull()) return false;
    setPicture(picture);
    return true;
}

void Image::setStretch(bool stretch) {
    stretch_ = stretch;
    update();
}

void Image::setCentre(bool centre) {
    centre_ = centre;
    update();
}

void Image::setTransparent(bool transparent) {
    transparent_ = transparent;
    update();
}

// With no picture nothing is painted and the parent shows through. stretch_ takes precedence over
// centre_ when both are set.
void Image::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter p(this);
    // The keyed copy is made for this paint alone, so picture_ keeps its full colours and
    // setTransparent can be switched back at will.
    const QImage shown = transparent_ ? keyedImage(picture_, bottomLeftColour(picture_)) : picture_;
    if (stretch_) {
        // Scales to the whole widget without keeping the proportions of the picture.
        p.drawImage(rect(), shown);
    } else if (centre_) {
        // A picture larger than the widget gets a negative offset and shows its middle: 200 wide
        // in a widget of 100 starts at -50.
        p.drawImage((width() - shown.width()) / 2, (height() - shown.height()) / 2, shown);
    } else {
        p.drawImage(0, 0, shown);
    }
}

void Image::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = true;
}

void Image::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    if (rect().contains(event->position().toPoint()) && onClick) onClick();
}

// ---------------------------------------------------------------------------
// Panel

Panel::Panel(QWidget* parent, const QRect& rect) : QWidget(parent), font_(formFont()) {
    setAttribute(Qt::WA_NoMousePropagation);
    setGeometry(rect);
    show();
}

void Panel::setColour(Colour colour) {
    colour_ = colour;
    update();
}

void Panel::setBevelOuter(Bevel bevel) {
    bevel_ = bevel;
    update();
}

void Panel::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void Panel::setPanelFont(const CanvasFont& font) {
    font_ = font;
    update();
}

void Panel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), toQColor(colour_));
    // The edge goes over the fill, and the same two colours swapped turn raised into lowered. A
    // bevel with any other value draws no edge.
    if (bevel_ == Bevel::Raised) drawEdge(p, rect(), clBtnHighlight, clBtnShadow);
    if (bevel_ == Bevel::Lowered) drawEdge(p, rect(), clBtnShadow, clBtnHighlight);
    if (!caption_.isEmpty()) {
        p.setFont(font_.toQFont());
        p.setPen(toQColor(font_.colour));
        p.drawText(rect(), Qt::AlignCenter, caption_);
    }
}

void Panel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = true;
}

void Panel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    if (rect().contains(event->position().toPoint()) && onClick) onClick();
}

// ---------------------------------------------------------------------------
// CaptionBar

namespace {

constexpr int CloseBoxWidth = 16;
constexpr int CloseBoxHeight = 14;
constexpr int CloseBoxMargin = 2;  // from the top, bottom and right of the bar
constexpr int TitleLeft = 4;
constexpr Colour CaptionLeftColour = clNavy;
constexpr Colour CaptionRightColour = makeColour(16, 132, 208);
constexpr Colour CaptionTextColour = clWhite;

// The close box's cross, in black on a see-through key (its bottom-left
// pixel).
QImage closeCross() {
    // The strokes cover columns 1 to 8 and rows 0 to 6, so column 0 and row 7 stay in the key
    // colour. That keeps the bottom-left pixel usable as the key setGlyph reads. The strokes, each
    // two pixels wide, meet at row 3 in columns 4 and 5.
    QImage glyph(9, 8, QImage::Format_RGB32);
    glyph.fill(toQRgb(clFuchsia));
    for (int i = 0; i < 7; ++i) {
        for (int d = 0; d < 2; ++d) {
            glyph.setPixel(1 + i + d, i, toQRgb(clBlack));
            glyph.setPixel(7 - i + d, i, toQRgb(clBlack));
        }
    }
    return glyph;
}

}  // namespace

CaptionBar::CaptionBar(Form* form, const QRect& rect, const QString& title) : QWidget(form), title_(title) {
    setAttribute(Qt::WA_NoMousePropagation);
    setGeometry(rect);
    // The zero position is temporary; resizeEvent places the box.
    closeBox_ = new SpeedButton(this, 0, 0, CloseBoxWidth, CloseBoxHeight);
    closeBox_->setObjectName(QStringLiteral("CloseBox"));
    closeBox_->setFlat(false);
    closeBox_->setGlyph(closeCross(), 1);
    // The form is the parent of this bar and so owns the close box too, which means the captured
    // pointer does not outlive the form.
    closeBox_->onClick = [form] { form->close(); };
    // Qt holds back resize events for a widget that is not yet shown, so the box is placed by a
    // direct call. closeBox_ must exist by now; the null event is fine because the handler does
    // not read it.
    resizeEvent(nullptr);
    show();
}

void CaptionBar::setTitle(const QString& title) {
    title_ = title;
    update();
}

void CaptionBar::resizeEvent(QResizeEvent*) {
    // Keeps the margin above and below on low bars by shrinking the box. A bar 18 high gives a box
    // of 14 at y 2, and a bar 14 high gives one of 10, also at y 2. The height never goes under 1.
    const int h = std::min(CloseBoxHeight, std::max(1, height() - 2 * CloseBoxMargin));
    closeBox_->setGeometry(width() - CloseBoxMargin - CloseBoxWidth, (height() - h) / 2, CloseBoxWidth, h);
}

void CaptionBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QLinearGradient shade(0, 0, width(), 0);
    shade.setColorAt(0, toQColor(CaptionLeftColour));
    shade.setColorAt(1, toQColor(CaptionRightColour));
    p.fillRect(rect(), shade);
    if (title_.isEmpty()) return;
    CanvasFont font = formFont();
    font.bold = true;
    p.setFont(font.toQFont());
    p.setPen(toQColor(CaptionTextColour));
    // The title ends two pixels short of the close box: on a bar 200 wide the box is at 182 and
    // the title gets 182 - 4 - 2 = 176 pixels. The lower limit of 0 covers bars too narrow for any
    // text.
    const QRect text(TitleLeft, 0, std::max(0, closeBox_->x() - TitleLeft - 2), height());
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title_);
}

// A press and release on the bar itself does nothing; it only keeps the
// form under it from taking them.
void CaptionBar::mousePressEvent(QMouseEvent*) {}
void CaptionBar::mouseReleaseEvent(QMouseEvent*) {}

// ---------------------------------------------------------------------------
// Timer

Timer::Timer(Form* owner, int intervalMs, bool enabled)
    : QObject(owner), owner_(owner), interval_(intervalMs), enabled_(enabled) {
    // The connection uses this object as its context, so Qt drops it when the Timer is destroyed.
    connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
    // The countdown may begin at once, but QTimer fires from the event loop, so the creator still
    // has time to set onTimer.
    restart();
}

// Starting a running QTimer begins a full interval again. An interval of zero or less stops it
// here, whereas QTimer itself would take zero to mean firing as often as the event loop allows.
void Timer::restart() {
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
    else
        timer_.stop();
}

void Timer::setInterval(int ms) {
    interval_ = ms;
    restart();
}

void Timer::setEnabled(bool enabled) {
    // Enabling a timer that is already enabled must not restart its countdown, or frequent calls
    // could keep it from ever firing.
    if (enabled == enabled_) return;
    enabled_ = enabled;
    restart();
}

// Returns whether the tick was let through, even if no onTimer is set. A tick refused here is
// dropped rather than saved up; the QTimer goes on and tries again after the next interval.
bool Timer::tick() {
    // running_ stops a second tick from entering while a handler is still busy, for instance
    // inside a nested event loop it has started.
    if (!enabled_ || running_) return false;
    if (!actsUnderModal_ && owner_ && owner_->display().isCoveredByModal(owner_)) return false;
    running_ = true;
    // The handler may delete this Timer. The guarded pointer is then null, and running_ is not
    // written to a dead object.
    QPointer<Timer> self(this);
    if (onTimer) onTimer();
    if (self) running_ = false;
    return true;
}

// ---------------------------------------------------------------------------
// DataGrid

namespace {
// Thickness of the sunken frame, which render() draws as two nested one-pixel lines on each side.
constexpr int GridBorder = 2;
constexpr int ScrollBarWidth = 16;
}  // namespace

DataGrid::DataGrid(QWidget* parent, const QRect& rect) : QWidget(parent), font_(formFont()), canvas_(buffer_) {
    columns_.resize(5);
    // Cells are stored row first, as cells_[row][col]. Each row must be as long as columns_, which
    // the count setters keep up.
    cells_.assign(static_cast<std::size_t>(rowCount_), std::vector<QString>(columns_.size()));
    setAttribute(Qt::WA_NoMousePropagation);
    // paintEvent covers the area it is asked for from the buffer, so Qt need not clear the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    scrollBar_ = new QScrollBar(Qt::Vertical, this);
    scrollBar_->setTracking(true);
    // The scroll bar counts from the first row below the heading: with one fixed row, value 0
    // means row 1 and value 3 means row 4.
    connect(scrollBar_, &QScrollBar::valueChanged, this, [this](int v) { setTopRow(fixedRows_ + v); });
    setGeometry(rect);
    updateScrollBar();
    show();
}

// At least one column remains, and at least one of them is not fixed. Shrinking throws away the
// text of the removed columns. The selection is moved into range without asking onSelectCell.
void DataGrid::setColCount(int count) {
    count = std::max(1, count);
    columns_.resize(static_cast<std::size_t>(count));
    for (auto& row : cells_) row.resize(static_cast<std::size_t>(count));
    fixedCols_ = std::min(fixedCols_, count - 1);
    // std::clamp needs its lower bound not above the upper one, so fixedCols_ has to be cut back
    // first.
    col_ = std::clamp(col_, fixedCols_, count - 1);
    invalidate();
}

void DataGrid::setRowCount(int count) {
    count = std::max(1, count);
    rowCount_ = count;
    cells_.resize(static_cast<std::size_t>(count), std::vector<QString>(columns_.size()));
    fixedRows_ = std::min(fixedRows_, count - 1);
    row_ = std::clamp(row_, std::min(fixedRows_, count - 1), count - 1);
    // Runs after rowCount_ and fixedRows_ are updated, as both set its limits; a shorter grid may
    // pull the view back up.
    setTopRow(topRow_);
    // Needed even after setTopRow, which returns early when the top row is unchanged although the
    // scroll range has changed.
    updateScrollBar();
    invalidate();
}

void DataGrid::setFixedRows(int count) {
    fixedRows_ = std::clamp(count, 0, rowCount_ - 1);
    row_ = std::max(row_, fixedRows_);
    // Neither the selection nor the first scrolling row may lie inside the heading. Going from 0
    // to 1 fixed rows moves both from row 0 to row 1.
    topRow_ = std::max(topRow_, fixedRows_);
    updateScrollBar();
    invalidate();
}

void DataGrid::setFixedCols(int count) {
    fixedCols_ = std::clamp(count, 0, colCount() - 1);
    col_ = std::max(col_, fixedCols_);
    invalidate();
}

void DataGrid::setDefaultRowHeight(int height) {
    rowHeight_ = std::max(1, height);
    setTopRow(topRow_);
    updateScrollBar();
    invalidate();
}

// A width of zero hides the column: cellRect gives it no rectangle and columnLeft leaves out its
// grid line as well.
void DataGrid::setColWidth(int col, int width) {
    if (col < 0 || col >= colCount()) return;
    columns_[static_cast<std::size_t>(col)].width = std::max(0, width);
    invalidate();
}

int DataGrid::colWidth(int col) const {
    if (col < 0 || col >= colCount()) return 0;
    return columns_[static_cast<std::size_t>(col)].width;
}

// An index out of range gives the nearest column. Changes made through the reference do not mark
// the grid stale, so they show after the next invalidate(). A later setColCount may leave the
// reference dangling.
GridColumn& DataGrid::column(int col) {
    col = std::clamp(col, 0, colCount() - 1);
    return columns_[static_cast<std::size_t>(col)];
}

void DataGrid::setCell(int col, int row, const QString& text) {
    if (col < 0 || col >= colCount() || row < 0 || row >= rowCount_) return;
    cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = text;
    invalidate();
}

QString DataGrid::cell(int col, int row) const {
    if (col < 0 || col >= colCount() || row < 0 || row >= rowCount_) return {};
    return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

void DataGrid::setGridFont(const CanvasFont& font) {
    font_ = font;
    invalidate();
}

void DataGrid::setGridColour(Colour colour) {
    gridColour_ = colour;
    invalidate();
}

void DataGrid::setFixedColour(Colour colour) {
    fixedColour_ = colour;
    invalidate();
}

void DataGrid::setBackgroundImage(const QImage& image) {
    background_ = image;
    invalidate();
}

void DataGrid::setRowSelect(bool rowSelect) {
    rowSelect_ = rowSelect;
    invalidate();
}

void DataGrid::setGridLines(bool lines) {
    gridLines_ = lines;
    setTopRow(topRow_);
    updateScrollBar();
    invalidate();
}

// Heading rows and rows out of range are ignored. The rest goes through selectCell, so
// onSelectCell can still refuse.
void DataGrid::setRow(int row) {
    if (row < fixedRows_ || row >= rowCount_) return;
    selectCell(col_, row);
}

QRect DataGrid::clientArea() const {
    QRect r = rect().adjusted(GridBorder, GridBorder, -GridBorder, -GridBorder);
    // isHidden() tells whether the bar itself was hidden, while isVisible() would also be false
    // whenever the grid is not on screen yet and would give a wrong width then.
    if (scrollBar_ && !scrollBar_->isHidden()) r.setRight(r.right() - ScrollBarWidth);
    return r;
}

// Counts whole rows below the heading. With height 200, a pitch of 19 and one fixed row, 200 - 4 -
// 19 = 177 pixels hold 9 rows. The minimum of 1 keeps paging moving in a very low grid.
int DataGrid::visibleRowCount() const {
    const int pitch = rowHeight_ + lineWidth();
    const int avail = height() - 2 * GridBorder - fixedRows_ * pitch;
    return std::max(1, avail / pitch);
}

void DataGrid::setTopRow(int row) {
    // The furthest position puts the last row at the bottom: 50 rows with 9 visible stop at 41,
    // showing 41 to 49. If all rows fit, the view stays at the first row below the heading.
    const int last = std::max(fixedRows_, rowCount_ - visibleRowCount());
    row = std::clamp(row, fixedRows_, last);
    if (row == topRow_) return;
    topRow_ = row;
    updateScrollBar();
    invalidate();
}

// Scrolls by the least amount that brings the row into full view; heading rows are always there.
// With 9 visible rows from row 1, asking for row 12 gives a top row of 12 - 9 + 1 = 4.
void DataGrid::ensureVisible(int row) {
    if (row < fixedRows_) return;
    if (row < topRow_)
        setTopRow(row);
    else if (row >= topRow_ + visibleRowCount())
        setTopRow(row - visibleRowCount() + 1);
}

void DataGrid::updateScrollBar() {
    if (!scrollBar_) return;
    const int dataRows = rowCount_ - fixedRows_;
    const int shown = visibleRowCount();
    const int maxValue = std::max(0, dataRows - shown);
    // Changing the range or value would emit valueChanged and call setTopRow with a half-updated
    // bar, so signals are held until the end of this method.
    const QSignalBlocker block(scrollBar_);
    scrollBar_->setRange(0, maxValue);
    scrollBar_->setPageStep(shown);
    scrollBar_->setValue(topRow_ - fixedRows_);
    scrollBar_->setGeometry(width() - GridBorder - ScrollBarWidth, GridBorder, ScrollBarWidth,
                            std::max(0, height() - 2 * GridBorder));
    // Showing or hiding the bar changes clientArea(), so the setters that call this also call
    // invalidate().
    scrollBar_->setVisible(maxValue > 0);
}

int DataGrid::columnLeft(int col) const {
    int x = GridBorder;
    for (int c = 0; c < col && c < colCount(); ++c) {
        const int w = columns_[static_cast<std::size_t>(c)].width;
        if (w > 0) x += w + lineWidth();
    }
    return x;
}

int DataGrid::rowTop(int row) const {
    const int pitch = rowHeight_ + lineWidth();
    if (row < fixedRows_) return GridBorder + row * pitch;
    // Minus one marks a row scrolled away above. Rows below the view still get their true
    // position, and cellRect sorts those out.
    if (row < topRow_) return -1;
    return GridBorder + fixedRows_ * pitch + (row - topRow_) * pitch;
}

QRect DataGrid::cellRect(int col, int row) const {
    if (col < 0 || col >= colCount() || row < 0 || row >= rowCount_) return {};
    const int w = columns_[static_cast<std::size_t>(col)].width;
    const int top = rowTop(row);
    if (w <= 0 || top < 0) return {};
    const QRect area = clientArea();
    const QRect r(columnLeft(col), top, w, rowHeight_);
    // An empty rectangle means nothing of the cell shows. A cell that is partly visible is
    // returned whole, so whoever draws it must clip to the client area.
    if (r.top() > area.bottom() || r.left() > area.right()) return {};
    return r;
}

// Grid lines lie outside the cell rectangles, so a point on one finds no cell. On false, col and
// row are left untouched.
bool DataGrid::cellAt(const QPoint& pos, int& col, int& row) const {
    if (!clientArea().contains(pos)) return false;
    for (int r = 0; r < rowCount_; ++r) {
        if (r >= fixedRows_ && r < topRow_) continue;
        for (int c = 0; c < colCount(); ++c) {
            const QRect cr = cellRect(c, r);
            if (!cr.isEmpty() && cr.contains(pos)) {
                col = c;
                row = r;
                return true;
            }
        }
    }
    return false;
}

// Returns true when the cell is or becomes current. The range is not checked here; setRow and the
// mouse and key handlers do that before they call.
bool DataGrid::selectCell(int col, int row) {
    if (col == col_ && row == row_) return true;
    if (onSelectCell) {
        QPointer<DataGrid> self(this);
        const bool allowed = onSelectCell(col, row);
        // The handler may refuse the move or even delete the grid, so the guard is tested before
        // any member is used.
        if (!self || !allowed) return false;
    }
    col_ = col;
    row_ = row;
    ensureVisible(row);
    invalidate();
    return true;
}

void DataGrid::invalidate() {
    // Drawing is put off until the next paint or canvas() call. Qt merges pending updates, so
    // filling a hundred cells in a row usually costs one render.
    dirty_ = true;
    update();
}

// Brings the buffer up to date first, so the caller draws on top of the current grid. Such drawing
// lasts until the next render, which repaints everything.
Canvas& DataGrid::canvas() {
    if (dirty_ || buffer_.size() != size()) render();
    return canvas_;
}

void DataGrid::render() {
    canvas_.flush();
    // An image without width or height is null and cannot be painted on, hence the minimum of 1 by
    // 1.
    if (buffer_.size() != size()) buffer_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    // Cleared before the cells are drawn, so a change made from onDrawCell marks the grid stale
    // again and is not lost.
    dirty_ = false;
    const QRect area = clientArea();
    // Callers of canvas() and onDrawCell share this canvas, so the clip and copy mode they may
    // have left are reset.
    canvas_.clearClip();
    canvas_.copyMode = CopyMode::SrcCopy;
    canvas_.brush = CanvasBrush{gridColour_, BrushStyle::Solid};
    canvas_.fillRect(0, 0, buffer_.width(), buffer_.height());
    if (!background_.isNull()) {
        canvas_.setClip(area);
        // Tiles the picture from the corner of the client area. It stays put while the rows scroll
        // over it.
        for (int y = area.top(); y <= area.bottom(); y += background_.height())
            for (int x = area.left(); x <= area.right(); x += background_.width()) canvas_.draw(x, y, background_);
    }

    const int lw = lineWidth();
    for (int r = 0; r < rowCount_; ++r) {
        if (r >= fixedRows_ && r < topRow_) continue;
        const int top = rowTop(r);
        // Positions only grow from here on, so no later row can be visible.
        if (top > area.bottom()) break;
        for (int c = 0; c < colCount(); ++c) {
            const QRect cr = cellRect(c, r);
            if (cr.isEmpty()) continue;
            const GridColumn& column = columns_[static_cast<std::size_t>(c)];
            GridCellState state;
            state.fixed = r < fixedRows_ || c < fixedCols_;
            // Fixed cells are never shown as selected; with rowSelect_ the rest of the current row
            // is highlighted as a whole.
            state.selected = !state.fixed && r == row_ && (rowSelect_ || c == col_);
            canvas_.setClip(area);
            // A column may bring its own font; fixed cells go back to the font of the grid below.
            CanvasFont font = column.font.value_or(font_);
            if (state.fixed) {
                font = font_;
                // A fixed column below the heading keeps its own colour.
                const bool ownColour = r >= fixedRows_ && column.colour.has_value();
                canvas_.brush = CanvasBrush{ownColour ? *column.colour : fixedColour_, BrushStyle::Solid};
                canvas_.fillRect(cr);
                canvas_.pen = CanvasPen{};
                canvas_.pen.colour = clBtnHighlight;
                canvas_.moveTo(cr.left(), cr.bottom());
                canvas_.lineTo(cr.left(), cr.top());
                canvas_.lineTo(cr.right() + 1, cr.top());
                canvas_.pen.colour = clBtnShadow;
                canvas_.moveTo(cr.right(), cr.top() + 1);
                canvas_.lineTo(cr.right(), cr.bottom());
                canvas_.lineTo(cr.left(), cr.bottom());
            } else if (state.selected) {
                canvas_.brush = CanvasBrush{clHighlight, BrushStyle::Solid};
                canvas_.fillRect(cr);
                font.colour = clHighlightText;
            } else if (column.colour) {
                canvas_.brush = CanvasBrush{*column.colour, BrushStyle::Solid};
                canvas_.fillRect(cr);
            } else if (background_.isNull()) {
                // With a background picture this fill is left out, as it would cover the picture.
                canvas_.brush = CanvasBrush{gridColour_, BrushStyle::Solid};
                canvas_.fillRect(cr);
            }
            const QString text = cells_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            if (!text.isEmpty()) {
                canvas_.font = font;
                canvas_.brush.style = BrushStyle::Clear;
                const int tw = canvas_.textWidth(text);
                int tx = cr.left() + 2;
                // QRect::right() is left + width - 1. A cell from 2 to 61 with text 20 wide starts
                // it at 61 + 1 - 2 - 20 = 40, which leaves two pixels free at the right. Fixed
                // cells stay aligned to the left.
                if (column.alignment == Align::Right && !state.fixed) tx = cr.right() + 1 - 2 - tw;
                if (column.alignment == Align::Centre && !state.fixed) tx = cr.left() + (cr.width() - tw) / 2;
                canvas_.textRect(cr.intersected(area), tx, cr.top() + 2, text);
            }
            if (lw > 0) {
                canvas_.brush = CanvasBrush{state.fixed ? clBlack : clSilver, BrushStyle::Solid};
                // The lines lie just outside the cell, in the gap the row pitch and columnLeft
                // leave for them. This one also fills the corner; the next stops short of it.
                canvas_.fillRect(cr.right() + 1, cr.top(), cr.right() + 1 + lw, cr.bottom() + 1 + lw);
                canvas_.fillRect(cr.left(), cr.bottom() + 1, cr.right() + 1, cr.bottom() + 1 + lw);
            }
            if (onDrawCell) {
                // The handler comes after fill, text and lines, so it can draw over all of them,
                // and it may paint anywhere in the client area.
                canvas_.setClip(area);
                onDrawCell(canvas_, c, r, cr, state);
            }
        }
    }

    // The sunken frame of the old grids.
    canvas_.clearClip();
    canvas_.pen = CanvasPen{};
    canvas_.brush.style = BrushStyle::Clear;
    const int w = buffer_.width();
    const int h = buffer_.height();
    canvas_.pen.colour = clBtnShadow;
    canvas_.polyline({QPoint(0, h - 1), QPoint(0, 0), QPoint(w, 0)});
    canvas_.pen.colour = clBtnHighlight;
    canvas_.polyline({QPoint(w - 1, 0), QPoint(w - 1, h - 1), QPoint(-1, h - 1)});
    canvas_.pen.colour = clBlack;
    canvas_.polyline({QPoint(1, h - 2), QPoint(1, 1), QPoint(w - 1, 1)});
    canvas_.pen.colour = clBtnFace;
    canvas_.polyline({QPoint(w - 2, 1), QPoint(w - 2, h - 2), QPoint(0, h - 2)});
    canvas_.flush();
}

void DataGrid::paintEvent(QPaintEvent* event) {
    if (dirty_ || buffer_.size() != size()) render();
    // Drawing done through canvas() since the last render has to reach buffer_ before the copy
    // below.
    canvas_.flush();
    QPainter p(this);
    const QRect r = event->rect();
    p.drawImage(r.topLeft(), buffer_, r);
}

void DataGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A taller grid fits more rows, so a view near the end may have to move back up to stay
    // filled.
    setTopRow(topRow_);
    updateScrollBar();
    invalidate();
}

void DataGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    setFocus(Qt::MouseFocusReason);
    pressed_ = true;
    int c = 0;
    int r = 0;
    // Selection happens on the press and leaves heading cells alone. It is the last step because
    // onSelectCell may delete the grid.
    if (cellAt(event->position().toPoint(), c, r) && r >= fixedRows_ && c >= fixedCols_) selectCell(c, r);
}

void DataGrid::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    if (onClick) onClick();
}

void DataGrid::wheelEvent(QWheelEvent* event) {
    // A standard wheel notch is 120 units, and less than a full one does nothing. One notch up
    // moves the top row from 10 to 7; the selection stays where it is.
    const int notches = event->angleDelta().y() / 120;
    if (notches != 0) setTopRow(topRow_ - 3 * notches);
}

void DataGrid::keyPressEvent(QKeyEvent* event) {
    int target = row_;
    switch (event->key()) {
        case Qt::Key_Up: target = row_ - 1; break;
        case Qt::Key_Down: target = row_ + 1; break;
        case Qt::Key_PageUp: target = row_ - visibleRowCount(); break;
        case Qt::Key_PageDown: target = row_ + visibleRowCount(); break;
        case Qt::Key_Home: target = fixedRows_; break;
        case Qt::Key_End: target = rowCount_ - 1; break;
        // Other keys, Left and Right among them, go to the base class, which lets the parent have
        // them.
        default: QWidget::keyPressEvent(event); return;
    }
    // Keeps the target out of the heading and within the rows: Page Up from row 3 with 9 visible
    // rows gives -6, which becomes row 1 under one fixed row.
    target = std::clamp(target, fixedRows_, rowCount_ - 1);
    if (target != row_) selectCell(col_, target);
}
