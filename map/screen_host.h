// The host of the real screens. It serves the message area (the general
// message box, plain text boxes, sounds, developer lines and the repaint
// before a wait) and the file reports; the other areas stay silent until
// their screens extend it with theirs.
#pragma once

#include <cstdint>
#include <string>

#include "platform/display.h"

class ScreenHost : public KitUiHost {
public:
    // Messages (the repaint before a wait comes with KitUiHost).
    // F_PORraz for the code (its arguments already in GameState); its Tag.
    int showMessage(int code) override;
    void playEffect(int code) override;
    // Qt's own message box with the text and OK, modal over the display.
    void showTextBox(const std::string& text) override;
    void showDeveloperMessage(const std::string& text) override;

    // Files: the save dialog DLsave (Qt's own, in the SAVE folder, with the
    // proposed name, no default suffix and no question before a file is
    // replaced: the name is lower-cased and ".sav" is added after the
    // dialog), and the reason a saved game could not be written or read, in
    // a box.
    bool askSaveFileName(const std::string& initialFolder, const std::string& proposedName,
                         std::string& chosenName) override;
    void showFileError(const std::string& text) override;

    // The map: its city buttons; the end of a decided game.
    void updateCityButtons() override;
    // A purchase changed what the market screen shows: it redraws.
    void marketChanged() override;
    // The developer lists: a group's move into F_NEWS.LB1, a line of the
    // market's list into F2_SERVIS.lb3.
    void addGroupNews(const std::string& line) override;
    void addServiceListLine(const std::string& line) override;
    void endGame() override;

    // The combat just set up in CombatRecord: F_COMBAT shown modally until it
    // closes (offer, fight and outcome happen inside). A record without a
    // kind, or a build without the screen, fights nothing.
    void showCombat() override;

    // The day: the flight F_LET (the map takes no click from its start
    // until the input queued meanwhile is dropped, then the clock is
    // redrawn), the daily report F_noviDan, the clock and the status panel
    // of the page that is up, the map with its side panel, and the city
    // market on arrival.
    void showFlight() override;
    void showDailyReport(std::uint8_t days) override;
    void redrawClock() override;
    void redrawStatusPanel() override;
    void redrawMap() override;
    void openCityMarket() override;

    // Status panel redraws asked for so far (for the benchmark).
    int statusPanelRedraws = 0;
};

inline constexpr const char* SaveDialogName = "DLsave";
inline constexpr const char* SaveDialogTitle = "Save Game";
inline constexpr const char* SaveDialogFilter = "Saved games (*.sav)";
