// What the player selection decides, without its screen: the list of
// characters on offer, the chosen one as the player's own record 0 with its
// strengths lent to the starting people, and the names into the game.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// Entry 0 the number of characters, entries 1..count their catalogue
// indexes (the characters head the catalogue), the rest 0.
inline constexpr int CharacterListEntries = 21;
using CharacterList = std::array<std::uint16_t, CharacterListEntries>;
void IGR_FillCharacterList(CharacterList& list);

// The character (a catalogue index) becomes MoPR record 0; every starting
// person in records 1..239 (not an object, not a jet) gains the character's
// strength of the kind numbered like the person's type as experience. The
// starting people were added before record 0 existed and began at 0.
void IGR_TakeCharacter(std::uint16_t item);

// GameState.ceoName and companyName, each cut to what its field holds
// without splitting a character.
void IGR_SetGameNames(std::string_view ceo, std::string_view company);
