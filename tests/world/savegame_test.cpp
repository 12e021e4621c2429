#include "world/savegame.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "fuzz/savegame_fixture.h"
#include "tests/support/file_bytes.h"
#include "world/gamepath.h"
#include "world/records.h"
#include "world/startup.h"
#include "world/uihost.h"

namespace fs = std::filesystem;

namespace {

// --- a digest of every record, field by field ------------------------------

class Digest {
public:
    // Feeds eight bytes, lowest first, whatever the width of the field, so neighbouring fields
    // cannot run into each other and the result does not depend on the machine's byte order.
    void num(std::uint64_t v) {
        for (int k = 0; k < 8; ++k) byte(static_cast<std::uint8_t>(v >> (8 * k)));
    }
    // Hashes the bit pattern instead of a rounded value, so even the smallest change of a double
    // is seen.
    void real(double v) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        num(bits);
    }
    // The length goes in first. Without it "ab" followed by "c" would hash the same as "a"
    // followed by "bc".
    void text(std::string_view s) {
        num(static_cast<std::uint64_t>(s.size()));
        for (char c : s) byte(static_cast<std::uint8_t>(c));
    }
    template <std::size_t N>
    void text(const PStr<N>& s) {
        text(s.view());
    }
    template <typename T, std::size_t N>
    void nums(const T (&a)[N]) {
        for (const T& v : a) num(static_cast<std::uint64_t>(v));
    }
    std::uint64_t value() const { return h_; }

private:
    // Xor first, then multiply: the multiplication spreads each byte before the next arrives, so
    // the same bytes in another order give another value.
    void byte(std::uint8_t b) {
        h_ ^= b;
        h_ *= 1099511628211ull;
    }
    // The start value must not be 0, since leading zero bytes would then leave the hash at 0 and
    // go unnoticed.
    std::uint64_t h_ = 1469598103934665603ull;
};

// Takes in fields the file does not hold, such as score and trainingMode, so a refused load that
// touched them would show too. A field added to the record must be added here, or changes to it
// stay invisible.
void digestState(Digest& d, const GameStateRecord& g) {
    d.num(g.combatPhase), d.num(g.currentCountry), d.num(g.mapView), d.num(std::uint64_t(g.cash));
    d.num(std::uint64_t(g.totalSeats)), d.num(std::uint64_t(g.freeSeats)), d.num(g.jetSpeed), d.nums(g.reserved1);
    d.text(g.ceoName), d.text(g.companyName), d.num(g.countryCount), d.num(g.continentCount), d.num(g.day);
    d.num(g.hour), d.num(g.minute), d.num(g.daysPassed), d.num(g.mapMode), d.num(g.flightDays);
    d.num(g.flightHours), d.num(g.flightMinutes), d.num(g.reserved2), d.num(std::uint64_t(g.msgCode));
    d.num(std::uint64_t(g.msgArg1)), d.num(std::uint64_t(g.msgArg2)), d.num(std::uint64_t(g.tutorialNextPage));
    d.num(g.difficulty), d.num(g.missionType), d.num(std::uint64_t(g.gameResult)), d.num(g.missionTarget);
    d.num(g.profitTarget), d.nums(g.deadlines), d.num(std::uint64_t(g.initialCapital)), d.num(g.debugTransfers);
    d.num(g.leaveCityCode), d.text(g.missionName), d.num(g.missionIndex), d.num(g.gameLoaded), d.num(g.canActInCity);
    d.num(std::uint64_t(g.score)), d.num(g.missionSubtype), d.num(g.trainingMode);
}

void digestItem(Digest& d, const CatalogItem& i) {
    d.num(i.IDX), d.num(i.TIP), d.num(i.PODTIP), d.text(i.name), d.num(i.zem), d.text(i.picture), d.nums(i.strength);
    d.num(i.seats), d.num(std::uint64_t(i.space)), d.num(std::uint64_t(i.CENA)), d.num(i.pricePercent);
    d.num(std::uint64_t(i.cargoValue)), d.num(i.KOL), d.text(i.folder), d.num(i.ZV), d.num(i.unique), d.num(i.speed);
    d.num(i.stt), d.nums(i.countries);
}

// captured and continentWide are hashed although a save leaves them out, for the same reason as
// the unsaved fields of the game state.
void digestOwned(Digest& d, const OwnedObject& o) {
    d.num(o.reserved), d.num(o.IDX), d.nums(o.strength), d.num(o.TIP), d.num(o.PODTIP), d.num(o.country);
    d.num(o.experience), d.num(o.level), d.num(o.seats), d.num(o.captured), d.num(std::uint64_t(o.pricePaid));
    d.num(o.continentWide);
}

void digestCountry(Digest& d, const Country& c) {
    for (const auto& n : c.ime) d.text(n);
    d.num(c.continent);
    for (const MapPoint* p : {&c.areaPoint, &c.labelPoint, &c.worldPoint})
        d.num(std::uint64_t(p->x)), d.num(std::uint64_t(p->y));
    d.nums(c.neighbours), d.num(c.economy), d.num(c.reserved1), d.num(c.reserved2), d.num(c.reserved3);
    d.nums(c.objectSlots), d.num(c.devRating), d.num(std::uint64_t(c.brand)), d.num(c.flag), d.num(c.reserved4);
}

void digestGroup(Digest& d, const CompetitorGroup& g) {
    d.num(g.kind), d.num(g.leader), d.num(g.location), d.num(g.holdsGround);
    for (const GroupUnitSlot& u : g.units)
        d.num(u.count), d.num(u.type), d.num(u.subtype), d.num(u.reserved), d.nums(u.ids);
    d.num(g.regional), d.num(g.unitPlace);
}

// One number for the whole world, compared before and after an operation that must change nothing.
// rootPath is part of it, so two digests are comparable only under the same root folder.
std::uint64_t worldDigest() {
    Digest d;
    digestState(d, GameState);
    const tGP& s = GameSettings;
    for (const StatusLevel* set : {s.economyStatus, s.brandStatus})
        for (int k = 0; k < 6; ++k) d.text(set[k].name), d.num(set[k].colour), d.num(set[k].textColour);
    d.num(s.mapActivated), d.real(s.fontScale), d.num(s.displayModeChanged), d.num(s.displayModeAsked);
    d.num(std::uint64_t(s.screenWidth)), d.num(std::uint64_t(s.screenHeight)), d.num(std::uint64_t(s.screenColours));
    d.num(std::uint64_t(s.screenBits));
    for (const TypeColour& c : s.typeColours) d.num(c.fill), d.num(c.text), d.num(c.shadow);
    for (const std::string& n : s.typeGroupNames) d.text(n);
    d.text(s.versionText), d.text(s.versionSuffix), d.num(s.buildNumber), d.num(s.releaseBuild);
    d.num(mapClosed), d.text(rootPath);
    for (const auto* list : {RO + 0, RZ + 0, RZT + 0, MRO + 0}) {
        // The arrays have decayed to pointers and lost their length, so the catalogue is
        // recognised by its address and the other three lists share the shorter length.
        const int n = list == RO ? CatalogLast + 1 : ListLast + 1;
        for (int k = 0; k < n; ++k) digestItem(d, list[k]);
    }
    for (const OwnedObject& o : MoPR) digestOwned(d, o);
    for (const Country& c : zm) digestCountry(d, c);
    for (const TypeRecord& t : TypeCatalog) {
        d.text(t.name);
        for (const SubtypeRecord& st : t.sub) {
            d.text(st.name), d.num(std::uint64_t(st.space));
            for (const auto& row : st.bonus) d.nums(row);
            d.nums(st.price), d.num(std::uint64_t(st.lastCatalogIndex)), d.num(std::uint64_t(st.levelStep));
            d.num(st.continentWide);
        }
    }
    for (const RegionSet& r : RegionSets) d.num(r.code), d.text(r.cities.to_string());
    for (const CompetitorGroup& g : CompetitorGroups) digestGroup(d, g);
    for (const auto& row : GRR) d.nums(row);
    for (const AchievementEntry& e : AchievementLog) d.num(e.kind), d.num(e.value);
    for (const IconRow& r : IconRows) {
        d.num(r.x), d.num(r.y), d.num(r.cellWidth), d.num(r.cellHeight), d.num(r.horizontal), d.num(r.count);
        d.nums(r.owned);
    }
    return d.value();
}

// --- bytes of a save, by hand ----------------------------------------------

constexpr std::size_t Rec = 144;

// First record of each block in a save of the fixture world (40 cities, 28
// live catalogue records).
namespace block {
// Each start is the previous one plus that block's records: 2 + 40 cities = 42, + 240 owned
// objects = 282, + 61 cargo records = 343, + 20 groups = 363, + 1 = 364, + 28 live items = 392, +
// 51 log records = 443.
constexpr std::size_t state1 = 0, state2 = 1, cities = 2, owned = 42, cargo = 282, groups = 343, catalogCount = 363,
                      catalog = 364, log = 392, end = 443;
}

// A slot is a four-byte integer, stored lowest byte first. Record 1, slot 12 starts at byte 144 +
// 48 = 192. at() throws if the position lies beyond the image, so a wrong slot number cannot write
// outside it.
void setInt(Bytes& b, std::size_t record, int slot, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    const std::size_t at = record * Rec + 4 * static_cast<std::size_t>(slot);
    for (int k = 0; k < 4; ++k) b.at(at + k) = static_cast<std::uint8_t>(u >> (8 * k));
}

// Writes a length byte and then the characters. Whatever followed in the field stays, and the
// field's limit of 18 characters is not checked, so the caller must keep to it.
void setText(Bytes& b, std::size_t record, std::size_t offset, std::string_view s) {
    b.at(record * Rec + offset) = static_cast<std::uint8_t>(s.size());
    for (std::size_t k = 0; k < s.size(); ++k) b.at(record * Rec + offset + 1 + k) = static_cast<std::uint8_t>(s[k]);
}


// Where two byte strings first differ, as record and offset.
std::string firstDifference(const Bytes& got, const Bytes& want) {
    // Sizes come first because the loop below uses the length of one vector to index both. After
    // that, byte 300 is reported as record 2, byte 12.
    if (got.size() != want.size())
        return "sizes " + std::to_string(got.size()) + " and " + std::to_string(want.size());
    for (std::size_t k = 0; k < got.size(); ++k)
        if (got[k] != want[k])
            return "record " + std::to_string(k / Rec) + " byte " + std::to_string(k % Rec) + ": got " +
                   std::to_string(got[k]) + ", want " + std::to_string(want[k]);
    return "none";
}

// A small 24-bit BMP picture: a file of another kind.
Bytes bmpPicture(int w, int h, std::size_t padTo = 0) {
    // BMP rows are padded to a multiple of four bytes: a width of 33 needs 99 bytes and takes 100,
    // while 32 needs 96 and takes 96.
    const std::uint32_t row = static_cast<std::uint32_t>((w * 3 + 3) / 4 * 4);
    const std::uint32_t size = 54 + row * static_cast<std::uint32_t>(h);
    // Padding can bring the picture to the exact size of a save, so that a size check alone would
    // not refuse it. The header still states the true picture size.
    Bytes b(std::max<std::size_t>(size, padTo), 0);
    auto put = [&](std::size_t at, std::uint32_t v, int n) {
        for (int k = 0; k < n; ++k) b[at + k] = static_cast<std::uint8_t>(v >> (8 * k));
    };
    b[0] = 'B', b[1] = 'M';
    put(2, size, 4), put(10, 54, 4), put(14, 40, 4), put(18, std::uint32_t(w), 4), put(22, std::uint32_t(h), 4);
    put(26, 1, 2), put(28, 24, 2), put(34, row * std::uint32_t(h), 4), put(38, 2835, 4), put(42, 2835, 4);
    // Fills pixels and padding with varying bytes, so the tail differs from the zeros case in the
    // table of damages.
    for (std::size_t k = 54; k < b.size(); ++k) b[k] = static_cast<std::uint8_t>(k * 7);
    return b;
}

// The dialogs and the error message, scripted.
struct ScriptedHost : UiHost {
    std::optional<std::string> answer;  // nullopt: the dialog is cancelled
    std::string folderSeen, proposalSeen;
    int saveAsked = 0, loadAsked = 0;
    std::vector<std::string> errors;

    // On a cancelled dialog chosen stays as it was and only the return value tells. The folder and
    // proposal are recorded either way, so tests can inspect them after a cancel.
    bool askSaveFileName(const std::string& folder, const std::string& proposal, std::string& chosen) override {
        ++saveAsked;
        folderSeen = folder;
        proposalSeen = proposal;
        if (answer) chosen = *answer;
        return answer.has_value();
    }
    bool askLoadFileName(const std::string& folder, std::string& chosen) override {
        ++loadAsked;
        folderSeen = folder;
        if (answer) chosen = *answer;
        return answer.has_value();
    }
    void showFileError(const std::string& text) override { errors.push_back(text); }
};

// Lists the whole folder, so comparing it with one expected name also proves that no temporary
// file was left beside the save.
std::set<std::string> namesIn(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

class SaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        base = fs::temp_directory_path() / ("vk_savegame_" + std::to_string(::getpid()));
        // The folder is named after the process id, so test processes running side by side do not
        // share it. One left by an earlier process with the same id is removed first.
        fs::remove_all(base);
        root = base / "root";
        saveDir = root / "SAVE";
        fs::create_directories(saveDir);
        savedRoot = rootPath;
        rootPath = root.string();
        // Cached path lookups belong to the previous root, so the cache is cleared after the root
        // changes, here and again in TearDown.
        gamepath::clearCache();
        savefixture::buildWorld();
        setUiHost(&host);
    }
    void TearDown() override {
        setUiHost(nullptr);
        rootPath = savedRoot;
        gamepath::clearCache();
        std::error_code ec;
        // One test takes the write permission from this folder. It has to be given back or the
        // files inside could not be removed. The error_code forms keep a failure here from
        // throwing.
        fs::permissions(saveDir, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(base, ec);
    }

    // The played fixture game as a file image.
    static Bytes playedImage() {
        // The world is built before and after, so the image does not depend on what the test did
        // earlier and the caller is left with a fresh world, not the played one.
        savefixture::buildWorld();
        savefixture::playGame();
        Bytes b = MENI_BuildSaveImage();
        savefixture::buildWorld();
        return b;
    }

    fs::path base, root, saveDir;
    std::string savedRoot;
    ScriptedHost host;
};

// --- the record ------------------------------------------------------------

TEST(SaveRecordTest, FieldsSitAtTheirOffsetsLittleEndian) {
    SaveRecord r;
    MENI_ClearSaveRecord(r);
    Bytes cleared(Rec);
    MENI_EncodeSaveRecord(r, cleared.data());
    Bytes want(Rec, 0);
    // Two bytes of a cleared record are 1 and not 0, so a record nobody filled is still not a run
    // of zeros. The golden image below starts from the same pattern.
    want[139] = want[140] = 1;
    EXPECT_EQ(cleared, want) << "a cleared record holds only b139 = b140 = 1";

    r.i[0] = 0x04030201;
    r.i[24] = -2;
    r.s1 = "Ab";
    r.s2 = "xyz";
    r.b138 = 7, r.b139 = 8, r.b140 = 9;
    Bytes got(Rec);
    MENI_EncodeSaveRecord(r, got.data());
    want[0] = 1, want[1] = 2, want[2] = 3, want[3] = 4;
    // Slot 24 is the last of the integers and sits at 24 x 4 = 96. It ends at byte 99, directly
    // before the first text at 100.
    want[96] = 0xFE, want[97] = want[98] = want[99] = 0xFF;
    want[100] = 2, want[101] = 'A', want[102] = 'b';
    // Each text takes a length byte and 18 characters, so the second begins at 100 + 19 = 119 and
    // the three single bytes at 119 + 19 = 138.
    want[119] = 3, want[120] = 'x', want[121] = 'y', want[122] = 'z';
    want[138] = 7, want[139] = 8, want[140] = 9;
    EXPECT_EQ(got, want) << firstDifference(got, want);

    const SaveRecord back = MENI_DecodeSaveRecord(got.data());
    EXPECT_EQ(back.i[0], 0x04030201);
    EXPECT_EQ(back.i[24], -2);
    EXPECT_EQ(back.s1, "Ab");
    EXPECT_EQ(back.s2, "xyz");
    EXPECT_EQ(back.b138, 7);
    EXPECT_EQ(back.b139, 8);
    EXPECT_EQ(back.b140, 9);
}

// --- the writer, byte for byte ---------------------------------------------

// A world of two cities and a catalogue of three records (the second empty):
// 1 + 1 + 2 + 240 + 61 + 20 + 1 + 2 + 51 = 379 records.
void buildTinyWorld() {
    savefixture::buildWorld();
    GameState.countryCount = 2;
    RO[0].IDX = 3;
    // An index of 0 marks an empty catalogue slot. It still lies below the last index 3 but gets
    // no record in the file.
    RO[2].IDX = 0;
}

// Most fields get a value of their own, so two fields swapped by the writer show up in the
// comparison. The last entry of each list and the first one beyond the file are set as well, to
// pin down where a block ends.
void playTinyGame() {
    GameStateRecord& g = GameState;
    g.combatPhase = 1010, g.currentCountry = 2, g.mapView = 10, g.cash = 0x00123456, g.totalSeats = 4;
    g.freeSeats = -1, g.jetSpeed = 3000, g.reserved1[0] = 1, g.reserved1[1] = 2, g.reserved1[2] = 0xFFFF;
    g.ceoName = "Ana", g.companyName = "Moda", g.day = 3, g.hour = 10, g.minute = 0, g.initialCapital = 120000;
    g.daysPassed = 1, g.canActInCity = 1;
    g.mapMode = 2, g.flightDays = 1, g.flightHours = 5, g.flightMinutes = 30, g.reserved2 = 9, g.msgCode = -7;
    g.msgArg1 = 250, g.msgArg2 = 70000, g.tutorialNextPage = 4, g.difficulty = 2, g.missionType = 3;
    g.gameResult = ResultLost, g.missionTarget = 40, g.profitTarget = 150, g.deadlines[1] = 30, g.deadlines[2] = 40;
    g.deadlines[3] = 50, g.leaveCityCode = 101, g.missionIndex = 12, g.debugTransfers = 0;
    g.missionName = "Twenty-seven characters....";
    g.score = 5, g.trainingMode = 1, g.gameLoaded = 1, g.missionSubtype = 4;  // not in the file

    zm[1].economy = 3, zm[1].reserved1 = 500, zm[1].objectSlots[1] = 6, zm[1].objectSlots[3] = 239;
    // reserved4 = 200 appears in the golden bytes as 200 - 256 = -56, because that byte is written
    // as a signed number. Loading takes the low byte and gets 200 again.
    zm[1].brand = -5, zm[1].reserved4 = 200, zm[1].reserved3 = 4, zm[1].reserved2 = 1;
    zm[2].economy = 1, zm[2].brand = 100, zm[2].reserved2 = 0;

    OwnedObject& c = MoPR[0];
    c.IDX = 3, c.TIP = 2, c.PODTIP = 1, c.country = 0, c.experience = 45, c.level = 4, c.pricePaid = 5000;
    for (int k = 1; k <= 6; ++k) c.strength[k] = static_cast<std::uint16_t>(10 * k);
    c.captured = 1, c.continentWide = 1;  // not in the file
    MoPR[239].IDX = 1, MoPR[239].country = 2, MoPR[239].seats = 6, MoPR[239].pricePaid = -1, MoPR[239].reserved = 3;
    MoPR[240].IDX = 1;  // beyond the file

    MRO[0].IDX = 1;
    MRO[1].IDX = 3, MRO[1].CENA = 777, MRO[1].cargoValue = 888, MRO[1].KOL = 3;
    // The last cargo item in the file: 61 records of four items cover indices 0 to 243.
    MRO[243].IDX = 1, MRO[243].KOL = 9;

    CompetitorGroup& a = CompetitorGroups[1];
    a.kind = 4, a.leader = 3, a.location = 2, a.holdsGround = 1, a.regional = 1, a.unitPlace = 201;
    a.units[2] = {2, 2, 1, 5, {0, 1, 3, 0}};
    CompetitorGroups[20].location = PlaceEverywhere;

    RO[1].countries[1] = 2, RO[1].countries[5] = 1, RO[1].stt = SttPlayer, RO[1].unique = 1;
    RO[3].stt = SttReserved, RO[3].unique = 2;

    AchievementLog[0].value = 3;
    AchievementLog[1] = {1, 3};
    AchievementLog[2] = {10003, 2};
    AchievementLog[3] = {20001, 1};
    // The last log entry in the file: 51 records of nine entries cover 0 to 458.
    AchievementLog[458] = {1, 1};
    AchievementLog[459] = {1, 2};  // beyond the file
}

Bytes tinyGolden() {
    Bytes b(379 * Rec, 0);
    // Starts from cleared records, with b139 and b140 at 1, so the lines below state only what
    // differs. Those that need a 0 there must run after this loop.
    for (std::size_t r = 0; r < 379; ++r) b[r * Rec + 139] = b[r * Rec + 140] = 1;
    // Block 1.
    setInt(b, 0, 0, 1010), setInt(b, 0, 1, 2), setInt(b, 0, 3, 10), setInt(b, 0, 4, 0x00123456), setInt(b, 0, 5, 4);
    setInt(b, 0, 6, -1), setInt(b, 0, 7, 3000), setInt(b, 0, 8, 1), setInt(b, 0, 9, 2), setInt(b, 0, 10, 65535);
    setText(b, 0, 100, "Ana"), setText(b, 0, 119, "Moda");
    setInt(b, 0, 11, 2), setInt(b, 0, 12, 3), setInt(b, 0, 13, 10), setInt(b, 0, 14, 0), setInt(b, 0, 15, 120000);
    setInt(b, 0, 16, 1);
    b[140] = 1;
    // Block 2.
    setInt(b, 1, 0, 2), setInt(b, 1, 1, 1), setInt(b, 1, 2, 5), setInt(b, 1, 3, 30), setInt(b, 1, 4, 9);
    setInt(b, 1, 5, -7), setInt(b, 1, 6, 250), setInt(b, 1, 7, 70000), setInt(b, 1, 8, 4), setInt(b, 1, 10, 2);
    setInt(b, 1, 11, 3), setInt(b, 1, 12, -1), setInt(b, 1, 13, 40), setInt(b, 1, 14, 150), setInt(b, 1, 15, 30);
    // The deadlines are not stored side by side: the first is in slot 15, the other two follow the
    // mission number in slots 19 and 20.
    setInt(b, 1, 16, 101), setInt(b, 1, 18, 12), setInt(b, 1, 19, 40), setInt(b, 1, 20, 50);
    b[Rec + 139] = 0;
    setText(b, 1, 100, "Twenty-seven chara");
    // Block 3: records 2 and 3.
    setInt(b, 2, 0, 3), setInt(b, 2, 1, 500), setInt(b, 2, 2, 6), setInt(b, 2, 3, -5), setInt(b, 2, 4, -56);
    setInt(b, 2, 5, 4), setInt(b, 2, 7, 239);
    setInt(b, 3, 0, 1), setInt(b, 3, 3, 100);
    // The second city has reserved2 = 0, so the 1 of a cleared record has to go.
    b[3 * Rec + 139] = 0;
    // Block 4: records 4..243.
    setInt(b, 4, 1, 3);
    for (int k = 1; k <= 6; ++k) setInt(b, 4, 1 + k, 10 * k);
    setInt(b, 4, 8, 2), setInt(b, 4, 9, 1), setInt(b, 4, 11, 45), setInt(b, 4, 12, 4), setInt(b, 4, 14, 5000);
    // Owned object 239 lands in record 4 + 239 = 243, one record for each object.
    setInt(b, 243, 0, 3), setInt(b, 243, 1, 1), setInt(b, 243, 10, 2), setInt(b, 243, 13, 6), setInt(b, 243, 14, -1);
    // Block 5: records 244..304.
    setInt(b, 244, 0, 1), setInt(b, 244, 4, 3), setInt(b, 244, 5, 777), setInt(b, 244, 6, 888), setInt(b, 244, 7, 3);
    // Cargo item 243 is in record 244 + 243 / 4 = 304 as the last of its four items, so its fields
    // start at slot 12: index in 12, quantity in 15.
    setInt(b, 304, 12, 1), setInt(b, 304, 15, 9);
    // Block 6: records 305..324.
    setInt(b, 305, 0, 4), setInt(b, 305, 1, 3), setInt(b, 305, 2, 2), setInt(b, 305, 24, 1);
    // A group's three unit entries take seven integers each, from slots 3, 10 and 17: count, type,
    // subtype, reserved and three ids. This is units[2], and slot 24 follows the third entry.
    setInt(b, 305, 10, 2), setInt(b, 305, 11, 2), setInt(b, 305, 12, 1), setInt(b, 305, 13, 5);
    setInt(b, 305, 14, 1), setInt(b, 305, 15, 3);
    setInt(b, 324, 2, 255);
    // Clears the byte in all twenty group records first; the next line then sets it again for the
    // first group. The other way round the loop would wipe that 1.
    for (std::size_t r = 305; r <= 324; ++r) b[r * Rec + 139] = 0;
    b[305 * Rec + 139] = 1;
    // Block 7.
    setInt(b, 325, 0, 3);
    // Block 8: RO 1 and 3 (2 is empty).
    setInt(b, 326, 0, 2), setInt(b, 326, 4, 1), setInt(b, 326, 5, 10), b[326 * Rec + 138] = 1;
    // Item 3 follows item 1 directly, since the empty item 2 takes no record. Block 7 still gives
    // the last index, 3, and not the number of records.
    setInt(b, 327, 5, 100), b[327 * Rec + 138] = 2;
    // Block 9: records 328..378.
    setInt(b, 328, 1, 3), setInt(b, 328, 2, 1), setInt(b, 328, 3, 3), setInt(b, 328, 4, 10003), setInt(b, 328, 5, 2);
    setInt(b, 328, 6, 20001), setInt(b, 328, 7, 1);
    // Log entry 458 is in record 328 + 458 / 9 = 378 with remainder 8, so its kind and value are
    // in slots 16 and 17.
    setInt(b, 378, 16, 1), setInt(b, 378, 17, 1);
    return b;
}

TEST_F(SaveTest, WriterProducesTheGoldenBytes) {
    buildTinyWorld();
    playTinyGame();
    const Bytes golden = tinyGolden();
    // A few fields spelled out as raw bytes.
    const Bytes cash(golden.begin() + 16, golden.begin() + 20);
    EXPECT_EQ(cash, (Bytes{0x56, 0x34, 0x12, 0x00}));
    const Bytes lost(golden.begin() + Rec + 48, golden.begin() + Rec + 52);
    EXPECT_EQ(lost, (Bytes{0xFF, 0xFF, 0xFF, 0xFF})) << "gameResult 255 is stored as -1";
    const Bytes brand(golden.begin() + 2 * Rec + 12, golden.begin() + 2 * Rec + 16);
    EXPECT_EQ(brand, (Bytes{0xFB, 0xFF, 0xFF, 0xFF})) << "a negative brand is stored sign-extended";

    EXPECT_EQ(MENI_SaveRecordCount(), 379u);
    const Bytes image = MENI_BuildSaveImage();
    // Compared as a bool, so that a failure prints the one line from firstDifference instead of
    // two vectors of 54,576 bytes.
    EXPECT_EQ(image == golden, true) << firstDifference(image, golden);

    std::string error;
    ASSERT_TRUE(MENI_WriteSaveFile(saveDir / "tiny.sav", error)) << error;
    const Bytes file = readBytes(saveDir / "tiny.sav");
    EXPECT_EQ(file == golden, true) << firstDifference(file, golden);
}

TEST_F(SaveTest, GoldenBytesLoadBackWithTheirSigns) {
    // The load is applied to a world of the same shape, two cities and a catalogue ending at 3.
    // Against the full fixture world the image would be refused.
    buildTinyWorld();
    std::string error;
    ASSERT_TRUE(MENI_ApplySaveImage(tinyGolden(), error)) << error;
    EXPECT_EQ(GameState.gameResult, ResultLost);
    EXPECT_EQ(static_cast<std::uint8_t>(GameState.gameResult), 255);
    EXPECT_EQ(zm[1].brand, -5);
    EXPECT_EQ(zm[1].reserved4, 200);
    EXPECT_EQ(zm[2].brand, 100);
    EXPECT_EQ(GameState.freeSeats, -1);
    EXPECT_EQ(GameState.msgCode, -7);
    EXPECT_EQ(GameState.reserved1[2], 65535);
    EXPECT_EQ(GameState.missionName, "Twenty-seven chara");
    EXPECT_EQ(MoPR[239].pricePaid, -1);
    EXPECT_EQ(MoPR[0].strength[6], 60);
    EXPECT_EQ(CompetitorGroups[1].units[2].ids[2], 3);
    EXPECT_EQ(RO[3].stt, SttReserved);
    EXPECT_EQ(AchievementLog[2].kind, 10003);
}

TEST_F(SaveTest, ByteAndWordFieldsTakeTheLowPartOfTheirInteger) {
    Bytes b = playedImage();
    // 0x107 keeps its low byte 7. As the image is accepted, the city range is tested on the
    // reduced value and not on 263.
    setInt(b, block::state1, 1, 0x100 + 7);          // currentCountry, a byte
    setInt(b, block::state1, 12, 0x10000 + 5);       // day, a word
    setInt(b, block::owned + 3, 11, -1);             // experience, a word
    // 0x7FFFFF00 - 3 = 0x7FFFFEFD, whose low byte 0xFD read as signed is -3, although the whole
    // integer is a large positive number.
    setInt(b, block::cities + 0, 3, 0x7FFFFF00 - 3);  // brand, a signed byte
    std::string error;
    ASSERT_TRUE(MENI_ApplySaveImage(b, error)) << error;
    EXPECT_EQ(GameState.currentCountry, 7);
    EXPECT_EQ(GameState.day, 5);
    EXPECT_EQ(MoPR[3].experience, 65535);
    EXPECT_EQ(zm[1].brand, -3);
}

// --- size ------------------------------------------------------------------

TEST_F(SaveTest, SizeFollowsTheCitiesAndTheLiveCatalogueRecords) {
    EXPECT_EQ(MENI_SaveRecordCount(), block::end);
    std::string error;
    ASSERT_TRUE(MENI_WriteSaveFile(saveDir / "a.sav", error)) << error;
    EXPECT_EQ(fs::file_size(saveDir / "a.sav"), 443u * 144u);  // 63,792 bytes

    // The slot stays below the last index but is now empty, so the file becomes exactly one record
    // shorter.
    RO[10].IDX = 0;  // one live record fewer
    EXPECT_EQ(MENI_SaveRecordCount(), block::end - 1);
    EXPECT_EQ(MENI_BuildSaveImage().size(), (block::end - 1) * Rec);
}

TEST(SaveBuiltInWorldTest, BuiltInWorldSavesTo984Records) {
    const std::string savedRoot = rootPath;
    MAP_InitGameData();
    rootPath = savedRoot;
    ASSERT_EQ(RO[0].IDX, 599) << "the built-in catalogue changed: the counts below no longer describe it";
    GameState.currentCountry = 6;  // a game in progress stands in a city
    EXPECT_EQ(MENI_SaveRecordCount(), 984u);
    const Bytes image = MENI_BuildSaveImage();
    EXPECT_EQ(image.size(), 141696u);
    std::string error;
    EXPECT_TRUE(MENI_ApplySaveImage(image, error)) << "the built-in world refuses its own save: " << error;
    EXPECT_EQ(MENI_BuildSaveImage() == image, true);
}

// --- round trip ------------------------------------------------------------

TEST_F(SaveTest, RoundTripRestoresWhatTheFileHoldsAndKeepsTheRest) {
    savefixture::playGame();
    // 470 entries are more than the 458 the file has room for, so the tail must get lost while the
    // stored count stays 470.
    savefixture::fillLog(470);
    RO[2].name = "Renamed";  // catalogue names are not in the file
    MRO[244].IDX = 9;        // beyond the file's cargo items
    const Bytes saved = MENI_BuildSaveImage();
    std::string error;
    ASSERT_TRUE(MENI_WriteSaveFile(saveDir / "round.sav", error)) << error;

    savefixture::buildWorld();
    // Marks two fields that the file does not hold. Finding these values again after the load
    // shows that they were left alone and not reset.
    GameState.score = 4321;
    GameState.missionSubtype = 7;
    const std::uint64_t fresh = worldDigest();
    ASSERT_TRUE(MENI_ReadSaveFile(saveDir / "round.sav", error)) << error;
    EXPECT_NE(worldDigest(), fresh);

    // Every field the file holds comes back: the world saves to the same bytes.
    const Bytes again = MENI_BuildSaveImage();
    // Saving again compares all stored fields at once. The single checks below guard against an
    // error that writer and reader share, which would cancel out here.
    EXPECT_EQ(again == saved, true) << firstDifference(again, saved);
    EXPECT_EQ(GameState.cash, 1234567);
    EXPECT_EQ(GameState.day, 3);
    EXPECT_EQ(GameState.hour, 10);
    EXPECT_EQ(GameState.freeSeats, 5);
    EXPECT_EQ(GameState.totalSeats, 8);
    EXPECT_EQ(GameState.gameResult, ResultLost);
    EXPECT_EQ(GameState.ceoName, "Ana Markovic");
    EXPECT_EQ(GameState.companyName, "Velmora Moda House");
    EXPECT_EQ(GameState.canActInCity, 0);
    EXPECT_EQ(GameState.debugTransfers, 1);
    EXPECT_EQ(MoPR[3].strength[4], 304);
    EXPECT_EQ(MoPR[3].experience, 60000);
    EXPECT_EQ(MoPR[3].country, 9);
    EXPECT_EQ(MoPR[1].seats, 8);
    EXPECT_EQ(MoPR[239].IDX, 24);
    EXPECT_EQ(zm[9].objectSlots[1], 6);
    EXPECT_EQ(zm[1].brand, -5);
    EXPECT_EQ(zm[3].reserved4, 200);
    EXPECT_EQ(CompetitorGroups[1].units[3].ids[3], 30);
    EXPECT_EQ(CompetitorGroups[2].location, 155);
    EXPECT_EQ(RO[22].stt, SttReserved);
    EXPECT_EQ(RO[4].countries[5], savefixture::Cities);
    EXPECT_EQ(RO[8].unique, UniqueEmpty);
    // The count comes back as it was saved, so after the load it may be higher than the number of
    // entries that have content.
    EXPECT_EQ(AchievementLog[0].value, 470);
    EXPECT_EQ(AchievementLog[458].kind, 20000 + 1 + 458 % 5);

    // A cargo item is its catalogue record with the stored price, value and
    // quantity; the catalogue status is the one it had before the load.
    EXPECT_EQ(MRO[1].IDX, 5);
    // The file stores no name for a cargo item, just its catalogue index, and the name is taken
    // from the catalogue record again.
    EXPECT_EQ(MRO[1].name, "Item 5");
    EXPECT_EQ(MRO[1].TIP, RO[5].TIP);
    EXPECT_EQ(MRO[1].CENA, 777);
    EXPECT_EQ(MRO[1].cargoValue, 888);
    EXPECT_EQ(MRO[1].KOL, 3);
    EXPECT_EQ(MRO[243].name, "Item 30");
    EXPECT_EQ(MRO[243].stt, SttFree);
    EXPECT_EQ(MRO[2].CENA, 55);
    EXPECT_EQ(MRO[0].IDX, 3);

    // What the file does not hold keeps the fresh world's value.
    EXPECT_EQ(GameState.score, 4321);
    EXPECT_EQ(GameState.missionSubtype, 7);
    EXPECT_EQ(GameState.trainingMode, 0);
    EXPECT_EQ(GameState.gameLoaded, 0);
    EXPECT_EQ(GameState.continentCount, savefixture::Continents);
    EXPECT_EQ(GameState.missionName, "Conquer the Easter") << "the name keeps its first 18 characters";
    EXPECT_EQ(MoPR[2].captured, 0);
    EXPECT_EQ(MoPR[3].continentWide, 0) << "a continent-wide unit loses that after a load";
    EXPECT_EQ(MoPR[245].IDX, 0);
    EXPECT_EQ(MRO[244].IDX, 0);
    EXPECT_EQ(CompetitorGroups[1].unitPlace, 0);
    EXPECT_EQ(RO[5].zem, 1 + 5 % savefixture::Cities);
    EXPECT_EQ(RO[2].name, "Item 2");
    EXPECT_EQ(RZ[0].IDX, 0);
    EXPECT_EQ(GRR[0][1], 0);
    // Entries 459 to 470 existed when the game was saved. They must come back empty, not with
    // leftovers.
    for (int n = SaveLogLastEntry + 1; n <= 470; ++n) {
        EXPECT_EQ(AchievementLog[n].kind, 0) << n;
        EXPECT_EQ(AchievementLog[n].value, 0) << n;
    }
}

TEST_F(SaveTest, LogCountsTheFileCannotHoldWholeAreAccepted) {
    // Tries the last entry that fits, the first that does not, and the end of the log in memory.
    for (int count : {SaveLogLastEntry, SaveLogLastEntry + 1, AchievementLast}) {
        SCOPED_TRACE(count);
        savefixture::buildWorld();
        savefixture::playGame();
        savefixture::fillLog(count);
        const Bytes saved = MENI_BuildSaveImage();
        // Remembered before the rebuild, which replaces the log it would otherwise be compared
        // with.
        const AchievementEntry last = AchievementLog[SaveLogLastEntry];
        savefixture::buildWorld();
        std::string error;
        ASSERT_TRUE(MENI_ApplySaveImage(saved, error)) << error;
        EXPECT_EQ(AchievementLog[0].value, count);
        EXPECT_EQ(AchievementLog[SaveLogLastEntry].kind, last.kind);
        for (int n = SaveLogLastEntry + 1; n <= AchievementLast; ++n) EXPECT_EQ(AchievementLog[n].kind, 0) << n;
    }
}

// --- damaged files ---------------------------------------------------------

struct Damage {
    const char* name;
    // Edits a copy of a good image in place, and may also shorten, lengthen or replace it.
    std::function<void(Bytes&)> apply;
};

std::vector<Damage> damages() {
    // Cuts at a record boundary, so the size is still a multiple of 144 and only the missing
    // blocks can give the file away.
    auto cut = [](std::size_t records) { return [records](Bytes& b) { b.resize(records * Rec); }; };
    // Copies the arguments into the returned function, which runs long after this call has ended;
    // references would dangle.
    auto set = [](std::size_t record, int slot, std::int32_t v) {
        return [=](Bytes& b) { setInt(b, record, slot, v); };
    };
    // Most cases change a single value to the first one out of range: the fixture has 40 cities
    // and a catalogue ending at 30, so 41 and 31 are refused. Slots follow the layout in
    // tinyGolden: cargo slot 8 in the fourth record is item 3 x 4 + 2 = 14, and log kind 20031
    // means item 31.
    return {
        {"empty", cut(0)},
        {"half a record", [](Bytes& b) { b.resize(Rec / 2); }},
        {"ends after block 1", cut(block::state2)},
        {"ends after block 2", cut(block::cities)},
        {"ends after block 3", cut(block::owned)},
        {"ends after block 4", cut(block::cargo)},
        {"ends after block 5", cut(block::groups)},
        {"ends after block 6", cut(block::catalogCount)},
        {"ends after block 7", cut(block::catalog)},
        {"ends after block 8", cut(block::log)},
        {"one byte short", [](Bytes& b) { b.pop_back(); }},
        {"one byte long", [](Bytes& b) { b.push_back(0); }},
        {"one record long", [](Bytes& b) { b.resize(b.size() + Rec); }},
        {"39 cities", set(block::state1, 11, 39)},
        {"41 cities", set(block::state1, 11, 41)},
        {"200 cities", set(block::state1, 11, 200)},
        {"ceo name of 19 characters", [](Bytes& b) { b[block::state1 * Rec + 100] = 19; }},
        {"company name of 255 characters", [](Bytes& b) { b[block::state1 * Rec + 119] = 255; }},
        {"mission name of 19 characters", [](Bytes& b) { b[block::state2 * Rec + 100] = 19; }},
        {"jet in city 41", set(block::state1, 1, 41)},
        {"jet in no city", set(block::state1, 1, 0)},
        {"map view 8", set(block::state1, 3, 8)},
        {"mission number 41", set(block::state2, 18, 41)},
        {"city economy 0", set(block::cities + 4, 0, 0)},
        {"city economy 6", set(block::cities + 4, 0, 6)},
        {"city object slot 240", set(block::cities + 8, 7, 240)},
        {"owned object names item 31", set(block::owned + 5, 1, 31)},
        {"owned object names item 65535", set(block::owned, 1, 65535)},
        {"owned object in city 41", set(block::owned + 239, 10, 41)},
        {"owned object of type 10", set(block::owned + 2, 8, 10)},
        {"owned object of subtype 11", set(block::owned + 2, 9, 11)},
        {"cargo item names item 31", set(block::cargo + 3, 8, 31)},
        {"cargo count 244", set(block::cargo, 0, 244)},
        {"group leader 31", set(block::groups, 1, 31)},
        {"group unit names item 31", set(block::groups + 19, 23, 31)},
        {"group in city 41", set(block::groups + 1, 2, 41)},
        {"group in region 164, which has no row", set(block::groups + 1, 2, 164)},
        {"group in region 171, beyond the rows", set(block::groups + 1, 2, 171)},
        {"group on continent 208", set(block::groups + 1, 2, 208)},
        {"group at place 230", set(block::groups + 1, 2, 230)},
        {"group of combat kind 7", set(block::groups, 0, 7)},
        {"group wants units of type 12", set(block::groups, 4, 12)},
        {"31 catalogue records", set(block::catalogCount, 0, 31)},
        {"1001 catalogue records", set(block::catalogCount, 0, 1001)},
        {"0 catalogue records", set(block::catalogCount, 0, 0)},
        {"catalogue item in city 41", set(block::catalog + 27, 4, 41)},
        {"log count 501", set(block::log, 1, 501)},
        {"log count 65535", set(block::log, 1, 65535)},
        {"log entry names item 31", set(block::log, 9, 31)},
        {"log entry of kind 7", set(block::log, 4, 7)},
        {"log action in city 41", set(block::log, 5, 41)},
        {"log action for item 31", set(block::log, 4, 20031)},
        {"a picture", [](Bytes& b) { b = bmpPicture(32, 32); }},
        {"a picture the size of a save", [](Bytes& b) { b = bmpPicture(64, 64, b.size()); }},
        {"zeros the size of a save", [](Bytes& b) { b.assign(b.size(), 0); }},
        {"0xFF bytes the size of a save", [](Bytes& b) { b.assign(b.size(), 0xFF); }},
        {"far too long", [](Bytes& b) { b.resize(1 << 20, 0x41); }},
    };
}

TEST_F(SaveTest, DamagedFilesAreRefusedAndTheWorldStaysAsItWas) {
    const Bytes good = playedImage();
    for (const Damage& d : damages()) {
        SCOPED_TRACE(d.name);
        Bytes b = good;
        d.apply(b);
        const fs::path file = saveDir / "damaged.sav";
        writeBytes(file, b);
        // Rebuilt for each case, so that a load which wrongly changed the world fails its own case
        // and does not affect the next.
        savefixture::buildWorld();
        const std::uint64_t before = worldDigest();
        std::string error;
        EXPECT_FALSE(MENI_ReadSaveFile(file, error));
        EXPECT_NE(error.find("damaged.sav"), std::string::npos) << error;
        // An equal digest means that nothing was applied before the fault was found, even when the
        // fault sits in one of the last blocks.
        EXPECT_EQ(worldDigest(), before) << error;
    }
    // The same file unharmed loads.
    writeBytes(saveDir / "good.sav", good);
    std::string error;
    // Guards the whole table: if the undamaged image were refused too, the refusals above would
    // prove nothing.
    EXPECT_TRUE(MENI_ReadSaveFile(saveDir / "good.sav", error)) << error;
}

TEST_F(SaveTest, EveryPlaceTheGameUsesIsAccepted) {
    const Bytes good = playedImage();
    // The accepted counterparts of the damaged groups: 163 has a region row and 164 does not, 207
    // is the last continent and 208 is none. Groups count from 1, so record groups + 5 is group 6.
    for (int place : {0, 1, savefixture::Cities, 151, 163, 201, 207, 250, 255}) {
        SCOPED_TRACE(place);
        Bytes b = good;
        setInt(b, block::groups + 5, 2, place);
        savefixture::buildWorld();
        std::string error;
        EXPECT_TRUE(MENI_ApplySaveImage(b, error)) << error;
        EXPECT_EQ(CompetitorGroups[6].location, place);
    }
}

TEST_F(SaveTest, MissingFileOrFolderIsRefused) {
    const std::uint64_t before = worldDigest();
    std::string error;
    EXPECT_FALSE(MENI_ReadSaveFile(saveDir / "none.sav", error));
    EXPECT_FALSE(error.empty());
    // Emptied so that the text of the first failure cannot satisfy the check on the second.
    error.clear();
    EXPECT_FALSE(MENI_ReadSaveFile(saveDir, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(worldDigest(), before);
}

// --- failed saves ----------------------------------------------------------

TEST_F(SaveTest, SaveReplacesTheOldFileWhole) {
    // The old file is longer than the 63,792 bytes of the new save. Writing over its start without
    // cutting it would leave a tail of 0x55 bytes.
    writeBytes(saveDir / "game.sav", Bytes(200000, 0x55));
    savefixture::playGame();
    std::string error;
    ASSERT_TRUE(MENI_WriteSaveFile(saveDir / "game.sav", error)) << error;
    EXPECT_EQ(readBytes(saveDir / "game.sav"), MENI_BuildSaveImage());
    EXPECT_EQ(namesIn(saveDir), std::set<std::string>{"game.sav"});
}

TEST_F(SaveTest, SaveOntoAFolderFailsAndLeavesItAlone) {
    fs::create_directory(saveDir / "game.sav");
    // A file inside keeps the folder from being removed as an empty one, and its contents show
    // afterwards that it was not touched.
    writeBytes(saveDir / "game.sav" / "inside", Bytes{1, 2, 3});
    std::string error;
    EXPECT_FALSE(MENI_WriteSaveFile(saveDir / "game.sav", error));
    EXPECT_NE(error.find("game.sav"), std::string::npos) << error;
    EXPECT_EQ(readBytes(saveDir / "game.sav" / "inside"), (Bytes{1, 2, 3}));
    EXPECT_EQ(namesIn(saveDir), std::set<std::string>{"game.sav"});
}

TEST_F(SaveTest, SaveIntoAMissingFolderFails) {
    std::string error;
    EXPECT_FALSE(MENI_WriteSaveFile(saveDir / "nofolder" / "game.sav", error));
    EXPECT_FALSE(error.empty());
    // A failed save must not create the missing folder on its way.
    EXPECT_FALSE(fs::exists(saveDir / "nofolder"));
}

TEST_F(SaveTest, SaveThatFailsWhileWritingKeepsTheOldFile) {
    const Bytes old(5000, 0x33);
    // Written before the limit is set, because its 5000 bytes are themselves above the 4096
    // allowed later.
    writeBytes(saveDir / "game.sav", old);
    savefixture::playGame();

    // Files may grow to 4 KB only: the write stops part-way, as on a full disk.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 4096;
    // Going over the size limit raises SIGXFSZ, which ends the process by default. Ignored, the
    // write fails with an error code instead, and that is the path to be tested.
    auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    const bool ok = MENI_WriteSaveFile(saveDir / "game.sav", error);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, oldHandler);

    // Checked only after the limit and the signal handler are back, so a failing check cannot
    // leave the rest of the run with 4 KB files.
    EXPECT_FALSE(ok);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(readBytes(saveDir / "game.sav"), old);
    EXPECT_EQ(namesIn(saveDir), std::set<std::string>{"game.sav"}) << "no temporary file is left behind";
}

// Folder permissions do not stop the super-user, as CI runs: the folder is
// made unwritable in ways that hold for every user.
TEST_F(SaveTest, SaveIntoAFolderThatCannotBeWrittenFails) {
    struct Case {
        const char* name;
        fs::path target;
        rlim_t sizeLimit;  // RLIM_INFINITY: the limit is left as it is
    };
    const Case cases[] = {
        {"the folder is a file", saveDir / "game.sav" / "inner.sav", RLIM_INFINITY},
        {"no file may hold a byte", saveDir / "game.sav", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(saveDir);
        fs::create_directory(saveDir);
        writeBytes(saveDir / "game.sav", Bytes{9, 9});

        rlimit saved{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit limit = saved;
        if (c.sizeLimit != RLIM_INFINITY) limit.rlim_cur = c.sizeLimit;
        auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
        std::string error;
        const bool ok = MENI_WriteSaveFile(c.target, error);
        ::setrlimit(RLIMIT_FSIZE, &saved);
        ::signal(SIGXFSZ, oldHandler);

        EXPECT_FALSE(ok);
        EXPECT_NE(error.find("Cannot save the game"), std::string::npos) << error;
        EXPECT_EQ(readBytes(saveDir / "game.sav"), (Bytes{9, 9}));
        EXPECT_EQ(namesIn(saveDir), std::set<std::string>{"game.sav"}) << "no temporary file is left behind";
    }
}

// --- saves the loader would refuse -------------------------------------------

struct Unloadable {
    const char* name;
    std::function<void()> apply;
};

// A game in a state the loader refuses, each by a different check.
std::vector<Unloadable> unloadables() {
    return {
        {"the jet in no city (before a city is set)", [] { GameState.currentCountry = 0; }},
        {"the jet beyond the cities", [] { GameState.currentCountry = savefixture::Cities + 1; }},
        {"a map view that is no continent", [] { GameState.mapView = 8; }},
        {"a mission number above the table", [] { GameState.missionIndex = MaxMissions + 1; }},
        {"a city of economy 0", [] { zm[5].economy = 0; }},
        {"an owned object beyond the catalogue", [] { MoPR[4].IDX = savefixture::CatalogItems + 1; }},
        {"a group in a place the world lacks", [] { CompetitorGroups[2].location = 230; }},
        {"more cities than the records hold", [] { GameState.countryCount = CountryLast + 1; }},
    };
}

TEST_F(SaveTest, AGameTheLoaderWouldRefuseIsNotWrittenAndTheOldSaveStays) {
    savefixture::playGame();
    const Bytes old = MENI_BuildSaveImage();
    for (const Unloadable& u : unloadables()) {
        SCOPED_TRACE(u.name);
        fs::remove_all(saveDir);
        fs::create_directory(saveDir);
        writeBytes(saveDir / "game.sav", old);
        savefixture::buildWorld();
        savefixture::playGame();
        u.apply();

        // The writer's reason is the loader's own.
        const Bytes image = MENI_BuildSaveImage();
        std::string loaderWhy;
        const std::uint64_t before = worldDigest();
        EXPECT_FALSE(MENI_CheckSaveImage(image, loaderWhy));
        EXPECT_EQ(worldDigest(), before) << "checking an image changes nothing";
        ASSERT_FALSE(loaderWhy.empty());

        std::string error;
        EXPECT_FALSE(MENI_WriteSaveFile(saveDir / "game.sav", error));
        EXPECT_NE(error.find("\"game.sav\""), std::string::npos) << error;
        EXPECT_NE(error.find("could never be loaded again"), std::string::npos) << error;
        EXPECT_NE(error.find(loaderWhy), std::string::npos) << error << " / " << loaderWhy;

        // The save command reports it through the file-error message.
        host.errors.clear();
        host.answer = "Game";
        EXPECT_FALSE(MENI_SaveGame());
        ASSERT_EQ(host.errors.size(), 1u);
        EXPECT_EQ(host.errors[0], error);

        EXPECT_TRUE(readBytes(saveDir / "game.sav") == old) << firstDifference(readBytes(saveDir / "game.sav"), old);
        EXPECT_EQ(namesIn(saveDir), std::set<std::string>{"game.sav"}) << "no temporary file is left behind";
    }
    // Nothing else in the way: the same game with the jet back in a city saves.
    savefixture::buildWorld();
    savefixture::playGame();
    GameState.currentCountry = 1;
    std::string error;
    EXPECT_TRUE(MENI_WriteSaveFile(saveDir / "game.sav", error)) << error;
    EXPECT_EQ(readBytes(saveDir / "game.sav"), MENI_BuildSaveImage());
}

TEST_F(SaveTest, CheckingAnImageAgreesWithLoadingItAndTouchesNothing) {
    const Bytes good = playedImage();
    std::string error;
    const std::uint64_t before = worldDigest();
    EXPECT_TRUE(MENI_CheckSaveImage(good, error)) << error;
    EXPECT_EQ(worldDigest(), before);
    for (const Damage& d : damages()) {
        SCOPED_TRACE(d.name);
        Bytes b = good;
        d.apply(b);
        std::string checked, loaded;
        EXPECT_FALSE(MENI_CheckSaveImage(b, checked));
        EXPECT_EQ(worldDigest(), before);
        EXPECT_FALSE(MENI_ApplySaveImage(b, loaded));
        EXPECT_EQ(checked, loaded);
    }
}

// --- the commands ----------------------------------------------------------

TEST_F(SaveTest, SaveCommandProposesMissionAndClock) {
    struct Case {
        const char* mission;
        int day, hour, minute;
        const char* proposal;
    };
    // Day, hour and minute are joined without leading zeros: day 12, 7:05 gives T1275. An empty
    // mission name leaves the space in front.
    const Case cases[] = {{"Easy Brazil", 3, 10, 0, "Easy Brazil T3100"},
                          {"Easy Brazil", 12, 7, 5, "Easy Brazil T1275"},
                          {"", 0, 0, 0, " T000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proposal);
        GameState.missionName = c.mission;
        GameState.day = static_cast<std::uint16_t>(c.day);
        GameState.hour = static_cast<std::uint8_t>(c.hour);
        GameState.minute = static_cast<std::uint8_t>(c.minute);
        // No answer means a cancelled dialog, so the command returns false and nothing is written,
        // yet the proposal has already been recorded.
        host.answer.reset();
        EXPECT_FALSE(MENI_SaveGame());
        EXPECT_EQ(host.proposalSeen, c.proposal);
        EXPECT_EQ(fs::path(host.folderSeen), saveDir);
    }
    EXPECT_TRUE(namesIn(saveDir).empty()) << "a cancelled dialog writes nothing";
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(SaveTest, SaveCommandLowerCasesAndAlwaysAppendsSav) {
    struct Case {
        const char* chosen;
        const char* written;
    };
    // The ending is added without looking whether one is there, so "x.sav" becomes "x.sav.sav".
    // Lower case is applied to the whole name.
    const Case cases[] = {{"x.sav", "x.sav.sav"},
                          {"Game", "game.sav"},
                          {"Easy Brazil T3100", "easy brazil t3100.sav"},
                          {"MIXED.Sav", "mixed.sav.sav"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        EXPECT_EQ(MENI_SaveFileName(c.chosen), c.written);
        // The folder is emptied for each case, so the listing afterwards holds just the file of
        // that case.
        fs::remove_all(saveDir);
        fs::create_directory(saveDir);
        host.answer = c.chosen;
        EXPECT_TRUE(MENI_SaveGame());
        EXPECT_EQ(namesIn(saveDir), std::set<std::string>{c.written});
        EXPECT_EQ(readBytes(saveDir / c.written), MENI_BuildSaveImage());
    }
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(SaveTest, SaveCommandRefusesNamesOutsideTheRoot) {
    // Two of the names climb out of the root, one with each kind of slash. The third stays inside
    // but names a folder that does not exist.
    for (const char* chosen : {"..\\..\\outside", "../../outside", "nofolder\\game"}) {
        SCOPED_TRACE(chosen);
        host.errors.clear();
        host.answer = chosen;
        EXPECT_FALSE(MENI_SaveGame());
        EXPECT_EQ(host.errors.size(), 1u);
    }
    // From root/SAVE, two steps up lead to base, so this is where the first two names would have
    // been written.
    EXPECT_FALSE(fs::exists(base / "outside.sav"));
    EXPECT_TRUE(namesIn(saveDir).empty());
}

TEST_F(SaveTest, SaveCommandReportsAFailedWrite) {
    fs::create_directory(saveDir / "game.sav");
    host.answer = "Game";
    EXPECT_FALSE(MENI_SaveGame());
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_NE(host.errors[0].find("game.sav"), std::string::npos) << host.errors[0];
}

TEST_F(SaveTest, LoadCommandReadsTheChosenFileByItsExactName) {
    savefixture::playGame();
    host.answer = "Game";
    ASSERT_TRUE(MENI_SaveGame());
    savefixture::buildWorld();

    host.answer = "GAME";  // nothing is appended
    EXPECT_FALSE(MENI_LoadGame());
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_EQ(host.errors[0], "Cannot load the saved game \"GAME\": there is no such file in the game's SAVE folder.");
    EXPECT_EQ(GameState.cash, 0);

    host.errors.clear();
    host.answer = "GAME.SAV";  // letter case does not matter
    EXPECT_TRUE(MENI_LoadGame());
    EXPECT_TRUE(host.errors.empty());
    EXPECT_EQ(fs::path(host.folderSeen), saveDir);
    EXPECT_EQ(GameState.cash, 1234567);
}

TEST_F(SaveTest, LoadCommandCancelledOrRefusedChangesNothing) {
    Bytes bad = playedImage();
    setInt(bad, block::state1, 11, 39);
    writeBytes(saveDir / "other.sav", bad);
    const std::uint64_t before = worldDigest();

    host.answer.reset();
    EXPECT_FALSE(MENI_LoadGame());
    EXPECT_EQ(host.loadAsked, 1);
    EXPECT_TRUE(host.errors.empty());

    host.answer = "other.sav";
    EXPECT_FALSE(MENI_LoadGame());
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_NE(host.errors[0].find("cities"), std::string::npos) << host.errors[0];

    // A file picked outside the SAVE folder, as the dialog returns it.
    for (const char* chosen : {"..\\..\\secret.sav", "../../tmp/secret.sav", "..", "sub/../secret.sav"}) {
        SCOPED_TRACE(chosen);
        host.errors.clear();
        host.answer = chosen;
        EXPECT_FALSE(MENI_LoadGame());
        ASSERT_EQ(host.errors.size(), 1u);
        const std::string& text = host.errors[0];
        EXPECT_NE(text.find("saved games are loaded from the game's SAVE folder only"), std::string::npos) << text;
        EXPECT_NE(text.find(fs::path(host.folderSeen).string()), std::string::npos) << "names the folder: " << text;
        EXPECT_EQ(text.find("no such file"), std::string::npos) << text;
    }
    EXPECT_EQ(worldDigest(), before);
}

}  // namespace
