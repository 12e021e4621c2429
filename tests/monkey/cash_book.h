// The cash book of a game played through the screens. Between two looks at
// the world, the change of GameState.cash must be a sum of what the records
// and the form on top show happened meanwhile:
// - a purchase: an owned record that is new, less the price it says was paid;
// - a sale: an owned record gone, plus what the unit dialog or the escort
//   screen pays for that unit (or nothing: units are lost and dismissed too);
// - a repair: a unit's strength back up, less the price of either repair;
// - an outcome: the message of an Oscar won on top, plus its prize;
// - the daily credit: the daily report on top, plus its days times the daily
//   profit the report shows.
// Anything else is a change without a cause. The book is kept only while a
// game page (the map or the market) is up: a new game, a loaded one and the
// reset of the return to the menu set the cash as a whole.
// Qt-free: the screens' part (which form is on top) comes in the scene.
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "world/brand.h"
#include "world/escort_rules.h"
#include "world/records.h"
#include "world/unit_actions.h"

namespace monkey {

// What the display showed at one look.
struct CashScene {
    bool gameRunning = false;
    // The daily report came on top since the last look, for this many days.
    bool dailyReportArrived = false;
    int reportDays = 0;
    // The message of an Oscar won came on top since the last look.
    bool oscarMessageArrived = false;
    std::int32_t prize = 0;
};

class CashBook {
public:
    // Compares the world with the last look and takes the new one; returns
    // the fault, empty when the change of cash is explained.
    std::string look(const CashScene& scene) {
        if (!scene.gameRunning) {
            kept_ = false;
            return {};
        }
        std::string fault;
        if (kept_ && GameState.cash != cash_) fault = explain(scene);
        take();
        return fault;
    }

private:
    struct Unit {
        std::uint16_t item = 0;
        std::array<std::uint16_t, StrengthKinds + 1> strength{};
        std::int32_t sale[2] = {};
        std::int32_t repair[2] = {};
    };

    void take() {
        kept_ = true;
        cash_ = GameState.cash;
        units_.assign(MaxOwnedObjects + 1, Unit{});
        for (int i = 1; i <= MaxOwnedObjects; ++i) {
            const OwnedObject& o = MoPR[i];
            Unit& u = units_[i];
            u.item = o.IDX;
            if (o.IDX == 0) continue;
            for (int k = 1; k <= StrengthKinds; ++k) u.strength[k] = o.strength[k];
            u.sale[0] = PICK_UnitActionPrice(i, true);
            u.sale[1] = PRAT_SalePrice(i);
            u.repair[0] = PICK_UnitActionPrice(i, false);
            u.repair[1] = PRAT_RepairOf(i).price;
        }
    }

    std::string explain(const CashScene& scene) {
        // Each cause offers what it may have moved; 0 is always among them.
        std::vector<std::vector<std::int64_t>> causes;
        std::string seen;
        for (int i = 1; i <= MaxOwnedObjects; ++i) {
            const Unit& was = units_[i];
            const OwnedObject& now = MoPR[i];
            const std::string at = "MoPR[" + std::to_string(i) + "] ";
            if (was.item != 0 && now.IDX != was.item) {
                causes.push_back({0, was.sale[0], was.sale[1]});
                seen += at + "gone (sale " + std::to_string(was.sale[0]) + " or " + std::to_string(was.sale[1]) +
                        "); ";
            }
            if (now.IDX != 0 && now.IDX != was.item) {
                causes.push_back({0, -std::int64_t(now.pricePaid)});
                seen += at + "new (paid " + std::to_string(now.pricePaid) + "); ";
            }
            if (now.IDX != 0 && now.IDX == was.item) {
                bool up = false;
                for (int k = 1; k <= StrengthKinds; ++k) up = up || now.strength[k] > was.strength[k];
                if (up) {
                    causes.push_back({0, -std::int64_t(was.repair[0]), -std::int64_t(was.repair[1])});
                    seen += at + "stronger (repair " + std::to_string(was.repair[0]) + " or " +
                            std::to_string(was.repair[1]) + "); ";
                }
            }
        }
        if (scene.oscarMessageArrived) {
            causes.push_back({0, scene.prize});
            seen += "Oscar won (" + std::to_string(scene.prize) + "); ";
        }
        if (scene.dailyReportArrived) {
            std::int32_t production = 0, sales = 0, coverage = 0, profit = 0;
            FF_EconomyTotals(production, sales, coverage, profit);
            const std::int64_t credit = std::int64_t(scene.reportDays) * profit;
            causes.push_back({0, credit});
            seen += "daily report of " + std::to_string(scene.reportDays) + " days (credit " +
                    std::to_string(credit) + "); ";
        }

        const std::int64_t change = std::int64_t(GameState.cash) - cash_;
        std::set<std::int64_t> sums{0};
        for (const std::vector<std::int64_t>& options : causes) {
            std::set<std::int64_t> next;
            for (std::int64_t s : sums)
                for (std::int64_t o : options) next.insert(s + o);
            sums.swap(next);
            if (sums.size() > 200000) return {};  // too many causes at once to tell: not judged
        }
        if (sums.count(change)) return {};
        // The daily credit is cut to the range of the cash field.
        if (scene.dailyReportArrived && (GameState.cash == INT32_MAX || GameState.cash == INT32_MIN)) return {};
        return "cash went from " + std::to_string(cash_) + " to " + std::to_string(GameState.cash) + " (" +
               (change > 0 ? "+" : "") + std::to_string(change) + ") with no purchase, sale, outcome or daily " +
               "credit to explain it; seen: " + (seen.empty() ? std::string("nothing") : seen);
    }

    bool kept_ = false;
    std::int32_t cash_ = 0;
    std::vector<Unit> units_;
};

}  // namespace monkey
