// The station screen: an object's panel with its staff strip, the transfer
// mode and its panels, and the moves between escort and station through
// the slots and btMOVE, with each refusal.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTimer>

#include "map/cards.h"
#include "map/tutorial.h"
#include "map/world_map_commands.h"
#include "platform/controls.h"
#include "tests/map/dev_screens_support.h"
#include "tests/support/pixel_probe.h"
#include "world/messages.h"
#include "world/owned.h"
#include "world/station_rules.h"

using namespace devfixture;

namespace {

// The tests place units with own(), show the station form and drive it by clicks, then read the
// outcome from the world records, the slot tables and the texts caught by mhost. The world is
// global state, so in a long test each step starts from what the step before left there.
class StationScreenTest : public DevScreensTest {
protected:
    void SetUp() override {
        DevScreensTest::SetUp();
        city = GameState.currentCountry;
        // Country 0 stands for the escort in these tests, so a city of 0 would make a move to the
        // city and a move to the escort look the same.
        ASSERT_GE(city, 1);
    }
    // The offset carries the press from the slot's corner to a point inside the slot.
    QPoint escortPoint(int s) const { return station->escortSlotPoint(s) + QPoint(30, 40); }
    QPoint stationPoint(int s) const { return station->stationSlotPoint(s) + QPoint(30, 40); }
    int city = 0;
};

TEST_F(StationScreenTest, AFactoryPanelShowsItsBusinessPeopleSixteenPixelsApart) {
    own(factory, city);
    for (int s : {12, 8, 20}) MoPR[own(businessPerson, city)].strength[5] = static_cast<std::uint16_t>(s);
    own(brandPerson, city);  // brand staff: not the factory's
    showForm(station);
    png("station");
    const Colour business = GameSettings.typeColours[TipBusinessPeople].fill;
    // The staff strip of the first panel: objects column 602, strip at (54, 80).
    for (int m = 0; m < 4; ++m) {
        // Each probe is one pixel wide and lies on a thumbnail's left edge: x = 656, 672 and 688
        // for the three business people, and 704 where a fourth would start if the brand person
        // were counted.
        const int frame = probe::ink(station->backBuffer(), QRect(602 + 54 + 16 * m, 78, 1, 20),
                                     probe::exactly(toQRgb(business)))
                              .count;
        if (m < 3) {
            EXPECT_GT(frame, 5) << "thumbnail " << m;
        } else {
            EXPECT_EQ(frame, 0) << "no fourth thumbnail";
        }
    }
}

TEST_F(StationScreenTest, WithoutPicturesTheStaffIsOneLineAndABrandObjectCountsBrandPeopleOnly) {
    const int mill = own(factory, city);
    const int agency = own(brandObject, city);
    for (int s : {12, 8, 20}) MoPR[own(businessPerson, city)].strength[5] = static_cast<std::uint16_t>(s);
    MoPR[own(brandPerson, city)].strength[4] = 7;
    // Every call draws on a new black surface, so a result can be compared pixel by pixel and
    // nothing of an earlier strip shows through.
    auto strip = [&](int object, bool pictures) {
        QImage surface(200, 40, QImage::Format_RGB32);
        surface.fill(toQRgb(clBlack));
        Canvas c(surface);
        BAZA_DrawObjectStaff(static_cast<std::uint8_t>(city), object, 10, 5, c, true, pictures);
        return c.image().copy();
    };
    QImage line(200, 40, QImage::Format_RGB32);
    line.fill(toQRgb(clBlack));
    {
        Canvas c(line);
        SetGameFont(c, "ARIAL", 7, true, clYellow);
        c.brush.style = BrushStyle::Clear;
        // The strip is drawn at (10, 5), which puts its text at (9, 15). The strengths follow in
        // the order the people were added, each with its plus sign, and the brand person's 7 must
        // not appear.
        c.textOut(9, 15, "+12+8+20");
    }
    EXPECT_EQ(strip(mill, false), line);
    // The brand object: one thumbnail, its brand person's.
    const QImage brand = strip(agency, true);
    const QRgb frame = toQRgb(GameSettings.typeColours[TipBrandPeople].fill);
    EXPECT_GT(probe::ink(brand, QRect(10, 5, 15, 15), probe::exactly(frame)).count, 5);
    // From x = 26 to the right edge all must be black, so the three business people of the same
    // city add nothing to the strip.
    EXPECT_EQ(probe::ink(brand, QRect(26, 0, 174, 40), probe::other(toQRgb(clBlack))).count, 0);
}

TEST_F(StationScreenTest, TransferModeTogglesItsCaptionAndPanels) {
    showForm(station);
    EXPECT_EQ(station->sbtTransferUnits()->caption(), QStringLiteral("Transfer Employees"));
    EXPECT_FALSE(station->pn0()->isVisible());
    EXPECT_FALSE(station->pnTRANS()->isVisible());
    clickButton(station->sbtTransferUnits());
    EXPECT_EQ(station->sbtTransferUnits()->caption(), QStringLiteral("Done Transfer"));
    EXPECT_TRUE(station->pn0()->isVisible());
    EXPECT_TRUE(station->pnTRANS()->isVisible());
    EXPECT_TRUE(station->btMOVE()->isVisible());
    clickButton(station->sbtTransferUnits());
    EXPECT_EQ(station->sbtTransferUnits()->caption(), QStringLiteral("Transfer Employees"));
    EXPECT_FALSE(station->pn0()->isVisible());
    EXPECT_FALSE(station->pnTRANS()->isVisible());
}

TEST_F(StationScreenTest, MovesThroughTheSlotsAndTheirRefusals) {
    const int person = own(model, 0);
    showForm(station);
    // The clicks below name slots by number, so the test stops here if the jet and the person do
    // not stand in slots 1 and 2.
    ASSERT_EQ(BazaSlots.escort[1], jet);
    ASSERT_EQ(BazaSlots.escort[2], person);
    clickButton(station->sbtTransferUnits());

    // The jet stays in the escort.
    clickPoint(escortPoint(1));
    EXPECT_EQ(station->selectedEscort(), 1);
    EXPECT_EQ(station->btMOVE()->text(), QStringLiteral("Move to city"));
    EXPECT_FALSE(station->IMtrans()->picture().isNull());
    clickButton(station->btMOVE());
    ASSERT_EQ(mhost.textBoxes.size(), 1u);
    EXPECT_EQ(mhost.textBoxes[0], "You can`t have Air unit in ");

    // No object in the city: no one may stand there.
    clickPoint(escortPoint(2));
    clickButton(station->btMOVE());
    // This refusal arrives as a message, while the others in this test arrive as text boxes.
    ASSERT_FALSE(mhost.messages.empty());
    EXPECT_EQ(mhost.messages.back(), MSG_NEED_OBJECT_FIRST);
    EXPECT_EQ(MoPR[person].country, 0);

    ff_FORMIRAJ_BAZU(static_cast<std::uint8_t>(city), static_cast<std::uint16_t>(shop));
    // Read after the shop is founded, so that the difference checked below comes from the move
    // alone.
    const std::int32_t freeSeats = GameState.freeSeats;
    clickPoint(escortPoint(2));
    clickButton(station->btMOVE());
    EXPECT_EQ(MoPR[person].country, city);
    EXPECT_EQ(BazaSlots.station[1], person);
    EXPECT_EQ(GameState.freeSeats, freeSeats + RO[model].space);
    png("station_moved");

    // Back to the escort, once the jet has room again.
    GameState.freeSeats = 0;
    // With no free seat the move must be refused, and the person must still be in the city
    // afterwards.
    clickPoint(stationPoint(1));
    EXPECT_EQ(station->selectedStation(), 1);
    EXPECT_EQ(station->btMOVE()->text(), QStringLiteral("Move to escort"));
    clickButton(station->btMOVE());
    EXPECT_EQ(mhost.textBoxes.back(), "No free seats");
    EXPECT_EQ(MoPR[person].country, city);
    GameState.freeSeats = 10;
    clickPoint(stationPoint(1));
    clickButton(station->btMOVE());
    EXPECT_EQ(MoPR[person].country, 0);
    EXPECT_EQ(BazaSlots.escort[2], person);

    // A city that holds its six people already takes no seventh.
    for (int i = 0; i < MaxEmployeesPerCity; ++i) own(brandPerson, city);
    // The six are brand people and the seventh is a model, so the limit counts staff of different
    // types together.
    clickPoint(escortPoint(2));
    clickButton(station->btMOVE());
    EXPECT_EQ(mhost.textBoxes.back(), "Maximum number of Employees in city is 6");
    EXPECT_EQ(MoPR[person].country, 0);

    clickButton(station->sbtClose());
    EXPECT_FALSE(station->isShown());
}

TEST_F(StationScreenTest, StationSlotsPastTheCapacityAreGrey) {
    showForm(station);
    const QImage& img = station->backBuffer();
    // Slots count from 1, so the slot numbered with the capacity is the last open one and the next
    // is the first grey one.
    const QPoint open = station->stationSlotPoint(BazaSlots.capacity);
    const QPoint grey = station->stationSlotPoint(BazaSlots.capacity + 1);
    EXPECT_EQ(fromQRgb(img.pixel(open.x() + 10, open.y() + 50)), makeColour(0, 0, 160));
    EXPECT_EQ(fromQRgb(img.pixel(grey.x() + 10, grey.y() + 50)), makeColour(110, 110, 110));
}

TEST_F(StationScreenTest, TheTimerOpensTutorialPageFortyOnlyWhenTheTutorialExists) {
    GameState.trainingMode = 1;
    showForm(station);
    // No tutorial window in this build of the screens: the timer just stops.
    EXPECT_TRUE(station->Timer1()->tick());
    EXPECT_FALSE(station->Timer1()->enabled());

    auto* tutorial = new TF_tut(display.get());
    forms().add(TutorialName, tutorial);
    std::vector<int> pages;
    // The page is shown from within tick(). This call is queued beforehand and runs once events
    // are handled, notes the page and closes the window, so that tick() can return and the checks
    // after it can run.
    QTimer::singleShot(0, tutorial, [&] {
        pages.push_back(tutorial->tutorialPage());
        tutorial->close();
    });
    // The first tick left the timer off, so it has to be switched on again before each further
    // tick.
    station->Timer1()->setEnabled(true);
    EXPECT_TRUE(station->Timer1()->tick());
    EXPECT_EQ(pages, std::vector<int>{StationTutorialPage});
    EXPECT_FALSE(station->Timer1()->enabled());

    // Outside the tutorial it opens nothing.
    GameState.trainingMode = 0;
    station->Timer1()->setEnabled(true);
    station->Timer1()->tick();
    EXPECT_EQ(pages.size(), 1u);
    EXPECT_FALSE(tutorial->isShown());
    EXPECT_FALSE(station->Timer1()->enabled());
}

TEST_F(StationScreenTest, TheEscortScrollsByRowsToItsLastOccupiedRowWaitingBetweenSteps) {
    for (int i = 0; i < 9; ++i) own(model, 0);  // with the jet: ten units, five rows, four shown
    int waits = 0;
    // The hook holds a reference to the local counter, so it is cleared at the end of the test,
    // before the counter goes out of scope.
    mhost.atWait = [&] { ++waits; };
    showForm(station);
    ASSERT_EQ(BazaSlots.escortCount, 10);
    EXPECT_EQ(station->Pn1().height(), 2 * TF_BAZA::SlotInset + 4 * TF_BAZA::SlotPitchY);
    // The list already stands at its top, so the press moves nothing and does not wait.
    clickButton(station->BTgore());
    EXPECT_EQ(station->escortTopRow(), 0);
    EXPECT_EQ(waits, 0);
    clickButton(station->BTdole());
    EXPECT_EQ(station->escortTopRow(), 1);
    EXPECT_EQ(waits, 2);
    // Five rows with four in view allow a top row of 1 at most, so a second press down changes
    // nothing.
    clickButton(station->BTdole());
    EXPECT_EQ(station->escortTopRow(), 1);
    // The slot under a press follows the scroll: the first shown is slot 3.
    clickPoint(escortPoint(3));
    // Two units stand in a row, so top row 1 begins with slot 2 * 1 + 1 = 3.
    EXPECT_EQ(station->selectedEscort(), 3);
    png("station_scrolled");
    clickButton(station->BTgore());
    EXPECT_EQ(station->escortTopRow(), 0);
    // Two waits for the step down and two for the step up; the press at the lower end added none.
    EXPECT_EQ(waits, 4);
    mhost.atWait = {};
}

TEST_F(StationScreenTest, QuickHelpShowsPageFive) {
    StandIn* help = standIn("F_QHELP");
    showForm(station);
    clickButton(station->sbtQhelp());
    ASSERT_EQ(help->showings.size(), 1u);
    EXPECT_EQ(help->showings[0].tag, StationQuickHelpPage);
    EXPECT_TRUE(station->isShown());
}

}  // namespace
