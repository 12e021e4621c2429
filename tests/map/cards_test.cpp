// Item thumbnails, unit cards, strength bars and staff strips, rendered over
// a small catalogue with pictures of our own and sampled pixel by pixel.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <QImage>

#include <gtest/gtest.h>

#include "map/cards.h"
#include "platform/canvas.h"
#include "platform/display.h"
#include "platform/shared_bitmaps.h"
#include "tests/support/qt_app.h"
#include "tests/support/temp_game_root.h"
#include "tests/support/test_world.h"
#include "world/records.h"
#include "world/uihost.h"
#include "world/world_tables.h"

namespace {

// Catalogue records of the fixture.
constexpr std::uint16_t Supermodel = 1;  // fashion, continent-wide, 100 x 100 picture red | blue
constexpr std::uint16_t Jury = 2;        // fashion role, 50 x 50 green picture
constexpr std::uint16_t Designer = 3;    // brand person, strength 40, bonus 15
constexpr std::uint16_t Director = 4;    // business person, bonus 120
constexpr std::uint16_t Shop = 5;
constexpr std::uint16_t Jet = 6;
constexpr std::uint16_t Gadget = 7;      // technology: a type without colours
constexpr std::uint16_t NoPicture = 8;   // its file is missing
constexpr std::uint16_t BrandObject = 9;
// Its id is below CatalogueCount, so it passes as in range while its record stays as the reset
// left it. The bounds test uses it beside ids that lie past the end of the table.
constexpr std::uint16_t Blank = 15;      // inside the count, never filled
constexpr std::uint16_t CatalogueCount = 20;

constexpr Colour PictureRed = makeColour(255, 0, 0);
constexpr Colour PictureBlue = makeColour(0, 0, 255);
constexpr Colour PictureGreen = makeColour(0, 200, 0);
constexpr Colour BlankGrey = makeColour(90, 90, 90);
constexpr Colour Purple = makeColour(128, 0, 128);

// Compares channel by channel, so a single channel off by more than the tolerance fails it. The
// default of 48 lets scaled pictures drift a little, while pure red against pure blue still
// differs by 255 in two channels.
bool near(Colour a, Colour b, int tolerance = 48) {
    auto d = [](int x, int y) { return std::abs(x - y); };
    return d(a & 0xff, b & 0xff) <= tolerance && d((a >> 8) & 0xff, (b >> 8) & 0xff) <= tolerance &&
           d((a >> 16) & 0xff, (b >> 16) & 0xff) <= tolerance;
}

Colour at(const QImage& image, int x, int y) { return fromQRgb(image.pixel(x, y)); }

// An exact comparison without tolerance: one leftover or blended pixel fails it. An image without
// pixels passes, since the loops never run.
bool allPurple(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (at(image, x, y) != Purple) return false;
    return true;
}

// Compares the whole of b with the part of a whose top left corner is (ax, ay). That part must lie
// inside a, because QImage::pixel needs valid coordinates. An empty b matches at any place.
bool sameRegion(const QImage& a, int ax, int ay, const QImage& b) {
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (a.pixel(ax + x, ay + y) != b.pixel(x, y)) return false;
    return true;
}

// A picture whose left half is one colour and right half another.
QImage halves(int width, int height, Colour left, Colour right) {
    // At width 100 columns 0 to 49 take the left colour and 50 to 99 the right one. Mirroring
    // therefore swaps the colour seen at a fixed place, which is how the unit card test tells the
    // two sides apart.
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.setPixel(x, y, toQRgb(x < width / 2 ? left : right));
    return picture;
}

class DeveloperMessages : public UiHost {
public:
    // Keeps the messages in the order they came, so that a test can both count them and read their
    // text.
    void showDeveloperMessage(const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

// A game root with the start-up sheets of the generated root and pictures of
// our own, and a small catalogue that names them.
class CardsTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so the pictures are written to disk a single
    // time. Each test's SetUp then installs this same root and loads the shared bitmaps anew.
    static void SetUpTestSuite() {
        testApp();
        root() = std::make_unique<TempGameRoot>("cards");
        root()->copyFromGeneratedRoot("SLI");
        root()->writePicture("SLI/ROB/tst/W100.bin", halves(100, 100, PictureRed, PictureBlue));
        root()->writePicture("SLI/ROB/tst/G050.bin", 50, 50, PictureGreen);
        root()->writePicture("SLI/ROB/BLANK.bin", 50, 50, BlankGrey);
    }
    // Destroys the root when the suite ends instead of leaving it to static destruction at program
    // exit.
    static void TearDownTestSuite() { root().reset(); }
    // Returns the function's static pointer by reference, so that SetUpTestSuite can fill it and
    // TearDownTestSuite can empty it. It is null outside that span, so a test may use it only in
    // between.
    static std::unique_ptr<TempGameRoot>& root() {
        static std::unique_ptr<TempGameRoot> r;
        return r;
    }

    // The order matters. The root is installed before the shared bitmaps are loaded from it, and
    // the error sink is set before that loading so that its errors land in reports too. The world
    // is reset before the catalogue records are written into it.
    void SetUp() override {
        root()->install();
        forgetReportedRuntimeErrors();
        // The lambda holds this fixture's address, so TearDown has to replace the sink before the
        // fixture is destroyed.
        setRuntimeErrorSink([this](const std::string& text) { reports.push_back(text); });
        setUiHost(&host);
        loadSharedBitmaps();

        ResetTestWorld();
        DATA_FillTypeCatalog();
        DATA_InitStatusWords();
        GameSettings.fontScale = 1.0;
        GameSettings.releaseBuild = 1;
        // Record 0 is no item of its own: its IDX carries the catalogue's count.
        RO[0].IDX = CatalogueCount;
        // Which strength entry counts depends on the type: technology uses 1, fashion 2, transport
        // 3, the brand types 4, and business people and shops 5. Entry 6 holds the bonus of the
        // Designer and the Director.
        item(Supermodel, TipFashion, 1, "W100", UniqueIndividual, "Nadia Orvelle").strength[2] = 40;
        item(Jury, TipFashion, 7, "G050", UniqueRole, "Jury").strength[2] = 6;
        CatalogItem& designer = item(Designer, TipBrandPeople, 1, "W100", UniqueIndividual, "Lio Marvant");
        designer.strength[4] = 40;
        designer.strength[6] = 15;
        CatalogItem& director = item(Director, TipBusinessPeople, 1, "G050", UniqueIndividual, "Ema Kestrova");
        director.strength[5] = 30;
        director.strength[6] = 120;
        item(Shop, TipShop, 1, "G050", UniqueIndividual, "Butique").strength[5] = 12;
        CatalogItem& jet = item(Jet, TipTransport, PodtipJet, "G050", UniqueIndividual, "Skylark");
        jet.strength[3] = 25;
        jet.seats = 25;
        item(Gadget, TipTechnology, 1, "G050", UniqueRole, "Gadget").strength[1] = 5;
        item(NoPicture, TipFashion, 7, "NONE", UniqueRole, "Jury").strength[2] = 6;
        item(BrandObject, TipBrandObject, 1, "G050", UniqueIndividual, "Agency").strength[4] = 15;
    }
    // Takes out the hooks while the members they point to still exist. The root is uninstalled but
    // not destroyed, because the next test installs it again.
    void TearDown() override {
        setUiHost(nullptr);
        setRuntimeErrorSink({});
        root()->uninstall();
    }

    // Fills the record in place and returns a reference to it, so that the caller can set the
    // strengths, which are left alone here. IDX is made equal to the record's own index.
    static CatalogItem& item(std::uint16_t id, int tip, int podtip, const char* picture, std::uint8_t unique,
                             const char* name) {
        CatalogItem& it = RO[id];
        it.IDX = id;
        it.TIP = static_cast<std::uint8_t>(tip);
        it.PODTIP = static_cast<std::uint8_t>(podtip);
        it.folder = "tst";
        it.picture = picture;
        it.unique = unique;
        it.name = name;
        return it;
    }
    // An owned copy of a catalogue item with the catalogue's strengths.
    static void own(int index, std::uint16_t id, std::uint8_t country = 0) {
        // The type, subtype and strengths come from RO, so item() must have filled that record
        // first. Strength entries count from 1 and entry 0 is not written. Experience is not set
        // either; a test that needs a level or a worn unit changes the slot afterwards.
        OwnedObject& o = MoPR[index];
        o.IDX = id;
        o.TIP = RO[id].TIP;
        o.PODTIP = RO[id].PODTIP;
        o.country = country;
        for (int k = 1; k <= StrengthKinds; ++k) o.strength[k] = static_cast<std::uint16_t>(RO[id].strength[k]);
    }

    DeveloperMessages host;
    std::vector<std::string> reports;
};

// ---------------------------------------------------------------------------
// Thumbnails

TEST_F(CardsTest, ThumbnailDecodesThePictureAtTheScaleOfItsSizeAndWidth) {
    struct Case {
        std::uint16_t item;
        std::uint8_t size;
        int side;     // the bitmap
        int picture;  // the decoded picture's side
        Colour right; // colour of the picture's right half
    };
    // 100 pixels wide: 1/8, 1/4, 1/2; 50 wide: 1/4, 1/2, full. Always 13, 25, 50.
    const Case cases[] = {
        {Supermodel, 1, 15, 13, PictureBlue}, {Supermodel, 2, 27, 25, PictureBlue}, {Supermodel, 3, 52, 50, PictureBlue},
        {Jury, 1, 15, 13, PictureGreen},      {Jury, 2, 27, 25, PictureGreen},      {Jury, 3, 52, 50, PictureGreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("item " + std::to_string(c.item) + " size " + std::to_string(c.size));
        ASSERT_TRUE(FF_DrawItemThumbnail(c.item, c.size, 0));
        // The bitmap is shared and redrawn by each call, so these checks have to read it before
        // the next case draws.
        const QImage& t = thumbnailBitmap.image;
        ASSERT_EQ(t.size(), QSize(c.side, c.side));
        EXPECT_TRUE(thumbnailBitmap.transparent);
        // The middle row keeps clear of the corner mark. At size 1 column 11 is picture, 12 the
        // frame, 13 black, and 14, sampled in the bottom row, purple. At size 3 column 48 is
        // picture, 49 the frame and 50 black.
        const int row = c.picture / 2;
        EXPECT_TRUE(near(at(t, c.picture - 2, row), c.right)) << std::hex << at(t, c.picture - 2, row);
        EXPECT_EQ(at(t, c.picture, row), clBlack);  // the black square beyond the picture
        // Purple around the black square: its last row and column at size 1,
        // the two left columns under the frame at sizes 2 and 3.
        const int purpleX = c.size == 1 ? c.side - 1 : 1;
        EXPECT_EQ(at(t, purpleX, c.side - 1), Purple);
        // The frame in the type's fill colour.
        EXPECT_EQ(at(t, 0, row), GameSettings.typeColours[TipFashion].fill);
        EXPECT_EQ(at(t, c.side - 3, row), GameSettings.typeColours[TipFashion].fill);
    }
}

TEST_F(CardsTest, ContinentWidePeopleCarryTheAquaMarkAtSizesOneAndTwoOnly) {
    struct Case {
        std::uint16_t item;
        std::uint8_t size;
        bool mark;
    };
    // The marked items are individuals of subtype 1, while the Jury is a role of subtype 7. The
    // Supermodel at size 3 shows that the size alone can take the mark away.
    const Case cases[] = {{Supermodel, 1, true}, {Supermodel, 2, true}, {Supermodel, 3, false},
                          {Designer, 1, true},   {Director, 2, true},   {Jury, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("item " + std::to_string(c.item) + " size " + std::to_string(c.size));
        ASSERT_TRUE(FF_DrawItemThumbnail(c.item, c.size, 0));
        const QImage& t = thumbnailBitmap.image;
        const int side = ThumbnailSide[c.size];
        // Size 1: (side-6, 1)-(side-3, 4); size 2: (side-7, 2)-(side-3, 6); size 3 the same place is picture.
        EXPECT_EQ(at(t, side - 5, c.size == 1 ? 2 : 3) == clAqua, c.mark);
        // The far corner is exclusive: with a side of 15 the mark fills columns 9 to 11 and rows 1
        // to 3. So (9, 1) and (11, 3) are aqua, while (12, 3) and (11, 4) just outside are not.
        if (c.size == 1 && c.mark) {
            EXPECT_EQ(at(t, side - 6, 1), clAqua);
            EXPECT_EQ(at(t, side - 4, 3), clAqua);
            EXPECT_NE(at(t, side - 3, 3), clAqua);
            EXPECT_NE(at(t, side - 4, 4), clAqua);
        }
    }
}

TEST_F(CardsTest, AMissingItemPictureFallsBackToTheBlankPictureSilently) {
    // The record names NONE, which the suite does not write into tst, so the grey of BLANK.bin has
    // to appear. The fallback must not count as a runtime error, which is why reports stays empty.
    ASSERT_TRUE(FF_DrawItemThumbnail(NoPicture, 3, 0));
    EXPECT_TRUE(near(at(thumbnailBitmap.image, 25, 25), BlankGrey));
    EXPECT_TRUE(reports.empty());
}

// ---------------------------------------------------------------------------
// Strength bars

TEST_F(CardsTest, StrengthBarLengthAndBackgroundFollowTheUnit) {
    own(5, Designer);
    // Worn down from 40, so that the owned unit and its catalogue record give bars of different
    // lengths.
    MoPR[5].strength[4] = 10;
    own(6, Supermodel);
    const Colour blue = makeColour(0, 0, 255);
    const Colour brand = GameSettings.typeColours[TipBrandPeople].fill;
    struct Case {
        const char* name;
        std::uint16_t item, owned;
        int width, value, max;
        int length;        // pixels of the bar colour
        Colour bar, back;  // bar colour and the background after it
    };
    // The length is value * width / max, rounded half to even and held between 1 and the width: 3
    // * 60 / 40 = 4.5 gives 4, 0 gives 1, and 50 * 60 / 40 = 75 gives 60. With value and max both
    // 0 the records supply the numbers and the type's fill replaces the blue passed in: 10 * 40 /
    // 40 = 10. After a full bar the next pixel lies outside the box, so the white surface is
    // expected there.
    const Case cases[] = {
        {"owned 3 of 40, Round(4.5) = 4", Designer, 5, 60, 3, 40, 4, blue, clRed},
        {"catalogue item on silver", Designer, 0, 60, 3, 40, 4, blue, clSilver},
        {"fashion people always silver", Supermodel, 6, 60, 3, 40, 4, blue, clSilver},
        {"nothing left still shows a pixel", Designer, 5, 60, 0, 40, 1, blue, clRed},
        {"more than the maximum stays in its box", Designer, 5, 60, 50, 40, 60, blue, clWhite},
        {"measured from the records", Designer, 5, 40, 0, 0, 10, brand, clRed},
        {"the catalogue item measured", Designer, 0, 40, 0, 0, 40, brand, clWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage surface(80, 10, QImage::Format_RGB32);
        surface.fill(toQRgb(clWhite));
        Canvas canvas(surface);
        // These brush and pen settings match no expected pixel. They are here to show that the
        // call hands the canvas back with the caller's own settings.
        canvas.brush.colour = clLime;
        canvas.brush.style = BrushStyle::Clear;
        canvas.pen.colour = clTeal;
        FF_ISPIS_LABEL(2, 3, c.item, c.owned, c.width, 3, c.value, c.max, blue, canvas);
        EXPECT_EQ(canvas.brush.colour, clLime);
        EXPECT_EQ(canvas.brush.style, BrushStyle::Clear);
        EXPECT_EQ(canvas.pen.colour, clTeal);
        const QImage& img = canvas.image();
        EXPECT_EQ(at(img, 2, 4), c.bar);
        // The bar starts at x = 2, so its last pixel is at 2 + length - 1 and the background
        // begins one further: for length 4 these are columns 5 and 6. It covers rows 3 to 5, which
        // makes row 6 the first one below it.
        EXPECT_EQ(at(img, 2 + c.length - 1, 5), c.bar);
        EXPECT_EQ(at(img, 2 + c.length, 4), c.back);
        EXPECT_EQ(at(img, 2, 6), clWhite);  // height 3
        EXPECT_EQ(at(img, 2 + c.width, 4), clWhite);
    }
}

TEST_F(CardsTest, StrengthBarWithoutAnItemDrawsNothingAndTellsTheDeveloper) {
    QImage surface(40, 10, QImage::Format_RGB32);
    surface.fill(toQRgb(clWhite));
    Canvas canvas(surface);
    FF_ISPIS_LABEL(0, 0, 0, 0, 30, 3, 0, 0, clBlue, canvas);
    // Has to be checked before releaseBuild is cleared, since the same call then does add a
    // message.
    EXPECT_TRUE(host.texts.empty());  // a release build keeps quiet
    GameSettings.releaseBuild = 0;
    FF_ISPIS_LABEL(0, 0, 0, 0, 30, 3, 0, 0, clBlue, canvas);
    // A known item without any catalogue strength leaves nothing to measure the bar against, so
    // this call too must report and draw nothing.
    RO[Designer].strength[4] = 0;
    FF_ISPIS_LABEL(0, 0, Designer, 0, 30, 3, 0, 0, clBlue, canvas);
    ASSERT_EQ(host.texts.size(), 2u);
    EXPECT_EQ(host.texts[0], "IDX=0 IN FF_ISPIS_LABEL");
    // rfind with position 0 tests for a prefix, so the rest of the message is left open.
    EXPECT_EQ(host.texts[1].rfind("0 u APSvr za ", 0), 0u);
    // Row 1 is the middle of the three rows the bar would cover.
    for (int x = 0; x < 40; ++x) EXPECT_EQ(at(canvas.image(), x, 1), clWhite) << x;
}

// ---------------------------------------------------------------------------
// Unit cards

TEST_F(CardsTest, EnemyCardIsRedWithThePictureAndIconMirroredAndTheEnemyRankRow) {
    struct Case {
        std::uint8_t side;
        Colour body, plate, pictureLeft;
        int rank;
    };
    // The picture is red on the left, so blue there means that it was mirrored. The enemy's rank
    // images follow the player's, which makes RankLevelsPerSide the enemy's level 0.
    const Case cases[] = {{0, makeColour(0, 128, 0), makeColour(0, 111, 0), PictureRed, 0},
                          {1, clRed, clRed, PictureBlue, RankLevelsPerSide}};
    for (const Case& c : cases) {
        SCOPED_TRACE("side " + std::to_string(c.side));
        ASSERT_TRUE(COMB_DrawUnitCard(Supermodel, OwnStrength, 0, c.side, 0));
        const QImage& card = unitCardBitmap.image;
        ASSERT_EQ(card.size(), QSize(74, 104));
        EXPECT_EQ(at(card, 0, 30), c.body);
        EXPECT_EQ(at(card, 30, 68), c.plate);
        EXPECT_EQ(at(card, 0, 1), Purple);
        EXPECT_EQ(at(card, 71, 40), Purple);
        // The 100-pixel picture at half size fills the 50 x 50 area from (1, 4).
        EXPECT_TRUE(near(at(card, 5, 28), c.pictureLeft)) << std::hex << at(card, 5, 28);
        const QImage icon = symbolList.frame(1);  // fashion, subtype 1
        // Only a left to right flip is expected of the enemy's icon. The rank image below is
        // compared unflipped for both sides.
        EXPECT_TRUE(sameRegion(card, 43, 0, c.side ? icon.mirrored(true, false) : icon));
        EXPECT_TRUE(sameRegion(card, 51, 21, rankImages.frame(c.rank)));
    }
}

TEST_F(CardsTest, CardBarShowsTheShownStrengthAgainstTheFullOne) {
    own(3, Designer);
    MoPR[3].strength[4] = 10;  // worn down from 40
    const Colour brand = GameSettings.typeColours[TipBrandPeople].fill;
    struct Case {
        const char* name;
        std::uint8_t owned;
        CardStrength strength;
        int length;  // Round(shown * 42 / 40), at least 1
    };
    // OwnStrength takes the value from the records, from slot 3 when owned is 3 and from the
    // catalogue when it is 0. CardStrength::of passes a value that wins over both, so of(0) is a
    // real zero and not a missing value. The given 20 makes 20 * 42 / 40 = 21 pixels although slot
    // 3 holds 10.
    const Case cases[] = {
        {"worn unit: 10 of 40 is Round(10.5) = 10 pixels", 3, OwnStrength, 10},
        {"catalogue unit at full strength", 0, OwnStrength, 42},
        {"a field unit at 0 shows 0, not its catalogue 40", 0, CardStrength::of(0), 1},
        {"a given 20", 3, CardStrength::of(20), 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(COMB_DrawUnitCard(Designer, c.strength, c.owned, 0, 1));
        const QImage& card = unitCardBitmap.image;
        EXPECT_EQ(at(card, 1, 58), brand);
        // The bar starts at column 1, so its last pixel is at column length itself.
        EXPECT_EQ(at(card, c.length, 58), brand);
        // A full bar of 42 ends its area, so there is no empty part after it to test.
        if (c.length < 42) {
            EXPECT_NE(at(card, c.length + 1, 58), brand);
        }
    }
}

TEST_F(CardsTest, CardLevelMarkerStaysInsideItsSidesRow) {
    own(4, Supermodel);
    // Slot 0 is the player's character, which supplies the level when owned is 0.
    MoPR[0].IDX = Director;
    MoPR[0].experience = 70;
    MoPR[0].strength[2] = 35;
    struct Case {
        const char* name;
        std::uint16_t item;
        std::uint16_t experience;  // of MoPR[4]
        std::uint8_t owned, side;
        int index;
    };
    // A level is a tenth of the experience, cut down to 0 to 18, and the enemy's images start at
    // 19: 500 gives 50, held at 18, or 19 + 18 = 37 for the enemy. Owned values 243 and 255 carry
    // the level themselves, the code less 240, so 243 on side 1 is 19 + 3 = 22. The character's
    // strength of 35 gives 3, because the division drops the rest.
    const Case cases[] = {
        {"owned level 5", Supermodel, 50, 4, 0, 5},
        {"owned level 50 takes the last of the player's", Supermodel, 500, 4, 0, 18},
        {"enemy level 50 takes the last of the enemy's", Supermodel, 500, 4, 1, 37},
        {"level code 243", Supermodel, 0, 243, 1, 22},
        {"level code 255 is level 15", Supermodel, 0, 255, 0, 15},
        {"the character's own card: its experience", Director, 0, 0, 0, 7},
        {"another item: the character's strength of its type", Supermodel, 0, 0, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MoPR[4].experience = c.experience;
        ASSERT_TRUE(COMB_DrawUnitCard(c.item, OwnStrength, c.owned, c.side, 1));
        EXPECT_TRUE(sameRegion(unitCardBitmap.image, 51, 21, rankImages.frame(c.index)));
    }
    // Objects carry no marker.
    ASSERT_TRUE(COMB_DrawUnitCard(Shop, OwnStrength, 0, 0, 1));
    // The card's plain body colour shows at a place in the marker's column.
    EXPECT_EQ(at(unitCardBitmap.image, 58, 40), makeColour(0, 128, 0));
}

TEST_F(CardsTest, RankIndexClampsWithinEachSide) {
    // Levels 0 to 18 keep their value on the player's side and gain 19 on the other, with anything
    // higher held at 18 first. Clamping before adding keeps a high player level from reaching the
    // enemy's images.
    EXPECT_EQ(RankImageIndex(0, 0), 0);
    EXPECT_EQ(RankImageIndex(0, 18), 18);
    EXPECT_EQ(RankImageIndex(0, 19), 18);
    EXPECT_EQ(RankImageIndex(0, 255), 18);
    EXPECT_EQ(RankImageIndex(1, 0), 19);
    EXPECT_EQ(RankImageIndex(1, 200), 37);
    EXPECT_EQ(RankImageIndex(7, 3), 22);  // any side but the player's is the enemy's
}

TEST_F(CardsTest, IdsAndTypesOutsideTheTablesDrawNothing) {
    // Covers the empty id, an unfilled record, a type without colours, the first id past the table
    // and the largest value the parameter can hold.
    const std::uint16_t ids[] = {0, Blank, Gadget, CatalogLast + 1, 65535};
    for (std::uint16_t id : ids) {
        SCOPED_TRACE("id " + std::to_string(id));
        EXPECT_FALSE(FF_DrawItemThumbnail(id, 2, 0));
        // A refused draw must leave the whole bitmap see-through, not just return false.
        EXPECT_TRUE(allPurple(thumbnailBitmap.image));
        EXPECT_FALSE(COMB_DrawUnitCard(id, OwnStrength, 0, 0, 0));
        EXPECT_TRUE(allPurple(unitCardBitmap.image));
        QImage surface(30, 20, QImage::Format_RGB32);
        surface.fill(toQRgb(clWhite));
        Canvas canvas(surface);
        COMB_DrawStrengthCell(12, id, 2, canvas, 2);
        FF_ISPIS_LABEL(0, 0, id, 0, 20, 3, 0, 0, clBlue, canvas);
        for (int x = 0; x < 30; ++x) ASSERT_EQ(at(canvas.image(), x, 5), clWhite);
        if (id != Gadget) {  // a gadget has names, only no colours
            // Filled beforehand, so that empty strings afterwards prove the function cleared them.
            std::string first = "x", second = "y";
            COMB_CardNameLines(id, first, second);
            EXPECT_TRUE(first.empty() && second.empty());
        }
    }
    // Here the item is valid and the size is what lies outside 1 to 3.
    EXPECT_FALSE(FF_DrawItemThumbnail(Supermodel, 4, 0));
    EXPECT_TRUE(allPurple(thumbnailBitmap.image));
    // Kind 0 stands for no strength, which fits entries that count from 1. The other lookups
    // answer an unknown type with -1 or a null pointer, so callers have to test before using the
    // result.
    EXPECT_EQ(CardStrengthKind(0), 0);
    EXPECT_EQ(CardStrengthKind(9), 0);
    EXPECT_EQ(CardSymbolIndex(9, 1), -1);
    EXPECT_EQ(TypeColoursOf(9), nullptr);
}

TEST_F(CardsTest, CaptionLinesNameTheIndividualOrTheRole) {
    // The first 25 characters end exactly after "Couture", so the cut leaves no trailing space.
    // SetUp fills the type catalogue again for the next test.
    TypeCatalog[TipFashion].name = "Fashion and Haute Couture Xy";  // 27 characters kept
    struct Case {
        std::uint16_t item;
        const char* first;
        const char* second;
    };
    // The second line depends on the kind of item: an individual gets its subtype's name, a role
    // the name of its type.
    const Case cases[] = {
        {Supermodel, "Nadia Orvelle", "SuperModel"},
        {Jury, "Jury", "Fashion and Haute Couture"},  // the type's name cut to 25
        {Jet, "Skylark", "Jet"},
    };
    for (const Case& c : cases) {
        std::string first, second;
        COMB_CardNameLines(c.item, first, second);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
    }
}

TEST_F(CardsTest, CardTextsLeaveThePurpleSeeThroughAroundThem) {
    // Every pixel of the caption rows is the text's yellow or black, or the
    // see-through purple: no blended edge that would show as a fringe.
    ASSERT_TRUE(COMB_DrawUnitCard(Supermodel, OwnStrength, 0, 0, 0));
    const QImage& card = unitCardBitmap.image;
    int text = 0;
    for (int y = 74; y < 104; ++y) {
        for (int x = 0; x < 74; ++x) {
            const Colour c = at(card, x, y);
            if (c == clYellow || c == clBlack) {
                ++text;
            } else {
                EXPECT_EQ(c, Purple) << x << "," << y;
            }
        }
    }
    // Without this an entirely purple caption, with no text at all, would pass the loop.
    EXPECT_GT(text, 40);
}

// ---------------------------------------------------------------------------
// Staff strip

TEST_F(CardsTest, StaffStripShowsThePeopleOfTheObjectsKindInItsCity) {
    // Shop and Agency stand in city 3, with people who match one of them, both or neither in type
    // and city. Slots 3 and 6 belong to the Shop, slot 5 to the Agency, and slot 4 is left out
    // because of its city.
    own(1, Shop, 3);
    own(2, BrandObject, 3);
    own(3, Director, 3);
    own(4, Director, 4);   // another city
    own(5, Designer, 3);   // brand staff
    own(6, Director, 3);
    const Colour business = GameSettings.typeColours[TipBusinessPeople].fill;
    const Colour brand = GameSettings.typeColours[TipBrandPeople].fill;
    struct Case {
        int object;
        std::vector<Colour> frames;  // frame colour of each thumbnail, 16 pixels apart
    };
    const Case cases[] = {{1, {business, business}}, {2, {brand}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("object " + std::to_string(c.object));
        QImage surface(100, 40, QImage::Format_RGB32);
        surface.fill(toQRgb(clWhite));
        Canvas canvas(surface);
        BAZA_DrawObjectStaff(3, c.object, 10, 5, canvas, false, true);  // pictures 11 lower
        for (std::size_t m = 0; m < c.frames.size(); ++m)
            EXPECT_EQ(at(canvas.image(), 10 + 16 * int(m), 16 + 7), c.frames[m]) << m;
        // The place after the last expected thumbnail must still be white, x = 42 for the Shop and
        // 26 for the Agency. This catches a person of the wrong type or city being added to the
        // strip.
        EXPECT_EQ(at(canvas.image(), 10 + 16 * int(c.frames.size()), 16 + 7), clWhite);
    }
    // A unit is no object: nothing.
    QImage surface(100, 40, QImage::Format_RGB32);
    surface.fill(toQRgb(clWhite));
    // A copy of its own pixels, taken before the canvas draws, so that the whole image can be
    // compared.
    const QImage before = surface.copy();
    Canvas canvas(surface);
    BAZA_DrawObjectStaff(3, 3, 10, 5, canvas, true, false);
    EXPECT_EQ(canvas.image(), before);
}

TEST_F(CardsTest, CornerLinesDrawTheDarkEdgeAndKeepTheirPen) {
    QImage surface(50, 30, QImage::Format_RGB32);
    surface.fill(toQRgb(clWhite));
    Canvas canvas(surface);
    FF_DrawCornerLines(canvas, 50, 30);
    // Unlike the strength bar, this call leaves its pen on the canvas, and code drawing afterwards
    // gets the 3 pixel black line.
    EXPECT_EQ(canvas.pen.width, 3);
    EXPECT_EQ(canvas.pen.colour, clBlack);
    const QImage& img = canvas.image();
    // On a 50 x 30 surface the lines run along the bottom and right edges. Row 28 and column 48
    // are inside them, while row 25 and column 45 are already clear.
    EXPECT_EQ(at(img, 10, 28), clBlack);
    EXPECT_EQ(at(img, 48, 10), clBlack);
    EXPECT_EQ(at(img, 10, 25), clWhite);
    EXPECT_EQ(at(img, 45, 10), clWhite);
}

}  // namespace
