// Surnames of the hireable people: records 41..72, 79..150 and 165..218 in
// record order. Invented for the game; at most 25 characters each.
#include <string_view>

#include "world/catalog.h"

using namespace std::string_view_literals;

// Position is the only link between a name and its record, so adding or dropping one in the middle
// shifts all that follow. The three record ranges take 32, 72 and 54 names, 158 in total: counting
// from 0, entries 0..31 belong to the first range, 32..103 to the second and 104..157 to the
// third. Replacing a name in place disturbs nothing else.
constexpr std::array<std::string_view, PersonSurnameCount> PersonSurnames = {
    "Arvelle"sv, "Brandolin"sv, "Castevar"sv, "Dorminy"sv, "Eskerwald"sv, "Falloran"sv,
    "Gesmarin"sv, "Halvency"sv, "Imbriel"sv, "Jovarre"sv, "Kestrova"sv, "Lunderby"sv,
    "Marveaux"sv, "Nordelin"sv, "Ostravelle"sv, "Pellacort"sv, "Quimberly"sv, "Rosvanti"sv,
    "Saltrieve"sv, "Tormaline"sv, "Ulvenhart"sv, "Varnessy"sv, "Wendelcroft"sv, "Xandovar"sv,
    "Ysmerelle"sv, "Zoravin"sv, "Abernolt"sv, "Belquarde"sv, "Corvantis"sv, "Delmourne"sv,
    "Fenwarrow"sv, "Gravellin"sv, "Hestormy"sv, "Illaveen"sv, "Jesperaux"sv, "Kolvastine"sv,
    "Lirravel"sv, "Montavesque"sv, "Nevrakis"sv, "Orsivelle"sv, "Pardimont"sv, "Quarvell"sv,
    "Ristallo"sv, "Semberline"sv, "Trevassine"sv, "Umbrecourt"sv, "Valmorrow"sv, "Westerlaine"sv,
    "Yarrowmede"sv, "Zelvantine"sv, "Ambrecourt"sv, "Bellwinter"sv, "Cazzarelle"sv, "Dunmarrow"sv,
    "Elvestrand"sv, "Farrowdene"sv, "Garnevoux"sv, "Hollenvast"sv, "Istravane"sv, "Jolvanne"sv,
    "Karrowick"sv, "Lethbrane"sv, "Morvessa"sv, "Nantrelle"sv, "Ozmerrin"sv, "Pellegrast"sv,
    "Quillbourne"sv, "Ravensoll"sv, "Sarvondel"sv, "Tellavorne"sv, "Umberwyn"sv, "Vastrelli"sv,
    "Wyndemere"sv, "Xavrenne"sv, "Yselmont"sv, "Zandervel"sv, "Arkwender"sv, "Bravonne"sv,
    "Cindervale"sv, "Dravossa"sv, "Estrevaine"sv, "Fiorvanna"sv, "Galmorre"sv, "Harvenzo"sv,
    "Ilmarcote"sv, "Jessavine"sv, "Korvelle"sv, "Landrossi"sv, "Maravoque"sv, "Nimbrecht"sv,
    "Ostergale"sv, "Pavrienne"sv, "Querdaine"sv, "Rellisande"sv, "Stavorkin"sv, "Tamberlund"sv,
    "Urquevelle"sv, "Velmarque"sv, "Winterbrask"sv, "Yavendor"sv, "Zorvallis"sv, "Aldercaine"sv,
    "Brismonde"sv, "Carrowelle"sv, "Desvarine"sv, "Emberlocke"sv, "Falquarre"sv, "Grendivar"sv,
    "Hasterlin"sv, "Indravelle"sv, "Jarvossine"sv, "Kellendrow"sv, "Lorvannes"sv, "Mirescott"sv,
    "Norrowind"sv, "Orvenshaw"sv, "Pristavel"sv, "Quorvanne"sv, "Rindeloux"sv, "Sollavere"sv,
    "Tresmorrow"sv, "Ulmerdane"sv, "Vorrenkai"sv, "Walloquin"sv, "Yarnestil"sv, "Zephrondel"sv,
    "Astervolk"sv, "Bellamorrow"sv, "Crevassin"sv, "Dornhollow"sv, "Eldravoux"sv, "Frostavelle"sv,
    "Glendarrow"sv, "Hallowmere"sv, "Istenwold"sv, "Jastrovel"sv, "Kirrendale"sv, "Lovencourt"sv,
    "Marrowgate"sv, "Nesterwick"sv, "Orrindale"sv, "Penhalloran"sv, "Quessaline"sv, "Rothmarrow"sv,
    "Sevrandine"sv, "Thistlecourt"sv, "Uldravane"sv, "Vennamoor"sv, "Wistercombe"sv, "Yorravelle"sv,
    "Zellacourt"sv, "Amberveil"sv, "Bastrowin"sv, "Corrandel"sv, "Delvessine"sv, "Emmercroft"sv,
    "Fennimoor"sv, "Gallovard"sv,
};

// Runs only at compile time. The empty test also catches a list that is too short: with 157 names
// for 158 places, the array fills the last place with an empty view. A list that is too long is
// already rejected by the array's own initialiser. Size counts bytes, so an accented letter in
// UTF-8 takes more than one.
consteval bool SurnamesFit() {
    for (std::string_view s : PersonSurnames)
        if (s.empty() || s.size() > CatalogNameLength) return false;
    return true;
}
// Stops the build on a bad name, so nothing has to be checked at run time. A name of exactly
// CatalogNameLength bytes passes; duplicates are not looked for.
static_assert(SurnamesFit(), "a surname is empty or longer than the name field");
