/*
 * Cuts sheet pictures into frames and holds them for drawing by index. cutSheet() copies the
 * pixels, addSheet() passes the frames to add(), and add() stores the opaque frame and, for a
 * masked list, a see-through copy. draw() takes its picture from transparentFrame().
 */
#include "platform/image_list.h"

#include <algorithm>

#include <QPainter>

std::vector<QImage> cutSheet(const QImage& sheet, int frameWidth, int frameHeight, int pitchX, int pitchY,
                             int columns, int rows, QRgb outside) {
    std::vector<QImage> frames;
    if (frameWidth <= 0 || frameHeight <= 0 || columns <= 0 || rows <= 0) return frames;
    // The copy loop reads scan lines as 32-bit QRgb values, which needs this format.
    QImage src = sheet.format() == QImage::Format_RGB32 ? sheet : sheet.convertToFormat(QImage::Format_RGB32);
    frames.reserve(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            QImage frame(frameWidth, frameHeight, QImage::Format_RGB32);
            frame.fill(outside | 0xff000000u);
            const int x0 = c * pitchX;
            const int y0 = r * pitchY;
            // The part of the frame rectangle that lies on the sheet.
            const int left = std::max(0, -x0);
            // On a sheet 100 wide with frames and pitch of 40, column 2 has x0 = 80, so right =
            // min(40, 20) = 20 and pixels 20 to 39 keep the outside colour. A frame wholly off the
            // sheet gives an empty range.
            const int right = std::min(frameWidth, src.width() - x0);
            const int top = std::max(0, -y0);
            const int bottom = std::min(frameHeight, src.height() - y0);
            for (int y = top; y < bottom; ++y) {
                const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(y0 + y));
                QRgb* out = reinterpret_cast<QRgb*>(frame.scanLine(y));
                for (int x = left; x < right; ++x) out[x] = in[x0 + x] | 0xff000000u;
            }
            frames.push_back(std::move(frame));
        }
    }
    return frames;
}

QImage makeTransparent(const QImage& image, QRgb key) {
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb k = key & 0x00ffffffu;
    for (int y = 0; y < out.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb rgb = line[x] & 0x00ffffffu;
            // With key 0xff00ff the pixel 0xffff00ff becomes 0x00ff00ff, while 0xffff00fe stays
            // opaque: a colour off by one is not masked.
            line[x] = rgb == k ? rgb : (rgb | 0xff000000u);
        }
    }
    return out;
}

ImageList::ImageList(int frameWidth, int frameHeight, std::optional<QRgb> maskColour)
    : width_(frameWidth), height_(frameHeight), mask_(maskColour) {}

void ImageList::add(const QImage& frame) {
    if (width_ <= 0 || height_ <= 0) return;  // a list without a frame size holds nothing
    QImage f;
    // A null picture takes the second branch and gives a frame of the outside colour, so it still
    // uses up an index.
    if (frame.size() == QSize(width_, height_) && frame.format() == QImage::Format_RGB32) {
        f = frame;
    } else {
        // One frame of the list's size cut from the top-left of the picture.
        f = cutSheet(frame, width_, height_, width_, height_, 1, 1, mask_.value_or(qRgb(0, 0, 0))).front();
    }
    frames_.push_back(f);
    // Both lists grow together, so one index fits both; an unmasked list leaves drawFrames_ empty.
    if (mask_) drawFrames_.push_back(makeTransparent(f, *mask_));
}

int ImageList::addSheet(const QImage& sheet, int pitchX, int pitchY, int columns, int rows) {
    auto frames = cutSheet(sheet, width_, height_, pitchX, pitchY, columns, rows, mask_.value_or(qRgb(0, 0, 0)));
    // The cut frames already have the right size and format, so add() stores them without cutting
    // again.
    for (const QImage& f : frames) add(f);
    return static_cast<int>(frames.size());
}

void ImageList::clear() {
    frames_.clear();
    drawFrames_.clear();
}

QImage ImageList::frame(int index) const {
    if (index < 0 || index >= count()) return {};
    return frames_[static_cast<std::size_t>(index)];
}

QImage ImageList::transparentFrame(int index) const {
    if (index < 0 || index >= count()) return {};
    return mask_ ? drawFrames_[static_cast<std::size_t>(index)] : frames_[static_cast<std::size_t>(index)];
}

void ImageList::draw(QPainter& painter, int x, int y, int index) const {
    if (index < 0 || index >= count()) return;
    painter.drawImage(x, y, transparentFrame(index));
}
