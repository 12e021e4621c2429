// Writes files below a game root.
//
// Paths are relative, with "/" or "\" between components. The game reads the
// root case-blind, so the writer keeps exactly one spelling per name: a
// folder or file that already exists in another letter case is reused under
// the spelling asked for (renamed), never doubled. Each file is written to a
// temporary file in its folder and renamed over the target, so a reader never
// sees half a file; a file whose bytes are already right is left untouched.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <QByteArray>

namespace artgen {

class WriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Splits a relative path on "/" and "\"; throws WriteError for an empty
// path, an absolute one, or "." and ".." components.
std::vector<std::string> splitRelative(std::string_view path);

class RootWriter {
public:
    explicit RootWriter(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }

    // Makes the folder and its parents; returns the real folder.
    std::filesystem::path makeFolder(std::string_view relative);
    // Writes a file (making its folders); returns true when the bytes on disk
    // changed, false when they were already right. A script (bytes starting
    // with "#!") is made executable (mode 0755).
    bool writeFile(std::string_view relative, const QByteArray& bytes);
    // As writeFile, but a file that already exists, in any letter case, is
    // kept as it is (only its spelling is set): the player's own names and
    // score tables. True when the file was written.
    bool writeFileIfAbsent(std::string_view relative, const QByteArray& bytes);

private:
    // The entry of dir named name, renamed to that spelling when it exists in
    // another letter case; dir / name either way.
    std::filesystem::path entry(const std::filesystem::path& dir, const std::string& name);
    std::filesystem::path folderOf(const std::vector<std::string>& parts, std::size_t count);

    std::filesystem::path root_;
};

}  // namespace artgen
