// The fixed contents of the item catalogue, record by record.
#include <string_view>

#include "world/catalog.h"

using namespace std::string_view_literals;

// Records 1..10: the selectable characters (stt 10, name left to the player).
constexpr std::array<CatalogCharacterRow, 10> CatalogCharacters = {{
    {5, 1, 2, "BUS15", "pl", {0, 5, 0, 5, 20}},
    {4, 2, 2, "pFA02", "PL", {0, 10, 0, 15, 5}},
    {5, 1, 2, "pBU01", "pl", {0, 5, 0, 10, 15}},
    {4, 1, 2, "DIZ04", "PL", {0, 5, 0, 15, 10}},
    {2, 1, 3, "FAS06", "PL", {0, 20, 0, 5, 5}},
    {4, 1, 2, "pBR03", "PL", {0, 10, 0, 20, 1}},
    {2, 2, 2, "FAS02", "PL", {0, 10, 0, 10, 10}},
    {5, 2, 2, "pBU04", "pl", {0, 1, 0, 15, 15}},
    {2, 2, 2, "FAS03", "PL", {0, 15, 0, 10, 5}},
    {4, 2, 2, "pBR05", "PL", {0, 5, 0, 20, 5}},
}};

namespace {

// The array takes its size from the names listed, here 14, and that size must equal the length of
// the run that uses it, records 41..54. Adding or dropping a name without changing the run's
// bounds and star string stops the build in RunsAreWhole.
constexpr std::array DirectorPictures = {
    "AG004"sv, "AG006"sv, "AG011"sv, "BUS06"sv, "AG010"sv, "BUS02"sv, "AG005"sv,
    "BUS03"sv, "AG008"sv, "BUS04"sv, "BUS05"sv, "POL04"sv, "POL06"sv, "POL07"sv,
};
// Eighteen names for the 18 records 55..72. The numbers inside the names do not rise in order, so
// a record cannot be worked out from the text of its picture name.
constexpr std::array DeputyPictures = {
    "BUS01"sv, "BUS17"sv, "BUS07"sv, "AG013"sv, "AG014"sv, "AG015"sv, "AG016"sv, "BUS08"sv, "AG114"sv,
    "BUS09"sv, "BUS13"sv, "AG106"sv, "BUS10"sv, "AG115"sv, "AG116"sv, "BUS14"sv, "BUS11"sv, "BUS12"sv,
};
// Thirty-four names for records 79..112. The last two are equal and both are needed for the count:
// with one removed, 33 names would face 34 records and the static_assert would fail.
constexpr std::array SupermodelPictures = {
    "dR01b"sv, "man01"sv, "man02"sv, "man03"sv, "man04"sv, "man05"sv, "dR13b"sv, "dR14b"sv, "man06"sv,
    "man07"sv, "man08"sv, "man09"sv, "dR19b"sv, "man10"sv, "man11"sv, "man12"sv, "man13"sv, "man14"sv,
    "man15"sv, "man16"sv, "R07b"sv,  "R08z"sv,  "R09c"sv,  "man17"sv, "man18"sv, "man19"sv, "man20"sv,
    "man21"sv, "man22"sv, "man23"sv, "man24"sv, "man25"sv, "man26"sv, "man26"sv,
};
// Thirty-eight names for records 113..150. R0001 also stands in CatalogRoles for the four Public
// records, so a picture name is not a unique key.
constexpr std::array ModelPictures = {
    "man27"sv, "man28"sv, "man29"sv, "man30"sv, "R19b"sv,  "R20c"sv,  "man31"sv, "man32"sv,
    "man33"sv, "R24b2"sv, "R25b2"sv, "man34"sv, "R28b1"sv, "man35"sv, "man36"sv, "R31b1"sv,
    "man37"sv, "R33k2"sv, "R34b2"sv, "R35b1"sv, "R35b3"sv, "R0001"sv, "DE101"sv, "man38"sv,
    "man39"sv, "man40"sv, "man41"sv, "man42"sv, "man43"sv, "man44"sv, "man45"sv, "man46"sv,
    "man47"sv, "man48"sv, "man49"sv, "man91"sv, "man92"sv, "man93"sv,
};
// Twenty-six names for records 165..190. DIZ04 is also the picture of a character in
// CatalogCharacters, so renaming that picture means changing both tables.
constexpr std::array DesignerPictures = {
    "brZ01"sv, "brZ02"sv, "brZ03"sv, "brZ04"sv, "brZ05"sv, "brZ06"sv, "brZ07"sv, "brZ08"sv, "brZ09"sv,
    "brZ10"sv, "brZ11"sv, "brZ12"sv, "brZ13"sv, "brM01"sv, "CEL03"sv, "dAz04"sv, "DIZ01"sv, "DIZ02"sv,
    "DIZ03"sv, "DIZ04"sv, "DIZ05"sv, "DIZ06"sv, "DIZ07"sv, "DIZ08"sv, "DIZ09"sv, "AG119"sv,
};
// Twenty-eight names for records 191..218, which follow directly on the designers' last record,
// 190.
constexpr std::array CelebrityPictures = {
    "AD110"sv, "AD112"sv, "AD113"sv, "AD114"sv, "AD115"sv, "CEL01"sv, "CEL02"sv, "A03z1"sv, "A06z3"sv, "A08z2"sv,
    "ARK05"sv, "ARK06"sv, "AG108"sv, "AG109"sv, "ARK08"sv, "ARK09"sv, "AD101"sv, "CEL04"sv, "dAm06"sv, "AD102"sv,
    "AD103"sv, "AD104"sv, "AD105"sv, "AD106"sv, "AD107"sv, "AD109"sv, "AD150"sv, "AG150"sv,
};

}  // namespace

// A run starts with its first and last record, both included. The gaps between the runs belong to
// CatalogRoles: 73..78, 151..164, and 219..222 after the last run. A run that grows at its end
// would therefore claim numbers already used there or by the next run.
constexpr std::array<CatalogPersonRun, 6> CatalogPersonRuns = {{
    {41, 54, 5, 1, "9a", 45, "12123112233333", DirectorPictures},
    {55, 72, 5, 2, "9a", 58, "123111111222332333", DeputyPictures},
    {79, 112, 2, 1, "9r", 84, "1122332111111112222211223213322323", SupermodelPictures},
    {113, 150, 2, 2, "9r", 120, "21122133122212211221333331221122232332", ModelPictures},
    {165, 190, 4, 1, "9k", 180, "11223312112312311211223333", DesignerPictures},
    {191, 218, 4, 2, "9k", 195, "3211232132111111131123132233", CelebrityPictures},
}};

// The generic roles of business, fashion events and the brand.
constexpr std::array<CatalogRoleRow, 24> CatalogRoles = {{
    {73, 5, 3, 0, 100, "Business Manager", "buMA1", "dz"},
    {74, 5, 3, 0, 0, "Business Manager", "buMA1", "dz"},
    {75, 5, 4, 0, 100, "Deputy", "buSU1", "dz"},
    {76, 5, 4, 0, 0, "Deputy", "buSU1", "dz"},
    {77, 5, 5, 0, 100, "Lawyer", "A01m1", "9a"},
    {78, 5, 6, 0, 100, "InspectorPC", "dAz01", "9a"},
    {151, 2, 6, 1, 100, "Oscar", "Oscar", "dz"},
    {152, 2, 6, 1, 100, "Oscar", "Oscar", "dz"},
    {153, 2, 7, 1, 100, "Jury 1", "jury1", "dz"},
    {154, 2, 7, 2, 100, "Jury 2", "jury2", "dz"},
    {155, 2, 7, 3, 100, "Jury 3", "jury2", "dz"},
    {156, 2, 7, 0, 100, "Jury 4", "jury1", "dz"},
    {157, 2, 8, 0, 100, "Critics 1", "crit1", "dz"},
    {158, 2, 8, 1, 100, "Critics 2", "crit1", "dz"},
    {159, 2, 8, 2, 100, "Critics 3", "crit2", "dz"},
    {160, 2, 8, 3, 100, "Critics 4", "crit2", "dz"},
    {161, 2, 9, 0, 100, "Public 1", "R0001", "9r"},
    {162, 2, 9, 1, 100, "Public 2", "R0001", "9r"},
    {163, 2, 9, 2, 100, "Public 3", "R0001", "9r"},
    {164, 2, 9, 3, 100, "Public 4", "R0001", "9r"},
    {219, 4, 3, 0, 100, "Brand Editor", "BRed1", "dz"},
    {220, 4, 3, 0, 0, "Brand Editor", "BRed1", "dz"},
    {221, 4, 4, 0, 100, "Reporter", "brRE1", "dz"},
    {222, 4, 4, 0, 0, "Reporter", "brRE1", "dz"},
}};

// Records 223..239: the jets (type 3, subtype 2).
constexpr std::array<CatalogJetRow, CatalogLastJet - CatalogFirstJet + 1> CatalogJets = {{
    {"Cessna 172", "tCs72", 4, 200},
    {"Cessna 600", "tCs60", 6, 200},
    {"Cessna Car", "tCeGC", 6, 300},
    {"Cessna 550", "tCs55", 8, 300},
    {"Beechcraft 58", "tBe58", 4, 400},
    {"GulfStream", "tGuSt", 8, 400},
    {"Learjet 35", "tLe35", 8, 500},
    {"Bombardier 100", "tBoQ1", 10, 300},
    {"Bombardier 400", "tBoQ4", 14, 400},
    {"Bombardier 700", "tBo70", 18, 400},
    {"ATR 42", "tATR7", 18, 400},
    {"Embraer 145", "tE145", 14, 500},
    {"Falcon 900ex", "tF900", 8, 500},
    {"Falcon 10", "tFa10", 10, 500},
    {"Falcon 9", "tFal9", 10, 600},
    {"Falcon 7X", "tFa7x", 8, 600},
    {"Falcon 8", "tFal8", 14, 500},
}};

// From record 240 on: the shops, factories and brand objects.
constexpr std::array<CatalogObjectGroupRow, ObjectGroupCount> CatalogObjectGroups = {{
    {8, 1, "Butique", "BUT01", "9fas"},
    {8, 2, "Store", "STO02", "9FAS"},
    {8, 3, "Chain Stores", "DEP03", "9FAS"},
    {7, 1, "Small Factory", "FACs", "OBJ"},
    {7, 2, "Medium Factory", "FACm", "OBJ"},
    {7, 3, "Large Factory", "FACL", "OBJ"},
    {6, 1, "Agency", "brAGE", "OBJ"},
    {6, 2, "Magazine", "brMAG", "OBJ"},
    {6, 3, "TV Station", "brTVS", "OBJ"},
}};

// Every run has one star level and one picture per record.
consteval bool RunsAreWhole() {
    // Adds up the records of all runs, so that a run which agrees with its own string and pictures
    // is still held against the expected total.
    int people = 0;
    for (const CatalogPersonRun& run : CatalogPersonRuns) {
        // Both ends count, hence the + 1: 41..54 gives 54 - 41 + 1 = 14. A range that came out
        // negative would turn into a huge size here, which no star string or picture array
        // matches.
        const std::size_t n = static_cast<std::size_t>(run.last - run.first + 1);
        if (run.starLevels.size() != n || run.pictures.size() != n) return false;
        // Star levels are digit characters, not numbers. '0' is accepted too, although the strings
        // above use only '1' to '3'.
        for (char z : run.starLevels)
            if (z < '0' || z > '3') return false;
        people += static_cast<int>(n);
    }
    // The present runs give 14 + 18 + 34 + 38 + 26 + 28 = 158. A run made longer by one needs
    // PersonSurnameCount raised by one as well.
    return people == PersonSurnameCount;
}
// The consteval function is evaluated while compiling, so a mismatch stops the build and nothing
// is checked at run time.
static_assert(RunsAreWhole(), "a person run lacks a star level or a picture");
