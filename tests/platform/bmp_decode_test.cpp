// BMP pictures: the plain 24-bit kind the game root holds is read directly,
// every other kind (or a damaged one) by Qt, and both give the same picture.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include "platform/pictures.h"

namespace {

// A colour no two pixels of a small picture share, with all three channels
// different, so that swapped channels, rows or columns show.
QRgb patternAt(int x, int y) { return qRgb(10 + 37 * x, 200 - 23 * y, (x * 7 + y * 13) % 256); }

struct Bmp24Case {
    const char* name;
    int width;
    int height;
    bool topDown;    // negative height in the header
    int infoSize;    // 40: BITMAPINFOHEADER; 108/124: its V4/V5 forms
    int gap;         // bytes between the headers and the pixels
};

void put16(QByteArray& b, int at, std::uint16_t v) {
    b[at] = static_cast<char>(v & 0xff);
    b[at + 1] = static_cast<char>(v >> 8);
}

void put32(QByteArray& b, int at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xff);
}

// The file as another writer might lay it out: rows padded to four bytes,
// blue, green, red.
QByteArray bmp24(const Bmp24Case& c) {
    const int rowBytes = (c.width * 3 + 3) & ~3;
    const int offset = 14 + c.infoSize + c.gap;
    QByteArray b(offset + rowBytes * c.height, '\x55');  // padding and gap hold junk
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 2, static_cast<std::uint32_t>(b.size()));
    put32(b, 6, 0);
    put32(b, 10, static_cast<std::uint32_t>(offset));
    put32(b, 14, static_cast<std::uint32_t>(c.infoSize));
    put32(b, 18, static_cast<std::uint32_t>(c.width));
    put32(b, 22, static_cast<std::uint32_t>(c.topDown ? -c.height : c.height));
    put16(b, 26, 1);
    put16(b, 28, 24);
    put32(b, 30, 0);  // BI_RGB
    put32(b, 34, static_cast<std::uint32_t>(rowBytes * c.height));
    for (int i = 38; i < 14 + c.infoSize; ++i) b[i] = 0;
    for (int y = 0; y < c.height; ++y) {
        const int fileRow = c.topDown ? y : c.height - 1 - y;
        char* row = b.data() + offset + fileRow * rowBytes;
        for (int x = 0; x < c.width; ++x) {
            const QRgb p = patternAt(x, y);
            row[3 * x] = static_cast<char>(qBlue(p));
            row[3 * x + 1] = static_cast<char>(qGreen(p));
            row[3 * x + 2] = static_cast<char>(qRed(p));
        }
    }
    return b;
}

QImage readWithQt(const QByteArray& bytes) {
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "BMP");
    QImage image = reader.read();
    return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

TEST(BmpDecode, Plain24BitFilesGiveEveryPixelInPlace) {
    const Bmp24Case cases[] = {
        {"one pixel", 1, 1, false, 40, 0},
        {"rows padded by three bytes", 1, 3, false, 40, 0},
        {"rows padded by two bytes", 2, 3, false, 40, 0},
        {"rows padded by one byte", 5, 4, false, 40, 0},
        {"no padding", 4, 2, false, 40, 0},
        {"top-down rows", 3, 4, true, 40, 0},
        {"V5 header", 5, 3, false, 124, 0},
        {"V4 header, top-down", 2, 2, true, 108, 0},
        {"a gap before the pixels", 3, 3, false, 40, 16},
    };
    for (const Bmp24Case& c : cases) {
        const QByteArray bytes = bmp24(c);
        std::string error;
        const QImage image = pictures::decode(bytes, pictures::JpegScale::Full, &error);
        ASSERT_FALSE(image.isNull()) << c.name << ": " << error;
        EXPECT_EQ(image.format(), QImage::Format_RGB32) << c.name;
        ASSERT_EQ(image.size(), QSize(c.width, c.height)) << c.name;
        int wrong = 0;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) wrong += image.pixel(x, y) != patternAt(x, y);
        EXPECT_EQ(wrong, 0) << c.name;
        // The picture Qt's reader makes of the same file.
        EXPECT_EQ(image, readWithQt(bytes)) << c.name;
    }
}

// Files the direct reader leaves alone: Qt reads them as before, so whatever
// it makes of them (a picture or a refusal) is what the game gets.
TEST(BmpDecode, OtherKindsAndDamagedFilesAreReadByQt) {
    QImage indexed(3, 2, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(255, 0, 0), qRgb(0, 128, 255), qRgb(9, 9, 9)});
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) indexed.setPixel(x, y, static_cast<uint>((x + y) % 3));
    QByteArray paletted;
    {
        QBuffer out(&paletted);
        out.open(QIODevice::WriteOnly);
        ASSERT_TRUE(QImageWriter(&out, "BMP").write(indexed));
    }
    ASSERT_NE(static_cast<unsigned char>(paletted[28]), 24u) << "the writer made a 24-bit file";

    const QByteArray whole = bmp24({"", 4, 3, false, 40, 0});
    QByteArray shortPixels = whole;
    shortPixels.chop(1);
    QByteArray shortHeader = whole.left(30);
    QByteArray hugeWidth = whole;
    put32(hugeWidth, 18, 0x7fffffffu);
    QByteArray compressed = whole;
    put32(compressed, 30, 3);  // BI_BITFIELDS without masks

    // Qt reads a short file into a picture whose missing bytes it leaves as
    // they come: only the size is compared there.
    const struct {
        const char* name;
        QByteArray bytes;
        bool samePixels;
    } files[] = {
        {"8-bit with a palette", paletted, true},
        {"pixels one byte short", shortPixels, false},
        {"header cut short", shortHeader, true},
        {"width beyond any picture", hugeWidth, true},
        {"compression named", compressed, true},
    };
    for (const auto& f : files) {
        const QImage ours = pictures::decode(f.bytes);
        const QImage qt = readWithQt(f.bytes);
        ASSERT_EQ(ours.isNull(), qt.isNull()) << f.name;
        EXPECT_EQ(ours.size(), qt.size()) << f.name;
        if (f.samePixels) {
            EXPECT_EQ(ours, qt) << f.name;
        }
    }
    // And the paletted one is a real picture with its colours.
    const QImage decoded = pictures::decode(paletted);
    ASSERT_FALSE(decoded.isNull());
    EXPECT_EQ(decoded.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(decoded.pixel(1, 0), qRgb(0, 128, 255));
    EXPECT_EQ(decoded.pixel(2, 1), qRgb(255, 0, 0));
}

}  // namespace
