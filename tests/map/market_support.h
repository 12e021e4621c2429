// What the market's screen tests share: the world map's fixture with the
// real market, unit dialog, objects overview and buy confirmation on its
// display, a host whose questions answer from a script, a known market of
// the current city, and a way to act inside a modal form's loop.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include <QPoint>
#include <QTimer>

#include "map/buy_confirm.h"
#include "map/market_screen.h"
#include "map/objects_overview.h"
#include "map/unit_dialog.h"
#include "tests/map/world_map_support.h"

namespace marketfixture {

using namespace mapfixture;

class MarketHost : public MapTestHost {
public:
    int showMessage(int code) override {
        MapTestHost::showMessage(code);
        asked.push_back({code, GameState.msgArg1, GameState.msgArg2});
        if (answers.empty()) return 0;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    struct Asked {
        int code;
        std::int32_t arg1, arg2;
    };
    std::deque<int> answers;
    std::vector<Asked> asked;
};

// Runs action from inside form's modal loop once the form is up; should the
// form still be up a while after, it is closed and the test fails.
class WhileModal {
public:
    WhileModal(Form* form, std::function<void()> action);
    bool ran() const { return ran_; }

private:
    QTimer timer_;
    bool ran_ = false;
    int after_ = 0;
};

class MarketTest : public WorldMapTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The n-th catalogue item (from 1) of a type and subtype (0 any).
    static int nthItem(int tip, int podtip, int n);
    // The market of the current city: these items, each with its quantity.
    static void setMarket(const std::vector<std::pair<int, int>>& items);
    // Quantity of the first RZ entry of the item; -1 when there is none.
    static int marketQuantity(int id);
    // The row of RZT that holds the item; 0 when none.
    static int listRow(int id);
    // Owned records 1..239 in use.
    static int ownedCount();

    // The map shown, then the market opened from it as the player does.
    void openMarket();
    void paintMarket();
    // A click on a grid row (its name column).
    void clickRow(int row);
    // The screen point of an icon of IconRows row r showing owned record k.
    static QPoint iconOf(int row, int owned);

    MarketHost mhost;
    TF_BUY* market = nullptr;
    TF_PICK* pick = nullptr;
    TF_Baza3* overview = nullptr;
    TF_kupisebi* confirm = nullptr;
    StandIn* outcome = nullptr;
    int jet = 0;
    // Catalogue items of the fixture market.
    int brandObject = 0, factory = 0, shop = 0, brandPerson = 0, businessPerson = 0, model = 0, newJet = 0;
};

}  // namespace marketfixture
