// Filling the world from a mission: brand strength of the cities, the start
// city, the starting people, jets and company objects, the goal and the
// deadlines, the competitor groups and the initial company capital.
//
// The routines the fill needs for the competitor groups live here too: their
// first placement and daily move (FF_MoveGroups with FF_NextGroupLocation and
// FF_GroupPresence), and the computer side's catalogue pick that gives a
// group its units (AI22_IZBACI_PC_IDX with AI_PickDistinct).
#pragma once

#include <cstdint>

// Fills the world from mission record `index` (1..MissionCount). An index
// outside the table changes nothing.
void SC_PUNIizMSCENuG(std::uint8_t index);

// GameState.initialCapital := cash + the catalogue price of every owned
// record 1..239.
void SC_ComputeInitialCapital();

// ---------------------------------------------------------------------------
// Competitor groups.

// Draws of one "again until it differs / until it is free" loop before the
// move settles for its fall-back.
inline constexpr int GroupDrawLimit = 256;

// avoidBases 1 at mission start (a group is never placed in a city with the
// player's objects), 0 for the daily move. Clears GRR, places the groups not
// yet placed and moves the others, one GRR row per move.
void FF_MoveGroups(std::uint8_t avoidBases);

// The next city of group g: a neighbour, a city of its continent or (not for
// a regional group) any city, always other than where it stands; the group
// stays where it is when no such city comes up.
std::uint8_t FF_NextGroupLocation(std::uint8_t g);

// Presence of the player at the place moved from (code 1), at the city moved
// to (2) or both (3): an object slot in use there, or a neighbour holding a
// small factory (type 7, subtype 1). `city` is the last city found, 0 none.
void FF_GroupPresence(std::uint8_t from, std::uint8_t to, std::int32_t& code, std::int32_t& city);

// ---------------------------------------------------------------------------
// Computer-side catalogue picks.

// The pick result: value 0 a marker (1 for a special figure), values 1..9
// the picked catalogue indexes, 0 none.
inline constexpr int AIPickValues = 10;
inline constexpr int AIPickMaxWanted = AIPickValues - 1;
// Candidates a pick considers, from FirstPersonIndex on in catalogue order.
inline constexpr int AIPickCandidateLimit = 15;
using AIPickList = std::uint16_t[AIPickValues];

// Records reserved for the computer side (stt 100) of the type and subtype
// whose place holds `place`; type 2 subtype 6 takes the single special
// figure of the place instead. At most 9 are given; fewer candidates than
// wanted repeat the first one. cond1 and cond2 only show in developer output.
void AI22_IZBACI_PC_IDX(std::uint8_t type, std::uint8_t subtype, std::uint8_t place, std::uint8_t cond1,
                        std::uint8_t cond2, std::uint8_t wanted, AIPickList& list);

// Values 1..wanted of list := distinct entries of candidates[1..n], each
// drawn among those not taken yet; 0 once none is left.
void AI_PickDistinct(std::uint8_t wanted, std::uint8_t n, const std::uint16_t* candidates, AIPickList& list);
