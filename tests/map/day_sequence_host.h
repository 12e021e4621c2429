// A host for the rules of travel and the day cycle that writes every call of
// every area into one log, in the order they came, so that a test sees the
// sequence across areas (the flight, the redraws, the combats, the report,
// the end of the game). Combats and the report can run a scripted step (a
// combat's outcome, say). Qt-free.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "world/combat_record.h"
#include "world/records.h"
#include "world/uihost.h"

class DaySequenceHost : public UiHost {
public:
    void updateCityButtons() override { log.push_back("buttons"); }
    void showCombat() override {
        log.push_back("combat");
        combatCodes.push_back(CombatRecord.combatCode);
        combatCities.push_back(CombatRecord.country);
        if (!combatScript.empty()) {
            const std::function<void()> step = combatScript.front();
            combatScript.pop_front();
            if (step) step();
        }
    }
    void showFlight() override { log.push_back("flight"); }
    void showDailyReport(std::uint8_t days) override {
        log.push_back("report " + std::to_string(days));
        cashAtReport.push_back(GameState.cash);
        if (onReport) onReport();
    }
    void redrawClock() override { log.push_back("clock"); }
    void redrawStatusPanel() override { log.push_back("panel"); }
    void redrawMap() override { log.push_back("map"); }
    void openCityMarket() override { log.push_back("market"); }
    void endGame() override { log.push_back("end"); }
    void beforeBlockingWait() override { log.push_back("wait"); }

    std::vector<std::string> log;
    std::vector<std::uint16_t> combatCodes;
    std::vector<std::uint8_t> combatCities;
    std::vector<std::int32_t> cashAtReport;
    // What each combat does, first to last (nothing once they run out).
    std::deque<std::function<void()>> combatScript;
    // What the daily report's showing does (nothing when empty).
    std::function<void()> onReport;
};
