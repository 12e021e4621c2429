// The station screen's rules: the slot table of the escort (the units with
// the player) and of the station (the people stationed in the current
// city), and the moves between them. Qt-free; the screen
// (map/station_screen.h) lays the slots out and draws them.
//
// The station holds at most MaxEmployeesPerCity people, counting those the
// city already holds; it takes none while the city holds no company object
// of the player's, since no one may stand where there is no object.
#pragma once

#include <cstdint>
#include <string>

#include "world/records.h"

// Station slots: five rows of two; those beyond the capacity are grey.
inline constexpr int StationSlotCount = 10;
// Escort slots: one for every unit with the player, two a row.
inline constexpr int StationEscortSlotLast = MaxOwnedObjects + 1;

inline constexpr const char* StationTextNoAirUnit = "You can`t have Air unit in ";
inline constexpr const char* StationTextEscortFull = "THERE IS NO ROOM FOR UNIT IN ESCORT";
inline constexpr const char* StationTextNoFreeSeats = "No free seats";

struct StationSlots {
    // Index 1..escortCount / 1..StationSlotCount; the MoPR index, 0 empty.
    std::uint8_t escort[StationEscortSlotLast + 1] = {};
    int escortCount = 0;
    std::uint8_t station[StationSlotCount + 1] = {};
    int capacity = 0;
};
extern StationSlots BazaSlots;

// Fills the table for the current city: the escort slots for every unit
// with the player (a whole number of rows, at least one), the station slots
// with the people in the city, the capacity.
void BAZA_FillSlots();
// MaxEmployeesPerCity, at most the slots there are.
int BAZA_StationCapacity();
// The people of the player's (no company objects) stationed in city.
int BAZA_PeopleInCity(int city);

enum class StationMove {
    Done,
    Refused,  // a refusal was shown; nothing changed
    Ignored,  // no such slot or no unit in it
};

// Escort slot `slot` to the first free station slot. Refused for a jet
// ("You can`t have Air unit in " and the station's name, which nothing
// names), with code 26 while the city holds no object, and "Maximum number
// of Employees in city is " + the capacity when the city holds as many
// people as it may.
StationMove BAZA_MoveUnitToStation(int slot);
// Station slot `slot` to the first free escort slot: "THERE IS NO ROOM FOR
// UNIT IN ESCORT" without one, "No free seats" when the jet has no room.
StationMove BAZA_MoveUnitToEscort(int slot);
// "Maximum number of Employees in city is <capacity>".
std::string BAZA_CapacityText(int capacity);
