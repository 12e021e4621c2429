/*
 * Gathers assets as paths paired with functions that make their bytes, then runs those functions
 * one by one and hands the results to a RootWriter. Adding passes through canonical(), which
 * settles the spelling of each folder, so the order of registration decides which spelling wins.
 * Lookups use lower-case keys that lead to an index in the asset list. Generation makes the bare
 * folders first and then the files, in the order they were added.
 */
#include "tools/artgen/registry.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "tools/artgen/bmp_writer.h"
#include "tools/artgen/root_writer.h"
#include "tools/artgen/startup_art.h"
#include "tools/artgen/screens_art.h"
#include "tools/artgen/labels_art.h"
#include "tools/artgen/flight_art.h"
#include "tools/artgen/portraits_art.h"
#include "tools/artgen/sounds_art.h"
#include "tools/artgen/help_art.h"
#include "tools/artgen/data_files.h"
#include "tools/artgen/maps.h"

namespace artgen {
namespace {

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

// With "SLI/il" already met, "\SLI\IL\0.BMP" reaches the lower-case key "sli/il", takes the stored
// "SLI/il" and returns "SLI/il/0.BMP". The file's own name keeps the spelling given, since
// addFile() checks duplicates on a lower-case key.
std::string AssetRegistry::canonical(std::string_view path, bool isFolder) {
    // A game path ("\SLI\il\0.BMP") names the same file below the root.
    while (!path.empty() && (path.front() == '\\' || path.front() == '/')) path.remove_prefix(1);
    auto parts = splitRelative(path);
    std::string out;
    std::string lowerSoFar;
    // The subtraction cannot wrap below zero, because splitRelative() throws rather than return an
    // empty list.
    const std::size_t folderCount = isFolder ? parts.size() : parts.size() - 1;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i) {
            out += '/';
            lowerSoFar += '/';
        }
        lowerSoFar += lower(parts[i]);
        if (i < folderCount) {
            auto [it, fresh] = folderSpelling_.try_emplace(lowerSoFar, out + parts[i]);
            out = it->second;  // the folder's one spelling, with its parents'
        } else {
            out += parts[i];
        }
    }
    return out;
}

void AssetRegistry::addFolder(std::string_view path) {
    std::string p = canonical(path, true);
    if (std::find(folders_.begin(), folders_.end(), p) == folders_.end()) folders_.push_back(p);
}

void AssetRegistry::addFile(std::string_view path, AssetFormat format, std::function<QByteArray()> make) {
    std::string p = canonical(path, false);
    std::string key = lower(p);
    if (fileIndex_.count(key)) throw std::logic_error("asset added twice: " + p);
    if (folderSpelling_.count(key)) throw std::logic_error("asset path is a folder: " + p);
    // The size before push_back is the index the new asset will get.
    fileIndex_[key] = assets_.size();
    assets_.push_back(Asset{p, format, std::move(make)});
}

void AssetRegistry::addBmp(std::string_view path, std::function<QImage()> draw) {
    addFile(path, AssetFormat::Bmp, [draw = std::move(draw)] { return encodeBmp(draw()); });
}

void AssetRegistry::addJpeg(std::string_view path, std::function<QImage()> draw, int quality) {
    addFile(path, AssetFormat::Jpeg, [draw = std::move(draw), quality] { return encodeJpeg(draw(), quality); });
}

// Builds its own lower-case key instead of calling canonical(), which would record new spellings.
// The pointer refers into assets_, so adding another asset may invalidate it. An empty path throws
// instead of giving nullptr.
const Asset* AssetRegistry::find(std::string_view path) const {
    while (!path.empty() && (path.front() == '\\' || path.front() == '/')) path.remove_prefix(1);
    std::string key;
    for (const std::string& part : splitRelative(path)) key += (key.empty() ? "" : "/") + lower(part);
    auto it = fileIndex_.find(key);
    return it == fileIndex_.end() ? nullptr : &assets_[it->second];
}

void registerAllAssets(AssetRegistry& registry) {
    registry.addFolder("SAVE");
    registerStartupArt(registry);
    registerScreenArt(registry);
    registerLabelArt(registry);
    registerFlightArt(registry);
    registerPortraitArt(registry);
    registerSounds(registry);
    registerHelpPages(registry);
    registerDataFiles(registry);
    registerMaps(registry);
}

GenerateResult generateRoot(const std::filesystem::path& root, const AssetRegistry& registry) {
    RootWriter writer(root);
    GenerateResult result;
    for (const std::string& folder : registry.folders()) {
        writer.makeFolder(folder);
        ++result.folders;
    }
    for (const Asset& asset : registry.assets()) {
        QByteArray bytes = asset.make();
        // Data files (names, score tables) are the player's once written: only a missing one is written.
        const bool keep = asset.format == AssetFormat::Data;
        // Both calls return true just when they wrote the file, so changed leaves out kept and
        // identical ones. The bytes are made even for a data file that is then kept.
        if (keep ? writer.writeFileIfAbsent(asset.path, bytes) : writer.writeFile(asset.path, bytes)) ++result.changed;
        ++result.files;
    }
    return result;
}

GenerateResult generateRoot(const std::filesystem::path& root) {
    AssetRegistry registry;
    registerAllAssets(registry);
    return generateRoot(root, registry);
}

}  // namespace artgen
