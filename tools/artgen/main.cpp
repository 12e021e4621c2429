// artgen <rootdir>: writes the game root (pictures, folders) into rootdir.
// Run by the build; the same sources always give the same bytes.
#include <cstdio>
#include <exception>

#include <QGuiApplication>

#include "tools/artgen/registry.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: artgen <rootdir>\n");
        return 2;
    }
    // Text drawing needs the GUI application (the build runs us offscreen).
    QGuiApplication app(argc, argv);
    try {
        artgen::GenerateResult r = artgen::generateRoot(argv[1]);
        std::printf("artgen: %d files (%d written), %d folders in %s\n", r.files, r.changed, r.folders, argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
