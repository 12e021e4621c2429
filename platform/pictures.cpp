#include "platform/pictures.h"

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <list>
#include <map>
#include <system_error>
#include <utility>

#include <QBuffer>
#include <QImageReader>
#include <QtGlobal>

#include <jpeglib.h>
#include <sys/stat.h>

#include "world/errors.h"
#include "world/gamepath.h"

namespace fs = std::filesystem;

namespace pictures {
namespace {

// Pictures beyond this many pixels are refused rather than allocated: no
// picture of the game comes near it, and a damaged header should not take
// gigabytes of memory.
constexpr qint64 MaxPixels = 64LL * 1024 * 1024;

// ---------------------------------------------------------------------------
// JPEG through libjpeg. libjpeg reports fatal errors through error_exit, which
// must not return; we jump back to the decoder with the message. The jump
// frame (decodeJpegInto) holds only plain C locals, so nothing with a
// destructor is skipped; the image is owned by the caller.

struct JpegError {
    // Must stay the first member: libjpeg hands back a pointer to this part, and jpegErrorExit
    // casts it to the whole JpegError.
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    char* message;  // JMSG_LENGTH_MAX characters
};

// Writes the formatted reason into the caller's buffer before jumping, because the decompressor it
// is formatted from is destroyed right after the jump.
void jpegErrorExit(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<JpegError*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

// Warnings (such as a truncated stream, whose missing rows come out grey) are
// not failures; keep them off stderr.
void jpegQuiet(j_common_ptr) {}

// Decodes into *out and returns true, or returns false with the reason in message, which must hold
// JMSG_LENGTH_MAX characters. Each exit destroys the decompressor, which owns libjpeg's working
// memory. *out may already hold an allocated, partly filled image when a late error jumps back, so
// callers must ignore it on false.
bool decodeJpegInto(const unsigned char* data, unsigned long size, int denom, QImage* out, char* message) {
    jpeg_decompress_struct cinfo;
    JpegError err;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegErrorExit;
    err.mgr.output_message = jpegQuiet;
    err.message = message;
    // Returns 0 when first passed and 1 when jpegErrorExit jumps back here. It has to come before
    // the libjpeg calls below, since a jump needs a filled buffer.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, size);
    jpeg_read_header(&cinfo, TRUE);
    // libjpeg does not convert these two colour spaces to RGB, so they are turned away here with a
    // clear reason instead of failing later in the conversion setup.
    if (cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK) {
        std::snprintf(message, JMSG_LENGTH_MAX, "CMYK JPEG pictures are not supported");
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    cinfo.scale_num = 1;
    cinfo.scale_denom = static_cast<unsigned int>(denom);
    if (denom > 1) {
        // A reduced picture is a thumbnail: the fast transform and plain
        // upsampling cost nothing visible at that size.
        cinfo.dct_method = JDCT_IFAST;
        cinfo.do_fancy_upsampling = FALSE;
    }
    // Decode straight into QImage's 0xffRRGGBB words.
    cinfo.out_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;
    // Fills in the output size before anything is allocated, so the limit applies to the scaled
    // picture. A 10000 x 8000 JPEG has 80,000,000 pixels and is refused at full size, but at half
    // size it is 5000 x 4000, or 20,000,000, and passes the limit of 67,108,864.
    jpeg_calc_output_dimensions(&cinfo);
    if (static_cast<qint64>(cinfo.output_width) * cinfo.output_height > MaxPixels) {
        std::snprintf(message, JMSG_LENGTH_MAX, "picture too large (%ux%u)", cinfo.output_width,
                      cinfo.output_height);
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_start_decompress(&cinfo);
    *out = QImage(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height),
                  QImage::Format_RGB32);
    if (out->isNull()) {
        std::snprintf(message, JMSG_LENGTH_MAX, "out of memory");
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    // jpeg_read_scanlines moves output_scanline on by the rows it delivered, which is what ends
    // this loop. Each row lands directly in the image's own memory.
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = out->scanLine(static_cast<int>(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

// Owns the image and the message buffer, so both outlive the jump inside decodeJpegInto. On
// failure a half-decoded image is discarded and a null one returned.
QImage decodeJpeg(const QByteArray& bytes, JpegScale scale, std::string* error) {
    QImage image;
    char message[JMSG_LENGTH_MAX] = {};
    bool ok = decodeJpegInto(reinterpret_cast<const unsigned char*>(bytes.constData()),
                             static_cast<unsigned long>(bytes.size()), static_cast<int>(scale), &image, message);
    if (!ok) {
        if (error) *error = std::string("bad JPEG data: ") + message;
        return {};
    }
    return image;
}

// ---------------------------------------------------------------------------
// Plain 24-bit BMP, the kind the game root holds, read directly: Qt's reader
// takes about 3.5 ms for the 800 x 600 menu picture (it reads row by row
// through its device and converts pixel by pixel), and its first use scans
// the image plugins. Anything else (other depths, palettes, compression, a
// short file) goes to Qt, which decides what it makes of it.

std::uint32_t le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

// False when the file is not a complete uncompressed 24-bit BMP.
bool decodeBmp24(const QByteArray& bytes, QImage* out) {
    constexpr qint64 FileHeader = 14;
    const auto* d = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qint64 size = bytes.size();
    if (size < FileHeader + 40) return false;
    const qint64 offset = le32(d + 10);
    const std::uint32_t infoSize = le32(d + 14);
    // BITMAPINFOHEADER and its V2..V5 extensions; the core header of OS/2
    // (12 bytes) lays its fields out otherwise.
    if (infoSize < 40 || FileHeader + static_cast<qint64>(infoSize) > size) return false;
    const std::int32_t width = static_cast<std::int32_t>(le32(d + 18));
    const std::int32_t height = static_cast<std::int32_t>(le32(d + 22));
    if (le16(d + 26) != 1 || le16(d + 28) != 24 || le32(d + 30) != 0) return false;
    if (width <= 0 || height == 0 || height == INT32_MIN) return false;
    const qint64 rows = height < 0 ? -static_cast<qint64>(height) : height;
    if (static_cast<qint64>(width) * rows > MaxPixels) return false;
    const qint64 rowBytes = (static_cast<qint64>(width) * 3 + 3) & ~qint64(3);
    if (offset < FileHeader + static_cast<qint64>(infoSize) || offset + rowBytes * rows > size) return false;

    QImage image(width, static_cast<int>(rows), QImage::Format_RGB32);
    if (image.isNull()) return false;
    const bool bottomUp = height > 0;
    for (qint64 y = 0; y < rows; ++y) {
        const unsigned char* src = d + offset + (bottomUp ? rows - 1 - y : y) * rowBytes;
        auto* dst = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)));
        for (std::int32_t x = 0; x < width; ++x, src += 3) dst[x] = qRgb(src[2], src[1], src[0]);
    }
    *out = std::move(image);
    return true;
}

// ---------------------------------------------------------------------------
// BMP and GIF through Qt.

QImage decodeWithQt(const QByteArray& bytes, const char* format, std::string* error) {
    QByteArray copy = bytes;  // QBuffer wants a non-const array; this shares
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoTransform(false);
    // Asks for the size ahead of read(), so that an oversized picture is refused before its pixels
    // are decoded.
    QSize size = reader.size();
    if (size.isValid() && static_cast<qint64>(size.width()) * size.height() > MaxPixels) {
        if (error) *error = "picture too large";
        return {};
    }
    QImage image = reader.read();
    if (image.isNull()) {
        if (error) *error = std::string("bad ") + format + " data: " + reader.errorString().toStdString();
        return {};
    }
    // Qt may deliver other layouts, such as palette indexes for a GIF; the result is brought to
    // one of the two 32-bit formats callers can expect.
    QImage::Format want = image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    if (image.format() != want) image = image.convertToFormat(want);
    return image;
}

// ---------------------------------------------------------------------------
// The cache.

// The file's size and modification time (to the nanosecond), read with one
// stat: a cached picture is checked on every load, so the check is kept to
// a single call.
struct Stamp {
    std::uintmax_t size = 0;
    std::int64_t mtimeSec = 0;
    std::int64_t mtimeNsec = 0;
    bool operator==(const Stamp&) const = default;
};

struct Entry {
    Stamp stamp;
    unsigned long checkedInPass = 0;  // the game-path pass that last saw the stamp
    // Tells whether the full-size entry may also answer requests for smaller scales: it may for a
    // bitmap, not for a JPEG.
    bool jpeg = false;
    QImage image;
    std::size_t bytes = 0;
    std::list<std::string>::iterator useIt;
};

// Rule kept by all changes: each name in byUse has exactly one entry in the map, and bytes is the
// sum of the entries' bytes. trim depends on it when it looks up the last name without checking
// the result.
struct Cache {
    std::map<std::string, Entry> entries;
    std::list<std::string> byUse;  // front = most recently used
    std::size_t bytes = 0;
    std::size_t limit = 160u * 1024 * 1024;

    // The list node goes first, because the iterator to it is stored in the map entry that is
    // erased last.
    void drop(std::map<std::string, Entry>::iterator it) {
        bytes -= it->second.bytes;
        byUse.erase(it->second.useIt);
        entries.erase(it);
    }
    // Drops from the back until the total fits. A single picture larger than the limit is dropped
    // too, even if it was just added; its caller keeps a valid image, since QImage shares its
    // pixels by reference count.
    void trim() {
        while (bytes > limit && !byUse.empty()) drop(entries.find(byUse.back()));
    }
};

Cache& cache() {
    static Cache c;
    return c;
}

// One file can have several entries, one per scale: "a.jpg" at half size gets the key "a.jpg|2".
std::string cacheKey(const fs::path& file, JpegScale scale) {
    return file.string() + '|' + std::to_string(static_cast<int>(scale));
}

bool readAll(const fs::path& file, QByteArray& out, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = std::string("cannot open file: ") + std::strerror(errno);
        return false;
    }
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    // tellg gives -1 when it fails, and resize must not see a negative size.
    if (size < 0 || !in) {
        error = "cannot read file";
        return false;
    }
    out.resize(static_cast<qsizetype>(size));
    // An empty file counts as read and leaves out empty; decode then reports it.
    if (size > 0 && !in.read(out.data(), size)) {
        error = std::string("cannot read file: ") + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace

// The casts matter where char is signed: there the byte 0xFF would read as -1 and never equal
// 0xFF.
bool isJpeg(const QByteArray& bytes) {
    return bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
           static_cast<unsigned char>(bytes[1]) == 0xD8 && static_cast<unsigned char>(bytes[2]) == 0xFF;
}

// Rounds up in integers: a length of 101 at Quarter gives (101 + 3) / 4 = 26, and 100 gives 25.
int scaledLength(int length, JpegScale scale) {
    int d = static_cast<int>(scale);
    return (length + d - 1) / d;
}

QImage decode(const QByteArray& bytes, JpegScale scale, std::string* error) {
    std::string why;
    QImage image;
    if (bytes.isEmpty()) {
        why = "empty file";
    } else if (isJpeg(bytes)) {
        image = decodeJpeg(bytes, scale, &why);
    } else if (bytes.startsWith("BM")) {
        if (!decodeBmp24(bytes, &image)) image = decodeWithQt(bytes, "BMP", &why);
    } else if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")) {
        image = decodeWithQt(bytes, "GIF", &why);
    } else {
        why = "not a JPEG, BMP or GIF picture";
    }
    if (image.isNull() && why.empty()) why = "cannot decode picture";
    if (error) *error = image.isNull() ? why : std::string();
    return image;
}

LoadResult loadFile(const fs::path& file, JpegScale scale, CacheUse use) {
    LoadResult result;
    result.file = file;
    Cache& c = cache();
    const unsigned long pass = gamepath::currentPass();
    // Within one pass a picture whose file was already checked in it is
    // taken as it is: the files do not change under a paint.
    auto checkedHit = [&](JpegScale s, bool bitmapsOnly) -> bool {
        auto it = c.entries.find(cacheKey(file, s));
        if (it == c.entries.end() || it->second.checkedInPass != pass) return false;
        if (bitmapsOnly && it->second.jpeg) return false;
        c.byUse.splice(c.byUse.begin(), c.byUse, it->second.useIt);
        result.image = it->second.image;
        return true;
    };
    if (pass != 0 && use == CacheUse::Use) {
        if (checkedHit(scale, false)) return result;
        if (scale != JpegScale::Full && checkedHit(JpegScale::Full, true)) return result;
    }
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) {
        result.error = "file not found";
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.error = "not a file";
        return result;
    }
    Stamp stamp;
    stamp.size = static_cast<std::uintmax_t>(info.st_size);
    stamp.mtimeSec = static_cast<std::int64_t>(info.st_mtim.tv_sec);
    stamp.mtimeNsec = static_cast<std::int64_t>(info.st_mtim.tv_nsec);

    // A hit for the scale asked, or (the scale meaning nothing to a bitmap)
    // the full-size entry of a picture that is not a JPEG.
    auto lookup = [&](JpegScale s, bool bitmapsOnly) -> bool {
        auto it = c.entries.find(cacheKey(file, s));
        if (it == c.entries.end()) return false;
        if (it->second.stamp != stamp) {
            c.drop(it);
            return false;
        }
        if (bitmapsOnly && it->second.jpeg) return false;
        it->second.checkedInPass = pass;
        c.byUse.splice(c.byUse.begin(), c.byUse, it->second.useIt);
        result.image = it->second.image;
        return true;
    };
    if (use == CacheUse::Use) {
        if (lookup(scale, false)) return result;
        if (scale != JpegScale::Full && lookup(JpegScale::Full, true)) return result;
    }

    QByteArray bytes;
    if (!readAll(file, bytes, result.error)) return result;
    bool jpeg = isJpeg(bytes);
    result.image = decode(bytes, scale, &result.error);
    if (!result.ok()) {
        result.image = QImage();
        return result;
    }
    if (use == CacheUse::Use) {
        std::string key = cacheKey(file, jpeg ? scale : JpegScale::Full);
        if (auto old = c.entries.find(key); old != c.entries.end()) c.drop(old);
        Entry e;
        e.stamp = stamp;
        e.checkedInPass = pass;
        e.jpeg = jpeg;
        e.image = result.image;
        e.bytes = static_cast<std::size_t>(result.image.sizeInBytes());
        c.byUse.push_front(key);
        e.useIt = c.byUse.begin();
        c.bytes += e.bytes;
        c.entries.emplace(key, std::move(e));
        c.trim();
    }
    return result;
}

LoadResult load(std::string_view gamePath, JpegScale scale, CacheUse use) {
    auto file = gamepath::resolve(gamePath);
    if (!file) {
        LoadResult result;
        result.error = "file not found";
        return result;
    }
    return loadFile(*file, scale, use);
}

QImage loadOrThrow(std::string_view gamePath, JpegScale scale, CacheUse use) {
    LoadResult r = load(gamePath, scale, use);
    if (!r) throw RuntimeFileError(std::string(gamePath), r.error);
    return r.image;
}

// Leaves the limit as it was set. Images already handed out stay valid.
void clearCache() {
    Cache& c = cache();
    c.entries.clear();
    c.byUse.clear();
    c.bytes = 0;
}

std::size_t cacheEntries() { return cache().entries.size(); }
std::size_t cacheBytes() { return cache().bytes; }

// Takes effect at once. With a limit of 0 pictures still load, but each is dropped as soon as it
// is added.
void setCacheLimit(std::size_t bytes) {
    cache().limit = bytes;
    cache().trim();
}

}  // namespace pictures
