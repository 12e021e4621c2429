/*
 * Builds a throwaway game root on disk and points the global rootPath at it. The copy and write
 * methods walk a game path down from folder_ case-blind, so new files join a folder that already
 * exists in another spelling. A successful change empties the path cache, and a new picture or a
 * switch of root empties the picture cache too, so earlier lookups do not hide it. Failures go
 * through ADD_FAILURE and a false result; they do not stop the test, so callers that depend on the
 * file must check.
 */
#include "tests/support/temp_game_root.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <vector>

#include <QImageWriter>

#include <gtest/gtest.h>

#include "platform/pictures.h"
#include "world/gamepath.h"
#include "world/records.h"

namespace fs = std::filesystem;

namespace {

// The components of a game path, "\" and "/" both separators.
std::vector<std::string> components(std::string_view gamePath) {
    std::vector<std::string> parts;
    std::string part;
    // Empty components are dropped, so "\SLI\\il/" gives SLI and il. No part starts with a
    // separator, which keeps a leading "\" from making the joined path absolute and leaving the
    // base.
    for (char c : gamePath) {
        if (c == '\\' || c == '/') {
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) parts.push_back(part);
    return parts;
}

bool sameBlind(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The entry of folder whose name matches name without regard to case.
std::optional<fs::path> entryBlind(const fs::path& folder, const std::string& name) {
    std::error_code ec;
    // The exact spelling is tried first, because the order of a directory scan is unspecified. A
    // missing folder sets ec and makes the scan empty, which ends in nullopt.
    if (fs::exists(folder / name, ec)) return folder / name;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec))
        if (sameBlind(e.path().filename().string(), name)) return e.path();
    return std::nullopt;
}

// Where a game path lands below base: existing entries matched case-blind,
// the rest as written.
fs::path below(const fs::path& base, std::string_view gamePath) {
    fs::path at = base;
    bool matching = true;
    for (const std::string& part : components(gamePath)) {
        if (matching) {
            if (const auto found = entryBlind(at, part)) {
                at = *found;
                continue;
            }
            // Nothing can exist below a missing component, so the search stops here. With only
            // SLI/il on disk, "\sli\IL\New\a.bmp" becomes SLI/il/New/a.bmp.
            matching = false;
        }
        at /= part;
    }
    return at;
}

const char* formatOf(const fs::path& file) {
    std::string ext = file.extension().string();
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == ".bin" || ext == ".jpg" || ext == ".jpeg") return "JPG";
    if (ext == ".bmp") return "BMP";
    if (ext == ".png") return "PNG";
    return nullptr;
}

}  // namespace

fs::path generatedGameRoot() { return fs::path(VK_GAME_ROOT); }

TempGameRoot::TempGameRoot(const std::string& name) {
    // mkdtemp overwrites the six X's in place, so pattern holds the real folder name afterwards.
    // On failure folder_ stays empty and the destructor removes nothing.
    std::string pattern = (fs::temp_directory_path() / ("vk-" + name + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "cannot make a temporary game root from " << pattern;
        return;
    }
    folder_ = pattern;
}

TempGameRoot::~TempGameRoot() {
    // Uninstalling first keeps rootPath from naming a folder that is about to vanish.
    uninstall();
    std::error_code ec;
    if (!folder_.empty()) fs::remove_all(folder_, ec);
}

fs::path TempGameRoot::file(std::string_view gamePath) const { return below(folder_, gamePath); }

bool TempGameRoot::copyFromGeneratedRoot(std::string_view gamePath) {
    const fs::path generated = generatedGameRoot();
    const std::vector<std::string> parts = components(gamePath);
    fs::path source = generated;
    // Unlike below(), this walk needs every component to exist. It also collects the generated
    // root's own spelling, which the target then takes over.
    for (const std::string& part : parts) {
        const auto found = entryBlind(source, part);
        if (!found) {
            ADD_FAILURE() << "the generated root " << generated << " has no " << gamePath;
            return false;
        }
        source = *found;
    }
    const fs::path target = below(folder_, fs::relative(source, generated).string());
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    // This call overwrites ec, so a parent folder that could not be made shows up as a failed
    // copy.
    fs::copy(source, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    if (ec) {
        ADD_FAILURE() << "cannot copy " << source << " to " << target << ": " << ec.message();
        return false;
    }
    gamepath::clearCache();
    return true;
}

bool TempGameRoot::writePicture(std::string_view gamePath, const QImage& picture) {
    const fs::path target = file(gamePath);
    const char* format = formatOf(target);
    if (format == nullptr) {
        ADD_FAILURE() << "no picture format for " << target;
        return false;
    }
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    // The format is passed explicitly because ".bin" tells Qt nothing about the JPEG inside.
    QImageWriter writer(QString::fromStdString(target.string()), format);
    writer.setQuality(100);
    if (!writer.write(picture)) {
        ADD_FAILURE() << "cannot write " << target << ": " << writer.errorString().toStdString();
        return false;
    }
    gamepath::clearCache();
    pictures::clearCache();
    return true;
}

bool TempGameRoot::writePicture(std::string_view gamePath, int width, int height, Colour colour) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(toQRgb(colour));
    return writePicture(gamePath, picture);
}

bool TempGameRoot::writeFile(std::string_view gamePath, std::string_view bytes) {
    const fs::path target = file(gamePath);
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing before the check flushes the buffer, so a late write error is caught too.
    out.close();
    if (!out) {
        ADD_FAILURE() << "cannot write " << target;
        return false;
    }
    gamepath::clearCache();
    return true;
}

void TempGameRoot::install() {
    // Only the first install saves the old root; a repeated one would save this folder as the root
    // to go back to.
    if (!installed_) savedRoot_ = rootPath;
    installed_ = true;
    rootPath = folder_.string();
    gamepath::clearCache();
    pictures::clearCache();
}

void TempGameRoot::uninstall() {
    if (!installed_) return;
    installed_ = false;
    rootPath = savedRoot_;
    gamepath::clearCache();
    pictures::clearCache();
}
