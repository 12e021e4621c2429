/*
 * Tests the buying of people, jets and objects in a city's market against a small hand-built
 * world. bu_BuildCountryMarket fills RZ with what a city offers, bu_FillMarketList copies one
 * category of it into the grid list RZT, and purchases name a grid row, so the two calls must run
 * in that order and after the world is set up. Refusals are compared through a snapshot of the
 * shared state, and a recording host catches boxes, sounds and change notices. The last test walks
 * the built-in catalogue instead of the fixture.
 */
#include "world/market.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "world/ff_core.h"
#include "world/mission_check.h"
#include "world/owned.h"
#include "world/records.h"
#include "world/startup.h"
#include "world/timesource.h"
#include "world/uihost.h"
#include "tests/support/test_world.h"

namespace {

// Catalogue indexes of the small fixture world.
constexpr std::uint16_t Character = 1;   // the player's character, business person
constexpr std::uint16_t Model = 11;      // unique model at home in city 1, space 2
constexpr std::uint16_t SmallJet = 12;   // 4 seats, 200 mph
constexpr std::uint16_t BigJet = 13;     // 10 seats, 500 mph
constexpr std::uint16_t Deputy = 14;     // business role offered everywhere, base 3
constexpr std::uint16_t Shop = 15;       // sales 10
constexpr std::uint16_t Factory = 16;    // production 50
constexpr std::uint16_t Agency = 17;     // brand 15
constexpr std::uint16_t Reserved = 18;   // supermodel kept for the computer side
constexpr std::uint16_t Hired = 19;      // designer the player already holds
constexpr std::uint16_t Elsewhere = 20;  // model at home in city 2
constexpr std::uint16_t Tech = 21;       // technology role: no quantity base
constexpr std::uint16_t Star = 22;       // designer offered everywhere (place 255)
constexpr std::uint16_t Celebrity = 23;  // celebrity of continent 1 (place 201)
constexpr std::uint16_t ChainStore = 24; // sales 45
constexpr std::uint16_t Secretary = 25;  // secretary role
constexpr std::uint16_t Van = 26;        // transport that is no jet, offered everywhere
// Must equal the highest index above: the snapshot copies the status of items 1 up to this one, so
// a new item beyond it would go unchecked.
constexpr std::uint16_t LastFixtureItem = 26;

constexpr std::uint8_t Home = 1;   // the player's city, continent 1
constexpr std::uint8_t Other = 2;  // continent 1
constexpr std::uint8_t Far = 3;    // continent 2

// Sets the fields named in the arguments and leaves the others as they were, so the record must be
// blank beforehand. The returned reference lets the caller add seats, space or strengths.
CatalogItem& Item(std::uint16_t idx, int type, int subtype, int unique, int zem, std::int32_t price) {
    CatalogItem& it = RO[idx];
    it.IDX = idx;
    it.TIP = static_cast<std::uint8_t>(type);
    it.PODTIP = static_cast<std::uint8_t>(subtype);
    it.unique = static_cast<std::uint8_t>(unique);
    it.zem = static_cast<std::uint8_t>(zem);
    it.CENA = price;
    // Record 0 holds the highest index in use. It is only raised here, so items may be added in
    // any order.
    if (RO[0].IDX < idx) RO[0].IDX = idx;
    return it;
}

// Starts from a reset world, because Item and the assignments below leave untouched whatever they
// do not name.
void BuildFixtureWorld() {
    ResetTestWorld();
    GameState.countryCount = 3;
    zm[Home].continent = 1;
    zm[Other].continent = 1;
    zm[Far].continent = 2;
    // Economy 2 has a quantity modifier of 0, so in these cities stock depends on the item's base
    // and the random draw alone.
    zm[Home].economy = 2;
    zm[Other].economy = 2;
    zm[Far].economy = 2;

    TypeCatalog[2].name = "Fashion";
    TypeCatalog[2].sub[1].name = "SuperModel";
    TypeCatalog[2].sub[2].name = "Model";
    TypeCatalog[3].name = "Transport";
    TypeCatalog[3].sub[2].name = "Jet";
    TypeCatalog[5].name = "Business";
    TypeCatalog[5].sub[4].name = "Deputy";
    TypeCatalog[8].name = "Sales";
    TypeCatalog[8].sub[1].name = "Butique";

    CatalogItem& c = Item(Character, 5, 1, UniqueIndividual, 0, 0);
    c.stt = SttPlayer;
    c.strength[2] = 7;
    c.strength[5] = 20;
    // Space is the number of seats a passenger takes: hiring this model into an empty ten-seat jet
    // leaves 8.
    Item(Model, 2, 2, UniqueIndividual, Home, 8000).space = 2;
    RO[Model].name = "Vanek";
    CatalogItem& small = Item(SmallJet, 3, 2, UniqueIndividual, Home, 4000);
    small.seats = 4;
    small.speed = 200;
    CatalogItem& big = Item(BigJet, 3, 2, UniqueIndividual, Home, 16000);
    big.seats = 10;
    big.speed = 500;
    // A home of 0 ties the role to no city, so it is on sale in Far as well as in Home.
    Item(Deputy, 5, 4, UniqueRole, 0, 3000).space = 1;
    RO[Deputy].name = "Deputy";
    Item(Shop, 8, 1, UniqueIndividual, Home, 20000).strength[5] = 10;
    RO[Shop].name = "Butique";
    Item(Factory, 7, 1, UniqueIndividual, Home, 30000).strength[5] = 50;
    Item(Agency, 6, 1, UniqueIndividual, Home, 25000).strength[4] = 15;
    Item(Reserved, 2, 1, UniqueIndividual, Home, 9000).stt = SttReserved;
    Item(Hired, 4, 1, UniqueIndividual, Home, 9000).stt = SttPlayer;
    Item(Elsewhere, 2, 2, UniqueIndividual, Other, 8000);
    Item(Tech, 9, 1, UniqueRole, 0, 500);
    Item(Star, 4, 1, UniqueIndividual, PlaceEverywhere, 12000);
    Item(Celebrity, 4, 2, UniqueIndividual, PlaceFirstContinent, 11000);
    Item(ChainStore, 8, 3, UniqueIndividual, Home, 40000).strength[5] = 45;
    Item(Secretary, 1, 1, UniqueRole, 0, 1000).space = 1;
    Item(Van, 3, 1, UniqueIndividual, 0, 2000).space = 3;

    // The player's character is record 0.
    MoPR[0].IDX = Character;
    MoPR[0].TIP = 5;
    MoPR[0].PODTIP = 1;
    // Strength 5 is copied from the catalogue entry but strength 2 is not, which is why a deployed
    // model later starts with experience 0.
    MoPR[0].strength[5] = 20;

    GameState.currentCountry = Home;
    // Enough for the purchases below; the tests about missing money lower it themselves.
    GameState.cash = 1000000;
    GameState.jetSpeed = NoJetSpeed;
}

// Owns a unit directly, the way a mission fill would leave it.
int Own(int index, std::uint16_t item, std::uint8_t country) {
    // Just the unit's record is written. Cash, seats, city slots and the catalogue status stay as
    // they were; OwnObject and OwnJet add the parts they need.
    OwnedObject& o = MoPR[index];
    o.IDX = item;
    o.TIP = RO[item].TIP;
    o.PODTIP = RO[item].PODTIP;
    o.country = country;
    // The record gets its own copy of the strengths, so a test can weaken one owned factory
    // without changing the catalogue entry.
    for (int k = 1; k <= 6; ++k) o.strength[k] = static_cast<std::uint16_t>(RO[item].strength[k]);
    o.seats = RO[item].seats;
    return index;
}

// Besides the record, puts its index into the first empty slot of the city. With no slot empty the
// unit is still owned but stands in no slot. The catalogue status is not changed, so the same item
// can still be on sale.
void OwnObject(int index, std::uint16_t item, std::uint8_t city) {
    Own(index, item, city);
    for (int s = 1; s <= MaxObjectsPerCity; ++s) {
        if (zm[city].objectSlots[s] == 0) {
            zm[city].objectSlots[s] = static_cast<std::uint8_t>(index);
            break;
        }
    }
}

// Puts a jet with the player and books its seats.
void OwnJet(int index, std::uint16_t jet, int seatsInUse) {
    // Country 0 means the unit travels with the player instead of being stationed in a city.
    Own(index, jet, 0);
    // Marks the jet as taken, which keeps it out of the next market that is built.
    RO[jet].stt = SttPlayer;
    GameState.totalSeats += RO[jet].seats;
    // A ten-seat jet with 6 seats in use adds 10 to the total and 4 to the free seats.
    GameState.freeSeats += RO[jet].seats - seatsInUse;
    // The speed is worked out from the jets owned, so this has to follow the call to Own.
    GameState.jetSpeed = FF_SlowestJetSpeed();
}

// Takes just the records that are still empty, so units a test needs must be placed first. Callers
// pass Far, which keeps these secretaries out of Home's employee count.
void FillEveryRecord(std::uint8_t country) {
    for (int i = 1; i <= MaxOwnedObjects; ++i)
        if (MoPR[i].IDX == 0) Own(i, Secretary, country);
}

// Gives the grid row that shows the item now, or 0 if it is not listed, since row 0 carries the
// count. Refilling the list can move an item, so look the row up again afterwards.
int RowOf(std::uint16_t item) {
    for (int r = 1; r <= RZT[0].IDX; ++r)
        if (RZT[r].IDX == item) return r;
    return 0;
}

// The same search in the city's full market, where an item can be present with quantity 0 although
// the grid leaves it out.
int MarketRecordOf(std::uint16_t item) {
    for (int r = 1; r <= RZ[0].IDX; ++r)
        if (RZ[r].IDX == item) return r;
    return 0;
}

// Everything a purchase may change.
struct Snapshot {
    // The braces in Take fill the members by position, so these must stay in the same order as the
    // values there.
    std::int32_t cash, totalSeats, freeSeats;
    std::uint16_t jetSpeed;
    std::vector<int> owned;
    std::vector<int> market;
    std::vector<int> slots;
    std::vector<int> status;

    static Snapshot Take() {
        Snapshot s{GameState.cash, GameState.totalSeats, GameState.freeSeats, GameState.jetSpeed, {}, {}, {}, {}};
        for (const OwnedObject& o : MoPR) {
            // Covers identity, place, price paid and experience. Strengths and seats of a record
            // are not compared.
            s.owned.insert(s.owned.end(), {o.IDX, o.TIP, o.PODTIP, o.country, o.pricePaid, o.experience});
        }
        // Starts at 0 to include the counts kept in the header records, and runs to the end of
        // both lists so that a change past the current count shows too.
        for (int r = 0; r <= ListLast; ++r) s.market.insert(s.market.end(), {RZ[r].IDX, RZ[r].KOL, RZT[r].IDX, RZT[r].KOL});
        for (int c = 1; c <= 3; ++c)
            for (int k = 1; k <= MaxObjectsPerCity; ++k) s.slots.push_back(zm[c].objectSlots[k]);
        // The status tells whether an item is free, reserved or with the player; a refused
        // purchase must not flip it.
        for (int k = 1; k <= LastFixtureItem; ++k) s.status.push_back(RO[k].stt);
        return s;
    }
    // Compares member by member in declaration order, so a field added above is taken into the
    // comparison as soon as Take fills it.
    bool operator==(const Snapshot&) const = default;
};

// Stands in for the user interface and keeps what the market code tells it. Box contents are
// copied at the moment of the call, since a later message may overwrite the fields in GameState.
class RecordingHost : public UiHost {
public:
    struct Box {
        int code;        // 0 for a plain text box
        int stateCode;   // GameState.msgCode when the box was raised
        std::int32_t arg1;
        std::string text;
    };
    int showMessage(int code) override {
        // Storing the argument and GameState.msgCode side by side lets a test check that the state
        // was filled in before the box went up.
        boxes.push_back({code, GameState.msgCode, GameState.msgArg1, {}});
        return 0;
    }
    // Code 0 marks a plain text box, which is how the refusal table tells the two kinds apart.
    void showTextBox(const std::string& text) override { boxes.push_back({0, 0, 0, text}); }
    void showDeveloperMessage(const std::string& text) override { developer.push_back(text); }
    void playEffect(int code) override { effects.push_back(code); }
    void marketChanged() override { ++changes; }

    std::vector<Box> boxes;
    std::vector<std::string> developer;
    std::vector<int> effects;
    int changes = 0;
};

class MarketTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Quantities are seeded from the tick, so a fixed time source makes the stock the same on
        // each run.
        setTimeSource(&fake);
        setUiHost(&host);
        BuildFixtureWorld();
    }
    void TearDown() override {
        // The host and the time source are members of the fixture, so they are uninstalled before
        // they are destroyed.
        setUiHost(nullptr);
        setTimeSource(nullptr);
        ResetTestWorld();
    }
    // The market of the player's city with every category listed.
    void OpenMarket(std::uint16_t code = MarketAll) {
        // Reads the catalogue and the player's city as they are now. Changes to the status, price
        // or place of an item must therefore come before this call.
        bu_BuildCountryMarket(GameState.currentCountry);
        bu_FillMarketList(code);
    }

    FakeTimeSource fake{777};
    RecordingHost host;
};

// ---------------------------------------------------------------------------
// Building the market

TEST_F(MarketTest, MarketOffersWhatTheCityMayHaveInCatalogueOrder) {
    bu_BuildCountryMarket(Home);
    std::vector<int> offered;
    for (int r = 1; r <= RZ[0].IDX; ++r) offered.push_back(RZ[r].IDX);
    // Not the character (held), not the reserved supermodel, not the designer
    // already hired, not the model at home in city 2.
    const std::vector<int> expected = {Model, SmallJet, BigJet, Deputy, Shop, Factory, Agency, Tech,
                                       Star, Celebrity, ChainStore, Secretary, Van};
    EXPECT_EQ(offered, expected);
    for (int r = 1; r <= RZ[0].IDX; ++r) EXPECT_EQ(RZ[r].CENA, RO[RZ[r].IDX].CENA) << "record " << r;

    bu_BuildCountryMarket(Far);
    std::set<int> far;
    for (int r = 1; r <= RZ[0].IDX; ++r) far.insert(RZ[r].IDX);
    // Far lies on continent 2, which rules out the celebrity of continent 1 along with everything
    // at home in Home or Other.
    EXPECT_EQ(far, (std::set<int>{Deputy, Tech, Star, Secretary, Van}));
}

TEST_F(MarketTest, RecordWithoutAPriceIsNamedToTheDevelopersAndStillOffered) {
    RO[Star].CENA = 0;
    RO[Star].name = "Lino Bassi";
    const std::uint8_t release = GameSettings.releaseBuild;
    // The developer line is expected with releaseBuild at 0 and must be absent at 1; the item
    // stays on offer in both cases.
    GameSettings.releaseBuild = 0;
    bu_BuildCountryMarket(Home);
    EXPECT_EQ(host.developer, std::vector<std::string>{"CENA=0: Lino Bassi"});
    EXPECT_NE(MarketRecordOf(Star), 0);

    GameSettings.releaseBuild = 1;
    host.developer.clear();
    bu_BuildCountryMarket(Home);
    EXPECT_TRUE(host.developer.empty());
    EXPECT_NE(MarketRecordOf(Star), 0);
    GameSettings.releaseBuild = release;
}

TEST_F(MarketTest, UniqueItemsComeOnceRolesByTheirBaseAndUnsellableRolesNever) {
    bu_BuildCountryMarket(Home);
    for (std::uint16_t unique : {Model, SmallJet, Shop, Agency, Star})
        EXPECT_EQ(RZ[MarketRecordOf(unique)].KOL, 1) << "item " << unique;
    // A deputy's base is 3, varied by half either way.
    const int deputy = RZ[MarketRecordOf(Deputy)].KOL;
    // The extremes of the draw give 3 + Round(-1.5) = 1 and 3 + Round(1.5) = 5, as halves round to
    // even; the city's modifier of 0 adds nothing.
    EXPECT_GE(deputy, 1);
    EXPECT_LE(deputy, 5);
    // Technology has no base: it is in the market with nothing to sell and
    // never reaches the grid.
    EXPECT_EQ(RZ[MarketRecordOf(Tech)].KOL, 0);
    bu_FillMarketList(MarketAll);
    EXPECT_EQ(RowOf(Tech), 0);
}

TEST_F(MarketTest, UniqueItemBoughtIsNotOfferedOnTheNextArrivalButARoleIs) {
    OpenMarket();
    // The jet has to be bought first: the player starts without one, and the deputy needs a free
    // seat.
    ASSERT_EQ(bu_HireIntoJet(RowOf(BigJet)), MarketResult::Bought);
    ASSERT_EQ(bu_HireIntoJet(RowOf(Deputy)), MarketResult::Bought);
    bu_BuildCountryMarket(Home);
    EXPECT_EQ(MarketRecordOf(BigJet), 0);
    EXPECT_NE(MarketRecordOf(Deputy), 0);
    // A new market draws the role's stock again, so the purchase above has no lasting effect on
    // it.
    EXPECT_GT(RZ[MarketRecordOf(Deputy)].KOL, 0);
}

TEST(MarketQuantityTest, BaseByTypeAndSubtype) {
    struct Entry {
        int type, subtype, base;
    };
    // Pairs that are absent from this table are expected to have base 0, which the loops check for
    // types and subtypes 0 to 10.
    const std::vector<Entry> listed = {{1, 1, 5}, {1, 2, 5}, {2, 1, 2}, {2, 2, 3}, {3, 2, 2}, {4, 1, 2},
                                       {4, 2, 2}, {4, 3, 2}, {4, 4, 3}, {4, 5, 4}, {5, 1, 1}, {5, 2, 2},
                                       {5, 3, 2}, {5, 4, 3}, {5, 5, 4}, {5, 6, 2}};
    int sum = 0;
    for (int t = 0; t <= 10; ++t) {
        for (int s = 0; s <= 10; ++s) {
            int expected = 0;
            for (const Entry& e : listed)
                if (e.type == t && e.subtype == s) expected = e.base;
            EXPECT_EQ(MarketQuantityBase(static_cast<std::uint8_t>(t), static_cast<std::uint8_t>(s)), expected)
                << "type " << t << " subtype " << s;
            sum += MarketQuantityBase(static_cast<std::uint8_t>(t), static_cast<std::uint8_t>(s));
        }
    }
    // The sixteen bases listed add up to 44. A changed base has to be entered both in the table
    // and here.
    EXPECT_EQ(sum, 44);
}

TEST(MarketQuantityTest, EconomyModifier) {
    // Indexed by economy: 1 takes ten percent off, 3 adds ten percent, and the other values tried
    // leave the quantity alone.
    const int expected[] = {0, -10, 0, 10, 0, 0};
    for (int e = 0; e <= 5; ++e) EXPECT_EQ(MarketEconomyModifier(static_cast<std::uint8_t>(e)), expected[e]) << e;
}

TEST(MarketQuantityTest, RoundingHalvesToEven) {
    struct Case {
        int base, r, m, q;
    };
    // The quantity is base + Round(base * r / 100), and then that result plus Round(result * m /
    // 100). In the last row 2 + Round(-3) = -1, which is raised to 1, while a base of 0 stays 0.
    const Case cases[] = {
        {3, 50, 10, 5},    // 3 + Round(1.5) = 5, then 5 + Round(0.5) = 5
        {3, -50, -10, 1},  // 3 + Round(-1.5) = 1, then 1 + Round(-0.1) = 1
        {5, 10, 0, 5},     // Round(0.5) = 0
        {5, 30, 0, 7},     // Round(1.5) = 2
        {5, -30, 0, 3},    // Round(-1.5) = -2
        {1, -50, 0, 1},    // Round(-0.5) = 0
        {2, 25, 0, 2},     // Round(0.5) = 0
        {5, 50, 10, 8},    // 5 + Round(2.5) = 7, then 7 + Round(0.7) = 8
        {4, 0, 10, 4},     // Round(0.4) = 0
        {0, 50, 10, 0},    // no base, nothing offered
        {2, -150, 0, 1},   // a negative quantity becomes 1
    };
    for (const Case& c : cases)
        EXPECT_EQ(MarketQuantityFromDraw(c.base, c.r, c.m), c.q) << c.base << " " << c.r << " " << c.m;
}

TEST_F(MarketTest, QuantityDrawIsSeededFromTickItemAndMinute) {
    // Economy 3 brings the modifier of 10 that the expected value below uses.
    zm[Home].economy = 3;
    GameState.minute = 7;
    FakeTimeSource probe{5000};
    setTimeSource(&probe);
    const int got = bu_MarketQuantity(Deputy, Home);
    // The seed is the tick plus three times the item plus five times the minute, here 5000 + 42 +
    // 35 = 5077. Seeding again and drawing once must repeat the number the market used.
    FF_RandomSeed(5000 + 3 * Deputy + 5 * 7);
    const int r = FF_RandomRange(-50, 51);
    EXPECT_EQ(got, MarketQuantityFromDraw(3, r, 10));

    // Across many arrivals a base-3 role in a city of economy 3 stays in
    // 1..5 and varies.
    std::set<int> seen;
    // Steps of 37 give 109 different seeds. The modifier does not widen the range: 5 + Round(0.5)
    // is 5 and 1 + Round(0.1) is 1.
    for (std::uint32_t tick = 1; tick < 4000; tick += 37) {
        FakeTimeSource t{tick};
        setTimeSource(&t);
        const int q = bu_MarketQuantity(Deputy, Home);
        EXPECT_GE(q, 1);
        EXPECT_LE(q, 5);
        seen.insert(q);
    }
    // The sources used above are locals, so the fixture's own is put back before they go out of
    // scope.
    setTimeSource(&fake);
    // Four of the five possible quantities are enough to show that the draw varies.
    EXPECT_GE(seen.size(), 4u);
}

TEST_F(MarketTest, MarketNeverHoldsMoreThan250Records) {
    for (int k = 1; k <= 600; ++k) {
        // Blanking comes first because Item keeps old fields: a status left from the fixture, such
        // as that of the reserved model, would hold the record off the market.
        RO[k] = BlankItem();
        Item(static_cast<std::uint16_t>(k), 5, 4, UniqueRole, 0, 100);
    }
    for (std::uint16_t city : {std::uint16_t(0), std::uint16_t(Home)}) {
        bu_BuildCountryMarket(city);
        EXPECT_EQ(RZ[0].IDX, ListLast) << "city " << city;
        EXPECT_EQ(RZ[1].IDX, 1);
        // Record n holds item n, so a full market keeps the first items in catalogue order and
        // drops the later ones.
        EXPECT_EQ(RZ[ListLast].IDX, ListLast);
    }
    // These are roles of base 3, whose stock is at least 1, so none is filtered out on the way to
    // the grid.
    EXPECT_EQ(bu_FillMarketList(MarketAll), ListLast);
}

// ---------------------------------------------------------------------------
// Categories

TEST_F(MarketTest, CategoryCodesSelectTheirTypes) {
    bu_BuildCountryMarket(Home);
    struct Case {
        std::uint16_t code;
        std::set<int> types;
    };
    // Types on sale in the fixture's market: 1, 2, 3, 4, 5, 6, 7, 8 (9 has no quantity).
    const Case cases[] = {
        {MarketAll, {1, 2, 3, 4, 5, 6, 7, 8}},
        {MarketObjects, {6, 7, 8}},
        {MarketPeople, {2, 4, 5}},
        {MarketJets, {3}},
        {MarketModels, {2}},
        {MarketTechnology, {}},
        {MarketNothing, {}},
    };
    for (const Case& c : cases) {
        const int n = bu_FillMarketList(c.code);
        EXPECT_EQ(n, RZT[0].IDX) << c.code;
        std::set<int> types;
        int last = 0;
        for (int r = 1; r <= n; ++r) {
            types.insert(RZT[r].TIP);
            EXPECT_GT(RZT[r].KOL, 0);
            const int place = MarketRecordOf(RZT[r].IDX);
            // Places must rise strictly, which proves both that the grid keeps the market's order
            // and that no item is listed twice.
            EXPECT_GT(place, last) << "RZ order, code " << c.code;
            last = place;
        }
        EXPECT_EQ(types, c.types) << "code " << c.code;
        // Availability is asked separately from the list just filled, and the two must agree for
        // each code.
        EXPECT_EQ(bu_CategoryAvailable(c.code), !c.types.empty()) << "code " << c.code;
    }
}

TEST_F(MarketTest, CategoryWithNothingLeftIsNotAvailable) {
    OpenMarket(MarketJets);
    EXPECT_TRUE(bu_CategoryAvailable(MarketJets));
    // The two jets and the van.
    ASSERT_EQ(RZT[0].IDX, 3);
    // The list is not refilled between purchases, so rows 1 to 3 keep their items. The order
    // matters too: the four-seat jet is bought first and then replaced by the one with ten seats.
    for (int row = 1; row <= 3; ++row) ASSERT_EQ(bu_HireIntoJet(row), MarketResult::Bought) << row;
    EXPECT_FALSE(bu_CategoryAvailable(MarketJets));
    EXPECT_TRUE(bu_CategoryAvailable(MarketAll));
    EXPECT_EQ(bu_FillMarketList(MarketJets), 0);
}

TEST_F(MarketTest, GridRowTexts) {
    OpenMarket();
    MarketGridRow model = bu_MarketGridRow(RowOf(Model));
    EXPECT_EQ(model.type, "Fashion");
    // The name column joins the subtype and the item's own name.
    EXPECT_EQ(model.name, "Model Vanek");
    EXPECT_EQ(model.price, "8,000$");
    EXPECT_EQ(model.quantity, "1");
    MarketGridRow shop = bu_MarketGridRow(RowOf(Shop));
    EXPECT_EQ(shop.type, "Sales Object");
    // Here the subtype and the item are both called Butique, and the word appears once instead of
    // twice. The deputy below follows the same rule.
    EXPECT_EQ(shop.name, "Butique");
    MarketGridRow deputy = bu_MarketGridRow(RowOf(Deputy));
    EXPECT_EQ(deputy.name, "Deputy");
    EXPECT_EQ(deputy.quantity, std::to_string(RZT[RowOf(Deputy)].KOL));
    // Rows outside 1 to the count, on either side, give empty text.
    EXPECT_EQ(bu_MarketGridRow(0).name, "");
    EXPECT_EQ(bu_MarketGridRow(RZT[0].IDX + 1).name, "");
}

TEST_F(MarketTest, SelectedRowEnablesTheButtonsItAllows) {
    OpenMarket();
    MarketButtons person = bu_SelectMarketRow(RowOf(Model));
    // Selecting also stores the row in the shared marketRow.
    EXPECT_EQ(marketRow, RowOf(Model));
    EXPECT_TRUE(person.deploy);
    EXPECT_TRUE(person.hire);
    MarketButtons object = bu_SelectMarketRow(RowOf(Agency));
    EXPECT_TRUE(object.deploy);
    // An object can be placed in a city but cannot travel in the jet.
    EXPECT_FALSE(object.hire);
    // Empties the stock in the grid alone; the buttons must follow the quantity of the row shown.
    RZT[RowOf(Star)].KOL = 0;
    MarketButtons soldOut = bu_SelectMarketRow(RowOf(Star));
    EXPECT_FALSE(soldOut.deploy);
    EXPECT_FALSE(soldOut.hire);
    MarketButtons beyond = bu_SelectMarketRow(RZT[0].IDX + 1);
    EXPECT_FALSE(beyond.deploy);
    EXPECT_FALSE(beyond.hire);
}

// ---------------------------------------------------------------------------
// Refusals: each with the smallest world that shows it. Nothing changes.

enum class Path { Hire, Deploy };

// One refusal: what to buy, by which path, how to bring the world to the point of refusing, and
// the result and box expected. The setup runs before the market is opened, so it cannot use grid
// rows.
struct RefusalCase {
    const char* name;
    Path path;
    std::uint16_t item;
    std::function<void()> setUp;
    MarketResult result;
    int code;          // message box code, 0 for a plain text box
    std::string text;  // text of the plain box
};

std::vector<RefusalCase> RefusalCases() {
    return {
        {"MaxObjectsBeforeMoney", Path::Deploy, Agency,
         [] {
             // Three objects fill the city. With cash at 0 as well, the expected result shows that
             // the limit on objects is tested before the money.
             OwnObject(1, Shop, Home);
             OwnObject(2, Factory, Home);
             OwnObject(3, ChainStore, Home);
             GameState.cash = 0;
         },
         MarketResult::MaxObjects, MSG_MAX_OBJECTS, ""},
        {"MaxEmployees", Path::Deploy, Deputy,
         [] {
             // The factory is there so that the missing object is not the reason; the six
             // secretaries in records 2 to 7 then use up the places for employees.
             OwnObject(1, Factory, Home);
             for (int i = 2; i <= 7; ++i) Own(i, Secretary, Home);
         },
         MarketResult::MaxEmployees, MSG_MAX_EMPLOYEES, ""},
        {"NeedObjectFirstBeforeMoney", Path::Deploy, Model,
         [] {
             // The player does own an object, but in another city. The rule asks for one in the
             // city of deployment.
             OwnObject(1, Factory, Other);
             GameState.cash = 0;
         },
         MarketResult::NeedObjectFirst, MSG_NEED_OBJECT_FIRST, ""},
        {"NoJetDeployBeforeMoney", Path::Deploy, BigJet,
         [] {
             // An object stands in Home, so the need for one cannot be what refuses the jet.
             OwnObject(1, Factory, Home);
             GameState.cash = 0;
         },
         MarketResult::NoJetDeploy, MSG_NO_JET_DEPLOY, ""},
        {"TransportThatIsNoJetIsNotDeployedEither", Path::Deploy, Van,
         [] { OwnObject(1, Factory, Home); },
         MarketResult::NoJetDeploy, MSG_NO_JET_DEPLOY, ""},
        {"NotEnoughMoneyForObject", Path::Deploy, Agency, [] { GameState.cash = 24999; },
         MarketResult::NotEnoughMoney, MSG_NOT_ENOUGH_MONEY, ""},
        {"SalesAlreadyAtProduction", Path::Deploy, Shop,
         [] {
             // Production 10, sales 10: the own strength would exceed too,
             // but sales at production is the reason given.
             OwnObject(1, Factory, Other);
             // Lowers the strength of this owned factory from 50 to 10, so production is counted
             // from the player's records and not from the catalogue.
             MoPR[1].strength[5] = 10;
             // Owning this shop in Other does not take it off sale in Home, because OwnObject
             // leaves its catalogue status free.
             OwnObject(2, Shop, Other);
         },
         MarketResult::SalesAbove, MSG_SALES_ABOVE_PRODUCTION, ""},
        {"NoProductionAtAll", Path::Deploy, Shop, [] {}, MarketResult::SalesAbove, MSG_SALES_ABOVE_PRODUCTION, ""},
        {"SalesWouldExceedProduction", Path::Deploy, ChainStore,
         [] {
             OwnObject(1, Factory, Other);  // production 50
             OwnObject(2, Shop, Other);     // sales 10; 10 + 45 > 50
         },
         MarketResult::SalesWouldExceed, MSG_SALES_WOULD_EXCEED, ""},
        {"DeployWithEveryRecordTaken", Path::Deploy, Agency, [] { FillEveryRecord(Far); },
         MarketResult::NoFreeRecord, 0, MarketTextNoRecord()},
        {"NewJetTooSmall", Path::Hire, SmallJet, [] { OwnJet(1, BigJet, 6); }, MarketResult::JetTooSmall, 0,
         "Not enough seats in new jet."},
        {"NotEnoughMoneyToHire", Path::Hire, Model,
         [] {
             OwnJet(1, BigJet, 0);
             // One short of the model's price of 8000, with ten free seats, so that money is the
             // sole obstacle.
             GameState.cash = 7999;
         },
         MarketResult::NoMoney, 0, "Not enough money"},
        {"NoSeatsLeft", Path::Hire, Model, [] { OwnJet(1, SmallJet, 3); }, MarketResult::NoSeats, 0,
         "No avaliable seats"},
        {"HireWithEveryRecordTaken", Path::Hire, Model,
         [] {
             OwnJet(1, BigJet, 0);
             // Comes after OwnJet, since filling first would leave no empty record for the jet.
             FillEveryRecord(Far);
         },
         MarketResult::NoFreeRecord, 0, MarketTextNoRecord()},
        {"JetWithEveryRecordTakenKeepsTheOldJet", Path::Hire, BigJet,
         [] {
             // Two seats are in use and the new jet has ten, so its size is no obstacle. The
             // snapshot then shows that the old jet was not given up before the missing record was
             // noticed.
             OwnJet(1, SmallJet, 2);
             FillEveryRecord(Far);
         },
         MarketResult::NoFreeRecord, 0, MarketTextNoRecord()},
    };
}

// GoogleTest finds this by argument type and prints the case name for a parameter in place of its
// raw bytes.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class MarketRefusalTest : public MarketTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(MarketRefusalTest, RefusesAndChangesNothing) {
    const RefusalCase& c = GetParam();
    // The order matters: the market is built from the world the case has set up, and the row is
    // looked up in that market.
    c.setUp();
    OpenMarket();
    const int row = RowOf(c.item);
    // Without this check a missing item would give row 0, and the purchase would be ignored
    // instead of refused for the reason under test.
    ASSERT_NE(row, 0) << "the item must be on sale";
    const Snapshot before = Snapshot::Take();
    const CatalogItem character = RO[Character];
    const OwnedObject characterRecord = MoPR[0];

    const MarketResult got = c.path == Path::Hire ? bu_HireIntoJet(row) : bu_BuyAndDeploy(row, 1);

    EXPECT_EQ(got, c.result);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].code, c.code);
    if (c.code != 0) {
        // Coded boxes get their details through GameState, so msgCode has to be set by the time
        // the host is called.
        EXPECT_EQ(host.boxes[0].stateCode, c.code);
        EXPECT_EQ(GameState.msgCode, c.code);
    } else {
        EXPECT_EQ(host.boxes[0].text, c.text);
    }
    EXPECT_TRUE(Snapshot::Take() == before);
    EXPECT_EQ(MoPR[0].IDX, characterRecord.IDX);
    EXPECT_EQ(MoPR[0].country, characterRecord.country);
    EXPECT_EQ(RO[Character].stt, character.stt);
    // A refusal must not announce a change of the market either.
    EXPECT_EQ(host.changes, 0);
    // Only the hire refusals click; a deploy refusal follows the deploy
    // button's own click.
    EXPECT_EQ(host.effects, c.path == Path::Hire ? std::vector<int>{ClickEffectCode} : std::vector<int>{});
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Market, MarketRefusalTest, ::testing::ValuesIn(RefusalCases()),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

TEST_F(MarketTest, HireRefusalsPlayTheClickFirst) {
    // There is neither money nor a jet here. The test leaves open which reason is given and checks
    // just for one click and one box.
    GameState.cash = 0;
    OpenMarket();
    bu_HireIntoJet(RowOf(Model));
    ASSERT_EQ(host.effects, std::vector<int>{ClickEffectCode});
    ASSERT_EQ(host.boxes.size(), 1u);
}

// ---------------------------------------------------------------------------
// Rows that hold nothing to buy: stale after a category change, empty, sold out.

TEST_F(MarketTest, StaleRowsAreIgnoredOnBothPaths) {
    // Ten free seats and an object in the city make ordinary purchases possible, so an ignored row
    // is down to the row itself.
    OwnJet(1, BigJet, 0);
    OwnObject(2, Factory, Home);
    struct Case {
        const char* name;
        std::function<int()> row;  // prepares the list, gives the row clicked
        Path path;
    };
    const Case cases[] = {
        {"PersonRowNowAnObject",
         [] {
             bu_FillMarketList(MarketPeople);
             const int row = RowOf(Model);
             // The model was row 1 among the people; after this refill row 1 is the shop, which
             // cannot be hired.
             bu_FillMarketList(MarketObjects);
             return row;
         },
         Path::Hire},
        {"EmptyCategory",
         [] {
             bu_FillMarketList(MarketNothing);
             return 1;
         },
         Path::Hire},
        {"EmptyCategoryDeploy",
         [] {
             bu_FillMarketList(MarketNothing);
             return 1;
         },
         Path::Deploy},
        {"RowBeyondList",
         [] {
             bu_FillMarketList(MarketJets);
             return RZT[0].IDX + 1;
         },
         Path::Deploy},
        {"RowZero",
         [] {
             bu_FillMarketList(MarketAll);
             return 0;
         },
         Path::Hire},
        {"SoldOut",
         [] {
             bu_FillMarketList(MarketAll);
             // The city's market still holds one agency, so the quantity in the grid row is what
             // decides.
             RZT[RowOf(Agency)].KOL = 0;
             return RowOf(Agency);
         },
         Path::Deploy},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so that stock emptied by one does not carry over.
        bu_BuildCountryMarket(Home);
        const int row = c.row();
        // Taken after the row is prepared, because preparing it rewrites the grid list.
        const Snapshot before = Snapshot::Take();
        host.boxes.clear();
        host.effects.clear();
        const MarketResult got = c.path == Path::Hire ? bu_HireIntoJet(row) : bu_BuyAndDeploy(row, 1);
        EXPECT_EQ(got, MarketResult::Ignored) << c.name;
        EXPECT_TRUE(host.boxes.empty()) << c.name;
        EXPECT_TRUE(host.effects.empty()) << c.name;
        EXPECT_TRUE(Snapshot::Take() == before) << c.name;
    }
}

TEST_F(MarketTest, DeployNeedsAsManyAsAsked) {
    OwnObject(1, Factory, Home);
    OpenMarket();
    const int row = RowOf(Deputy);
    const Snapshot before = Snapshot::Take();
    // Asking for one more than the stock is ignored outright rather than cut down to what is
    // there.
    EXPECT_EQ(bu_BuyAndDeploy(row, static_cast<std::uint8_t>(RZT[row].KOL + 1)), MarketResult::Ignored);
    EXPECT_EQ(bu_BuyAndDeploy(row, 0), MarketResult::Ignored);
    EXPECT_TRUE(Snapshot::Take() == before);
}

// ---------------------------------------------------------------------------
// Purchases that go through

TEST_F(MarketTest, HiringAModelTakesSeatsMoneyAndStock) {
    OwnJet(1, BigJet, 0);
    OpenMarket();
    const int row = RowOf(Model);
    ASSERT_EQ(bu_HireIntoJet(row), MarketResult::Bought);
    EXPECT_EQ(GameState.cash, 1000000 - 8000);
    EXPECT_EQ(GameState.freeSeats, 8);
    EXPECT_EQ(RZT[row].KOL, 0);
    // The sale has to be entered in both lists; otherwise the next category change would bring the
    // model back from the city's market.
    EXPECT_EQ(RZ[MarketRecordOf(Model)].KOL, 0);
    EXPECT_EQ(MoPR[2].IDX, Model);
    EXPECT_EQ(MoPR[2].country, 0);
    EXPECT_EQ(MoPR[2].pricePaid, 8000);
    EXPECT_EQ(RO[Model].stt, SttPlayer);
    // A completed hire plays the effect whose code is the item's index, not the click heard with a
    // refusal.
    EXPECT_EQ(host.effects, std::vector<int>{Model});
    EXPECT_EQ(host.changes, 1);
    EXPECT_TRUE(host.boxes.empty());
    // Bought out: the row allows nothing more.
    MarketButtons b = bu_SelectMarketRow(row);
    EXPECT_FALSE(b.deploy || b.hire);
}

TEST_F(MarketTest, HiringARoleLowersItsStockInBothLists) {
    OwnJet(1, BigJet, 0);
    OpenMarket(MarketPeople);
    const int row = RowOf(Deputy);
    const int before = RZT[row].KOL;
    ASSERT_EQ(bu_HireIntoJet(row), MarketResult::Bought);
    EXPECT_EQ(RZT[row].KOL, before - 1);
    EXPECT_EQ(RZ[MarketRecordOf(Deputy)].KOL, before - 1);
    // A deputy takes one seat, so 10 - 1 = 9 stay free.
    EXPECT_EQ(GameState.freeSeats, 9);
}

TEST_F(MarketTest, NewJetReplacesTheOldOneOnlyAfterItIsAdded) {
    OwnJet(1, SmallJet, 2);
    // Own books no seat, so the passenger counts as one of the two seats already in use. It fills
    // record 2, which leaves record 3 as the first free one.
    Own(2, Deputy, 0);  // a passenger
    OpenMarket(MarketJets);
    ASSERT_EQ(bu_HireIntoJet(RowOf(BigJet)), MarketResult::Bought);
    // The new jet took the first free record before the old one was removed.
    EXPECT_EQ(MoPR[1].IDX, 0);
    EXPECT_EQ(MoPR[3].IDX, BigJet);
    EXPECT_EQ(MoPR[3].pricePaid, 16000);
    EXPECT_EQ(bu_FindPlayerJet(), 3);
    EXPECT_EQ(GameState.totalSeats, 10);
    // The seats in use move over to the new jet: 10 - 2 = 8.
    EXPECT_EQ(GameState.freeSeats, 8);
    EXPECT_EQ(GameState.jetSpeed, 500);
    // The replaced jet is free again in the catalogue, and the cash below shows that nothing is
    // paid back for it.
    EXPECT_EQ(RO[SmallJet].stt, SttFree);
    EXPECT_EQ(RO[BigJet].stt, SttPlayer);
    EXPECT_EQ(GameState.cash, 1000000 - 16000);
}

TEST_F(MarketTest, NewJetWithEnoughSeatsForTheCrewIsAccepted) {
    OwnJet(1, BigJet, 4);  // four seats in use: exactly what the small jet has
    OpenMarket(MarketJets);
    ASSERT_EQ(bu_HireIntoJet(RowOf(SmallJet)), MarketResult::Bought);
    EXPECT_EQ(GameState.totalSeats, 4);
    // Four seats minus four in use leaves 0, so the size test accepts an exact fit.
    EXPECT_EQ(GameState.freeSeats, 0);
    EXPECT_EQ(GameState.jetSpeed, 200);
}

TEST_F(MarketTest, FirstJetNeedsNoSeats) {
    // No jet is owned here, so there is no old one to compare seats with or to remove.
    OpenMarket(MarketJets);
    ASSERT_EQ(bu_HireIntoJet(RowOf(SmallJet)), MarketResult::Bought);
    EXPECT_EQ(MoPR[1].IDX, SmallJet);
    EXPECT_EQ(GameState.totalSeats, 4);
    EXPECT_EQ(GameState.freeSeats, 4);
}

TEST_F(MarketTest, DeployingAnObjectFillsASlot) {
    // Record 5 holds the factory, which leaves record 1 empty. The agency then takes record 1 but
    // the second slot, so a mix-up of record and slot numbers would show.
    OwnObject(5, Factory, Home);
    OpenMarket(MarketObjects);
    ASSERT_EQ(bu_BuyAndDeploy(RowOf(Agency), 1), MarketResult::Bought);
    EXPECT_EQ(GameState.cash, 1000000 - 25000);
    EXPECT_EQ(MoPR[1].IDX, Agency);
    EXPECT_EQ(MoPR[1].country, Home);
    EXPECT_EQ(MoPR[1].pricePaid, 25000);
    EXPECT_EQ(zm[Home].objectSlots[1], 5);
    EXPECT_EQ(zm[Home].objectSlots[2], 1);
    EXPECT_EQ(RO[Agency].stt, SttPlayer);
    EXPECT_TRUE(host.effects.empty());  // an object makes no sound of its own
    EXPECT_EQ(GameState.freeSeats, 0);
}

TEST_F(MarketTest, DeployingAShopWithinProduction) {
    OwnObject(1, Factory, Home);  // production 50
    OpenMarket(MarketObjects);
    ASSERT_EQ(bu_BuyAndDeploy(RowOf(ChainStore), 1), MarketResult::Bought);  // 0 + 45 <= 50
    // Refilling drops the chain store that was just sold, so the shop's row has to be looked up
    // afterwards.
    bu_FillMarketList(MarketObjects);
    EXPECT_EQ(bu_BuyAndDeploy(RowOf(Shop), 1), MarketResult::SalesWouldExceed);  // 45 + 10 > 50
}

TEST_F(MarketTest, DeployingPeopleStationsThemInTheCity) {
    OwnObject(1, Factory, Home);
    OpenMarket(MarketPeople);
    ASSERT_EQ(bu_BuyAndDeploy(RowOf(Model), 1), MarketResult::Bought);
    EXPECT_EQ(MoPR[2].IDX, Model);
    EXPECT_EQ(MoPR[2].country, Home);
    EXPECT_EQ(MoPR[2].experience, 0);  // the character has no fashion strength in record 0
    EXPECT_EQ(GameState.freeSeats, 0);  // stationed, so no seat is taken
    EXPECT_EQ(host.effects, std::vector<int>{Model});

    // Two deputies at once: two records, paid twice.
    const int row = RowOf(Deputy);
    // The drawn stock lies between 1 and 5 and might not cover two, so it is set to 3 by hand, in
    // both lists to keep them in step.
    RZT[row].KOL = 3;
    RZ[MarketRecordOf(Deputy)].KOL = 3;
    const std::int32_t cash = GameState.cash;
    ASSERT_EQ(bu_BuyAndDeploy(row, 2), MarketResult::Bought);
    // Two deputies at 3000 each.
    EXPECT_EQ(GameState.cash, cash - 6000);
    EXPECT_EQ(RZT[row].KOL, 1);
    EXPECT_EQ(RZ[MarketRecordOf(Deputy)].KOL, 1);
    EXPECT_EQ(MoPR[3].IDX, Deputy);
    EXPECT_EQ(MoPR[4].IDX, Deputy);
    EXPECT_EQ(MoPR[4].country, Home);
    EXPECT_EQ(MoPR[5].IDX, 0);
}

TEST_F(MarketTest, SixthEmployeeIsTakenTheSeventhRefused) {
    OwnObject(1, Factory, Home);
    // Five secretaries in records 2 to 6; the factory does not count as an employee. The model is
    // therefore the sixth.
    for (int i = 2; i <= 6; ++i) Own(i, Secretary, Home);
    OpenMarket(MarketPeople);
    ASSERT_EQ(bu_BuyAndDeploy(RowOf(Model), 1), MarketResult::Bought);
    bu_FillMarketList(MarketPeople);
    EXPECT_EQ(bu_BuyAndDeploy(RowOf(Star), 1), MarketResult::MaxEmployees);
}

// ---------------------------------------------------------------------------
// The deploy button's follow-ups

TEST_F(MarketTest, BrandingTheContinentIsToldOnceAndMayWinTheMission) {
    // Both cities of continent 1 must be well branded. Other already stands at 60, and the
    // agency's 15 lifts Home from 50 to 65.
    zm[Home].brand = 50;
    zm[Other].brand = 60;
    GameState.missionType = 12;  // brand continents
    GameState.missionTarget = 1;
    OpenMarket(MarketObjects);
    // The deploy button's call wraps bu_BuyAndDeploy and adds the click, the news of a branded
    // continent and the mission check.
    ASSERT_EQ(bu_DeployIntoCity(RowOf(Agency)), MarketResult::Bought);  // 50 + 15
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].code, MSG_CONTINENT_BRANDED);
    EXPECT_EQ(host.boxes[0].stateCode, MSG_CONTINENT_BRANDED);
    EXPECT_EQ(host.boxes[0].arg1, Home);
    EXPECT_EQ(GameState.gameResult, ResultWon);
    EXPECT_EQ(host.effects, std::vector<int>{ClickEffectCode});
    EXPECT_EQ(host.changes, 1);

    // The next purchase on the branded continent says nothing more.
    GameState.gameResult = ResultRunning;
    host.boxes.clear();
    bu_FillMarketList(MarketObjects);
    ASSERT_EQ(bu_DeployIntoCity(RowOf(Factory)), MarketResult::Bought);
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(MarketTest, DeployRunsTheMissionCheckHireDoesNot) {
    GameState.deadlines[1] = 5;
    GameState.deadlines[2] = 8;
    GameState.deadlines[3] = 10;
    // The day has reached the last of the three deadlines, so the first mission check to run ends
    // the game.
    GameState.day = 10;  // time is up at the next check
    OwnJet(1, BigJet, 0);
    OpenMarket();
    ASSERT_EQ(bu_HireIntoJet(RowOf(Model)), MarketResult::Bought);
    // The hire went through with the time already up and the game goes on, which shows that hiring
    // runs no check.
    EXPECT_EQ(GameState.gameResult, ResultRunning);
    // Refused (no object in the city yet), and still checked.
    EXPECT_EQ(bu_DeployIntoCity(RowOf(Star)), MarketResult::NeedObjectFirst);
    EXPECT_EQ(GameState.gameResult, ResultLost);
}

// ---------------------------------------------------------------------------
// The built-in catalogue

class MarketCatalogueTest : public ::testing::Test {
protected:
    // Installs just a fixed clock. The world comes from the built-in data that the test loads, so
    // the small fixture and its indexes do not apply here.
    void SetUp() override { setTimeSource(&fake); }
    void TearDown() override {
        setTimeSource(nullptr);
        ResetTestWorld();
    }
    FakeTimeSource fake{31337};
};

TEST_F(MarketCatalogueTest, EveryCityOffersItsObjectsTheRolesAndThePeopleAtHomeThere) {
    MAP_InitGameData();
    // Stops here if the catalogue has another size, since the counts below hold for this one.
    ASSERT_EQ(RO[0].IDX, 599) << "the built-in catalogue changed: what these tests count no longer describes it";
    const int cities = GameState.countryCount;
    ASSERT_EQ(cities, 40);

    // Roles offered everywhere: free, no home, with a quantity base.
    int roles = 0;
    std::set<int> homed;  // free unique people and jets: each at home in one city
    for (int k = 1; k <= RO[0].IDX; ++k) {
        const CatalogItem& it = RO[k];
        if (it.IDX == 0 || it.stt != SttFree) continue;
        if (it.unique == UniqueRole && it.zem == 0) ++roles;
        // Gathers the free unique items that are not objects; these are compared at the end with
        // what the cities offered.
        if (it.unique == UniqueIndividual && !IsObjectType(it.TIP)) homed.insert(k);
    }
    EXPECT_EQ(roles, 5);  // two business roles, a celebrity role, the brand editor and the reporter

    std::set<int> offeredSomewhere;
    for (int city = 1; city <= cities; ++city) {
        bu_BuildCountryMarket(static_cast<std::uint16_t>(city));
        int objects = 0;
        int people = 0;
        int roleCount = 0;
        for (int r = 1; r <= RZ[0].IDX; ++r) {
            const CatalogItem& it = RZ[r];
            ASSERT_NE(it.stt, SttReserved);
            // Indexes up to CharacterCount belong to the characters, so an offered item must lie
            // above them.
            ASSERT_GT(it.IDX, CharacterCount) << "no character is ever for sale";
            EXPECT_EQ(it.CENA, RO[it.IDX].CENA);
            if (IsObjectType(it.TIP)) {
                ++objects;
                EXPECT_EQ(it.zem, city);
                EXPECT_EQ(it.KOL, 1);
            } else if (it.unique == UniqueIndividual) {
                ++people;
                EXPECT_EQ(it.KOL, 1);
                EXPECT_EQ(it.zem, city) << "item " << it.IDX;
                // The insert reports false if an earlier city has already offered the same item.
                EXPECT_TRUE(offeredSomewhere.insert(it.IDX).second) << "item " << it.IDX << " in two markets";
            } else {
                ++roleCount;
                EXPECT_GE(it.KOL, 1);
                // The largest base is 5: with the highest draw and a good economy it gives 5 + 2 =
                // 7, then 7 + 1 = 8.
                EXPECT_LE(it.KOL, 8);
            }
        }
        EXPECT_EQ(objects, 9) << "city " << city;
        EXPECT_EQ(roleCount, roles) << "city " << city;
        // The three groups must add up to the market's own count, so no record goes uncounted.
        EXPECT_EQ(RZ[0].IDX, objects + people + roleCount);
        EXPECT_EQ(bu_FillMarketList(MarketObjects), 9) << "city " << city;
        EXPECT_TRUE(bu_CategoryAvailable(MarketPeople));
    }
    // With the check against repeats above, this means each free person or jet with a home is on
    // sale in exactly one city.
    EXPECT_EQ(offeredSomewhere, homed);
}

}  // namespace
