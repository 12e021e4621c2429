// Image lists: equal-sized frames cut from one sheet picture, drawn by index.
//
// A sheet is cut row by row, left to right within a row: frame (column c,
// row r) is the frameWidth x frameHeight rectangle at (c * pitchX, r * pitchY),
// and it is appended as index r * columns + c. The cut reads the sheet at its
// own size, so sheets wider or taller than any work surface keep every frame.
//
// A masked list treats its mask colour as see-through: transparentFrame() and
// draw() give alpha 0 exactly where a pixel equals the mask colour.
#pragma once

#include <optional>
#include <vector>

#include <QImage>
#include <QRgb>

class QPainter;

// Cuts columns x rows frames of frameWidth x frameHeight from sheet at the
// given pitch, in list order. Every frame is a Format_RGB32 image of the frame
// size; the parts of a frame that lie outside the sheet are filled with
// outside (so a short sheet still gives columns x rows frames and later
// indexes do not shift).
std::vector<QImage> cutSheet(const QImage& sheet, int frameWidth, int frameHeight, int pitchX, int pitchY,
                             int columns, int rows, QRgb outside = qRgb(0, 0, 0));

// A Format_ARGB32 copy of image in which every pixel whose colour equals key
// (alpha ignored) has alpha 0 and every other pixel is opaque.
QImage makeTransparent(const QImage& image, QRgb key);

class ImageList {
public:
    ImageList() = default;
    ImageList(int frameWidth, int frameHeight, std::optional<QRgb> maskColour = std::nullopt);

    int width() const { return width_; }
    int height() const { return height_; }
    bool masked() const { return mask_.has_value(); }
    // The mask colour (meaningful only when masked()).
    QRgb maskColour() const { return mask_.value_or(0); }
    int count() const { return static_cast<int>(frames_.size()); }

    // Appends one frame. A frame of another size is cut or padded (with the
    // mask colour, else black) at its top-left to the list's frame size.
    // A list made without a frame size ignores it.
    void add(const QImage& frame);
    // Cuts the sheet with the list's frame size (see cutSheet) and appends
    // the frames; returns how many were appended.
    int addSheet(const QImage& sheet, int pitchX, int pitchY, int columns, int rows);
    void clear();

    // The frame as cut (Format_RGB32); a null image when index is out of range.
    QImage frame(int index) const;
    // The frame ready for drawing: with the mask made see-through when the
    // list is masked, the opaque frame otherwise; null when out of range.
    QImage transparentFrame(int index) const;
    // Draws frame index with its top-left at (x, y): transparently when the
    // list is masked, as an opaque rectangle otherwise. An index out of range
    // draws nothing.
    void draw(QPainter& painter, int x, int y, int index) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::optional<QRgb> mask_;
    std::vector<QImage> frames_;
    std::vector<QImage> drawFrames_;  // masked lists: the ARGB copies
};
