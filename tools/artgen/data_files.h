// The files a fresh install needs besides pictures and sounds: the
// display-mode script, the names file, the empty score tables and the SAVE
// folder. Names, score tables and saves belong to the player once the game
// has written them, so the generator writes them only where none exist.
#pragma once

#include <cstdint>
#include <string_view>

#include <QByteArray>

namespace artgen {

class AssetRegistry;

// The names file: two records of a length byte and 18 characters.
constexpr int NameFieldChars = 18;
constexpr int NameRecordBytes = 1 + NameFieldChars;
constexpr int NamesFileBytes = 2 * NameRecordBytes;
// What the player selection offers before anyone typed a name.
constexpr const char* DefaultCeoName = "Player";
constexpr const char* DefaultCompanyName = "My Company";

// A score table: ten rows of 72 bytes; an empty row is all zeros.
constexpr int ScoreRowBytes = 72;
constexpr int ScoreRows = 10;
constexpr int ScoreTableBytes = ScoreRows * ScoreRowBytes;

// The script the game starts with " /w<width> /h<height> /b<bits>" to put
// the display into its mode and back. The game's window is its own 800 x 600
// display, so the script accepts the arguments, changes nothing and succeeds.
QByteArray displayModeScript();

// The names file with both names, each cut to 18 characters; the bytes after
// a name are zeros.
QByteArray namesFile(std::string_view ceoName, std::string_view companyName);

// A score table of ten empty rows.
QByteArray emptyScoreTable();

// BIN/AUT/velmora.bat, BIN/BAZ/NAME.OBJ, BIN/BAZ/SK<n>.OBJ for every built-in
// mission (n = mission number + 100), and the SAVE folder.
void registerDataFiles(AssetRegistry& registry);

}  // namespace artgen
