// A game root of a screen test's own, in a fresh temporary folder: copies of
// what the test needs from the generated root and pictures the test writes
// at game paths, nothing else, so that sampled pixels see only what the
// routines under test draw and a missing picture is missing for sure.
//
// install() makes it the game root (rootPath, with the path and picture
// caches emptied) until uninstall(), which puts the old root back; the end
// of the object uninstalls it and removes the folder. A suite that shares one
// root keeps it in SetUpTestSuite and installs it in every SetUp.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <QImage>

#include "platform/canvas.h"

class TempGameRoot {
public:
    // A new empty folder vk-<name>-XXXXXX in the temporary folder.
    explicit TempGameRoot(const std::string& name = "root");
    ~TempGameRoot();
    TempGameRoot(const TempGameRoot&) = delete;
    TempGameRoot& operator=(const TempGameRoot&) = delete;

    const std::filesystem::path& folder() const { return folder_; }

    // The real file a game path ("\SLI\ROB\tst\G050.bin", "SLI/il") names in
    // this root: folders that exist are matched without regard to case, the
    // rest is taken as written.
    std::filesystem::path file(std::string_view gamePath) const;

    // Copies the file or folder (with all it holds) that the game path names
    // in the generated root, under its own names. A failed test and false
    // when the generated root has no such entry.
    bool copyFromGeneratedRoot(std::string_view gamePath);

    // Writes picture at the game path in the format its name gives: ".bin",
    // ".jpg" and ".jpeg" JPEG at best quality, ".bmp" BMP, ".png" PNG.
    // Missing folders are made. A failed test and false when it cannot.
    bool writePicture(std::string_view gamePath, const QImage& picture);
    // A picture of one colour.
    bool writePicture(std::string_view gamePath, int width, int height, Colour colour);
    // Any other file, its bytes as given.
    bool writeFile(std::string_view gamePath, std::string_view bytes);

    void install();
    void uninstall();
    bool installed() const { return installed_; }

private:
    std::filesystem::path folder_;
    std::string savedRoot_;
    bool installed_ = false;
};

// The folder of the generated game root the test programs run against.
std::filesystem::path generatedGameRoot();
