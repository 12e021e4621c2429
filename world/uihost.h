// The one seam through which rules reach the screens. Rules never open a
// window: where a rule must show something it calls the host, which the
// real screens implement and tests script and record.
#pragma once

#include <string>

class UiHost {
public:
    virtual ~UiHost() = default;

    // The map's city buttons are brought up to date (new-game reset).
    virtual void updateCityButtons() {}
    // Called before every blocking wait so that animations show.
    virtual void beforeBlockingWait() {}
    // A developer diagnostic; raised only while GameSettings.releaseBuild is 0.
    virtual void showDeveloperMessage(const std::string& /*text*/) {}

    // The save dialog (DLsave): opens in initialFolder (a real folder) with
    // proposedName filled in. true with the chosen name, relative to that
    // folder, in chosenName; false when cancelled.
    virtual bool askSaveFileName(const std::string& /*initialFolder*/, const std::string& /*proposedName*/,
                                 std::string& /*chosenName*/) {
        return false;
    }
    // The open dialog (DLload): as askSaveFileName, without a proposal.
    virtual bool askLoadFileName(const std::string& /*initialFolder*/, std::string& /*chosenName*/) { return false; }
    // A saved game that could not be written or read: the reason, as text.
    virtual void showFileError(const std::string& /*text*/) {}

    // The general message box for the code just written to GameState.msgCode
    // (its arguments in msgArg1 and msgArg2), shown modally. Returns the
    // box's Tag: 1 after YES, 2 after NO, 0 after OK or a box without buttons.
    virtual int showMessage(int /*code*/) { return 0; }
    // A plain message box with the text and an OK button, shown modally.
    virtual void showTextBox(const std::string& /*text*/) {}
    // A sound effect: a catalogue index plays the item's own effect, 60000
    // the click.
    virtual void playEffect(int /*code*/) {}
    // A market purchase changed the cash, the seats, the market quantities
    // or the owned units: the market screen redraws the jet strip, the
    // status and side panels, the grid's quantities and its buttons.
    virtual void marketChanged() {}
    // A competitor group's daily move, as one line of the developer news
    // list: leader, place moved from, "->", city moved to.
    virtual void addGroupNews(const std::string& /*line*/) {}
    // The combat screen F_COMBAT for the combat just set up in CombatRecord,
    // shown modally: the offer, the fight and the outcome (C3_ApplyOutcome)
    // happen inside. Without a screen nothing is fought.
    virtual void showCombat() {}
};

// The host in use; a host that does nothing until the screens install theirs.
UiHost& uiHost();
// Installs a host (not owned); nullptr returns to the silent one.
void setUiHost(UiHost* host);
