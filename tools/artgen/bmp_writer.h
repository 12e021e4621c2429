// Windows bitmap files of our own making: 24 bits per pixel, uncompressed
// (BI_RGB), rows bottom-up and padded to 4 bytes. Every pixel is written as
// it is (never palette-reduced or dithered), so key colours and outline
// colours survive exactly, and the same image always gives the same bytes.
#pragma once

#include <QByteArray>
#include <QImage>

namespace artgen {

// The BMP file of image. Alpha is ignored: every pixel is written opaque.
QByteArray encodeBmp(const QImage& image);

}  // namespace artgen
