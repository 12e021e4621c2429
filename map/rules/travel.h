// The rules of a trip: the distance between two cities, the dialog's
// distance and flight-time lines, and the trip itself from the clock's
// advance to the arrival contests, the end of the day and the city market.
// The flight, the redraws and the market reach the screens through the day
// host; the combats through the combat host.
#pragma once

#include <cstdint>
#include <string>

// The city that counts from a different point on trips to or from the first
// continent, and that point.
inline constexpr std::uint8_t FarEastCity = 26;
inline constexpr std::int32_t FarEastPointX = 408;
inline constexpr std::int32_t FarEastPointY = 151;
inline constexpr std::uint16_t MilesPerPixelHome = 25;   // both cities on continent 1
inline constexpr std::uint16_t MilesPerPixelAbroad = 29;
inline constexpr int TravelLineLimit = 40;
inline constexpr int MarketArrivalWaitMs = 800;
inline constexpr std::int32_t FlightTagNormalLeg4 = 14;  // mode 1 (a normal flight), leg 4

inline constexpr const char* FlightTimePrefix = "FLIGHT TIME:  ";

// Miles between two cities (16 bits, as the game keeps them).
std::uint16_t MAP_CountryDistanceMiles(std::uint8_t from, std::uint8_t to);

// "Distance from <current city>: <miles> Miles", cut to 40 characters.
std::string MAP_DistanceLine(std::uint8_t from, std::uint16_t miles);
// The days, hours and minutes part of the flight time ("1 Day ", "2 Hours ",
// "5 Min."), cut to 40 characters.
std::string MAP_FlightTimeText(std::uint8_t days, std::uint8_t hours, std::uint8_t minutes);
// "FLIGHT TIME:  " and the time text.
std::string MAP_FlightTimeLine(std::uint8_t days, std::uint8_t hours, std::uint8_t minutes);
// The flight time to the city at the jet's speed, stored into
// GameState.flightDays/Hours/Minutes (as every paint of the dialog does).
void MAP_StoreFlightTime(std::uint8_t city);

// The trip to the city, with the flight time last stored: the clock, the
// flight, the arrival (market, redraws, mission check), the entry attack
// and the group in the city, the end of a decided game, the end of the day
// when midnight was crossed, and the market when goToMarket and the player
// may stay.
void MAP_TravelToCountry(std::uint8_t city, bool goToMarket);
