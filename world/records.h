// The records of the running game. Every record exists once for the whole
// run; nothing is allocated per game. Widths are exact: byte = uint8_t,
// signed byte = int8_t, word = uint16_t, signed word = int16_t,
// long = int32_t, colour = uint32_t (red lowest). Arrays that the game
// indexes from 1 are declared one longer and element 0 is either unused or
// holds the count, as noted at each array.
#pragma once

#include <bitset>
#include <cstdint>
#include <string>

#include "world/pstr.h"

// ---------------------------------------------------------------------------
// Named limits
inline constexpr std::uint8_t MaxOwnedObjects = 239;
inline constexpr std::uint8_t MaxGroups = 20;
inline constexpr std::uint8_t MaxMissions = 40;
inline constexpr std::uint8_t MaxObjectsPerCity = 3;
inline constexpr std::uint8_t MaxEmployeesPerCity = 6;
inline constexpr std::uint8_t ExperiencePerLevel = 10;
inline constexpr std::uint8_t ShownNameIndex = 2;
inline constexpr std::uint8_t JetCapacityCaption = 2;
inline constexpr std::uint8_t CharacterCount = 10;
inline constexpr std::uint8_t FirstPersonIndex = 41;

// Array extents (highest index; the arrays hold index 0 too).
inline constexpr int CatalogLast = 1000;    // RO 0..1000
inline constexpr int ListLast = 250;        // RZ, RZT, MRO, MoPR 0..250
inline constexpr int CountryLast = 150;     // zm 0..150
inline constexpr int TypeCount = 10;        // TypeCatalog 1..10
inline constexpr int SubtypeCount = 10;     // SubtypeRecord 1..10
inline constexpr int RegionSetCount = 20;   // RegionSets 1..20
inline constexpr int GrrLastRow = 20;       // GRR rows 0..20
inline constexpr int GrrColumns = 5;        // GRR columns 1..5
inline constexpr int AchievementLast = 500; // AchievementLog 0..500
inline constexpr int StrengthKinds = 6;     // strength words 1..6
inline constexpr int IconRowCells = 30;

// Place codes (one byte).
inline constexpr std::uint8_t PlaceNone = 0;
inline constexpr std::uint8_t PlaceFirstCity = 1;
inline constexpr std::uint8_t PlaceLastCity = 150;
inline constexpr std::uint8_t PlaceFirstRegion = 151;
inline constexpr std::uint8_t PlaceLastRegion = 200;
inline constexpr std::uint8_t PlaceFirstContinent = 201;
inline constexpr std::uint8_t PlaceLastContinent = 210;
inline constexpr std::uint8_t PlaceNotPlaced = 250;
inline constexpr std::uint8_t PlaceEverywhere = 255;

// Item types (TIP).
inline constexpr std::uint8_t TipSecretary = 1;
inline constexpr std::uint8_t TipFashion = 2;
inline constexpr std::uint8_t TipTransport = 3;
inline constexpr std::uint8_t TipBrandPeople = 4;
inline constexpr std::uint8_t TipBusinessPeople = 5;
inline constexpr std::uint8_t TipBrandObject = 6;
inline constexpr std::uint8_t TipFactory = 7;
inline constexpr std::uint8_t TipShop = 8;
inline constexpr std::uint8_t TipTechnology = 9;
inline constexpr std::uint8_t PodtipJet = 2;  // a jet is TIP 3 with PODTIP 2

// The object types {6, 7, 8}.
constexpr bool IsObjectType(int tip) { return tip == TipBrandObject || tip == TipFactory || tip == TipShop; }
constexpr bool IsJet(int tip, int podtip) { return tip == TipTransport && podtip == PodtipJet; }

// Status values of CatalogItem.stt.
inline constexpr std::uint8_t SttFree = 0;
inline constexpr std::uint8_t SttPlayer = 10;
inline constexpr std::uint8_t SttPlayerFromReserved = 11;
inline constexpr std::uint8_t SttReserved = 100;

// CatalogItem.unique.
inline constexpr std::uint8_t UniqueEmpty = 0;
inline constexpr std::uint8_t UniqueIndividual = 1;
inline constexpr std::uint8_t UniqueRole = 2;

// Game results.
inline constexpr std::int8_t ResultRunning = 0;
inline constexpr std::int8_t ResultWon = 1;
inline constexpr std::int8_t ResultLost = -1;  // stored as 255

// A colour: 8 bits each of red, green and blue, red lowest.
constexpr std::uint32_t RGB(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return std::uint32_t(r) | (std::uint32_t(g) << 8) | (std::uint32_t(b) << 16);
}
constexpr std::uint8_t RedOf(std::uint32_t c) { return std::uint8_t(c & 0xFF); }
constexpr std::uint8_t GreenOf(std::uint32_t c) { return std::uint8_t((c >> 8) & 0xFF); }
constexpr std::uint8_t BlueOf(std::uint32_t c) { return std::uint8_t((c >> 16) & 0xFF); }

// ---------------------------------------------------------------------------
// GameState: the one record of the running game.
struct GameStateRecord {
    std::uint16_t combatPhase = 0;
    std::uint8_t currentCountry = 0;
    std::uint8_t mapView = 0;
    std::int32_t cash = 0;
    std::int32_t totalSeats = 0;
    std::int32_t freeSeats = 0;
    std::uint16_t jetSpeed = 0;
    std::uint16_t reserved1[3] = {};
    PStr<18> ceoName;
    PStr<18> companyName;
    std::uint8_t countryCount = 0;
    std::uint8_t continentCount = 0;
    std::uint16_t day = 0;
    std::uint8_t hour = 0;
    std::uint8_t minute = 0;
    std::uint8_t daysPassed = 0;
    std::uint8_t mapMode = 0;
    std::uint8_t flightDays = 0;
    std::uint8_t flightHours = 0;
    std::uint8_t flightMinutes = 0;
    std::uint8_t reserved2 = 0;
    std::int32_t msgCode = 0;
    std::int32_t msgArg1 = 0;
    std::int32_t msgArg2 = 0;
    std::int32_t tutorialNextPage = 0;
    std::uint8_t difficulty = 0;
    std::uint8_t missionType = 0;
    std::int8_t gameResult = 0;
    std::uint16_t missionTarget = 0;
    std::uint16_t profitTarget = 0;
    std::uint16_t deadlines[4] = {};  // 1..3: Major Victory, Victory, Draw
    std::int32_t initialCapital = 0;
    std::uint8_t debugTransfers = 0;
    std::uint8_t leaveCityCode = 0;
    PStr<30> missionName;
    std::uint8_t missionIndex = 0;
    std::uint8_t gameLoaded = 0;
    std::uint8_t canActInCity = 0;
    std::int32_t score = 0;
    std::uint8_t missionSubtype = 0;
    std::uint8_t trainingMode = 0;
};

// ---------------------------------------------------------------------------
// GameSettings (record type tGP): filled once at start-up, never reset.
struct StatusLevel {
    PStr<11> name;
    std::uint32_t colour = 0;
    std::uint32_t textColour = 0;
};

struct TypeColour {
    std::uint32_t fill = 0;
    std::uint32_t text = 0;
    std::uint32_t shadow = 0;
};

struct tGP {
    StatusLevel economyStatus[6];  // 1..5
    StatusLevel brandStatus[6];    // 1..5
    std::uint8_t mapActivated = 0;
    double fontScale = 0.0;
    std::uint8_t displayModeChanged = 0;
    std::uint8_t displayModeAsked = 0;
    std::int32_t screenWidth = 0;
    std::int32_t screenHeight = 0;
    std::int32_t screenColours = 0;
    std::int32_t screenBits = 0;
    TypeColour typeColours[9];      // 1..8
    std::string typeGroupNames[11]; // 1..10
    PStr<15> versionText;
    PStr<3> versionSuffix;
    std::uint8_t buildNumber = 0;
    std::uint8_t releaseBuild = 0;
};
using GameSettingsRecord = tGP;

// ---------------------------------------------------------------------------
// CatalogItem: the item record of RO, RZ, RZT and MRO.
struct CatalogItem {
    std::uint16_t IDX = 0;
    std::uint8_t TIP = 0;
    std::uint8_t PODTIP = 0;
    PStr<25> name;
    std::uint8_t zem = 0;
    PStr<5> picture;
    std::int16_t strength[StrengthKinds + 1] = {};  // 1..6
    std::uint8_t seats = 0;
    std::int32_t space = 0;
    std::int32_t CENA = 0;
    std::uint8_t pricePercent = 0;
    std::int32_t cargoValue = 0;
    std::uint8_t KOL = 0;
    PStr<4> folder;
    std::uint8_t ZV = 0;
    std::uint8_t unique = 0;
    std::uint16_t speed = 0;
    std::uint8_t stt = 0;
    std::uint8_t countries[6] = {};  // 1..5
};

// OwnedObject: the player's people, jets and objects in MoPR.
struct OwnedObject {
    std::uint16_t reserved = 0;
    std::uint16_t IDX = 0;
    std::uint16_t strength[StrengthKinds + 1] = {};  // 1..6
    std::uint8_t TIP = 0;
    std::uint8_t PODTIP = 0;
    std::uint8_t country = 0;
    std::uint16_t experience = 0;
    std::uint8_t level = 0;
    std::uint8_t seats = 0;
    std::uint8_t captured = 0;
    std::int32_t pricePaid = 0;
    std::uint8_t continentWide = 0;
};

struct MapPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// Country: a city of zm.
struct Country {
    PStr<15> ime[3];  // 1 region, 2 city (the one shown)
    std::uint8_t continent = 0;
    MapPoint areaPoint;
    MapPoint labelPoint;
    MapPoint worldPoint;
    std::uint8_t neighbours[9] = {};  // 1..8
    std::uint8_t economy = 0;
    std::uint16_t reserved1 = 0;
    std::uint8_t reserved2 = 0;
    std::uint8_t reserved3 = 0;
    std::uint8_t objectSlots[MaxObjectsPerCity + 1] = {};  // 1..3
    std::uint8_t devRating = 0;
    std::int8_t brand = 0;
    std::uint8_t flag = 0;
    std::uint8_t reserved4 = 0;
};

// TypeCatalog: ten item types with up to ten subtypes each.
struct SubtypeRecord {
    PStr<23> name;
    std::int32_t space = 0;
    std::uint8_t bonus[6][4] = {};  // kind 1..5, star level 0..3
    std::int32_t price[4] = {};     // star level 0..3
    std::int16_t lastCatalogIndex = 0;
    std::int32_t levelStep = 0;
    std::uint8_t continentWide = 0;
};

struct TypeRecord {
    PStr<27> name;
    SubtypeRecord sub[SubtypeCount + 1];  // 1..10
};

// RegionSets: a set of city numbers 0..255 under a place code 151.. .
struct RegionSet {
    std::uint8_t code = 0;
    std::bitset<256> cities;
};

// CompetitorGroups.
struct GroupUnitSlot {
    std::uint8_t count = 0;
    std::uint8_t type = 0;
    std::uint8_t subtype = 0;
    std::uint8_t reserved = 0;
    std::uint16_t ids[4] = {};  // 1..3
};

struct CompetitorGroup {
    std::uint8_t kind = 0;
    std::uint16_t leader = 0;
    std::uint8_t location = 0;
    std::uint8_t holdsGround = 0;
    GroupUnitSlot units[4];  // 1..3
    std::uint8_t regional = 0;
    std::uint8_t unitPlace = 0;
};

struct AchievementEntry {
    std::uint16_t kind = 0;
    std::uint16_t value = 0;
};

// Click zones of the unit and object pictures of the last paint.
struct IconRow {
    std::uint16_t x = 0;
    std::uint16_t y = 0;
    std::uint8_t cellWidth = 0;
    std::uint8_t cellHeight = 0;
    std::uint8_t horizontal = 0;
    std::uint16_t count = 0;
    std::uint16_t owned[IconRowCells + 1] = {};  // 1..30
};

// ---------------------------------------------------------------------------
// The global records.
extern GameStateRecord GameState;
extern tGP GameSettings;
extern std::uint8_t mapClosed;
extern std::string rootPath;

extern CatalogItem RO[CatalogLast + 1];   // count in RO[0].IDX
extern CatalogItem RZ[ListLast + 1];      // count in RZ[0].IDX
extern CatalogItem RZT[ListLast + 1];     // count in RZT[0].IDX
extern CatalogItem MRO[ListLast + 1];     // count in MRO[0].IDX
extern OwnedObject MoPR[ListLast + 1];    // 0 = the player's character
extern Country zm[CountryLast + 1];       // 1..40 used
extern TypeRecord TypeCatalog[TypeCount + 1];          // 1..10
extern RegionSet RegionSets[RegionSetCount + 1];       // 1..20
extern CompetitorGroup CompetitorGroups[MaxGroups + 1];  // 1..20
extern std::uint8_t GRR[GrrLastRow + 1][GrrColumns + 1];  // GRR[0][1] = rows in use
extern AchievementEntry AchievementLog[AchievementLast + 1];  // [0].value = count
extern IconRow IconRows[4];  // 1..3

// Blank templates from which the resets copy.
GameStateRecord GameStateTemplate();
CatalogItem BlankItem();
OwnedObject BlankOwnedObject();
