/*
 * Builds the state that the market tests share and gives them ways to read it and to act on the
 * page. Set-up registers the real forms, picks sample goods from the catalogue RO and copies them
 * into the city's stock RZ; opening the page leads to the filtered list RZT that the grid shows.
 * In these arrays entry 0 holds the count in IDX and the goods start at 1.
 */
#include "tests/map/market_support.h"

#include <gtest/gtest.h>

#include "map/world_map_commands.h"
#include "platform/controls.h"
#include "platform/form_registry.h"
#include "tests/map/map_screen_helpers.h"
#include "tests/support/qt_app.h"
#include "world/market.h"
#include "world/owned.h"

namespace marketfixture {

// Polls every 5 ms, because a modal form blocks the code that opened it. Create this object before
// opening the form; the action then runs once, from inside the form's own wait.
WhileModal::WhileModal(Form* form, std::function<void()> action) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this, form, action] {
        if (!form->isModal() || !form->isShown()) return;
        if (!ran_) {
            // Set before the action runs: the action may process events itself, and the next tick
            // would otherwise start it again.
            ran_ = true;
            action();
            return;
        }
        // Counts ticks while the form stays open after the action. Beyond 400, about 2 seconds,
        // the test fails and the form is hidden, so the run does not hang.
        if (++after_ > 400) {
            ADD_FAILURE() << form->objectName().toStdString() << " stayed open";
            form->hide();
        }
    });
    timer_.start();
}

void MarketTest::SetUp() {
    WorldMapTest::SetUp();
    setUiHost(&mhost);
    StartOpenEndedGame();

    market = new TF_BUY(display.get());
    forms().add(MarketScreenName, market);
    pick = new TF_PICK(display.get());
    forms().add(UnitDialogName, pick);
    overview = new TF_Baza3(display.get());
    forms().add(ObjectsOverviewName, overview);
    confirm = new TF_kupisebi(display.get());
    forms().add(BuyConfirmFormName, confirm);
    outcome = standIn(OutcomeScreenName);
    map->MAP_UpdateCityButtons();

    // The player: the character of the mission, one jet, known cash.
    clearOwned();
    GameState.totalSeats = 0;
    GameState.freeSeats = 0;
    brandObject = nthItem(TipBrandObject, 0, 1);
    factory = nthItem(TipFactory, 0, 1);
    shop = nthItem(TipShop, 0, 1);
    brandPerson = nthItem(TipBrandPeople, 0, 1);
    businessPerson = nthItem(TipBusinessPeople, 0, 1);
    model = nthItem(TipFashion, 0, 1);
    const int firstJet = nthItem(TipTransport, PodtipJet, 1);
    newJet = nthItem(TipTransport, PodtipJet, 2);
    for (int id : {brandObject, factory, shop, brandPerson, businessPerson, model, firstJet, newJet}) {
        ASSERT_NE(id, 0);
        // Must come before setMarket, which copies whole catalogue records including this state.
        if (RO[id].stt != SttReserved) RO[id].stt = SttFree;
    }
    jet = FF_POPUNI_NOVI_MoPR(static_cast<std::uint16_t>(firstJet), OwnedModeUnit, 0);
    ASSERT_NE(jet, 0);
    GameState.cash = 500000;
    setMarket({{brandObject, 1}, {factory, 1}, {shop, 2}, {brandPerson, 1}, {businessPerson, 2}, {model, 1},
               {newJet, 1}});
}

void MarketTest::TearDown() { WorldMapTest::TearDown(); }

int MarketTest::nthItem(int tip, int podtip, int n) {
    for (int i = 1; i <= RO[0].IDX && i <= CatalogLast; ++i)
        if (RO[i].IDX != 0 && RO[i].TIP == tip && (podtip == 0 || RO[i].PODTIP == podtip) && --n == 0) return i;
    return 0;
}

void MarketTest::setMarket(const std::vector<std::pair<int, int>>& items) {
    for (CatalogItem& r : RZ) r = BlankItem();
    int n = 0;
    for (const auto& [id, quantity] : items) {
        RZ[++n] = RO[id];
        RZ[n].KOL = static_cast<std::uint8_t>(quantity);
    }
    // Written last, since blanking the array also clears this count.
    RZ[0].IDX = static_cast<std::uint16_t>(n);
}

int MarketTest::marketQuantity(int id) {
    for (int k = 1; k <= RZ[0].IDX; ++k)
        if (RZ[k].IDX == id) return RZ[k].KOL;
    // -1 means not stocked, as opposed to 0 for sold out.
    return -1;
}

int MarketTest::listRow(int id) {
    for (int r = 1; r <= RZT[0].IDX; ++r)
        if (RZT[r].IDX == id) return r;
    return 0;
}

int MarketTest::ownedCount() {
    int n = 0;
    for (int b = 1; b <= MaxOwnedObjects; ++b)
        if (MoPR[b].IDX != 0) ++n;
    return n;
}

void MarketTest::openMarket() {
    showMap();
    MAP_OpenCityMarket();
    ASSERT_TRUE(processUntil([this] { return market->isActive(); }));
    paintMarket();
}

void MarketTest::paintMarket() {
    // Marks the page as dirty first, so a paint happens even if nothing has changed.
    market->invalidate();
    display->processPendingPaints();
}

void MarketTest::clickRow(int row) {
    DataGrid* grid = market->DG2();
    const QRect cell = grid->cellRect(2, row);
    ASSERT_FALSE(cell.isEmpty()) << "row " << row;
    clickAt(display.get(), grid->mapTo(display.get(), cell.center()));
    display->processPendingPaints();
}

QPoint MarketTest::iconOf(int row, int owned) { return IconPoint(row, owned); }

}  // namespace marketfixture
