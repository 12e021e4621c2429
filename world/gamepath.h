// Turns a game path ("\SLI\il\0.BMP", "/BIN/BAZ/NAME.OBJ") into a real file
// below the game root. The game writes "\" or "/" and mixed letter case, so
// each component is matched against its directory without regard to case.
// Anything that would leave the root (".." components, drive letters,
// symbolic links that point outside) is refused.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace gamepath {

// The game root: rootPath when it is set, else the current directory.
std::filesystem::path root();

// The existing file or folder the game path names; nullopt when it does not
// exist or the path is refused.
std::optional<std::filesystem::path> resolve(std::string_view gamePath);

// Where to write the game path: every folder must exist (matched case-blind);
// the last component is the existing entry that matches it, or the name as
// written when there is none. nullopt when refused or a folder is missing.
std::optional<std::filesystem::path> resolveForWrite(std::string_view gamePath);

// Forgets the cached directory listings (after files were created outside
// the resolver's knowledge; listings also refresh when a folder changes).
void clearCache();

// A pass over files that do not change while it lasts (one paint of a
// page): within it a game path is looked up on disk once, and later
// resolve() calls of the same path give the same answer without touching
// the disk. Passes nest; the answers are forgotten when the outermost ends,
// on every resolveForWrite(), on clearCache() and when the root changes.
// Outside a pass every call looks at the disk.
class Pass {
public:
    Pass();
    ~Pass();
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;
};
// The number of the outermost pass running, 0 outside any pass; every new
// outermost pass has a new number, so what was checked within one pass is
// told apart from what was checked in an earlier one.
unsigned long currentPass();

}  // namespace gamepath
