// The drawing surface of forms, work bitmaps and grids: a canvas over a
// QImage that keeps the old form library's drawing state.
//
// State, kept between calls as the screens expect it:
//   font  - face (mapped, see fontFamilyFor), size in points or height in
//           pixels, bold/italic/underline, colour;
//   brush - colour, solid or clear (clear: shapes are not filled, text has
//           no background box);
//   pen   - colour, width, style (solid or clear) and mode (copy, not, xor,
//           not-xor);
//   copy mode - how draw(), stretchDraw() and copyRect() combine the source
//           with what is there.
//
// Geometry follows the old library: a rectangle (x1, y1, x2, y2) covers the
// pixels x1..x2-1 and y1..y2-1 (right and bottom edges excluded), lineTo()
// does not paint its end point, text is placed by the top-left corner of its
// cell.
//
// Colours are Colour values, red in the lowest byte (as RGB() of
// world/records.h builds them).
//
// Pictures by game path (drawPicture, loadPicture) go through the picture
// layer. A picture that cannot be loaded is reported once per path through
// reportRuntimeErrorOnce (platform/display.h) and never opens a dialog from
// inside a paint; where the screen names a fallback (BlankPicture) that is
// drawn instead, without a report.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QString>

#include "platform/pictures.h"

class ImageList;
struct SharedBitmap;

using Colour = std::uint32_t;  // 0x00BBGGRR

constexpr Colour makeColour(int r, int g, int b) {
    return static_cast<Colour>(r & 0xff) | (static_cast<Colour>(g & 0xff) << 8) |
           (static_cast<Colour>(b & 0xff) << 16);
}

// The named colours of the old library.
inline constexpr Colour clBlack = makeColour(0, 0, 0);
inline constexpr Colour clMaroon = makeColour(128, 0, 0);
inline constexpr Colour clGreen = makeColour(0, 128, 0);
inline constexpr Colour clOlive = makeColour(128, 128, 0);
inline constexpr Colour clNavy = makeColour(0, 0, 128);
inline constexpr Colour clPurple = makeColour(128, 0, 128);
inline constexpr Colour clTeal = makeColour(0, 128, 128);
inline constexpr Colour clGray = makeColour(128, 128, 128);
inline constexpr Colour clSilver = makeColour(192, 192, 192);
inline constexpr Colour clRed = makeColour(255, 0, 0);
inline constexpr Colour clLime = makeColour(0, 255, 0);
inline constexpr Colour clYellow = makeColour(255, 255, 0);
inline constexpr Colour clBlue = makeColour(0, 0, 255);
inline constexpr Colour clFuchsia = makeColour(255, 0, 255);
inline constexpr Colour clAqua = makeColour(0, 255, 255);
inline constexpr Colour clWhite = makeColour(255, 255, 255);
// System colours as a plain Windows desktop of the time had them.
inline constexpr Colour clBtnFace = clSilver;
inline constexpr Colour clBtnShadow = clGray;
inline constexpr Colour clBtnHighlight = clWhite;
inline constexpr Colour clWindow = clWhite;
inline constexpr Colour clWindowText = clBlack;
inline constexpr Colour clHighlight = clNavy;
inline constexpr Colour clHighlightText = clWhite;

QColor toQColor(Colour c);
QRgb toQRgb(Colour c);
Colour fromQRgb(QRgb rgb);

// The rectangle with these edges, right and bottom excluded: the screens
// give rectangles as (left, top)-(right, bottom).
QRect rectFromEdges(int left, int top, int right, int bottom);

// ---------------------------------------------------------------------------
// Fonts.

// The family that stands for a face name of the game, matched without regard
// to case or blanks: "ARIAL", "ariel" -> Liberation Sans; "TIMES NEW ROMAN"
// -> Liberation Serif; "COURIER NEW", "CURIER NEW" -> Liberation Mono;
// "small fonts" however spelt -> SmallFontFamily; anything else -> Liberation
// Sans.
QString fontFamilyFor(std::string_view face);
inline constexpr const char* SmallFontFamily = "Liberation Sans Narrow";

// Points as the screens compute them: Round(fontScale * n), halves to even.
int scaledFontPoints(double fontScale, int n);
// The pixel height of a font of the given points on the 96 dpi display:
// round(points * 96 / 72).
int fontPixelsForPoints(int points);

struct CanvasFont {
    std::string name = "ARIAL";
    int size = 8;     // points
    int height = 0;   // pixels; when above 0 it is used instead of size
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Colour colour = clBlack;
    // false: glyphs drawn without edge smoothing, every pixel either the
    // text colour or untouched (text on a see-through keyed bitmap).
    bool smooth = true;

    void setSize(int points) {
        size = points;
        height = 0;
    }
    void setHeight(int pixels) { height = pixels; }
    int pixelSize() const { return height > 0 ? height : fontPixelsForPoints(size); }
    QFont toQFont() const;
};

// A QFont for Qt's own controls: face, points, bold.
QFont makeFont(std::string_view face, int points, bool bold = false);
// As makeFont, with the size given as a pixel height.
QFont makeFontPx(std::string_view face, int pixels, bool bold = false);

// Game text (plain ASCII, or UTF-8 typed by the player) as a QString; bytes
// that are not UTF-8 are taken as Latin-1.
QString gameText(std::string_view text);

enum class BrushStyle { Solid, Clear };
struct CanvasBrush {
    Colour colour = clWhite;
    BrushStyle style = BrushStyle::Solid;
};

enum class PenStyle { Solid, Clear };
enum class PenMode { Copy, Not, Xor, NotXor };
struct CanvasPen {
    Colour colour = clBlack;
    int width = 1;
    PenStyle style = PenStyle::Solid;
    PenMode mode = PenMode::Copy;
};

enum class CopyMode {
    SrcCopy,     // the source as it is
    SrcInvert,   // source xor destination
    SrcAnd,      // source and destination
    SrcPaint,    // source or destination
    NotSrcCopy,  // not source
    MergePaint,  // (not source) or destination
    SrcErase,    // source and (not destination)
    DstInvert,   // not destination
    Blackness,
    Whiteness,
};

enum class FloodFillStyle {
    Border,   // fill everything connected that is not the given colour
    Surface,  // fill everything connected that is the given colour
};

// How a picture is made see-through when drawn.
enum class Keying {
    Opaque,      // drawn as it is
    KeyColour,   // pixels of the key colour are not drawn
    BottomLeft,  // the colour of the picture's bottom-left pixel is the key
};

// The picture a screen draws where a catalogue picture is missing.
inline constexpr std::string_view BlankPicture = "\\SLI\\ROB\\BLANK.bin";

struct PictureDraw {
    pictures::JpegScale scale = pictures::JpegScale::Full;
    Keying keying = Keying::Opaque;
    Colour key = clWhite;
    std::string_view fallback;  // drawn instead of a missing picture; none when empty
};

// The picture a game path names at a scale. When it cannot be loaded: the
// fallback's picture when a fallback is given (no report), else a null image
// and the failure is reported once for that path.
QImage loadPicture(std::string_view gamePath, pictures::JpegScale scale = pictures::JpegScale::Full,
                   std::string_view fallback = {});

// A copy of image in which the key colour is see-through (alpha ignored when
// comparing). Copies are kept for pictures drawn again.
QImage keyedImage(const QImage& image, Colour key);
// The colour of the bottom-left pixel (the key of a picture drawn
// "transparent" without a colour); black for an empty image.
Colour bottomLeftColour(const QImage& image);

// ---------------------------------------------------------------------------
class Canvas {
public:
    // Draws into target, which must outlive the canvas. A target that is not
    // 32-bit RGB is converted in place. changed runs after every drawing
    // call with the rectangle it touched (clipped to the target).
    explicit Canvas(QImage& target, std::function<void(const QRect&)> changed = {});
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    CanvasFont font;
    CanvasBrush brush;
    CanvasPen pen;
    CopyMode copyMode = CopyMode::SrcCopy;

    int width() const { return target_->width(); }
    int height() const { return target_->height(); }
    // The surface, with every drawing call so far applied.
    QImage& image();
    const QImage& image() const;

    // Lines.
    QPoint penPos() const { return penPos_; }
    void moveTo(int x, int y);
    void lineTo(int x, int y);
    void polyline(std::initializer_list<QPoint> points);
    void polyline(std::span<const QPoint> points);

    // Shapes: outlined with the pen, filled with the brush.
    void rectangle(int x1, int y1, int x2, int y2);
    void rectangle(const QRect& r) { rectangle(r.left(), r.top(), r.left() + r.width(), r.top() + r.height()); }
    void ellipse(int x1, int y1, int x2, int y2);
    void polygon(std::initializer_list<QPoint> points);
    void polygon(std::span<const QPoint> points);
    // Brush only: fill (x1, y1)-(x2, y2); nothing with a clear brush.
    void fillRect(int x1, int y1, int x2, int y2);
    void fillRect(const QRect& r) { fillRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height()); }
    // A one-pixel frame in the brush colour.
    void frameRect(int x1, int y1, int x2, int y2);
    void floodFill(int x, int y, Colour colour, FloodFillStyle style);

    Colour pixel(int x, int y) const;
    void setPixel(int x, int y, Colour colour);

    // Text with the font, on a box of the brush colour when the brush is
    // solid.
    void textOut(int x, int y, const QString& text);
    void textOut(int x, int y, std::string_view text) { textOut(x, y, gameText(text)); }
    void textOut(int x, int y, const char* text) { textOut(x, y, gameText(text)); }
    // As textOut, cut to clip (filled with the brush when it is solid).
    void textRect(const QRect& clip, int x, int y, const QString& text);
    void textRect(const QRect& clip, int x, int y, std::string_view text) { textRect(clip, x, y, gameText(text)); }
    void textRect(const QRect& clip, int x, int y, const char* text) { textRect(clip, x, y, gameText(text)); }
    // The shadow copy at (x + 1, y + 1) first, then the text in colour at
    // (x, y); the font colour is left at colour.
    void shadowText(int x, int y, const QString& text, Colour colour, Colour shadow = clBlack);
    void shadowText(int x, int y, std::string_view text, Colour colour, Colour shadow = clBlack) {
        shadowText(x, y, gameText(text), colour, shadow);
    }
    void shadowText(int x, int y, const char* text, Colour colour, Colour shadow = clBlack) {
        shadowText(x, y, gameText(text), colour, shadow);
    }
    int textWidth(const QString& text) const;
    int textWidth(std::string_view text) const { return textWidth(gameText(text)); }
    int textWidth(const char* text) const { return textWidth(gameText(text)); }
    int textHeight(const QString& text) const;
    int textHeight(std::string_view text) const { return textHeight(gameText(text)); }
    int textHeight(const char* text) const { return textHeight(gameText(text)); }

    // Images at their size with the top-left at (x, y), combined by copy mode.
    void draw(int x, int y, const QImage& image);
    // Without key: the bottom-left pixel's colour is the key.
    void drawTransparent(int x, int y, const QImage& image, std::optional<Colour> key = std::nullopt);
    // A work bitmap, see-through where it says so.
    void draw(int x, int y, const SharedBitmap& bitmap);
    // Frame index of an image list (see-through where the list is masked);
    // an index out of range draws nothing.
    void draw(int x, int y, const ImageList& list, int index);
    void stretchDraw(const QRect& dest, const QImage& image);
    void stretchDrawTransparent(const QRect& dest, const QImage& image, std::optional<Colour> key = std::nullopt);
    // src's rectangle into dest (scaled when the sizes differ), by copy mode.
    // src may be this canvas.
    void copyRect(const QRect& dest, const Canvas& src, const QRect& srcRect);
    void copyRect(const QRect& dest, const QImage& src, const QRect& srcRect);

    // Pictures by game path. false when nothing could be drawn (reported).
    bool drawPicture(int x, int y, std::string_view gamePath, const PictureDraw& how = {});
    bool stretchDrawPicture(const QRect& dest, std::string_view gamePath, const PictureDraw& how = {});

    // Drawing outside clip is dropped until clearClip().
    void setClip(const QRect& clip);
    void clearClip();

    // Ends any drawing in progress; image() and pixel() do it themselves.
    void flush() const;

private:
    QPainter& painter() const;
    void applyPen(QPainter& p) const;
    void applyBrushFill(QPainter& p) const;
    void applyPenMode(QPainter& p) const;
    void drawImageMode(const QRect& dest, const QImage& image, const QRect& source);
    void touched(const QRect& r);

    QImage* target_;
    std::function<void(const QRect&)> changed_;
    mutable QPainter painter_;
    QPoint penPos_{0, 0};
    std::optional<QRect> clip_;
};
