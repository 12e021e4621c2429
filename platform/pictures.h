// Pictures from the game root.
//
// A picture is named by its game path ("\SLI\il\0.BMP", "\SLI\ROB\pl\DIZ04.bin")
// and found through the case-blind resolver (world/gamepath.h). The format is
// told by the content, never by the name:
//   - JPEG (starts FF D8 FF): decoded with libjpeg at full size or at 1/2, 1/4
//     or 1/8; the decoded size is ceil(width / d) x ceil(height / d). This is
//     how the ".jpg" backgrounds and the ".bin" catalogue pictures are read.
//   - BMP ("BM") and GIF ("GIF87a"/"GIF89a"): decoded at their own size, an
//     uncompressed 24-bit BMP directly, every other kind by Qt; the JPEG
//     scale does not apply to them.
// Every decoded picture is a QImage in Format_RGB32, or Format_ARGB32 when the
// file itself carries transparency (a GIF with a transparent colour).
//
// Decoded pictures are kept in a cache by resolved file and scale. An entry
// stays valid while the file's size and modification time are unchanged;
// otherwise the file is read again. Within one gamepath::Pass (one paint of a
// page) the file of an entry is checked once; later loads in the same pass
// take the entry as it is. A failed load is never cached and never
// shows anything: the caller gets the reason and decides (start-up turns it
// into RuntimeFileError, a screen reports it once and goes on).
//
// Everything here runs on the GUI thread; nothing is locked.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include <QByteArray>
#include <QImage>

namespace pictures {

// The JPEG decoding scale: the denominator of 1/1, 1/2, 1/4, 1/8.
enum class JpegScale : int { Full = 1, Half = 2, Quarter = 4, Eighth = 8 };

// Whether a load may use and fill the cache. Pictures read once (start-up
// sheets that are cut into image lists at once) bypass it so they do not stay
// in memory.
enum class CacheUse { Use, Bypass };

struct LoadResult {
    QImage image;                // null on failure
    std::filesystem::path file;  // the resolved file (empty when not found)
    std::string error;           // empty on success, else why it failed

    bool ok() const { return error.empty(); }
    explicit operator bool() const { return ok(); }
};

// Loads the picture a game path names, below gamepath::root().
// Failures: the path does not name an existing file ("file not found"), the
// file cannot be read, the content is no JPEG/BMP/GIF, or it does not decode.
LoadResult load(std::string_view gamePath, JpegScale scale = JpegScale::Full, CacheUse cache = CacheUse::Use);

// As load(), but throws RuntimeFileError(gamePath, reason) on failure: for
// pictures without which the program cannot go on.
QImage loadOrThrow(std::string_view gamePath, JpegScale scale = JpegScale::Full,
                   CacheUse cache = CacheUse::Use);

// Loads a real file (no resolver), through the cache as load() does.
LoadResult loadFile(const std::filesystem::path& file, JpegScale scale = JpegScale::Full,
                    CacheUse cache = CacheUse::Use);

// Decodes picture bytes already in memory (no cache). On failure returns a
// null image and, when error is given, writes the reason there.
QImage decode(const QByteArray& bytes, JpegScale scale = JpegScale::Full, std::string* error = nullptr);

// True when the bytes start with the JPEG signature FF D8 FF.
bool isJpeg(const QByteArray& bytes);

// The decoded size of a w x h JPEG at a scale: ceil(w / d) x ceil(h / d).
int scaledLength(int length, JpegScale scale);

// Forgets every cached picture.
void clearCache();
// Number of cached pictures and their pixel bytes (for tests and tuning).
std::size_t cacheEntries();
std::size_t cacheBytes();
// The most pixel bytes the cache keeps; beyond it the least recently used
// pictures are dropped. Default 160 MiB.
void setCacheLimit(std::size_t bytes);

}  // namespace pictures
