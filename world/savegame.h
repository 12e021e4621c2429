// The saved game: a file of fixed 144-byte records in nine blocks, no header.
//
//   block 1  1 record         GameState, first half
//   block 2  1 record         GameState, second half
//   block 3  countryCount     one per city 1..countryCount
//   block 4  240 records      MoPR 0..239
//   block 5  61 records       MRO items 0..243, four per record
//   block 6  20 records       CompetitorGroups 1..20
//   block 7  1 record         the RO count
//   block 8  one per live RO  RO 1..count with IDX != 0: countries, stt, unique
//   block 9  51 records       AchievementLog entries 0..458, nine per record
//
// Every record is encoded field by field, little-endian. Loading is
// all-or-nothing: the whole file is read, its size and every count and index
// are checked against the world that is built now, the records are decoded
// into a staging copy, and only a file that passes every check is applied.
// Saving first puts the image it is about to write through the same checks,
// so that no file is written that could not be loaded again; it then writes
// a temporary file beside the target and renames it over the target, so a
// failed save never damages the previous one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "world/pstr.h"

inline constexpr std::size_t SaveRecordSize = 144;
inline constexpr int SaveRecordInts = 25;
inline constexpr int SaveTextLength = 18;

// Block sizes that do not depend on the world.
inline constexpr int SaveOwnedRecords = 240;       // MoPR 0..239
inline constexpr int SaveCargoRecords = 61;        // MRO items 0..243
inline constexpr int SaveCargoPerRecord = 4;
inline constexpr int SaveCargoLastItem = SaveCargoRecords * SaveCargoPerRecord - 1;  // 243
inline constexpr int SaveGroupRecords = 20;
inline constexpr int SaveLogRecords = 51;          // entries 0..458
inline constexpr int SaveLogPerRecord = 9;
inline constexpr int SaveLogLastEntry = SaveLogRecords * SaveLogPerRecord - 1;  // 458

// Byte offsets inside a record.
inline constexpr std::size_t SaveOffsetS1 = 100;
inline constexpr std::size_t SaveOffsetS2 = 119;
inline constexpr std::size_t SaveOffsetB138 = 138;
inline constexpr std::size_t SaveOffsetB139 = 139;
inline constexpr std::size_t SaveOffsetB140 = 140;

struct SaveRecord {
    std::int32_t i[SaveRecordInts] = {};
    // Length byte and up to 18 characters each. The length is kept as read,
    // so that a loader can refuse one above 18.
    PStr<SaveTextLength> s1;
    PStr<SaveTextLength> s2;
    std::uint8_t b138 = 0;
    std::uint8_t b139 = 0;
    std::uint8_t b140 = 0;
};

// Prepares a record for filling: integers and text lengths 0, b139 and
// b140 1, everything else 0.
void MENI_ClearSaveRecord(SaveRecord& r);

// One record to and from its 144 bytes.
void MENI_EncodeSaveRecord(const SaveRecord& r, std::uint8_t* out);
SaveRecord MENI_DecodeSaveRecord(const std::uint8_t* in);

// Number of records of a save of the world as it is now.
std::size_t MENI_SaveRecordCount();

// The nine blocks of the running game as the bytes of a file.
std::vector<std::uint8_t> MENI_BuildSaveImage();

// Checks the bytes of a whole file against the world that is built now and,
// when every check passes, writes the stored fields over the world. Returns
// false with the reason in error and the world untouched otherwise.
bool MENI_ApplySaveImage(std::span<const std::uint8_t> bytes, std::string& error);

// The loader's checks alone: true when MENI_ApplySaveImage would take bytes,
// false with its reason in error otherwise. The world is not touched.
bool MENI_CheckSaveImage(std::span<const std::uint8_t> bytes, std::string& error);

// Writes the running game to path (through a temporary file in the same
// folder, renamed over the target). A game the loader would refuse (a jet
// in no city, for one) is not written. false with the reason in error when
// anything fails; an existing file at path is then left as it was.
bool MENI_WriteSaveFile(const std::filesystem::path& path, std::string& error);

// Reads a saved game from path into the world: all of it, or nothing.
bool MENI_ReadSaveFile(const std::filesystem::path& path, std::string& error);

// The name the save dialog proposes: missionName + " T" + day + hour +
// minute, the numbers without leading zeros ("Easy Brazil T3100").
std::string MENI_ProposedSaveName();

// The name chosen in the save dialog as it is written: lower-cased, with
// ".sav" appended always ("x.sav" becomes "x.sav.sav").
std::string MENI_SaveFileName(const std::string& chosen);

// The save command: asks the host for a name in the game's SAVE folder and
// writes the file there; a cancelled dialog does nothing. Errors go to the
// host's file-error message. Returns true when a file was written.
bool MENI_SaveGame();

// The load command: asks the host for a file of the SAVE folder and reads
// it. true when a file was chosen and read; false when the dialog was
// cancelled or the file was refused (the host has then shown why).
bool MENI_LoadGame();
