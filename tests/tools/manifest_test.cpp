// The generated game root against the inventory, row by row: every file is
// where the game looks for it (found case-blind, written in the manifest's
// one spelling), decodes, and has its size, frames and key colour; masked
// sheets show their mask colour only round their drawings. Every failing row
// is listed in one message, so a root with pictures still missing says
// exactly which.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include "tests/tools/generated_root.h"
#include "tests/tools/manifest.h"
#include "platform/pictures.h"
#include "tools/artgen/data_files.h"
#include "world/gamepath.h"
#include "world/records.h"

namespace fs = std::filesystem;

namespace {

using artgen_testing::le16;
using artgen_testing::le32;
using artgen_testing::readFile;

using Row = artgen_testing::ManifestRow;

// Drops the alpha byte, because keys are held as 0x00RRGGBB while a pixel of an opaque image comes
// back with alpha 255 and would never compare equal.
QRgb rgb(QRgb c) { return c & 0xffffffu; }

// Why a WAV file is not a playable PCM effect; empty when it is.
std::string wavProblem(const QByteArray& b) {
    // Has to come first: le32 and le16 index the bytes without a check of their own, and every
    // field read below ends before offset 44 (12 bytes RIFF header, 24 fmt chunk, 8 data chunk
    // header).
    if (b.size() < 44) return "shorter than a WAV header";
    if (!b.startsWith("RIFF") || b.mid(8, 4) != "WAVE") return "no RIFF WAVE header";
    // The RIFF size counts what follows its own field, so a file of 48 bytes must say 40.
    if (le32(b, 4) != static_cast<std::uint32_t>(b.size() - 8)) return "RIFF size does not match the file";
    // Exactly 16 bytes of fmt put the data chunk at offset 36, which the fixed offsets below rely
    // on.
    if (b.mid(12, 4) != "fmt " || le32(b, 16) != 16) return "no 16-byte fmt chunk";
    if (le16(b, 20) != 1) return "not PCM";
    const int channels = le16(b, 22), bits = le16(b, 34);
    const std::uint32_t rate = le32(b, 24);
    if (channels < 1 || rate == 0 || (bits != 8 && bits != 16)) return "odd channels, rate or bits";
    // One channel of 16 bits at 22050 Hz needs a frame size of 2 and a byte rate of 44100.
    if (le32(b, 28) != rate * channels * bits / 8 || le16(b, 32) != channels * bits / 8)
        return "byte rate or frame size inconsistent";
    if (b.mid(36, 4) != "data") return "no data chunk after fmt";
    const std::uint32_t data = le32(b, 40);
    // The samples must be there and fill the rest of the file: a further chunk behind them fails
    // the row too.
    if (data == 0 || data != static_cast<std::uint32_t>(b.size() - 44)) return "data chunk size does not match";
    return {};
}

// "CxR@PXxPY": columns and rows of frames at a pitch.
struct Frames {
    int columns = 0, rows = 0, pitchX = 0, pitchY = 0;
};
// "4x2@32x48" gives 4 columns and 2 rows at a pitch of 32 by 48. Fewer than four numbers give
// nullopt, which the caller reports as unreadable.
std::optional<Frames> parseFrames(const std::string& s) {
    Frames f;
    if (std::sscanf(s.c_str(), "%dx%d@%dx%d", &f.columns, &f.rows, &f.pitchX, &f.pitchY) != 4) return std::nullopt;
    return f;
}

// "255,0,255" gives 0xff00ff, without alpha so that it compares with rgb(). The words "-" and
// "bottom-left" are dealt with by the caller before it gets here.
std::optional<QRgb> parseKey(const std::string& s) {
    int r = 0, g = 0, b = 0;
    if (std::sscanf(s.c_str(), "%d,%d,%d", &r, &g, &b) != 3) return std::nullopt;
    return qRgb(r, g, b) & 0xffffffu;
}

// Pinholes: small patches of the key colour closed in by a sheet frame's
// drawing, which the screens would show as see-through specks. In a masked
// sheet the key colour belongs round the drawing (it reaches the frame's
// edge) or in openings meant to be seen through, which are larger than this.
// (Single pictures are not checked: the counters of lettering on a keyed
// label are see-through on purpose.)
constexpr int PinholeLimit = 6;

// Counts the pinholes of one cell by flood fill: each key pixel not yet seen starts a patch, which
// is walked to its end with its size and whether it touches the cell's edge. Coordinates are
// relative to the cell, so a neighbouring frame never joins a patch.
int pinholes(const QImage& img, QRect cell, QRgb key) {
    const int w = cell.width(), h = cell.height();
    std::vector<int> seen(static_cast<std::size_t>(w) * h, 0);
    auto isKey = [&](int x, int y) { return rgb(img.pixel(cell.x() + x, cell.y() + y)) == key; };
    int found = 0;
    std::vector<std::pair<int, int>> stack;
    for (int y0 = 0; y0 < h; ++y0)
        for (int x0 = 0; x0 < w; ++x0) {
            if (seen[y0 * w + x0] || !isKey(x0, y0)) continue;
            int size = 0;
            bool edge = false;
            stack.assign(1, {x0, y0});
            // Pixels are marked when they are pushed, not when they are popped; otherwise one
            // reached from two sides would be stacked twice and make the patch look larger.
            seen[y0 * w + x0] = 1;
            while (!stack.empty()) {
                auto [x, y] = stack.back();
                stack.pop_back();
                ++size;
                // The walk goes on after the edge is met, so that the whole patch gets marked; a
                // remainder left unseen would start again as a patch of its own and could pass for
                // a pinhole.
                edge = edge || x == 0 || y == 0 || x == w - 1 || y == h - 1;
                // Only the four straight neighbours join, so key pixels that touch by a corner are
                // separate patches.
                for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h || seen[ny * w + nx] || !isKey(nx, ny)) continue;
                    seen[ny * w + nx] = 1;
                    stack.push_back({nx, ny});
                }
            }
            // A closed patch of 5 pixels counts, one of 6 is taken for a meant opening.
            if (!edge && size < PinholeLimit) ++found;
        }
    return found;
}

// The expected byte size of a data file by its name.
std::optional<qsizetype> dataSize(const std::string& path) {
    const std::string name = fs::path(path).filename().string();
    if (name == "NAME.OBJ") return artgen::NamesFileBytes;
    // rfind with position 0 tests for the prefix alone. The length test keeps size() - 4 from
    // wrapping below zero in substr.
    if (name.rfind("SK", 0) == 0 && name.size() > 4 && name.substr(name.size() - 4) == ".OBJ")
        return artgen::ScoreTableBytes;
    return std::nullopt;
}

class ManifestTest : public ::testing::Test {
protected:
    // Built with the fixture before each test body and destroyed after it, so the previous root is
    // back when the test ends, even after a failed assertion.
    artgen_testing::RootSwitch root_;
};

// Checks one picture row (size, frames, key); returns the problems.
std::vector<std::string> pictureProblems(const Row& row, const QImage& img) {
    std::vector<std::string> out;
    // The dash must be ruled out before stoi, which throws on text that holds no number.
    if (row.width != "-" && img.width() != std::stoi(row.width))
        out.push_back("width " + std::to_string(img.width()) + ", want " + row.width);
    if (row.height != "-" && img.height() != std::stoi(row.height))
        out.push_back("height " + std::to_string(img.height()) + ", want " + row.height);
    std::optional<Frames> frames;
    if (row.frames != "-") {
        frames = parseFrames(row.frames);
        if (!frames) {
            // The sheet must be filled exactly: "4x2@32x48" wants 128 by 96, with no margin left
            // over.
            out.push_back("frames '" + row.frames + "' unreadable");
        } else if (img.width() != frames->columns * frames->pitchX || img.height() != frames->rows * frames->pitchY) {
            out.push_back("sheet " + std::to_string(img.width()) + "x" + std::to_string(img.height()) +
                          " does not hold " + row.frames);
            // Without this the cells below could lie outside the picture, where pixel() has
            // nothing to read. The key is then checked over the whole picture instead.
            frames.reset();
        }
    }
    if (row.key == "-") return out;
    // Row 0 of a QImage is the top, so the bottom-left pixel is in row height - 1. A key taken
    // this way is always found at least once in a single picture.
    std::optional<QRgb> key = row.key == "bottom-left" ? std::optional<QRgb>(rgb(img.pixel(0, img.height() - 1)))
                                                       : parseKey(row.key);
    if (!key) {
        out.push_back("key '" + row.key + "' unreadable");
        return out;
    }
    // The cells to look at: every frame of a sheet, else the whole picture.
    std::vector<QRect> cells;
    // Cells run row by row, so frame k of a report is row k / columns, column k % columns, counted
    // from 0.
    if (frames)
        for (int r = 0; r < frames->rows; ++r)
            for (int c = 0; c < frames->columns; ++c)
                cells.emplace_back(c * frames->pitchX, r * frames->pitchY, frames->pitchX, frames->pitchY);
    else
        cells.emplace_back(0, 0, img.width(), img.height());
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const QRect cell = cells[k];
        const std::string where = frames ? "frame " + std::to_string(k) : std::string("picture");
        int keyed = 0;
        // QRect's bottom() and right() are the last row and column inside the cell, hence <=.
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x) keyed += rgb(img.pixel(x, y)) == *key;
        const int all = cell.width() * cell.height();
        if (keyed == 0) out.push_back(where + " has no see-through (key) pixel");
        // A fiftieth of the cell plus one pixel must be drawn: a 32 by 48 frame has 1536 pixels,
        // so 30 + 1 = 31. The one added keeps the limit above zero for cells under 50 pixels.
        if (all - keyed < all / 50 + 1) out.push_back(where + " is (nearly) all key colour: nothing drawn");
        if (frames && rgb(img.pixel(cell.left(), cell.top())) != *key)
            out.push_back(where + " does not start with the key colour at its corner");
        if (int holes = frames ? pinholes(img, cell, *key) : 0)
            out.push_back(where + " has " + std::to_string(holes) + " pinhole(s) of the key colour inside its drawing");
    }
    return out;
}

// An empty result means the row passes. Findings that leave nothing further to check return at
// once; the others pile up, so one run shows all that is wrong with a file.
std::vector<std::string> rowProblems(const Row& row) {
    std::vector<std::string> out;
    if (!row.wellFormed()) return {"malformed manifest line"};
    if (row.format == "DIR") {
        auto dir = gamepath::resolve(row.path);
        if (!dir || !fs::is_directory(*dir)) out.push_back("folder missing");
        return out;
    }
    auto file = gamepath::resolve(row.path);
    if (!file) return {"missing"};
    if (!fs::is_regular_file(*file)) return {"not a file"};
    // The lookup ignores case, so the path it found may be spelled otherwise than the row.
    // generic_string() gives forward slashes, as the manifest writes them.
    const std::string spelled = file->lexically_relative(VK_GAME_ROOT).generic_string();
    if (spelled != row.path) out.push_back("written as " + spelled);
    const QByteArray bytes = readFile(*file);
    if (row.format == "BMP" || row.format == "JPEG" || row.format == "GIF") {
        // 54 bytes are the two BMP headers; the size is tested before offsets 28 (bits per pixel)
        // and 30 (compression) are indexed.
        if (row.format == "BMP" && (!bytes.startsWith("BM") || bytes.size() < 54 || bytes[28] != 24 || bytes[30] != 0))
            out.push_back("not a 24-bit uncompressed BMP");
        if (row.format == "JPEG" && !pictures::isJpeg(bytes)) out.push_back("not JPEG data");
        if (row.format == "GIF") {
            if (!bytes.startsWith("GIF87a") && !bytes.startsWith("GIF89a")) out.push_back("not a GIF");
            QBuffer buffer;
            buffer.setData(bytes);
            QImageReader reader(&buffer, "GIF");
            if (reader.imageCount() != 1) out.push_back("GIF frames: " + std::to_string(reader.imageCount()));
        }
        std::string why;
        const QImage img = pictures::decode(bytes, pictures::JpegScale::Full, &why);
        if (img.isNull()) {
            out.push_back("does not decode: " + why);
            // A null image has no pixels for the size and key checks to look at.
            return out;
        }
        for (std::string& p : pictureProblems(row, img)) out.push_back(std::move(p));
    } else if (row.format == "WAV") {
        if (std::string why = wavProblem(bytes); !why.empty()) out.push_back(why);
    } else if (row.format == "HTML") {
        // The opening may be in any case but must be the very first bytes; the closing tag below
        // is looked for in lower case only.
        const QByteArray head = bytes.left(64).toLower();
        if (!head.startsWith("<!doctype html") && !head.startsWith("<html")) out.push_back("not an HTML page");
        if (!bytes.contains("</html>")) out.push_back("HTML page not closed");
    } else if (row.format == "SCRIPT") {
        if (!bytes.startsWith("#!")) out.push_back("no #! line");
        // Owner and others must both be able to run it; the group's bit is not looked at.
        const fs::perms p = fs::status(*file).permissions();
        if ((p & fs::perms::owner_exec) == fs::perms::none || (p & fs::perms::others_exec) == fs::perms::none)
            out.push_back("not executable");
    } else if (row.format == "DATA") {
        auto want = dataSize(row.path);
        if (!want)
            out.push_back("no known size for this data file");
        else if (bytes.size() != *want)
            out.push_back(std::to_string(bytes.size()) + " bytes, want " + std::to_string(*want));
    } else {
        // A mistyped format must fail here, or its file would pass unchecked.
        out.push_back("unknown format " + row.format);
    }
    return out;
}

}  // namespace

TEST_F(ManifestTest, EveryRowIsInTheRootAtItsSpellingAndDecodesWithItsGeometry) {
    const std::vector<Row> rows = artgen_testing::manifest();
    // Stops here on a short or unreadable manifest: with no rows the loop below would find nothing
    // wrong and pass.
    ASSERT_GE(rows.size(), 366u) << "the manifest lists 365 files and the SAVE folder";
    std::ostringstream report;
    int failing = 0;
    std::set<std::string> paths;
    for (const Row& row : rows) {
        std::vector<std::string> problems = rowProblems(row);
        // Only the second and later rows of a path are reported, and only when the spelling is the
        // same.
        if (!paths.insert(row.path).second) problems.push_back("listed twice");
        if (problems.empty()) continue;
        ++failing;
        report << "\n  line " << row.line << " " << row.path << " (" << row.needed << "):";
        for (const std::string& p : problems) report << " " << p << ";";
    }
    EXPECT_EQ(failing, 0) << failing << " of " << rows.size() << " manifest rows fail:" << report.str();
}

TEST_F(ManifestTest, NoFolderOfTheRootHoldsTwoNamesDifferingOnlyInCase) {
    ASSERT_TRUE(fs::is_directory(VK_GAME_ROOT));
    std::map<std::string, std::map<std::string, std::string>> seen;  // folder -> lower name -> name
    std::ostringstream report;
    int doubles = 0;
    for (auto& e : fs::recursive_directory_iterator(VK_GAME_ROOT)) {
        const std::string name = e.path().filename().string();
        std::string low = name;
        // tolower takes the value of an unsigned char; a plain char above 127 may be negative.
        for (char& c : low) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        auto& names = seen[e.path().parent_path().string()];
        // emplace keeps the first name when the lower-case one is taken, so it->second is the
        // earlier spelling. Three spellings of one name count as two doubles.
        auto [it, fresh] = names.emplace(low, name);
        if (!fresh) {
            ++doubles;
            report << "\n  " << e.path().parent_path().string() << ": " << it->second << " and " << name;
        }
    }
    EXPECT_EQ(doubles, 0) << "names in two spellings:" << report.str();
}

// The checks themselves, on pictures made here: a key speck inside a drawing
// is found, an opening that reaches the cell's edge is not.
TEST(ManifestCheckTest, PinholesAreKeySpecksClosedInByTheDrawing) {
    const QRgb key = qRgb(255, 0, 255) & 0xffffffu;
    QImage img(20, 20, QImage::Format_RGB32);
    img.fill(key | 0xff000000u);
    // A block of 12 by 12 in the middle leaves the key colour round it as one patch that reaches
    // the edge, so nothing is counted yet.
    for (int y = 4; y < 16; ++y)
        for (int x = 4; x < 16; ++x) img.setPixel(x, y, qRgb(40, 60, 90));
    EXPECT_EQ(pinholes(img, img.rect(), key), 0);
    img.setPixel(8, 8, key | 0xff000000u);
    // This pixel and the one below it are one patch of two, so with the speck at 8,8 there are two
    // pinholes, not three.
    img.setPixel(12, 12, key | 0xff000000u);
    img.setPixel(12, 13, key | 0xff000000u);
    EXPECT_EQ(pinholes(img, img.rect(), key), 2);
    // A large opening (a ring's centre) is meant to be seen through.
    for (int y = 6; y < 13; ++y)
        for (int x = 6; x < 13; ++x) img.setPixel(x, y, key | 0xff000000u);
    // The opening of 7 by 7 swallows the specks at 8,8 and 12,12 and joins the one at 12,13: one
    // closed patch of 50 pixels, well over the limit.
    EXPECT_EQ(pinholes(img, img.rect(), key), 0);
}

TEST(ManifestCheckTest, WavHeaderFaultsAreNamed) {
    QByteArray good("RIFF");
    auto put32 = [](QByteArray& b, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b.append(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto put16 = [](QByteArray& b, std::uint16_t v) {
        b.append(static_cast<char>(v & 0xff));
        b.append(static_cast<char>(v >> 8));
    };
    // The file will be 48 bytes: 36 bytes of header after the size field and 4 of samples.
    put32(good, 36 + 4);
    good.append("WAVEfmt ");
    put32(good, 16);
    put16(good, 1);
    put16(good, 1);
    put32(good, 22050);
    put32(good, 44100);
    put16(good, 2);
    put16(good, 16);
    good.append("data");
    put32(good, 4);
    good.append(4, '\0');
    EXPECT_EQ(wavProblem(good), "");
    // The header still promises 40 bytes where 38 follow, so the RIFF size check catches it.
    QByteArray cut = good.left(good.size() - 2);
    EXPECT_NE(wavProblem(cut), "");
    QByteArray notPcm = good;
    notPcm[20] = 3;
    EXPECT_EQ(wavProblem(notPcm), "not PCM");
    QByteArray badRate = good;
    // 44100 is 0xAC44; without its low byte it reads 0xAC00, which is 44032, while rate, channels
    // and bits stay valid.
    badRate[28] = 0;
    EXPECT_EQ(wavProblem(badRate), "byte rate or frame size inconsistent");
}
