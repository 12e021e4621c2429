#include "world/effects.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>

#include "world/records.h"
#include "world/startup.h"
#include "world/timesource.h"

namespace {

void ClearCatalog() {
    for (auto& item : RO) item = BlankItem();
}

struct VoiceCase {
    int tip, podtip, zv;
    const char* file;  // "" = no sound
};

// Every row of the voice table, the star levels around it, and keys that have
// no row (prizes, public roles, jets, objects, technology, other people).
const VoiceCase kVoices[] = {
    {2, 1, 0, ""},
    {2, 1, 1, "fasSX1-09.wav"},
    {2, 1, 2, "fasSX2-85.wav"},
    {2, 1, 3, "fasAH1-08.wav"},
    {2, 1, 4, ""},
    {2, 2, 0, ""},
    {2, 2, 1, "fasAH2-07.wav"},
    {2, 2, 2, "fasAH3-07.wav"},
    {2, 2, 3, "fasAH3-07.wav"},
    {2, 2, 4, ""},
    {2, 7, 0, "FAShe-05.wav"},
    {2, 7, 1, "FAShe-05.wav"},
    {2, 7, 3, "FAShe-05.wav"},
    {2, 8, 0, "FASWOW-075.wav"},
    {2, 8, 2, "FASWOW-075.wav"},
    {4, 1, 0, "BRANDlala-08.wav"},
    {4, 1, 3, "BRANDlala-08.wav"},
    {4, 2, 0, ""},
    {4, 2, 1, "BRANDdono-07.wav"},
    {4, 2, 2, "BRANDyea-06.wav"},
    {4, 2, 3, "BRANDyea-06.wav"},
    {4, 2, 4, ""},
    {4, 3, 1, "BRANDmm-08.wav"},
    {4, 4, 2, "brandWOW-06.wav"},
    {5, 1, 1, "BUSbusy-08.wav"},
    {5, 2, 0, "BUSno-06.wav"},
    {5, 3, 3, "BUSwhat-04.wav"},
    {5, 4, 1, "BUSthink-08.wav"},
    // No row.
    {1, 1, 1, ""},
    {2, 6, 1, ""},
    {2, 9, 1, ""},
    {3, 2, 1, ""},
    {4, 5, 1, ""},
    {5, 5, 1, ""},
    {5, 6, 2, ""},
    {6, 1, 1, ""},
    {7, 2, 1, ""},
    {8, 3, 1, ""},
    {9, 1, 1, ""},
    {0, 0, 1, ""},
    // Types and subtypes outside the catalogue must not alias a key:
    // 1 x 10 + 11 and 0 x 10 + 21 are 21, 3 x 10 + 12 is 42.
    {1, 11, 1, ""},
    {0, 21, 1, ""},
    {3, 12, 1, ""},
    {12, 1, 1, ""},
    {255, 255, 1, ""},
};

TEST(EffectTable, FileByTypeSubtypeAndStarLevel) {
    for (const VoiceCase& c : kVoices) {
        SCOPED_TRACE("type " + std::to_string(c.tip) + " subtype " + std::to_string(c.podtip) + " star " +
                     std::to_string(c.zv));
        EXPECT_EQ(FF_EffectFileFor(c.tip, c.podtip, c.zv), c.file);
    }
}

class EffectCodeTest : public ::testing::Test {
protected:
    void SetUp() override { ClearCatalog(); }
    void TearDown() override { ClearCatalog(); }
    static void Put(int index, int tip, int podtip, int zv) {
        RO[index].IDX = static_cast<std::uint16_t>(index);
        RO[index].TIP = static_cast<std::uint8_t>(tip);
        RO[index].PODTIP = static_cast<std::uint8_t>(podtip);
        RO[index].ZV = static_cast<std::uint8_t>(zv);
    }
};

TEST_F(EffectCodeTest, CatalogueIndexPlaysTheItemsVoice) {
    Put(81, 2, 1, 2);
    Put(193, 4, 2, 1);
    Put(211, 4, 2, 3);
    Put(1000, 5, 4, 1);  // the last record of RO
    EXPECT_EQ(FF_EffectFor(81), "\\EFF\\fasSX2-85.wav");
    EXPECT_EQ(FF_EffectFor(193), "\\EFF\\BRANDdono-07.wav");
    EXPECT_EQ(FF_EffectFor(211), "\\EFF\\BRANDyea-06.wav");
    EXPECT_EQ(FF_EffectFor(1000), "\\EFF\\BUSthink-08.wav");
}

TEST_F(EffectCodeTest, ClickIs60000) {
    EXPECT_EQ(FF_EffectFor(ClickEffectCode), "\\EFF\\1CLICK.wav");
    EXPECT_EQ(FF_EffectFileName(60000), "1CLICK.wav");
}

TEST_F(EffectCodeTest, CodesOutsideTheCatalogueAndTheClickPlayNothing) {
    // Record 0 holds the count; it must not be read as an item even when its
    // fields happen to look like one.
    Put(0, 2, 1, 1);
    RO[0].IDX = 599;
    for (std::int32_t code : {0, 1001, 1002, 59999, 60001, 65535, 70000, -1, -60000}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(FF_EffectFor(code), "");
        EXPECT_EQ(FF_EffectFileName(code), "");
    }
}

TEST_F(EffectCodeTest, ItemsWithoutAVoicePlayNothing) {
    Put(5, 12, 1, 1);   // a type outside the type catalogue
    Put(230, 3, 2, 1);  // a jet
    Put(300, 8, 1, 1);  // a shop
    Put(150, 2, 1, 0);  // fashion subtype 1 at star level 0
    for (std::int32_t code : {5, 230, 300, 150, 700 /* blank record */}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(FF_EffectFor(code), "");
    }
}

TEST(EffectNames, SeventeenDistinctFilesClickFirst) {
    const auto names = FF_EffectFileNames();
    ASSERT_EQ(names.size(), 17u);
    EXPECT_EQ(names.front(), "1CLICK.wav");
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    // Every file of the table is in the list.
    std::set<std::string> listed(names.begin(), names.end());
    for (const VoiceCase& c : kVoices) {
        if (*c.file) {
            EXPECT_TRUE(listed.count(c.file)) << c.file;
        }
    }
}

// The art generator writes the files its manifest lists; every name the game
// can play must be among them, and the generator must write nothing else
// below \EFF\.
TEST(EffectNames, MatchTheGeneratorsManifest) {
    std::ifstream in(std::string(VK_SOURCE_DIR) + "/tools/artgen/assets-manifest.tsv");
    ASSERT_TRUE(in) << "manifest not found";
    std::set<std::string> manifest;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("EFF/", 0) != 0) continue;
        manifest.insert(line.substr(4, line.find('\t') - 4));
    }
    const auto names = FF_EffectFileNames();
    EXPECT_EQ(manifest, std::set<std::string>(names.begin(), names.end()));
}

// The built catalogue: which records speak with which voice. The ranges are
// those of the catalogue's people: super models 79..112, models 113..150,
// jury 153..156, critics 157..160, designers 165..190, celebrities 191..218,
// editors 219..220, stylists 221..222, directors 41..54, deputies 55..72,
// managers 73..74, supervisors 75..76.
TEST(EffectCatalogue, VoicesOfTheBuiltCatalogue) {
    FakeTimeSource fake{2024};
    setTimeSource(&fake);
    MAP_InitGameData();
    setTimeSource(nullptr);

    std::map<std::string, int> uses;
    for (int k = FirstPersonIndex; k <= RO[0].IDX; ++k) {
        std::string file = FF_EffectFileName(k);
        if (!file.empty()) ++uses[file];
    }
    const std::map<std::string, int> expected = {
        {"fasSX1-09.wav", 2 + 8 + 2 + 1},            // 79..80, 86..93, 99..100, 105
        {"fasSX2-85.wav", 2 + 1 + 5 + 2 + 1 + 2 + 1},  // 81..82, 85, 94..98, 101..102, 104, 108..109, 111
        {"fasAH1-08.wav", 2 + 1 + 2 + 1 + 1},        // 83..84, 103, 106..107, 110, 112
        {"fasAH2-07.wav", 2 + 1 + 1 + 1 + 2 + 1 + 1 + 2},  // 114..115, 118, 121, 125, 128..129, 132, 138, 141..142
        {"fasAH3-07.wav", 1 + 2 + 2 + 3 + 2 + 2 + 5 + 2 + 8},  // 113, 116..117, 119..120, 122..124, 126..127,
                                                              // 130..131, 133..137, 139..140, 143..150
        {"FAShe-05.wav", 4},
        {"FASWOW-075.wav", 4},
        {"BRANDlala-08.wav", 26},
        {"BRANDdono-07.wav", 2 + 1 + 7 + 2 + 1},     // 193..194, 198, 201..207, 209..210, 213
        {"BRANDyea-06.wav", 2 + 3 + 2 + 1 + 2 + 5},  // 191..192, 195..197, 199..200, 208, 211..212, 214..218
        {"BRANDmm-08.wav", 2},
        {"brandWOW-06.wav", 2},
        {"BUSbusy-08.wav", 14},
        {"BUSno-06.wav", 18},
        {"BUSwhat-04.wav", 2},
        {"BUSthink-08.wav", 2},
    };
    EXPECT_EQ(uses, expected);
    EXPECT_EQ(FF_EffectFileName(79), "fasSX1-09.wav");
    EXPECT_EQ(FF_EffectFileName(113), "fasAH3-07.wav");
    EXPECT_EQ(FF_EffectFileName(193), "BRANDdono-07.wav");
    EXPECT_EQ(FF_EffectFileName(41), "BUSbusy-08.wav");
    // The jets and the objects have no voice.
    for (int k : {223, 239, 240, 599}) EXPECT_EQ(FF_EffectFileName(k), "") << k;

    // The ten characters speak as the people they are: business director,
    // celebrity, director, designer, super model (3 stars), designer, model
    // (2 stars), deputy, model (2 stars), celebrity (2 stars).
    const char* characters[] = {"",
                                "BUSbusy-08.wav",
                                "BRANDyea-06.wav",
                                "BUSbusy-08.wav",
                                "BRANDlala-08.wav",
                                "fasAH1-08.wav",
                                "BRANDlala-08.wav",
                                "fasAH3-07.wav",
                                "BUSno-06.wav",
                                "fasAH3-07.wav",
                                "BRANDyea-06.wav"};
    for (int k = 1; k <= CharacterCount; ++k) EXPECT_EQ(FF_EffectFileName(k), characters[k]) << k;
}

}  // namespace
