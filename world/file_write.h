#pragma once

// Whole-file writes that never leave a half-written file behind: the save
// games, the names file and the score tables all go through here.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace filewrite {

// Writes bytes to a temporary file beside path, flushes it to the disk and
// renames it over path. Nothing at path changes unless every step worked;
// on failure why holds the reason in words and no temporary file is left.
// A file already at path keeps its permission bits.
bool replaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, std::string& why);

}  // namespace filewrite
