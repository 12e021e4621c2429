/*
 * Draws shapes, text and pictures into a caller's QImage under a lasting set of font, brush, pen
 * and copy-mode settings, and maps colours, fonts and game text to their Qt forms. Most drawing
 * methods check for an empty target or shape, fetch the shared QPainter through painter(), apply
 * the settings they need, draw, and report the changed area through touched(). The painter stays
 * open from one call to the next, so code that reads or writes pixels directly must call flush()
 * first. Two stores shared by all canvases save repeated work: keyed copies of pictures, and fonts
 * with their measured text widths.
 */
#include "platform/canvas.h"

#include <algorithm>
#include <cctype>
#include <list>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include <QFontMetrics>
#include <QStringDecoder>

#include "platform/display.h"
#include "platform/image_list.h"
#include "platform/shared_bitmaps.h"
#include "world/errors.h"
#include "world/ff_core.h"

// ---------------------------------------------------------------------------
// Colours

QRgb toQRgb(Colour c) { return qRgb(static_cast<int>(c & 0xff), static_cast<int>((c >> 8) & 0xff), static_cast<int>((c >> 16) & 0xff)); }

QColor toQColor(Colour c) { return QColor(toQRgb(c)); }

// Alpha is dropped: a Colour has no room for it, and toQRgb() gives full alpha on the way back.
Colour fromQRgb(QRgb rgb) { return makeColour(qRed(rgb), qGreen(rgb), qBlue(rgb)); }

// ---------------------------------------------------------------------------
// Fonts

namespace {

// Reduces a face name to lower-case letters and digits, so "Times New Roman" and "TIMES-NEW-ROMAN"
// both give "timesnewroman". The loop variable is unsigned because std::isalnum and std::tolower
// are undefined for negative char values.
std::string faceKey(std::string_view face) {
    std::string key;
    for (unsigned char c : face) {
        if (std::isalnum(c)) key.push_back(static_cast<char>(std::tolower(c)));
    }
    return key;
}

}  // namespace

QString fontFamilyFor(std::string_view face) {
    const std::string key = faceKey(face);
    if (key == "timesnewroman" || key == "times") return QStringLiteral("Liberation Serif");
    if (key == "couriernew" || key == "curiernew" || key == "courier") return QStringLiteral("Liberation Mono");
    // A prefix test: rfind() with position 0 can match just at the start, so "Small Font" and
    // "SMALL FONTS" both pass.
    if (key.rfind("smallfont", 0) == 0) return QString::fromLatin1(SmallFontFamily);
    return QStringLiteral("Liberation Sans");
}

// With a scale of 1.25 and n = 10 the product 12.5 becomes 12, where ordinary rounding would give
// 13.
int scaledFontPoints(double fontScale, int n) { return static_cast<int>(RoundHalfEven(fontScale * n)); }

int fontPixelsForPoints(int points) {
    // points * 96 / 72 = points * 4 / 3 never ends in a half, so rounding to
    // nearest is the whole rule.
    const int num = points * 4;
    // Adding 1 before dividing by 3 rounds to nearest: 8 points give 33 / 3 = 11 pixels, 10 points
    // give 41 / 3 = 13, 11 points give 45 / 3 = 15. Integer division cuts towards zero, so a
    // negative size is worked out as a positive one and negated.
    return num >= 0 ? (num + 1) / 3 : -((-num + 1) / 3);
}

QFont makeFontPx(std::string_view face, int pixels, bool bold) {
    QFont f(fontFamilyFor(face));
    // Qt rejects a pixel size of zero or less, so such sizes become 1.
    f.setPixelSize(std::max(1, pixels));
    f.setBold(bold);
    return f;
}

QFont makeFont(std::string_view face, int points, bool bold) { return makeFontPx(face, fontPixelsForPoints(points), bold); }

QFont CanvasFont::toQFont() const {
    QFont f = makeFontPx(name, pixelSize(), bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    if (!smooth) f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

// Tries the readings from strictest to loosest: plain ASCII, then UTF-8, then Latin-1. One bad
// UTF-8 sequence sends the whole text to Latin-1, so a single text is never a mix of the two.
QString gameText(std::string_view text) {
    const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii) return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    // Stateless makes a sequence cut off at the end of the text count as an error; otherwise the
    // decoder would hold it back for a next chunk that never comes.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = utf8(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    if (!utf8.hasError()) return s;
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// ---------------------------------------------------------------------------
// Pictures

namespace {

// Folds case and slash direction, so "/sli/a.bin" and "\SLI\A.BIN" count as one picture when
// failures are reported once. The prefix keeps these keys apart from those of other kinds of
// error.
std::string pictureKey(std::string_view gamePath) {
    std::string key = "picture:";
    for (unsigned char c : gamePath) key.push_back(c == '/' ? '\\' : static_cast<char>(std::tolower(c)));
    return key;
}

void reportPictureFailure(std::string_view gamePath, const std::string& reason) {
    const RuntimeFileError error{std::string(gamePath), reason};
    reportRuntimeErrorOnce(pictureKey(gamePath), error.what());
}

// The copy of image with the key colour see-through, ready to draw: keyed
// pixels fully clear, every other pixel its colour at full strength. One
// pass, straight into the format the painter blends fastest.
QImage keyedCopy(const QImage& image, Colour key) {
    const bool direct = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32;
    // Other formats are converted first because the loop below reads each pixel as a plain 32-bit
    // colour. That includes premultiplied images, whose stored colours are already scaled by their
    // alpha and could miss the key.
    const QImage source = direct ? image : image.convertToFormat(QImage::Format_ARGB32);
    QImage out(source.size(), QImage::Format_ARGB32_Premultiplied);
    // An empty size or a failed allocation gives a null image, which has no pixels to write.
    if (out.isNull()) return out;
    out.setDevicePixelRatio(source.devicePixelRatio());
    const QRgb k = toQRgb(key) & 0x00ffffffu;
    const int w = source.width();
    const int h = source.height();
    // Rows are stepped by their byte pitch, since the two images need not have the same one.
    const qsizetype inPitch = source.bytesPerLine();
    const qsizetype outPitch = out.bytesPerLine();
    const uchar* in = source.constBits();
    uchar* to = out.bits();
    for (int y = 0; y < h; ++y) {
        const QRgb* from = reinterpret_cast<const QRgb*>(in + y * inPitch);
        QRgb* line = reinterpret_cast<QRgb*>(to + y * outPitch);
        for (int x = 0; x < w; ++x) {
            const QRgb rgb = from[x] & 0x00ffffffu;
            // Zero is a clear pixel in premultiplied form. At full alpha a premultiplied colour
            // equals the plain one, so setting the alpha bits is all the conversion needed.
            line[x] = rgb == k ? 0u : (rgb | 0xff000000u);
        }
    }
    return out;
}

// Keyed copies of pictures drawn again and again (panel frames, labels,
// cards). An image's cache key changes whenever the image does, and its upper
// half names the image's data, which stays while the image is redrawn in
// place. So a work bitmap drawn again and again with new contents (a card, a
// thumbnail) keeps one entry per key colour, replaced when it is drawn
// changed, instead of pushing the pictures that do repeat out of the cache.
class KeyedCache {
public:
    // Returns the keyed copy for this image and colour, making it on the first request and
    // remaking it when the image's contents have changed. Callers must pass a non-null image;
    // keyedImage() sees to that.
    QImage get(const QImage& image, Colour key) {
        const qint64 version = image.cacheKey();
        const Slot slot{version >> 32, key};
        auto it = index_.find(slot);
        if (it != index_.end()) {
            // Moves the entry to the front as the most recently used. splice() relinks the node
            // without copying it, so the iterator held in index_ stays valid.
            order_.splice(order_.begin(), order_, it->second);
            Entry& e = *it->second;
            // Same image data, new contents: the stale copy is replaced in its own entry, so no
            // other picture is pushed out.
            if (e.version != version) {
                e.image = keyedCopy(image, key);
                e.version = version;
            }
            return e.image;
        }
        QImage keyed = keyedCopy(image, key);
        order_.push_front(Entry{slot, version, keyed});
        index_[slot] = order_.begin();
        // The new entry is at the front, so what goes is the entry unused for longest. The index
        // is cleared first, while the slot can still be read from the list.
        while (order_.size() > Capacity) {
            index_.erase(order_.back().slot);
            order_.pop_back();
        }
        return keyed;
    }

private:
    static constexpr std::size_t Capacity = 48;
    using Slot = std::pair<qint64, Colour>;
    // The slot is repeated here so that an entry dropped from the end of the list can find its own
    // place in the index.
    struct Entry {
        Slot slot;
        qint64 version;
        QImage image;
    };
    // Ordered from most to least recently used. Each entry has exactly one iterator in index_, so
    // the two must be changed together.
    std::list<Entry> order_;
    std::map<Slot, std::list<Entry>::iterator> index_;
};

KeyedCache& keyedCache() {
    static KeyedCache cache;
    return cache;
}

}  // namespace

// Tries the path, then the fallback if one is named. When both fail, the report names the fallback
// and not the requested path; when the fallback loads, nothing is reported.
QImage loadPicture(std::string_view gamePath, pictures::JpegScale scale, std::string_view fallback) {
    pictures::LoadResult r = pictures::load(gamePath, scale);
    if (r.ok()) return r.image;
    if (!fallback.empty()) {
        pictures::LoadResult f = pictures::load(fallback, scale);
        if (f.ok()) return f.image;
        reportPictureFailure(fallback, f.error);
        return {};
    }
    reportPictureFailure(gamePath, r.error);
    return {};
}

QImage keyedImage(const QImage& image, Colour key) {
    if (image.isNull()) return {};
    return keyedCache().get(image, key);
}

Colour bottomLeftColour(const QImage& image) {
    if (image.isNull()) return clBlack;
    return fromQRgb(image.pixel(0, image.height() - 1));
}

// ---------------------------------------------------------------------------
// Canvas

namespace {

// Xor and NotXor undo themselves: drawing the same figure twice restores what was underneath,
// provided each pass touches a pixel once.
QPainter::CompositionMode penComposition(PenMode mode) {
    switch (mode) {
        case PenMode::Copy: return QPainter::CompositionMode_SourceOver;
        case PenMode::Not: return QPainter::RasterOp_NotDestination;
        case PenMode::Xor: return QPainter::RasterOp_SourceXorDestination;
        case PenMode::NotXor: return QPainter::RasterOp_NotSourceXorDestination;
    }
    return QPainter::CompositionMode_SourceOver;
}

QPainter::CompositionMode copyComposition(CopyMode mode) {
    switch (mode) {
        case CopyMode::SrcInvert: return QPainter::RasterOp_SourceXorDestination;
        case CopyMode::SrcAnd: return QPainter::RasterOp_SourceAndDestination;
        case CopyMode::SrcPaint: return QPainter::RasterOp_SourceOrDestination;
        case CopyMode::NotSrcCopy: return QPainter::RasterOp_NotSource;
        case CopyMode::MergePaint: return QPainter::RasterOp_NotSourceOrDestination;
        case CopyMode::SrcErase: return QPainter::RasterOp_SourceAndNotDestination;
        // SrcCopy lands here. Blackness, Whiteness and DstInvert use no source and are dealt with
        // in drawImageMode() before this is called.
        default: return QPainter::CompositionMode_SourceOver;
    }
}

// Both formats store one 32-bit value per pixel, which floodFill() relies on when it reads rows as
// QRgb.
bool opaqueSurface(const QImage& image) {
    return image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32_Premultiplied;
}

// The fonts the canvases draw with, made once for each state of the canvas
// font, with the widths of the texts drawn in them: the screens draw the
// same captions and figures at every repaint, and measuring a text costs as
// much as shaping it.
struct MeasuredFont {
    explicit MeasuredFont(const QFont& f) : font(f), metrics(f) {}
    QFont font;
    QFontMetrics metrics;
    std::unordered_map<QString, int> widths;

    // Returns the width of a text, measuring it the first time it is asked for.
    int advance(const QString& text) {
        auto it = widths.find(text);
        if (it != widths.end()) return it->second;
        // A full table is emptied at once; this costs some fresh measuring but needs no record of
        // use.
        if (widths.size() >= WidthsKept) widths.clear();
        const int w = metrics.horizontalAdvance(text);
        widths.emplace(text, w);
        return w;
    }
    static constexpr std::size_t WidthsKept = 4096;
};

using FontState = std::tuple<std::string, int, bool, bool, bool, bool>;

constexpr std::size_t FontsKept = 64;

// Finds or makes the font for the current settings. The returned reference must not be kept across
// another call, because adding a 65th font destroys all the earlier ones.
MeasuredFont& measuredFont(const CanvasFont& font) {
    // Kept to the end of the program and never destroyed: a font must not
    // outlive the font database, which goes with the application object.
    static auto* fonts = new std::map<FontState, std::unique_ptr<MeasuredFont>>();
    // Colour is left out because it is set on the painter when text is drawn. The pixel size
    // stands for both size and height, so 8 points and a height of 11 share one entry.
    FontState state{font.name, font.pixelSize(), font.bold, font.italic, font.underline, font.smooth};
    auto it = fonts->find(state);
    if (it == fonts->end()) {
        if (fonts->size() >= FontsKept) fonts->clear();
        it = fonts->emplace(std::move(state), std::make_unique<MeasuredFont>(font.toQFont())).first;
    }
    return *it->second;
}

}  // namespace

// QRect takes a width and height, so edges (2, 3, 5, 7) give a 3 by 4 rectangle covering columns 2
// to 4 and rows 3 to 6.
QRect rectFromEdges(int left, int top, int right, int bottom) { return QRect(left, top, right - left, bottom - top); }

// The conversion replaces the caller's image itself, so pointers to its pixels taken earlier no
// longer hold. A null target is accepted; the drawing methods then do nothing.
Canvas::Canvas(QImage& target, std::function<void(const QRect&)> changed)
    : target_(&target), changed_(std::move(changed)) {
    if (!target_->isNull() && !opaqueSurface(*target_)) *target_ = target_->convertToFormat(QImage::Format_RGB32);
}

Canvas::~Canvas() { flush(); }

// Const, with a mutable painter, so that reading methods can call it. Nothing is lost by ending
// the painter: the canvas keeps its own state, and painter() starts a new one at the next call.
void Canvas::flush() const {
    if (painter_.isActive()) painter_.end();
}

QImage& Canvas::image() {
    flush();
    return *target_;
}

const QImage& Canvas::image() const {
    flush();
    return *target_;
}

// Opens the painter on first use, then resets the blending mode and clip at every call, because
// the previous method may have left others behind. Pen, brush and font are not reset, so each
// method must set those it uses. Callers apply special modes after this call, or they would be
// undone.
QPainter& Canvas::painter() const {
    if (!painter_.isActive()) {
        painter_.begin(target_);
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
    }
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (clip_)
        painter_.setClipRect(*clip_);
    else
        painter_.setClipping(false);
    return painter_;
}

// Reports the part of r that lies inside both the surface and the clip; if nothing is left, the
// callback does not run. The painter may still be open at that moment, so a callback should reach
// the pixels through image(), which ends it.
void Canvas::touched(const QRect& r) {
    if (!changed_) return;
    QRect hit = r.intersected(QRect(0, 0, target_->width(), target_->height()));
    if (clip_) hit = hit.intersected(*clip_);
    if (!hit.isEmpty()) changed_(hit);
}

void Canvas::applyPen(QPainter& p) const {
    if (pen.style == PenStyle::Clear) {
        p.setPen(Qt::NoPen);
        return;
    }
    QPen qp(toQColor(pen.colour));
    if (pen.width <= 1) {
        // A one-pixel line that leaves out its end point, as the old lines did.
        qp.setWidth(0);
        qp.setCapStyle(Qt::FlatCap);
    } else {
        // Wide lines get round ends and joins, so they do reach past their end points.
        qp.setWidth(pen.width);
        qp.setCapStyle(Qt::RoundCap);
        qp.setJoinStyle(Qt::RoundJoin);
    }
    p.setPen(qp);
}

void Canvas::applyBrushFill(QPainter& p) const {
    if (brush.style == BrushStyle::Clear)
        p.setBrush(Qt::NoBrush);
    else
        p.setBrush(toQColor(brush.colour));
}

void Canvas::applyPenMode(QPainter& p) const { p.setCompositionMode(penComposition(pen.mode)); }

void Canvas::setClip(const QRect& clip) { clip_ = clip; }

void Canvas::clearClip() { clip_.reset(); }

void Canvas::moveTo(int x, int y) { penPos_ = QPoint(x, y); }

// The pen position moves even when nothing is painted, so a following lineTo() starts from the
// right place with a clear pen or an empty target.
void Canvas::lineTo(int x, int y) {
    const QPoint from = penPos_;
    penPos_ = QPoint(x, y);
    if (target_->isNull() || pen.style == PenStyle::Clear || from == penPos_) return;
    QPainter& p = painter();
    applyPen(p);
    applyPenMode(p);
    p.drawLine(from, penPos_);
    const int w = std::max(1, pen.width);
    // The margin of one pen width on each side covers the thickness of the stroke and its round
    // ends.
    touched(QRect(from, penPos_).normalized().adjusted(-w, -w, w, w));
}

void Canvas::polyline(std::initializer_list<QPoint> points) { polyline(std::span<const QPoint>(points.begin(), points.size())); }

// Draws separate segments. With a thin pen each leaves out its end point and the next one paints
// it, so the very last point stays unpainted. The change callback may run once per segment, and
// the pen is left at the last point.
void Canvas::polyline(std::span<const QPoint> points) {
    if (points.empty()) return;
    moveTo(points[0].x(), points[0].y());
    for (std::size_t i = 1; i < points.size(); ++i) lineTo(points[i].x(), points[i].y());
}

// Edges may come in either order. With a thin pen, rectangle(0, 0, 10, 6) outlines columns 0 to 9
// and rows 0 to 5 and fills columns 1 to 8 and rows 1 to 4. With a clear pen the fill takes the
// whole 10 by 6 area.
void Canvas::rectangle(int x1, int y1, int x2, int y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (target_->isNull() || x2 == x1 || y2 == y1) return;
    QPainter& p = painter();
    applyPenMode(p);
    const bool outlined = pen.style == PenStyle::Solid;
    const bool thin = pen.width <= 1;
    if (brush.style == BrushStyle::Solid) {
        // Inside a thin outline only, so that a raster pen mode touches each
        // pixel once.
        QRect inner = rectFromEdges(x1, y1, x2, y2);
        if (outlined && thin) inner.adjust(1, 1, -1, -1);
        if (!inner.isEmpty()) p.fillRect(inner, toQColor(brush.colour));
    }
    if (outlined) {
        applyPen(p);
        p.setBrush(Qt::NoBrush);
        if (thin) {
            // One less in each direction, because drawRect() puts the right and bottom lines one
            // pixel beyond the given width and height.
            p.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
        } else {
            // applyPen() chose round joins for wide lines; a rectangle needs square corners. The
            // half pixel below puts the path on pixel centres, so the thick stroke lies evenly
            // around the edge.
            QPen qp = p.pen();
            qp.setCapStyle(Qt::SquareCap);
            qp.setJoinStyle(Qt::MiterJoin);
            p.setPen(qp);
            p.drawRect(QRectF(x1 + 0.5, y1 + 0.5, x2 - x1 - 1, y2 - y1 - 1));
        }
    }
    const int w = std::max(1, pen.width);
    touched(rectFromEdges(x1, y1, x2, y2).adjusted(-w, -w, w, w));
}

void Canvas::ellipse(int x1, int y1, int x2, int y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (target_->isNull() || x2 == x1 || y2 == y1) return;
    QPainter& p = painter();
    applyPenMode(p);
    applyPen(p);
    applyBrushFill(p);
    // Reduced by one as in rectangle(), so that the outline stays within x2 - 1 and y2 - 1.
    p.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
    const int w = std::max(1, pen.width);
    touched(rectFromEdges(x1, y1, x2, y2).adjusted(-w, -w, w, w));
}

void Canvas::polygon(std::initializer_list<QPoint> points) { polygon(std::span<const QPoint>(points.begin(), points.size())); }

// The last point is joined back to the first. Under the odd-even rule, areas that the outline
// encloses twice stay unfilled.
void Canvas::polygon(std::span<const QPoint> points) {
    if (target_->isNull() || points.size() < 2) return;
    QPainter& p = painter();
    applyPenMode(p);
    applyPen(p);
    applyBrushFill(p);
    p.drawPolygon(points.data(), static_cast<int>(points.size()), Qt::OddEvenFill);
    // Starts from a one-pixel rectangle and not an empty one, so the bounds hold even when all the
    // points are on one line.
    QRect box(points[0], points[0]);
    for (const QPoint& pt : points) box = box.united(QRect(pt, pt));
    const int w = std::max(1, pen.width);
    touched(box.adjusted(-w, -w, w, w));
}

// Unlike rectangle(), edges in the wrong order draw nothing here, and the pen and its mode play no
// part.
void Canvas::fillRect(int x1, int y1, int x2, int y2) {
    if (target_->isNull() || brush.style == BrushStyle::Clear || x2 <= x1 || y2 <= y1) return;
    QPainter& p = painter();
    const QRect r = rectFromEdges(x1, y1, x2, y2);
    p.fillRect(r, toQColor(brush.colour));
    touched(r);
}

void Canvas::frameRect(int x1, int y1, int x2, int y2) {
    if (target_->isNull() || brush.style == BrushStyle::Clear || x2 <= x1 || y2 <= y1) return;
    QPainter& p = painter();
    const QColor c = toQColor(brush.colour);
    // Four one-pixel strips lying inside the rectangle: top, bottom, left, right. The corners are
    // painted twice, which does not show because the colour is opaque.
    p.fillRect(QRect(x1, y1, x2 - x1, 1), c);
    p.fillRect(QRect(x1, y2 - 1, x2 - x1, 1), c);
    p.fillRect(QRect(x1, y1, 1, y2 - y1), c);
    p.fillRect(QRect(x2 - 1, y1, 1, y2 - y1), c);
    touched(rectFromEdges(x1, y1, x2, y2));
}

// Fills run by run: takes a seed, widens it to the longest open stretch of its row, paints that,
// then looks for new seeds in the rows above and below. An explicit stack replaces recursion, so a
// large area cannot exhaust the call stack.
void Canvas::floodFill(int x, int y, Colour colour, FloodFillStyle style) {
    if (target_->isNull() || brush.style == BrushStyle::Clear) return;
    flush();
    QImage& img = *target_;
    QRect area(0, 0, img.width(), img.height());
    // Pixels are written directly here, past the painter's clip, so the clip has to be applied by
    // hand.
    if (clip_) area = area.intersected(*clip_);
    if (!area.contains(x, y)) return;
    const QRgb mask = 0x00ffffffu;
    const QRgb match = toQRgb(colour) & mask;
    const QRgb fill = toQRgb(brush.colour);
    auto line = [&img](int row) { return reinterpret_cast<QRgb*>(img.scanLine(row)); };
    auto fillable = [&](int px, int py) {
        const bool same = (line(py)[px] & mask) == match;
        return style == FloodFillStyle::Border ? !same : same;
    };
    if (!fillable(x, y)) return;
    const int w = img.width();
    // Marks painted pixels. Colour alone cannot tell them apart: in Border style the fill colour
    // usually differs from the border, so painted pixels would look open again and the loop would
    // not end.
    std::vector<std::uint8_t> seen(static_cast<std::size_t>(w) * static_cast<std::size_t>(img.height()), 0);
    auto visited = [&](int px, int py) -> std::uint8_t& {
        return seen[static_cast<std::size_t>(py) * static_cast<std::size_t>(w) + static_cast<std::size_t>(px)];
    };
    std::vector<QPoint> stack{QPoint(x, y)};
    QRect box;
    while (!stack.empty()) {
        const QPoint seed = stack.back();
        stack.pop_back();
        const int sy = seed.y();
        // The same pixel can be queued from the row above and the row below, so a seed may already
        // be painted by the time it is taken.
        if (visited(seed.x(), sy) || !fillable(seed.x(), sy)) continue;
        int left = seed.x();
        while (left - 1 >= area.left() && !visited(left - 1, sy) && fillable(left - 1, sy)) --left;
        int right = seed.x();
        while (right + 1 <= area.right() && !visited(right + 1, sy) && fillable(right + 1, sy)) ++right;
        QRgb* row = line(sy);
        for (int px = left; px <= right; ++px) {
            row[px] = fill;
            visited(px, sy) = 1;
        }
        box = box.united(QRect(left, sy, right - left + 1, 1));
        for (int ny : {sy - 1, sy + 1}) {
            if (ny < area.top() || ny > area.bottom()) continue;
            bool inRun = false;
            for (int px = left; px <= right; ++px) {
                const bool open = !visited(px, ny) && fillable(px, ny);
                // One seed per open stretch is enough, since the seed is widened later. For a run
                // over columns 2 to 6 with column 4 blocked in the next row, seeds go in at 2 and
                // 5.
                if (open && !inRun) stack.push_back(QPoint(px, ny));
                inRun = open;
            }
        }
    }
    touched(box);
}

Colour Canvas::pixel(int x, int y) const {
    flush();
    if (!target_->valid(x, y)) return clBlack;
    return fromQRgb(target_->pixel(x, y));
}

// Writes straight into the image, so it must honour the clip itself. Points outside the surface or
// the clip are ignored.
void Canvas::setPixel(int x, int y, Colour colour) {
    flush();
    if (!target_->valid(x, y)) return;
    if (clip_ && !clip_->contains(x, y)) return;
    target_->setPixel(x, y, toQRgb(colour));
    touched(QRect(x, y, 1, 1));
}

void Canvas::textOut(int x, int y, const QString& text) {
    if (target_->isNull() || text.isEmpty()) return;
    // Nothing below asks for another font, so the reference stays valid to the end of the method.
    MeasuredFont& m = measuredFont(font);
    const QRect box(x, y, m.advance(text), m.metrics.height());
    QPainter& p = painter();
    if (brush.style == BrushStyle::Solid) p.fillRect(box, toQColor(brush.colour));
    p.setFont(m.font);
    p.setPen(toQColor(font.colour));
    // drawText() places the baseline, while y is the top of the text cell; the ascent is the
    // distance between them.
    p.drawText(x, y + m.metrics.ascent(), text);
    // Italic and bold faces may reach a little past the advance.
    touched(box.adjusted(-1, 0, m.metrics.maxWidth() / 2 + 1, 0));
}

// Fills the box first, then draws the text under a temporary clip. An existing clip still holds,
// because the new one is cut to it.
void Canvas::textRect(const QRect& clip, int x, int y, const QString& text) {
    if (target_->isNull()) return;
    const QRect keep = clip_.value_or(QRect(0, 0, target_->width(), target_->height()));
    const std::optional<QRect> saved = clip_;
    if (brush.style == BrushStyle::Solid) {
        QPainter& p = painter();
        p.fillRect(clip.intersected(keep), toQColor(brush.colour));
        touched(clip);
    }
    clip_ = clip.intersected(keep);
    const BrushStyle style = brush.style;
    // Cleared for the inner call, or textOut() would lay its own box over the background just
    // filled. Brush style and clip are both put back afterwards.
    brush.style = BrushStyle::Clear;
    textOut(x, y, text);
    brush.style = style;
    clip_ = saved;
}

// Meant for a clear brush: with a solid one the second call's box covers the shadow wherever the
// two overlap.
void Canvas::shadowText(int x, int y, const QString& text, Colour colour, Colour shadow) {
    font.colour = shadow;
    textOut(x + 1, y + 1, text);
    font.colour = colour;
    textOut(x, y, text);
}

// Uses the same stored widths as textOut(), so the result matches the background box drawn there.
int Canvas::textWidth(const QString& text) const { return measuredFont(font).advance(text); }

int Canvas::textHeight(const QString&) const { return measuredFont(font).metrics.height(); }

// Common path for draw(), stretchDraw() and copyRect(). The first three modes ignore the source;
// the others need one and leave without a report when it is empty. Differing sizes are scaled
// without smoothing, as painter() turns that off.
void Canvas::drawImageMode(const QRect& dest, const QImage& image, const QRect& source) {
    if (target_->isNull() || dest.isEmpty()) return;
    QPainter& p = painter();
    switch (copyMode) {
        case CopyMode::Blackness: p.fillRect(dest, Qt::black); break;
        case CopyMode::Whiteness: p.fillRect(dest, Qt::white); break;
        case CopyMode::DstInvert:
            p.setCompositionMode(QPainter::RasterOp_NotDestination);
            // The colour has no effect here: the mode inverts what is already there.
            p.fillRect(dest, Qt::black);
            break;
        default:
            if (image.isNull() || source.isEmpty()) return;
            p.setCompositionMode(copyComposition(copyMode));
            p.drawImage(dest, image, source);
            break;
    }
    touched(dest);
}

void Canvas::draw(int x, int y, const QImage& image) {
    if (image.isNull()) return;
    drawImageMode(QRect(x, y, image.width(), image.height()), image, image.rect());
}

// Copy mode is ignored: the keyed copy is laid over the target, whose pixels remain wherever the
// copy is clear.
void Canvas::drawTransparent(int x, int y, const QImage& image, std::optional<Colour> key) {
    if (image.isNull() || target_->isNull()) return;
    const QImage keyed = keyedImage(image, key.value_or(bottomLeftColour(image)));
    QPainter& p = painter();
    p.drawImage(x, y, keyed);
    touched(QRect(x, y, image.width(), image.height()));
}

void Canvas::draw(int x, int y, const SharedBitmap& bitmap) {
    // The bitmap holds its key as a QRgb, with red and blue in the opposite order to a Colour,
    // hence the conversion.
    if (bitmap.transparent)
        drawTransparent(x, y, bitmap.image, fromQRgb(bitmap.transparentColour));
    else
        draw(x, y, bitmap.image);
}

void Canvas::draw(int x, int y, const ImageList& list, int index) {
    const QImage frame = list.transparentFrame(index);
    if (frame.isNull() || target_->isNull()) return;
    QPainter& p = painter();
    p.drawImage(x, y, frame);
    touched(QRect(x, y, frame.width(), frame.height()));
}

void Canvas::stretchDraw(const QRect& dest, const QImage& image) {
    if (image.isNull()) return;
    drawImageMode(dest, image, image.rect());
}

void Canvas::stretchDrawTransparent(const QRect& dest, const QImage& image, std::optional<Colour> key) {
    if (image.isNull() || target_->isNull() || dest.isEmpty()) return;
    const QImage keyed = keyedImage(image, key.value_or(bottomLeftColour(image)));
    QPainter& p = painter();
    // Since scaling picks whole pixels and does not blend them, no mixed colours appear along the
    // see-through edges.
    p.drawImage(dest, keyed);
    touched(dest);
}

// Copying within one canvas takes the piece out first, so overlapping areas, as when scrolling,
// are not read after being overwritten. For another canvas, image() ends its painter so that its
// latest drawing is included.
void Canvas::copyRect(const QRect& dest, const Canvas& src, const QRect& srcRect) {
    if (&src == this) {
        flush();
        const QImage piece = target_->copy(srcRect);
        drawImageMode(dest, piece, piece.rect());
        return;
    }
    copyRect(dest, src.image(), srcRect);
}

void Canvas::copyRect(const QRect& dest, const QImage& src, const QRect& srcRect) {
    // Comparing pixel addresses also catches this canvas's own image handed in as a plain QImage.
    if (src.constBits() == target_->constBits()) {
        flush();
        const QImage piece = target_->copy(srcRect);
        drawImageMode(dest, piece, piece.rect());
        return;
    }
    drawImageMode(dest, src, srcRect);
}

// False means that neither the picture nor its fallback could be loaded; loadPicture() has then
// already made the report. The key in how is used for KeyColour alone.
bool Canvas::drawPicture(int x, int y, std::string_view gamePath, const PictureDraw& how) {
    const QImage picture = loadPicture(gamePath, how.scale, how.fallback);
    if (picture.isNull()) return false;
    switch (how.keying) {
        case Keying::Opaque: draw(x, y, picture); break;
        case Keying::KeyColour: drawTransparent(x, y, picture, how.key); break;
        case Keying::BottomLeft: drawTransparent(x, y, picture); break;
    }
    return true;
}

// As drawPicture(), but scaled to dest. An empty dest paints nothing and still returns true once
// the picture has loaded.
bool Canvas::stretchDrawPicture(const QRect& dest, std::string_view gamePath, const PictureDraw& how) {
    const QImage picture = loadPicture(gamePath, how.scale, how.fallback);
    if (picture.isNull()) return false;
    switch (how.keying) {
        case Keying::Opaque: stretchDraw(dest, picture); break;
        case Keying::KeyColour: stretchDrawTransparent(dest, picture, how.key); break;
        case Keying::BottomLeft: stretchDrawTransparent(dest, picture); break;
    }
    return true;
}
