// Places and area picks: whether a city lies in a place code, and which
// concrete city (optionally holding a free catalogue item of a wanted type)
// to take when a place must become one city.
//
// Place codes as read here: 0 and 250 everywhere; 1..countryCount a city;
// 151..200 a region (row code - 150 of RegionSets; a row that does not exist
// or holds no city matches nothing); 201..220 a continent (code - 200).
#pragma once

#include <cstdint>

// The result of an area pick: the city and the catalogue index (0 when no
// item was asked for or found). (0, 0) means "none": nothing qualified.
struct AreaPick {
    std::int32_t city = 0;
    std::int32_t item = 0;
};

// Brand filter of the pick, tested on Country.brand: 0 any city;
// 1 brand >= 60; 2 brand < 60; 3 brand 26..60; anything else rejects all.
inline constexpr std::uint8_t BrandFilterAny = 0;
inline constexpr std::uint8_t BrandFilterStrong = 1;
inline constexpr std::uint8_t BrandFilterWeak = 2;
inline constexpr std::uint8_t BrandFilterMiddle = 3;

// Most candidates a pick considers.
inline constexpr int PickCandidateLimit = 30;

// True when the city lies in the place.
bool AI_PlaceMatches(std::uint8_t city, std::uint8_t place);

// Picks a city in the area. type 0: no item wanted; otherwise the pick also
// names a free RO item (stt 0) of that type and subtype. The seed only varies
// the reseeding so that picks made in one loop differ.
void FF_IZBACI_ZEMLJUizOBLASTkont(std::uint8_t area, std::uint16_t seed, std::uint8_t type, std::uint8_t subtype,
                                  std::uint8_t filter, AreaPick& pick);

// The catalogue index of the last free item of the type and subtype whose
// home is the city (CatalogItem.zem = city); 0 when none.
std::uint16_t FF_FreeItemInCountry(std::uint8_t city, std::uint8_t type, std::uint8_t subtype);

// The brand filter of the pick applied to a city's base brand. Filter 0
// passes anything; a code that is not a city (0, above 150) fails the others.
bool FF_PassesBrandFilter(std::uint8_t city, std::uint8_t filter);

// Developer action: free unique catalogue items wander between cities.
// While GameState.debugTransfers is set, each move and the totals by kind of
// move are reported through the host's developer messages.
void FF_MoveUniqueItems();
