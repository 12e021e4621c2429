// The developer screens opened directly: the spy screen over the service
// screen, the service screen's three lists and the market's lines, the
// headquarters boxes, rows and cards, the all-items page, the dollar popup's
// three ways out, the news list, and the notice form's tags.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "platform/controls.h"
#include "tests/map/dev_screens_support.h"
#include "tests/support/pixel_probe.h"
#include "world/market.h"
#include "world/owned.h"
#include "world/uihost.h"

using namespace devfixture;

namespace {

// Opens the developer screens through clicks, key presses and timer ticks, then reads back their
// list rows, box counts, captions and the pixels of their back buffers. The screens and the
// recording host mhost come from the base fixture, and the world they show is the global catalogue
// RO with the player's own objects. A test that depends on a form's Tag sets it before showing the
// form, as the Tag decides what is drawn or written. The small helpers here supply an expected row
// count and the text of a list row.
class DeveloperScreensTest : public DevScreensTest {
protected:
    // Record 0 holds the last used index in its IDX, so the loop starts at 1 and includes
    // RO[0].IDX. A transport counts when its ZV is 0 and its zem lies in 1..countryCount; a zem of
    // 0 is left out.
    int jetsAtHome() const {
        int n = 0;
        for (int i = 1; i <= RO[0].IDX; ++i)
            if (RO[i].TIP == TipTransport && RO[i].ZV == 0 && RO[i].zem >= 1 && RO[i].zem <= GameState.countryCount)
                ++n;
        return n;
    }
    // QListWidget::item() gives null for a row that does not exist, and the result is dereferenced
    // here, so row must be below the list's count().
    std::string line(QListWidget* box, int row) const { return box->item(row)->text().toStdString(); }
};

TEST_F(DeveloperScreensTest, TheSpyScreenListsItsSubtypesAndComesBackWhenTheServiceScreenCloses) {
    int servisShowings = 0;
    // Installed before spy->show(), because the callback must be waiting when the service screen
    // comes up. It closes that screen itself; the checks before the click prove that the spy
    // screen is already shown, with its list filled, underneath.
    WhileModal closeServis(servis, [&] {
        ++servisShowings;
        EXPECT_TRUE(spy->isShown());
        EXPECT_EQ(spy->LB1()->count(), 19);
        clickButton(servis->btClose());
    });
    spy->show();
    // Waits for three things together: the callback has run once, the service screen is gone and
    // the spy screen is active again. The checks below would otherwise run in the middle of the
    // hand-over.
    ASSERT_TRUE(processUntil([&] { return servisShowings == 1 && !servis->isShown() && spy->isActive(); }));
    // Coming back to the spy screen opens the service screen no more.
    processUntil([] { return false; }, 200);
    // The predicate above never holds, so events are processed for the whole wait; a second
    // opening in that time would have raised the counter to 2.
    EXPECT_EQ(servisShowings, 1);
    EXPECT_TRUE(spy->isShown());
    ASSERT_EQ(spy->LB1()->count(), 19);
    for (int r = 0; r < 19; ++r) {
        const std::string text = line(spy->LB1(), r);
        // Rows have a fixed width: a field of 20 characters and five of 16, 100 in all. The last
        // field therefore starts at 20 + 4 * 16 = 84, the offset read on the next line.
        EXPECT_EQ(text.size(), 20u + 5u * 16u) << r;
        EXPECT_EQ(text.substr(84, 4), "0$4*") << r;
        EXPECT_EQ(spy->LB1()->item(r)->background().color(), toQColor(r % 2 == 0 ? clSilver : clWhite));
    }
    // Row 0 belongs to type 1, subtype 1, and row 14 to type 3, subtype 2. Just the length of the
    // name is compared, as the rest of its field is padding.
    const std::string first = TypeCatalog[1].sub[1].name.str(), jetName = TypeCatalog[3].sub[2].name.str();
    EXPECT_EQ(line(spy->LB1(), 0).substr(0, first.size()), first);
    EXPECT_EQ(line(spy->LB1(), 14).substr(0, jetName.size()), jetName);
    png("spy");
    pressKey(display.get(), Qt::Key_Escape);
    EXPECT_FALSE(spy->isShown());
}

TEST_F(DeveloperScreensTest, TheServiceScreenGrowsItsUnitListAtEveryOpening) {
    const int jets = jetsAtHome();
    // The row counts below are built on this number, so a change in the catalogue stops the test
    // here and not in the middle of the loop.
    ASSERT_EQ(jets, 17);
    // Two openings are needed to tell a list that is refilled from one that grows. lb2 has 1 + 599
    // = 600 rows both times, while lb3 gains 17 + 1 = 18 rows at each opening: 18, then 36, with
    // its closing line at index 17, then 35.
    for (int opening = 1; opening <= 2; ++opening) {
        showForm(servis);
        ASSERT_EQ(servis->lb2()->count(), 1 + RO[0].IDX);
        EXPECT_EQ(RO[0].IDX, 599);
        EXPECT_EQ(line(servis->lb2(), 0), "RO LISTA");
        EXPECT_EQ(servis->lb3()->count(), opening * (jets + 1));
        EXPECT_EQ(line(servis->lb3(), opening * (jets + 1) - 1), "RZ LISTA");
        EXPECT_EQ(line(servis->lb3(), 0).substr(0, 5), "UNIT ");
        EXPECT_EQ(servis->LB5()->count(), RZ[0].IDX);
        pressKey(display.get(), Qt::Key_Escape);
        EXPECT_FALSE(servis->isShown());
    }
    // The market's list building adds its lines, in a developer build only.
    const int before = servis->lb3()->count();
    // The service screen is closed by now, yet its lb3 still takes the lines: one with the record
    // count and then n rows, placed after the 36 already there. n must be above 0 for row before +
    // 1 to exist.
    const int n = bu_FillMarketList(MarketAll);
    ASSERT_GT(n, 0);
    ASSERT_EQ(servis->lb3()->count(), before + 1 + n);
    EXPECT_EQ(line(servis->lb3(), before), "RZT BROJ ZAPISA: " + std::to_string(n));
    EXPECT_EQ(line(servis->lb3(), before + 1).substr(0, 6), "RBR:1 ");
    // The same call with this flag set adds nothing, so the count stays where the developer build
    // left it.
    GameSettings.releaseBuild = 1;
    bu_FillMarketList(MarketAll);
    EXPECT_EQ(servis->lb3()->count(), before + 1 + n);
}

TEST_F(DeveloperScreensTest, HeadquartersKeepsTwentyFourObjectsInBoxEightAndPrintsOnlyTheCities) {
    clearOwned();
    // Builds three factories in each of cities 1 to 10: i = 0..2 gives city 1, i = 29 gives city
    // 10. That makes 30, six more than the box keeps, and a result of 0 would mean that no object
    // was made.
    for (int i = 0; i < 30; ++i) ASSERT_NE(ff_FORMIRAJ_BAZU(static_cast<std::uint8_t>(1 + i / 3), factory), 0);
    const int person = own(model, 0);
    hq->Tag = HqTagStats;
    showForm(hq);
    EXPECT_EQ(hq->boxes()[8].count, 24);
    ASSERT_EQ(GameState.countryCount, 40);
    png("hq");
    const QImage& img = hq->backBuffer();
    const QRgb silver = toQRgb(clSilver);
    // Row 40 is the second column's first; rows 41..117 print nothing.
    EXPECT_GT(probe::ink(img, QRect(250, 24, 250, 13), probe::other(silver)).count, 20);
    // The band begins at y 38, one 14-pixel row below the printed row at y 24, and covers 39 rows.
    // Silver is the background, so a count of 0 means that nothing was drawn.
    EXPECT_EQ(probe::ink(img, QRect(250, 38, 550, 14 * 39), probe::other(silver)).count, 0);

    // A press on an empty cell names it; on a filled one it draws both cards.
    const std::size_t lines = mhost.developerLines.size();
    // img refers to the live back buffer, so the state before the press has to be copied to be
    // compared with it afterwards.
    const QImage blank = img.copy();
    clickPoint({405 + 45, 50 + 15});  // box 3, cell 2
    ASSERT_EQ(mhost.developerLines.size(), lines + 1);
    EXPECT_EQ(mhost.developerLines.back(), "KUTIJA, POZICI : 3 2");
    EXPECT_EQ(img, blank);
    // A box is found by type * 10 + subtype. Its units are numbered from 1, so the only person
    // owned stands in units[1], and the line logged for the press ends in 1.
    const int modelBox = HQ_BoxOfKey(RO[model].TIP * 10 + RO[model].PODTIP);
    ASSERT_EQ(hq->boxes()[std::size_t(modelBox)].units[1], person);
    clickPoint({HqBoxPlaces[std::size_t(modelBox)].x + 5, HqBoxPlaces[std::size_t(modelBox)].y + 5});
    EXPECT_EQ(mhost.developerLines.back(), "KUTIJA, POZICI : " + std::to_string(modelBox) + " 1");
    EXPECT_GT(probe::ink(img, QRect(612, 482, 60, 20), probe::other(silver)).count, 200);
    EXPECT_GT(probe::ink(img, QRect(700, 500, 40, 40), probe::other(silver)).count, 200);
    png("hq_cards");
    clickButton(hq->btClose());
    EXPECT_FALSE(hq->isShown());
}

TEST_F(DeveloperScreensTest, HeadquartersWithTagTwoShowsItsPictureAndNoStatistics) {
    hq->Tag = HqTagPicture;
    showForm(hq);
    const QImage& img = hq->backBuffer();
    const QRgb silver = toQRgb(clSilver);
    EXPECT_GT(probe::ink(img, QRect(590, 460, 40, 40), probe::other(silver)).count, 1000);
    // The area left of and above the picture must stay pure silver, and the counts of all boxes
    // must stay 0: with this Tag the statistics are neither drawn nor gathered.
    EXPECT_EQ(probe::ink(img, QRect(0, 0, 580, 450), probe::other(silver)).count, 0);
    for (int k = 1; k <= HqBoxCount; ++k) EXPECT_EQ(hq->boxes()[std::size_t(k)].count, 0);
    pressKey(display.get(), Qt::Key_Escape);
    EXPECT_FALSE(hq->isShown());
}

TEST_F(DeveloperScreensTest, AllItemsShowsTheCatalogueByTypeInFiveColumns) {
    showForm(all);
    EXPECT_EQ(all->selectedType(), 5);
    EXPECT_EQ(all->selectedSubtype(), 2);
    for (const SviEntry& e : all->shownEntries()) EXPECT_EQ(RO[e.item].PODTIP, 2);
    clickButton(all->typeButton(6));
    EXPECT_EQ(all->selectedType(), 6);
    EXPECT_EQ(all->selectedSubtype(), 0);
    // 120 entries make five columns of 24. Entry 24 opens the second column at x 160; entry 119 is
    // the last of the fifth, at x 4 * 160 = 640 and y 23 * 22 = 506.
    ASSERT_EQ(all->shownEntries().size(), 120u);
    EXPECT_EQ(all->shownEntries()[24].x, 160);
    EXPECT_EQ(all->shownEntries()[119].x, 640);
    EXPECT_EQ(all->shownEntries()[119].y, 23 * 22);
    png("all_type6");
    // The picture of the first entry stands in its 25-pixel box.
    EXPECT_GT(probe::ink(all->backBuffer(), QRect(2, 0, 25, 25), probe::other(toQRgb(clSilver))).count, 300);
    clickButton(all->btClose());
    EXPECT_FALSE(all->isShown());
    // The next opening starts again at type 5, subtype 2.
    showForm(all);
    EXPECT_EQ(all->selectedType(), 5);
    pressKey(display.get(), Qt::Key_Escape);
    EXPECT_FALSE(all->isShown());
}

TEST_F(DeveloperScreensTest, TheDollarPopupClosesOnAClickItsTimerAndAMarketGridClick) {
    showForm(dollar);
    clickPoint(dollar->geometry().center());
    EXPECT_FALSE(dollar->isShown());
    showForm(dollar);
    // Ticks the timer by hand, so the test does not wait for its interval.
    EXPECT_TRUE(dollar->Timer1()->tick());
    EXPECT_FALSE(dollar->isShown());
    // The third way out needs a market grid to click, so the market is opened first and the popup
    // shown over it.
    openMarket();
    dollar->show();
    ASSERT_TRUE(processUntil([this] { return dollar->isShown(); }));
    clickRow(1);
    EXPECT_FALSE(dollar->isShown());
}

TEST_F(DeveloperScreensTest, TheNewsListTakesTheGroupsMoves) {
    showForm(news);
    // The group moves raise it through the host the game installs.
    mapHost().addGroupNews("Vesna Lake Tarvo->Ostrava");
    // One line goes in through mapHost() and one through mhost directly. Both must land in LB1 in
    // the order of the calls, and LB2 must stay empty.
    mhost.addGroupNews("Orrin Vale ->Mexico City");
    ASSERT_EQ(news->LB1()->count(), 2);
    EXPECT_EQ(line(news->LB1(), 1), "Orrin Vale ->Mexico City");
    EXPECT_EQ(news->LB2()->count(), 0);
    pressKey(display.get(), Qt::Key_Escape);
    EXPECT_FALSE(news->isShown());
}

TEST_F(DeveloperScreensTest, TheNoticeWritesItsLinesByItsTag) {
    const int object = ff_FORMIRAJ_BAZU(3, shop);
    const std::string city = zm[3].ime[ShownNameIndex].str();
    // A tag of the second kind is 200000000 + city * 10000 + object, so city 3 with object 1 would
    // be 200030001. City 41 and object 240 show that a number naming no usable city or object
    // leaves both labels empty.
    const struct {
        std::int32_t tag;
        std::string label2, label3;
    } cases[] = {
        {100000000, "You are out of the business.", "End of Mission."},
        {200000000 + 3 * 10000 + object, "Your " + city + " " + RO[shop].name.str() + " is out of business", ""},
        {200000000 + 41 * 10000 + object, "", ""},
        {200000000 + 3 * 10000 + 240, "", ""},
        {700000000, "", ""},
    };
    for (const auto& c : cases) {
        // Both captions are emptied before each showing; otherwise text from the case before would
        // still stand there when a tag writes nothing.
        notice->Label2()->setCaption(QString());
        notice->Label3()->setCaption(QString());
        notice->Tag = c.tag;
        showForm(notice);
        EXPECT_EQ(notice->Label2()->caption().toStdString(), c.label2) << c.tag;
        EXPECT_EQ(notice->Label3()->caption().toStdString(), c.label3) << c.tag;
        // The click goes to the label itself, which must close the notice even when its caption is
        // empty.
        clickButton(notice->Label2());
        EXPECT_FALSE(notice->isShown()) << c.tag;
    }
}

}  // namespace
