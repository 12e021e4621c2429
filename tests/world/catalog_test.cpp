#include "world/catalog.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "world/records.h"
#include "world/timesource.h"
#include "world/world_tables.h"
#include "tests/support/test_world.h"

namespace {

class CatalogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetTestWorld();
        setTimeSource(&fake);
    }
    void TearDown() override {
        setTimeSource(nullptr);
        ResetTestWorld();
    }
    FakeTimeSource fake{31337};
};

// The records a free unique person or jet: they get a home city at random.
bool Movable(int k) {
    const CatalogItem& it = RO[k];
    return k >= FirstPersonIndex && it.IDX != 0 && !IsObjectType(it.TIP) && it.unique == UniqueIndividual &&
           it.stt != SttReserved;
}

constexpr int AnyCity = -1;  // zem: a random city 1..40

struct RecordCase {
    int k;
    int tip, podtip, zv, stt, unique;
    const char* folder;
    const char* picture;
    const char* name;
    int price;
    int strength[6];  // kinds 1..6
    int seats, space, speed;
    int zem;
};

// Expected values worked out from the tables: characters keep their written
// strengths (kinds 2..4 at least 1), people add the subtype's bonus at their
// star level and take its price; jets cost speed x 20 x the seat factor;
// shops and factories move 5/-5/-20 per economy level above 1.
const RecordCase kRecords[] = {
    // Director at star level 2: 11000; kind 3 raised to 1.
    {1, 5, 1, 2, 10, 1, "pl", "BUS15", "", 11000, {0, 5, 1, 5, 20, 0}, 0, 1, 0, 0},
    // SuperModel at level 3: 16000.
    {5, 2, 1, 3, 10, 1, "PL", "FAS06", "", 16000, {0, 20, 1, 5, 5, 0}, 0, 1, 0, 0},
    // Designer at level 2: 14000; 0/10/1/20/1.
    {6, 4, 1, 2, 10, 1, "PL", "pBR03", "", 14000, {0, 10, 1, 20, 1, 0}, 0, 1, 0, 0},
    // Director, level 1, reserved: bonus 12, price 9500; stays without a home.
    {41, 5, 1, 1, 100, 1, "9a", "AG004", "Arvelle", 9500, {0, 0, 0, 0, 12, 0}, 0, 1, 0, 0},
    // Deputy role: Supervisor bonus 4, price 3000.
    {76, 5, 4, 0, 0, 2, "dz", "buSU1", "Deputy", 3000, {0, 0, 0, 0, 4, 0}, 0, 1, 0, 0},
    {78, 5, 6, 0, 100, 2, "9a", "dAz01", "InspectorPC", 3000, {0, 0, 0, 0, 4, 0}, 0, 1, 0, 0},
    // Model at level 3: 12000, bonus 12; its own kind 1 and seat need stay.
    {133, 2, 2, 3, 0, 1, "9r", "R35b3", "Korvelle", 12000, {3, 12, 0, 0, 0, 0}, 0, 220, 0, AnyCity},
    // Public role: no subtype row, so nothing at all.
    {161, 2, 9, 0, 100, 2, "9r", "R0001", "Public 1", 0, {0, 0, 0, 0, 0, 0}, 0, 0, 0, 0},
    // The celebrity that is a role: level 1, bonus 8, price 8000.
    {198, 4, 2, 1, 0, 2, "9k", "A03z1", "Lovencourt", 8000, {0, 0, 0, 8, 0, 0}, 0, 1, 0, 0},
    {218, 4, 2, 3, 0, 1, "9k", "AG150", "Gallovard", 12000, {0, 0, 0, 12, 0, 0}, 0, 1, 0, AnyCity},
    {222, 4, 4, 0, 0, 2, "dz", "brRE1", "Reporter", 4000, {0, 0, 0, 4, 0, 0}, 0, 1, 0, 0},
    // Jets: 4 seats x 1; 10 seats x 1.6. A jet's own seat need stays 0.
    {223, 3, 2, 0, 0, 1, "95", "tCs72", "Cessna 172", 4000, {0, 0, 4, 0, 0, 0}, 4, 0, 200, AnyCity},
    {237, 3, 2, 0, 0, 1, "95", "tFal9", "Falcon 9", 19200, {0, 0, 10, 0, 0, 0}, 10, 0, 600, AnyCity},
    {232, 3, 2, 0, 0, 1, "95", "tBo70", "Bombardier 700", 16000, {0, 0, 18, 0, 0, 0}, 18, 0, 400, AnyCity},
    // Boutiques: Madrid (economy 4) 25, Paris (5) 30, Kamchatka (2) 15.
    {240, 8, 1, 1, 0, 1, "9fas", "BUT01", "Butique", 10000, {0, 0, 0, 0, 25, 0}, 0, 0, 0, 1},
    {241, 8, 1, 1, 0, 1, "9fas", "BUT01", "Butique", 10000, {0, 0, 0, 0, 30, 0}, 0, 0, 0, 2},
    {279, 8, 1, 1, 0, 1, "9fas", "BUT01", "Butique", 10000, {0, 0, 0, 0, 15, 0}, 0, 0, 0, 40},
    // Small factories: Madrid (4) 35, Islamabad (1) 50; large factory Paris (5) 120.
    {360, 7, 1, 1, 0, 1, "OBJ", "FACs", "Small Factory", 15000, {0, 0, 0, 0, 35, 0}, 0, 0, 0, 1},
    {382, 7, 1, 1, 0, 1, "OBJ", "FACs", "Small Factory", 15000, {0, 0, 0, 0, 50, 0}, 0, 0, 0, 23},
    {441, 7, 3, 1, 0, 1, "OBJ", "FACL", "Large Factory", 40000, {0, 0, 0, 0, 120, 0}, 0, 0, 0, 2},
    {599, 6, 3, 1, 0, 1, "OBJ", "brTVS", "TV Station", 35000, {0, 0, 0, 35, 0, 0}, 0, 0, 0, 40},
};

TEST_F(CatalogTest, RecordsFieldByField) {
    BuildBuiltInCatalogue();
    ASSERT_EQ(RO[0].IDX, 599);
    for (const RecordCase& c : kRecords) {
        SCOPED_TRACE("record " + std::to_string(c.k));
        const CatalogItem& it = RO[c.k];
        EXPECT_EQ(it.IDX, c.k);
        EXPECT_EQ(it.TIP, c.tip);
        EXPECT_EQ(it.PODTIP, c.podtip);
        EXPECT_EQ(it.ZV, c.zv);
        EXPECT_EQ(it.stt, c.stt);
        EXPECT_EQ(it.unique, c.unique);
        EXPECT_EQ(it.folder.str(), c.folder);
        EXPECT_EQ(it.picture.str(), c.picture);
        EXPECT_EQ(it.name.str(), c.name);
        EXPECT_EQ(it.CENA, c.price);
        for (int n = 1; n <= 6; ++n) EXPECT_EQ(it.strength[n], c.strength[n - 1]) << "strength kind " << n;
        EXPECT_EQ(it.seats, c.seats);
        EXPECT_EQ(it.space, c.space);
        EXPECT_EQ(it.speed, c.speed);
        if (c.zem == AnyCity) {
            EXPECT_GE(it.zem, 1);
            EXPECT_LE(it.zem, 40);
        } else {
            EXPECT_EQ(it.zem, c.zem);
        }
        EXPECT_EQ(it.pricePercent, 0);
        EXPECT_EQ(it.KOL, 0);
    }
}

TEST_F(CatalogTest, BlankRecordsAroundTheFilledOnes) {
    for (auto& r : RO) r.CENA = 77;  // left over from an earlier game
    BuildBuiltInCatalogue();
    for (int k : {11, 25, 40, 600, 601, 1000}) {
        SCOPED_TRACE("record " + std::to_string(k));
        const CatalogItem& it = RO[k];
        EXPECT_EQ(it.IDX, 0);
        EXPECT_EQ(it.TIP, 0);
        EXPECT_EQ(it.ZV, 1);
        EXPECT_EQ(it.CENA, 0);
        EXPECT_EQ(it.unique, 0);
        EXPECT_EQ(it.zem, 0);
        EXPECT_TRUE(it.name.empty());
        EXPECT_TRUE(it.picture.empty());
        for (int n = 1; n <= 6; ++n) EXPECT_EQ(it.strength[n], 0);
    }
}

TEST_F(CatalogTest, ObjectGroupsRecordTheirLastIndex) {
    BuildBuiltInCatalogue();
    struct Last {
        int tip, podtip, last;
    };
    const Last groups[] = {{8, 1, 279}, {8, 2, 319}, {8, 3, 359}, {7, 1, 399}, {7, 2, 439},
                           {7, 3, 479}, {6, 1, 519}, {6, 2, 559}, {6, 3, 599}};
    for (const Last& g : groups) {
        EXPECT_EQ(TypeCatalog[g.tip].sub[g.podtip].lastCatalogIndex, g.last) << g.tip << "/" << g.podtip;
        // The group is the 40 records ending there, one per city in order.
        for (int city = 1; city <= 40; ++city) {
            const CatalogItem& it = RO[g.last - 40 + city];
            ASSERT_EQ(it.TIP, g.tip) << "record " << g.last - 40 + city;
            ASSERT_EQ(it.PODTIP, g.podtip);
            ASSERT_EQ(it.zem, city);
        }
    }
    EXPECT_EQ(TypeCatalog[2].sub[1].lastCatalogIndex, 0);
    EXPECT_EQ(TypeCatalog[3].sub[2].lastCatalogIndex, 0);
}

// Counts the table must hold: reservations, roles, jets, surnames.
TEST_F(CatalogTest, CountsOfTheTable) {
    BuildBuiltInCatalogue();
    int reserved = 0, roles = 0, jets = 0, individuals = 0, empty = 0;
    std::set<std::string> surnames;
    for (int k = 1; k <= 599; ++k) {
        const CatalogItem& it = RO[k];
        if (it.IDX == 0) {
            ++empty;
            continue;
        }
        reserved += it.stt == SttReserved;
        roles += it.unique == UniqueRole;
        individuals += it.unique == UniqueIndividual;
        jets += IsJet(it.TIP, it.PODTIP);
        const bool person = (k >= 41 && k <= 72) || (k >= 79 && k <= 150) || (k >= 165 && k <= 218);
        if (person) {
            EXPECT_FALSE(it.name.empty()) << "record " << k;
            EXPECT_LE(it.name.size(), 25u);
            surnames.insert(it.name.str());
        }
        if (k <= 10) {
            EXPECT_TRUE(it.name.empty()) << "character " << k << " is named by the player";
        }
    }
    EXPECT_EQ(empty, 30);
    EXPECT_EQ(reserved, 5 + 4 + 4 + 6 + 8 + 14 + 16 + 5 + 2);
    EXPECT_EQ(roles, 6 + 14 + 1 + 4);
    EXPECT_EQ(individuals, 10 + 157 + 17 + 360);
    EXPECT_EQ(jets, 17);
    EXPECT_EQ(surnames.size(), 158u) << "every person has a surname of their own";
}

TEST_F(CatalogTest, HomeCitiesGoToFreeUniquePeopleAndJetsOnly) {
    DATA_FillTypeCatalog();
    DATA_FillAreas(0);
    DATA_FillRegionSets();
    CAT_FillCatalog();
    DATA_DeriveCatalogValues();
    std::uint8_t before[CatalogLast + 1];
    for (int k = 0; k <= CatalogLast; ++k) before[k] = RO[k].zem;
    const std::uint64_t sleptBefore = fake.sleptMs();
    DATA_AdjustCatalogAreas();

    int moved = 0;
    for (int k = 1; k <= 599; ++k) {
        SCOPED_TRACE("record " + std::to_string(k));
        if (Movable(k)) {
            ++moved;
            EXPECT_GE(RO[k].zem, 1);
            EXPECT_LE(RO[k].zem, 40);
        } else {
            EXPECT_EQ(RO[k].zem, before[k]);
        }
    }
    EXPECT_EQ(moved, 130);
    EXPECT_GT(fake.sleptMs(), sleptBefore) << "each placement waits";
}

TEST_F(CatalogTest, HomeInEuropeStaysInEurope) {
    for (std::uint32_t start = 1; start <= 60; ++start) {
        FakeTimeSource clock(start * 7919u);
        setTimeSource(&clock);
        BuildBuiltInCatalogue();
        for (int k : {201, 202}) {
            ASSERT_GE(RO[k].zem, 1) << "record " << k << ", start " << start;
            ASSERT_LE(RO[k].zem, 40);
            EXPECT_EQ(zm[RO[k].zem].continent, 1) << "record " << k << ", start " << start;
        }
    }
    setTimeSource(&fake);
}

// A new game rebuilds the catalogue exactly; only the random homes differ.
TEST_F(CatalogTest, RebuildUndoesTheLastGame) {
    BuildBuiltInCatalogue();
    CatalogItem first[CatalogLast + 1];
    for (int k = 0; k <= CatalogLast; ++k) first[k] = RO[k];

    // What a game does to the catalogue.
    RO[100].stt = SttPlayer;
    RO[113].stt = SttPlayerFromReserved;
    RO[198].unique = UniqueIndividual;
    RO[300].zem = 5;
    RO[450].strength[5] = 3;
    RO[700].IDX = 700;
    RO[0].IDX = 700;
    TypeCatalog[8].sub[1].lastCatalogIndex = 0;

    CAT_FillCatalog();
    DATA_DeriveCatalogValues();
    DATA_AdjustCatalogAreas();
    EXPECT_EQ(TypeCatalog[8].sub[1].lastCatalogIndex, 279);
    for (int k = 0; k <= CatalogLast; ++k) {
        SCOPED_TRACE("record " + std::to_string(k));
        const CatalogItem& a = first[k];
        const CatalogItem& b = RO[k];
        ASSERT_EQ(a.IDX, b.IDX);
        ASSERT_EQ(a.TIP, b.TIP);
        ASSERT_EQ(a.PODTIP, b.PODTIP);
        ASSERT_EQ(a.name.str(), b.name.str());
        ASSERT_EQ(a.picture.str(), b.picture.str());
        ASSERT_EQ(a.folder.str(), b.folder.str());
        for (int n = 1; n <= 6; ++n) ASSERT_EQ(a.strength[n], b.strength[n]);
        ASSERT_EQ(a.seats, b.seats);
        ASSERT_EQ(a.space, b.space);
        ASSERT_EQ(a.CENA, b.CENA);
        ASSERT_EQ(a.ZV, b.ZV);
        ASSERT_EQ(a.unique, b.unique);
        ASSERT_EQ(a.speed, b.speed);
        ASSERT_EQ(a.stt, b.stt);
        if (!Movable(k)) {
            ASSERT_EQ(a.zem, b.zem);
        }
    }
}

// A price share rounds halves to the even dollar.
TEST_F(CatalogTest, PriceShareRoundsHalfToEven) {
    DATA_FillTypeCatalog();
    DATA_FillAreas(0);
    CAT_FillCatalog();
    TypeCatalog[5].sub[1].price[1] = 25;  // record 41 is a director at star level 1
    struct Share {
        int percent, price;
    };
    for (Share s : {Share{10, 2}, Share{30, 8}, Share{50, 12}, Share{70, 18}, Share{100, 25}, Share{0, 25}}) {
        CAT_FillCatalog();
        RO[41].pricePercent = static_cast<std::uint8_t>(s.percent);
        DATA_DeriveCatalogValues();
        EXPECT_EQ(RO[41].CENA, s.price) << s.percent << " % of 25";
    }
}

// The economy changes an object's strength only through its own city.
TEST_F(CatalogTest, ObjectStrengthFollowsItsCityEconomy) {
    DATA_FillTypeCatalog();
    DATA_FillAreas(0);
    for (int level = 1; level <= 5; ++level) {
        zm[7].economy = static_cast<std::uint8_t>(level);
        CAT_FillCatalog();
        DATA_DeriveCatalogValues();
        // City 7's boutique, small factory, chain store and agency.
        EXPECT_EQ(RO[246].strength[5], 10 + 5 * (level - 1)) << "economy " << level;
        EXPECT_EQ(RO[366].strength[5], 50 - 5 * (level - 1)) << "economy " << level;
        EXPECT_EQ(RO[326].strength[5], 60 + 10 * (level - 1)) << "economy " << level;
        EXPECT_EQ(RO[486].strength[4], 15);
        EXPECT_EQ(RO[486].strength[5], 0);
    }
}

}  // namespace
