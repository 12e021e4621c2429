// The item catalogue RO: the ten player characters, the hireable people,
// the generic roles, the jets and one object of each of nine kinds in every
// city. CAT_FillCatalog writes the records, DATA_DeriveCatalogValues gives
// them strengths, prices and seat needs from the type catalogue and the
// cities' economy, DATA_AdjustCatalogAreas gives every free unique person
// and jet a random home city. The three run at start-up and at every new
// game, in that order.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

// Writes records 1..239 + 9 x countryCount (blank records 11..40) over a
// blank catalogue, sets RO[0].IDX and the lastCatalogIndex of the object
// subtypes.
void CAT_FillCatalog();
// Strengths, prices and seat needs: objects, then jets, then the rest.
void DATA_DeriveCatalogValues();
// A random home city for every free unique person and jet from record
// FirstPersonIndex on, with a 20 ms wait after each.
void DATA_AdjustCatalogAreas();

// ---------------------------------------------------------------------------
// Layout of the filled catalogue.
inline constexpr int CatalogFirstPerson = 41;
inline constexpr int CatalogFirstJet = 223;
inline constexpr int CatalogLastJet = 239;
inline constexpr int CatalogFirstObject = 240;
inline constexpr int ObjectGroupCount = 9;
// With the 40 built-in cities: 239 + 9 x 40.
inline constexpr int CatalogBuiltInCount = CatalogLastJet + ObjectGroupCount * 40;
inline constexpr int PersonSurnameCount = 158;
inline constexpr std::size_t CatalogNameLength = 25;

// ---------------------------------------------------------------------------
// The fixed tables the fill writes from (world/catalog_data.cpp,
// world/person_surnames.cpp).

struct CatalogCharacterRow {
    std::uint8_t tip;
    std::uint8_t podtip;
    std::uint8_t zv;
    std::string_view picture;
    std::string_view folder;
    std::int16_t strength[5];  // kinds 1..5
};
extern const std::array<CatalogCharacterRow, 10> CatalogCharacters;  // records 1..10

// A run of hireable people of one type and subtype in consecutive records.
// Records first..reservedLast are kept for the computer side (stt 100);
// reservedLast < first when none is.
struct CatalogPersonRun {
    std::uint16_t first;
    std::uint16_t last;
    std::uint8_t tip;
    std::uint8_t podtip;
    std::string_view folder;
    std::uint16_t reservedLast;
    std::string_view starLevels;  // one digit per record, in record order
    std::span<const std::string_view> pictures;
};
extern const std::array<CatalogPersonRun, 6> CatalogPersonRuns;

// A generic role (any number may exist).
struct CatalogRoleRow {
    std::uint16_t record;
    std::uint8_t tip;
    std::uint8_t podtip;
    std::uint8_t zv;
    std::uint8_t stt;
    std::string_view name;
    std::string_view picture;
    std::string_view folder;
};
extern const std::array<CatalogRoleRow, 24> CatalogRoles;

struct CatalogJetRow {
    std::string_view name;
    std::string_view picture;
    std::uint8_t seats;
    std::uint16_t speed;
};
extern const std::array<CatalogJetRow, CatalogLastJet - CatalogFirstJet + 1> CatalogJets;

// One object group: one record per city, in city order.
struct CatalogObjectGroupRow {
    std::uint8_t tip;
    std::uint8_t podtip;
    std::string_view name;
    std::string_view picture;
    std::string_view folder;
};
extern const std::array<CatalogObjectGroupRow, ObjectGroupCount> CatalogObjectGroups;

// Surnames of the person records 41..72, 79..150 and 165..218, in record
// order.
extern const std::array<std::string_view, PersonSurnameCount> PersonSurnames;
