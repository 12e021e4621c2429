// JPEG files of our own making through libjpeg: baseline, 8 bits, JFIF,
// fixed settings (quality, 2x2 chroma subsampling, integer DCT, standard
// Huffman tables), so the same image always gives the same bytes.
#pragma once

#include <QByteArray>
#include <QImage>

namespace artgen {

constexpr int DefaultJpegQuality = 90;

// The JPEG file of image (alpha ignored). Throws std::runtime_error when
// libjpeg fails.
QByteArray encodeJpeg(const QImage& image, int quality = DefaultJpegQuality);

}  // namespace artgen
