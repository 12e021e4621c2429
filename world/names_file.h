// The names file BIN/BAZ/NAME.OBJ: the CEO's and the company's names the
// player last confirmed, offered again in the next game. Two records of 19
// bytes, 38 in all, no header: a length byte 0..18, then 18 bytes of the
// name (bytes after the length carry no meaning).
//
// A name is kept as the bytes typed (UTF-8); an older file written one byte
// per character reads as it is and shows through gameText.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* NamesFilePath = "/BIN/BAZ/NAME.OBJ";
inline constexpr std::size_t NameFieldBytes = 18;
inline constexpr std::size_t NameRecordBytes = NameFieldBytes + 1;
inline constexpr std::size_t NamesFileBytes = 2 * NameRecordBytes;

// What the developer button writes.
inline constexpr const char* DefaultCeoName = "Player";
inline constexpr const char* DefaultCompanyName = "My Company";

struct SavedNames {
    std::string ceo;
    std::string company;
    friend bool operator==(const SavedNames&, const SavedNames&) = default;
};

// The longest start of text that fits in a name field: at most 18 bytes, and
// a UTF-8 text is never cut inside a character. Text that is not UTF-8 is cut
// at the byte.
std::string IGR_CutName(std::string_view text);

// The 38 bytes of the file; each name cut by IGR_CutName.
std::vector<std::uint8_t> IGR_EncodeNames(const SavedNames& names);
// false, with the reason in why and out untouched, for any size other than
// 38 or a length byte above 18.
bool IGR_DecodeNames(std::span<const std::uint8_t> bytes, SavedNames& out, std::string& why);

// The file of the game root. Reading is all-or-nothing: false (with the
// whole sentence for the player in error) leaves out as it was.
bool IGR_ReadNamesFile(SavedNames& out, std::string& error);
// Writes through a temporary file renamed over the target.
bool IGR_WriteNamesFile(const SavedNames& names, std::string& error);
