// The company's standing, computed from the records and never stored: brand
// strength by city, branded continents, the staff of an object, a shop's
// sales, the daily economy totals, the percentage bands, the continent texts
// and the lookup of won actions.
#pragma once

#include <cstdint>

#include "world/pstr.h"

// A continent is branded when every one of its cities reaches this strength.
inline constexpr int BrandedContinentLevel = 60;
// A shop in a city this strong sells twice as much again.
inline constexpr int StrongBrandLevel = 80;
inline constexpr int MaxBrandStrength = 100;

// Staff list of FF_ObjectStaff: entries 1..10.
inline constexpr int ObjectStaffEntries = 10;

// Base brand plus the player's brand people and brand objects in the city,
// at most 100.
std::uint16_t FF_BrandStrength(std::uint8_t city);

// Every city of the continent (0: the city's own) has brand strength >= 60.
bool FF_ContinentBranded(std::uint8_t city, std::uint8_t continent);

// Every continent that the code's digits name is branded (100: false).
bool FF_ContinentsBranded(std::uint16_t code);

// The decimal digits of a code: 0..9 one digit, 10..99 two, above 100
// three (hundreds, tens, units), exactly 100 none. Unused digits are 0.
void FF_SplitDigits(std::uint16_t code, std::uint16_t& d1, std::uint16_t& d2, std::uint16_t& d3);

// The staff of an object: every owned person of the object's kind stationed
// in the city (brand people for a brand object, business people for a factory
// or shop). Their strengths go into staff[1..10] (one byte each, the rest 0);
// the sum counts all of them.
void FF_ObjectStaff(std::uint8_t city, int object, std::int32_t& sum, std::uint8_t (&staff)[ObjectStaffEntries + 1]);

// A shop's sales points (staff plus its own strength) and sales value.
void FF_ShopSales(int shop, std::int32_t& value, std::int32_t& points);

// Production, sales points, coverage (0..100) and daily profit.
void FF_EconomyTotals(std::int32_t& production, std::int32_t& salesPoints, std::int32_t& coverage,
                      std::int32_t& dailyProfit);

// Level 1..5 of a percentage (index of the brand and economy status words).
std::uint8_t FF_100u5(std::uint16_t percent);
// Band 1..3 of a percentage.
std::uint8_t FF_PercentBand3(std::uint16_t percent);

// The strength kind that belongs to an item type: 4 for brand objects, 5 for
// factories and shops, else the type's own number.
std::uint8_t FF_StrengthKind(std::uint8_t type);
std::uint16_t FF_StrengthKindW(std::uint8_t type);

// "Europe", "N.America & Asia", "Europe, Middle East & Asia".
void FF_ContinentListText(std::uint16_t code, PStr<65>& text);

// 0 "Whole World"; 12..77 a continent pair "Europe/Asia"; 201..207 the
// continent's name. Any other code leaves the text as the caller set it.
void FF_PlaceText(std::uint8_t code, PStr<30>& text);

// Whether the player has won the action (21 fashion show, 22 Fashion Oscar,
// 41 marketing campaign) in the city in this game.
bool FF_CampaignDone(std::uint8_t city, std::uint8_t action);
