// The list of everything the generator writes into the game root.
//
// Each group of pictures (start-up lists, map, screens, catalogue, sounds...)
// has a register function that adds its assets; registerAllAssets() calls
// them in a fixed order and generateRoot() writes the lot. An asset is a
// path and a function that makes its bytes, so nothing is drawn until it is
// written and a group can be tested alone.
//
// Paths are written as the game writes them, with "/" or "\" (a leading
// separator is dropped: game paths start at the root). Every folder keeps the
// first spelling the registry met: the game root is read case-blind, and
// "\SLI\il\" and "\SLI\IL\" must stay one folder. The same file added
// twice, in any letter case, is a generator fault and throws.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <QByteArray>
#include <QImage>

#include "tools/artgen/jpeg_writer.h"

namespace artgen {

enum class AssetFormat { Bmp, Jpeg, Gif, Wav, Text, Data };

struct Asset {
    std::string path;  // relative, "/"-separated, folders in their one spelling
    AssetFormat format;
    std::function<QByteArray()> make;
};

class AssetRegistry {
public:
    // A folder that must exist even when empty (also fixes its spelling).
    void addFolder(std::string_view path);
    // A file with ready-made bytes.
    void addFile(std::string_view path, AssetFormat format, std::function<QByteArray()> make);
    // A picture written as a 24-bit BMP.
    void addBmp(std::string_view path, std::function<QImage()> draw);
    // A picture written as a baseline JPEG (".jpg" and the ".bin" pictures).
    void addJpeg(std::string_view path, std::function<QImage()> draw, int quality = DefaultJpegQuality);

    const std::vector<Asset>& assets() const { return assets_; }
    const std::vector<std::string>& folders() const { return folders_; }
    // The asset at a path (any case, either separator); nullptr when none.
    const Asset* find(std::string_view path) const;

private:
    std::string canonical(std::string_view path, bool isFolder);

    std::vector<Asset> assets_;
    std::vector<std::string> folders_;
    std::map<std::string, std::string> folderSpelling_;  // lower-case -> spelling
    std::map<std::string, std::size_t> fileIndex_;       // lower-case path -> index
};

// Every group of the game root, in order.
void registerAllAssets(AssetRegistry& registry);

struct GenerateResult {
    int files = 0;      // files in the root
    int changed = 0;    // of them written this time
    int folders = 0;    // folders asked for on their own (SAVE/...)
};

// Writes every asset and folder below root (made when missing). Throws
// std::runtime_error (WriteError among them) on the first failure.
GenerateResult generateRoot(const std::filesystem::path& root);
GenerateResult generateRoot(const std::filesystem::path& root, const AssetRegistry& registry);

}  // namespace artgen
