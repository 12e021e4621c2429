// The player's property in MoPR: adding and removing people, jets and
// company objects, and keeping the jet seats, the travel speed, the cities'
// object slots and the status of unique catalogue items in step with it.
#pragma once

#include <cstdint>

#include "world/records.h"

// Mode of FF_POPUNI_NOVI_MoPR: the player's own character goes to record 0.
inline constexpr std::uint8_t OwnedModeCharacter = 100;
inline constexpr std::uint8_t OwnedModeUnit = 0;

// Travel speed when no jet is with the player.
inline constexpr std::uint16_t NoJetSpeed = 3000;

// A strength word by kind; kinds outside 1..6 have no word and read 0.
std::int32_t OwnedStrength(const OwnedObject& o, int kind);
std::int32_t CatalogStrength(const CatalogItem& item, int kind);

// True when item is a live catalogue index (1..RO count, at most 1000).
bool IsCatalogIndex(int item);

// Adds an owned unit or object and returns its MoPR index. mode 100 writes
// the player's character into record 0; otherwise the first free record of
// 1..239. country 0 puts the unit into the jet. Returns 0 when nothing was
// added (no free record, or not a catalogue item): 0 then means "not
// added", never record 0.
std::uint8_t FF_POPUNI_NOVI_MoPR(std::uint16_t IDXkupljenog, std::uint8_t mode, std::uint8_t country);

// Removes an owned unit or object; a unit with the player gives its seats back
// (except record 0, the character, which never took one).
void FF_DeleteOwnedObject(int index);

// Creates a company object in a city and enters it in the city's first free
// object slot (no slot when all three are taken). Returns the MoPR index, 0
// when nothing was added.
std::uint8_t ff_FORMIRAJ_BAZU(std::uint8_t country, std::uint16_t item);

// Clears the object's slot in its city, then deletes it. Index 0 is ignored.
void FF_RemoveBase(int index);

// True when any of the city's object slots is in use.
bool FF_CountryHasBases(std::uint8_t country);

// Seat bookkeeping for one unit joining (sign -1) or leaving (+1) the jet. A
// jet adds its seats (or takes them away when removing) and updates the
// travel speed; any other unit changes the free seats by space * sign * count.
void FF_UpdateSeats(std::int8_t sign, std::uint16_t item, std::uint8_t count, bool removing);

// The lowest speed among the jets with the player, 3000 when there is none.
std::uint16_t FF_SlowestJetSpeed();

// Whether a unit needing `need` seats may board: always for a jet.
bool FF_SeatsAvailable(std::uint16_t item, std::int32_t need);

// Item index, city, type, subtype, own strength and experience of an owned
// record. The own strength is kind 4 for brand objects and kind 5 for
// factories and shops; for other types it is left as the caller set it.
struct OwnedSummary {
    std::uint16_t item = 0;
    std::uint16_t country = 0;
    std::uint16_t type = 0;
    std::uint16_t subtype = 0;
    std::uint16_t strength = 0;
    std::uint16_t experience = 0;
};
void FF_OwnedObjectSummary(int index, OwnedSummary& out);
