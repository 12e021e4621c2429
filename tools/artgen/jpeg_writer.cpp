/*
 * Turns a QImage into JPEG bytes in memory. encodeJpeg brings the pixels to one 32-bit layout and
 * owns the output buffer, while compress drives libjpeg over it row by row. A libjpeg error jumps
 * back into compress, which returns false, and encodeJpeg then throws with the formatted message.
 */
#include "tools/artgen/jpeg_writer.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <jpeglib.h>

namespace artgen {
namespace {

struct JpegError {
    // Must stay the first member, because errorExit casts the jpeg_error_mgr pointer back to
    // JpegError.
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    // The caller's array, at least JMSG_LENGTH_MAX chars, as format_message writes into it.
    char* message;
};

void errorExit(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<JpegError*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    // libjpeg requires that error_exit never returns; the 1 sends setjmp into its cleanup branch.
    std::longjmp(err->jump, 1);
}

void quiet(j_common_ptr) {}

// Only plain C locals live in the frame that libjpeg may jump back to; the
// buffer is the caller's to free.
bool compress(const QImage* src, int quality, unsigned char** buffer, unsigned long* size, char* message) {
    jpeg_compress_struct cinfo;
    JpegError err;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = errorExit;
    err.mgr.output_message = quiet;
    err.message = message;
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, buffer, size);
    cinfo.image_width = static_cast<JDIMENSION>(src->width());
    cinfo.image_height = static_cast<JDIMENSION>(src->height());
    cinfo.input_components = 4;
    // Format_RGB32 is a native-endian 0xffRRGGBB word, so pure red lies in memory as 00 00 FF FF
    // on little endian and FF FF 00 00 on big endian.
    cinfo.in_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    // Reads in_color_space and resets the other parameters, so it has to come between the two
    // groups of settings.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    cinfo.optimize_coding = FALSE;
    cinfo.dct_method = JDCT_ISLOW;
    cinfo.write_JFIF_header = TRUE;
    cinfo.density_unit = 0;  // aspect ratio only
    cinfo.X_density = 1;
    cinfo.Y_density = 1;
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(src->constScanLine(static_cast<int>(cinfo.next_scanline)));
        // Advances next_scanline, which is what ends the loop.
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

}  // namespace

QByteArray encodeJpeg(const QImage& image, int quality) {
    if (image.isNull()) throw std::invalid_argument("encodeJpeg: empty image");
    const QImage src = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    char message[JMSG_LENGTH_MAX] = {};
    bool ok = compress(&src, quality, &buffer, &size, message);
    QByteArray out;
    if (ok) out = QByteArray(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    std::free(buffer);
    if (!ok) throw std::runtime_error(std::string("JPEG encoding failed: ") + message);
    return out;
}

}  // namespace artgen
