/*
 * Builds a whole BMP file in memory from a Qt image. encodeBmp brings the image to 32-bit pixels,
 * works out the file size, fills in the two headers through put16 and put32, and then copies the
 * pixels row by row. Null and oversized images end in std::invalid_argument before any output is
 * allocated.
 */
#include "tools/artgen/bmp_writer.h"

#include <cstdint>
#include <stdexcept>

namespace artgen {
namespace {

void put16(QByteArray& out, int at, std::uint16_t v) {
    out[at] = static_cast<char>(v & 0xff);
    out[at + 1] = static_cast<char>(v >> 8);
}

// Writes the low byte first, as BMP wants, whatever the byte order of the machine: 54 becomes 36
// 00 00 00 in hex.
void put32(QByteArray& out, int at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<char>((v >> (8 * i)) & 0xff);
}

}  // namespace

QByteArray encodeBmp(const QImage& image) {
    if (image.isNull()) throw std::invalid_argument("encodeBmp: empty image");
    const QImage src = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    const int w = src.width();
    const int h = src.height();
    // Rounds up to a multiple of 4: width 5 needs 15 bytes and gets 16, width 4 stays at 12. The
    // spare bytes keep the zeros that out starts with.
    const int rowBytes = (w * 3 + 3) & ~3;
    const int fileHeader = 14;
    const int infoHeader = 40;
    const int offset = fileHeader + infoHeader;
    const qint64 size = offset + static_cast<qint64>(rowBytes) * h;
    if (size > 0x7fffffff) throw std::invalid_argument("encodeBmp: image too large");

    QByteArray out(static_cast<qsizetype>(size), '\0');
    // BITMAPFILEHEADER
    out[0] = 'B';
    out[1] = 'M';
    put32(out, 2, static_cast<std::uint32_t>(size));
    put32(out, 10, offset);
    // BITMAPINFOHEADER
    put32(out, 14, infoHeader);
    put32(out, 18, static_cast<std::uint32_t>(w));
    put32(out, 22, static_cast<std::uint32_t>(h));  // positive: bottom-up
    put16(out, 26, 1);                               // planes
    put16(out, 28, 24);                              // bits per pixel
    put32(out, 30, 0);                               // BI_RGB
    put32(out, 34, static_cast<std::uint32_t>(rowBytes * h));
    // The field counts pixels per metre: 72 / 0.0254 is about 2835.
    put32(out, 38, 2835);  // 72 dots per inch
    put32(out, 42, 2835);
    // colours used and important colours stay 0

    char* data = out.data() + offset;
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(src.constScanLine(h - 1 - y));
        char* row = data + static_cast<qsizetype>(y) * rowBytes;
        for (int x = 0; x < w; ++x) {
            row[3 * x] = static_cast<char>(qBlue(line[x]));
            row[3 * x + 1] = static_cast<char>(qGreen(line[x]));
            row[3 * x + 2] = static_cast<char>(qRed(line[x]));
        }
    }
    return out;
}

}  // namespace artgen
