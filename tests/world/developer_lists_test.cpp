// What the developer screens list: the spy screen's price lines, the
// service screen's lists, the headquarters boxes and rows, the all-items
// page and the out-of-business notice.
#include "world/developer_lists.h"

#include <gtest/gtest.h>

#include "tests/support/test_world.h"
#include "world/market.h"
#include "world/owned.h"
#include "world/uihost.h"

namespace {

// Stands in for the map host and keeps the lines sent to the service screen, in order of arrival.
// It only appends, so lines of an earlier call stay in front of later ones.
class ServiceLines : public MapHost {
public:
    void addServiceListLine(const std::string& line) override { lines.push_back(line); }
    std::vector<std::string> lines;
};

// Writes a catalogue record at its own index and raises RO[0].IDX, the last index in use, when
// needed. It leaves the star level ZV and the home city zem alone; the returned reference lets a
// caller set them.
CatalogItem& Item(std::uint16_t idx, int type, int subtype, const char* name) {
    CatalogItem& it = RO[idx];
    it.IDX = idx;
    it.TIP = static_cast<std::uint8_t>(type);
    it.PODTIP = static_cast<std::uint8_t>(subtype);
    it.name = name;
    if (RO[0].IDX < idx) RO[0].IDX = idx;
    return it;
}

class DeveloperLists : public ::testing::Test {
protected:
    // Only city 3 gets a name, flag and ratings. The other cities stay as the reset left them and
    // serve as the cases without a flag.
    void SetUp() override {
        ResetTestWorld();
        GameState.countryCount = 40;
        zm[3].ime[ShownNameIndex] = "Ostrava";
        zm[3].flag = 7;
        zm[3].devRating = 9;
        zm[3].brand = -4;
    }
    void TearDown() override {
        // The registered host is a local object of a test body and is gone by now, so the global
        // pointer must not outlive it.
        setMapHost(nullptr);
        GameSettings.releaseBuild = 0;
    }
};

TEST_F(DeveloperLists, SpyLinesAreTwentyPlusFiveColumnsOfSixteen) {
    TypeCatalog[1].sub[2].name = "A very long subtype name";
    // Column k prints price[k], then k and an asterisk: price[3] = 4000 becomes "4,000$3*" and
    // starts at 20 + 3 x 16 = 68.
    for (int k = 0; k < 4; ++k) TypeCatalog[1].sub[2].price[k] = 1000 * (k + 1);
    TypeCatalog[2].sub[1].name = "Runway";
    const std::vector<std::string> lines = SPY_GroupLines();
    ASSERT_EQ(lines.size(), 19u);
    for (const std::string& line : lines) EXPECT_EQ(line.size(), 20u + 5u * 16u) << line;
    // The name is cut to 15 characters and padded to 20, so a long one cannot run into the first
    // price column.
    EXPECT_EQ(lines[1].substr(0, 20), "A very long sub     ");
    EXPECT_EQ(lines[1].substr(20, 16), "1,000$0*        ");
    EXPECT_EQ(lines[1].substr(68, 16), "4,000$3*        ");
    // Column 4 shows no price of its own.
    EXPECT_EQ(lines[1].substr(84, 16), "0$4*            ");
    // (2, 1) comes twice, at rows 9 and 14.
    EXPECT_EQ(lines[8].substr(0, 6), "Runway");
    EXPECT_EQ(lines[13].substr(0, 6), "Runway");
}

// The catalogue list names all five items. The placed list takes only those with star 0, a home
// among the game's 40 cities and a type other than 4, which leaves Kestrel and Mill. It ends with
// the heading "RZ LISTA", which the market lines do not repeat.
TEST_F(DeveloperLists, ServiceListsNameTheStarZeroUnitsAtHomeInACity) {
    Item(1, 3, 2, "Kestrel").zem = 3;     // a jet at home in Ostrava
    Item(2, 3, 2, "Heron").zem = 41;      // no city of the game
    Item(3, 4, 1, "Promoter").zem = 3;    // type 4: not listed
    Item(4, 2, 1, "Star").zem = 3;
    // Item 4 keeps star 1: not listed.
    Item(5, 7, 1, "Mill").zem = 3;
    for (int i : {1, 2, 3, 5}) RO[i].ZV = 0;
    std::vector<std::string> expected{"RO LISTA", "Kestrel", "Heron", "Promoter", "Star", "Mill"};
    EXPECT_EQ(SERVIS_CatalogueLines(), expected);
    expected = {"UNIT Kestrel IDE U Ostrava", "UNIT Mill IDE U Ostrava", "RZ LISTA"};
    EXPECT_EQ(SERVIS_PlacedUnitLines(), expected);
    // The market record is a copy, so the star level and price set below do not reach catalogue
    // item 5.
    RZ[1] = RO[5];
    RZ[1].ZV = 2;
    RZ[1].CENA = 7000;
    RZ[0].IDX = 1;
    EXPECT_EQ(SERVIS_MarketLines(), std::vector<std::string>{"Mill ZV:2 $: 7000"});
}

TEST_F(DeveloperLists, TheGridListReachesTheServiceScreenOnlyInADeveloperBuild) {
    ServiceLines host;
    setMapHost(&host);
    RZ[1] = Item(1, 2, 3, "Star");
    RZ[1].KOL = 1;
    RZ[2] = Item(2, 6, 1, "Agency");
    RZ[2].KOL = 2;
    RZ[0].IDX = 2;
    // The release build goes first: the host keeps what it receives, and only an empty list shows
    // that nothing was sent.
    GameSettings.releaseBuild = 1;
    bu_FillMarketList(MarketAll);
    EXPECT_TRUE(host.lines.empty());
    GameSettings.releaseBuild = 0;
    bu_FillMarketList(MarketAll);
    const std::vector<std::string> expected{"RZT BROJ ZAPISA: 2", "RBR:1  TIP:2 PODTIP:3  Star",
                                            "RBR:2  TIP:6 PODTIP:1  Agency"};
    EXPECT_EQ(host.lines, expected);
}

// A key is the type digit followed by the subtype digit: type 2, subtype 6 is key 26 and goes to
// box 1, as the Muse in the next test does. Box 8 takes keys of several types.
TEST_F(DeveloperLists, HeadquartersKeysGoToTheirBoxes) {
    const struct {
        int key, box;
    } cases[] = {{26, 1}, {24, 2}, {25, 2}, {55, 3}, {56, 3}, {21, 4}, {23, 4}, {34, 5}, {35, 6}, {36, 7},
                 {37, 7}, {51, 9}, {54, 9}, {57, 9}, {43, 10}, {41, 11}, {42, 11}, {32, 8}, {61, 8}, {81, 8},
                 {58, 8}, {20, 8}};
    for (const auto& c : cases) EXPECT_EQ(HQ_BoxOfKey(c.key), c.box) << c.key;
}

TEST_F(DeveloperLists, ABoxKeepsTwentyFourUnitsAndNoMore) {
    Item(1, 7, 1, "Mill");
    Item(2, 2, 6, "Muse");
    for (int i = 0; i < 30; ++i) ASSERT_NE(FF_POPUNI_NOVI_MoPR(1, 0, 3), 0);
    // Added after box 8 has overflowed, as record 31. It must still reach box 1, so a full box
    // only drops its own surplus and does not stop the sorting.
    const int muse = FF_POPUNI_NOVI_MoPR(2, 0, 0);
    const HqBoxes boxes = HQ_SortUnits();
    EXPECT_EQ(boxes[8].count, 24);
    // Units are MoPR indexes in record order and entries start at 1, so the first 24 Mills are
    // kept and the last six are left out.
    EXPECT_EQ(boxes[8].units[24], 24);
    EXPECT_EQ(boxes[1].count, 1);
    EXPECT_EQ(boxes[1].units[1], muse);
    EXPECT_EQ(boxes[2].count, 0);
}

// Box 1 covers x 15 to 194 and y 50 to 169, six columns by four rows of 30 pixels. At y 80 the
// second row begins with cell 7, and 194,169 is the last pixel of cell 24. One pixel outside gives
// box 0 and cell 0.
TEST_F(DeveloperLists, APressNamesTheBoxAndItsRowMajorCell) {
    const struct {
        int x, y, box, cell;
    } cases[] = {{15, 50, 1, 1}, {194, 50, 1, 6}, {15, 80, 1, 7}, {194, 169, 1, 24}, {195, 50, 0, 0},
                 {600, 220, 8, 1}, {435, 420, 11, 8}, {14, 50, 0, 0}, {700, 400, 0, 0}};
    for (const auto& c : cases) {
        const HqCellHit hit = HQ_CellAt(c.x, c.y);
        EXPECT_EQ(hit.box, c.box) << c.x << "," << c.y;
        EXPECT_EQ(hit.cell, c.cell) << c.x << "," << c.y;
    }
}

// Rows run down three columns of 39, 250 pixels apart. Row 41 is the second of column two: x 250,
// y 10 + 14 x 2. Flags count from 1 and pictures from 0, so flag 7 gives picture 6 and no flag
// gives -1. Rows past the 40 cities keep their position but are not filled.
TEST_F(DeveloperLists, StatRowsPrintTheCitiesAndLeaveTheRestEmpty) {
    const HqStatRow city = HQ_StatRow(3);
    EXPECT_TRUE(city.filled);
    EXPECT_EQ(city.flagImage, 6);
    EXPECT_EQ(city.name, "Ostrava");
    EXPECT_EQ(city.devRating, 9);
    EXPECT_EQ(city.brand, -4);
    EXPECT_EQ(city.x, 0);
    EXPECT_EQ(city.y, 10 + 14 * 3);
    EXPECT_EQ(HQ_StatRow(40).flagImage, -1);  // a city without a flag names no picture
    const HqStatRow blank = HQ_StatRow(41);
    EXPECT_FALSE(blank.filled);
    EXPECT_EQ(blank.flagImage, -1);
    EXPECT_EQ(blank.x, 250);
    EXPECT_EQ(blank.y, 10 + 14 * 2);
    EXPECT_EQ(HQ_StatRow(117).x, 500);
    EXPECT_EQ(HQ_StatRow(117).y, 10 + 14 * 39);
    EXPECT_FALSE(HQ_StatRow(118).filled);
}

TEST_F(DeveloperLists, TheAllItemsPageFillsFiveColumnsOfTwentyFour) {
    // Odd indexes get subtype 2 and even ones subtype 1, 65 of each. The Mill added afterwards has
    // another type and must not show up.
    for (int i = 1; i <= 130; ++i) Item(static_cast<std::uint16_t>(i), 6, 1 + i % 2, "Agency");
    Item(131, 7, 1, "Mill");
    const std::vector<SviEntry> all = SVI_CatalogueEntries(6, 0);
    // 5 x 24 = 120 places, so the last ten of the 130 agencies are left out. Subtype 0 asks for
    // all subtypes.
    ASSERT_EQ(all.size(), 120u);
    EXPECT_EQ(all[0].item, 1);
    EXPECT_EQ(all[0].x, 2);
    EXPECT_EQ(all[23].y, 23 * 22);
    EXPECT_EQ(all[24].x, 160);
    EXPECT_EQ(all[24].y, 0);
    EXPECT_EQ(all[119].x, 640);
    EXPECT_EQ(SVI_CatalogueEntries(6, 2).size(), 65u);
    EXPECT_EQ(SVI_CatalogueEntries(6, 2)[0].item, 1);

    // The reservation adds "STT100" with the home city to the tail; item 6 is not reserved and
    // goes without it.
    RO[5].stt = SttReserved;
    RO[5].zem = 3;
    RO[5].countries[1] = 3;
    const SviText reserved = SVI_EntryText(5);
    EXPECT_EQ(reserved.head, "5 Agency 6/2");
    EXPECT_NE(reserved.tail.find("STT100,zem:3"), std::string::npos) << reserved.tail;
    EXPECT_NE(reserved.tail.find("Ostrava"), std::string::npos) << reserved.tail;
    EXPECT_EQ(SVI_EntryText(6).tail.find("STT100"), std::string::npos);
}

// A tag starting with 2 is 200000000 + city x 10000 + entry, so 200030012 means city 3 and owned
// record 12. That record's IDX leads to catalogue item 9, whose name goes into the text. City and
// entry must both be in range and above 0, otherwise nothing is written and the labels stay empty.
TEST_F(DeveloperLists, TheNoticeDecodesItsTag) {
    Item(9, 8, 1, "Boutique");
    MoPR[12].IDX = 9;
    const struct {
        std::int32_t tag;
        bool written;
        const char* label2;
        const char* label3;
    } cases[] = {
        {100000000, true, "You are out of the business.", "End of Mission."},
        {200030012, true, "Your Ostrava Boutique is out of business", ""},
        {200410012, false, "", ""},   // city 41: no city of the game
        {200000012, false, "", ""},   // city 0
        {200030240, false, "", ""},   // entry past the owned records
        {200030000, false, "", ""},
        {300030012, false, "", ""},
        {0, false, "", ""},
    };
    for (const auto& c : cases) {
        const PorNotice n = POR_DecodeNotice(c.tag);
        EXPECT_EQ(n.written, c.written) << c.tag;
        EXPECT_EQ(n.label2, c.label2) << c.tag;
        EXPECT_EQ(n.label3, c.label3) << c.tag;
    }
}

}  // namespace
