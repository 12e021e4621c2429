// The generator's inventory of the game root, tools/artgen/assets-manifest.tsv,
// as every test of the generator reads it: one row per file or folder,
// tab-separated, after a header line:
//   path  format  width  height  frames  key  needed
// with "-" where a column does not apply.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace artgen_testing {

struct ManifestRow {
    int line = 0;  // in the file, the header being line 1
    std::string path, format, width, height, frames, key, needed;
    // A line without its seven cells keeps its whole text in path and leaves
    // every other field empty, so a test that walks all rows reports it.
    bool wellFormed() const { return !format.empty(); }
};

inline std::vector<ManifestRow> readManifest(const std::string& file) {
    std::ifstream in(file);
    if (!in) {
        ADD_FAILURE() << "cannot read the manifest " << file;
        return {};
    }
    std::vector<ManifestRow> rows;
    std::string line;
    int n = 1;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        ++n;
        if (line.empty()) continue;
        std::vector<std::string> cells;
        std::stringstream ss(line);
        for (std::string cell; std::getline(ss, cell, '\t');) cells.push_back(cell);
        ManifestRow r;
        r.line = n;
        if (cells.size() == 7 && !cells[1].empty()) {
            r.path = cells[0];
            r.format = cells[1];
            r.width = cells[2];
            r.height = cells[3];
            r.frames = cells[4];
            r.key = cells[5];
            r.needed = cells[6];
        } else {
            r.path = line;
        }
        rows.push_back(std::move(r));
    }
    return rows;
}

// The manifest of this source tree.
inline std::vector<ManifestRow> manifest() {
    return readManifest(std::string(VK_SOURCE_DIR) + "/tools/artgen/assets-manifest.tsv");
}

}  // namespace artgen_testing
