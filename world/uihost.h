// The seams through which rules reach the screens. Rules never open a
// window: where a rule must show something it calls the host of that area,
// which the real screens implement and tests script and record.
//
// One small interface per area, each doing nothing by default, so a screen
// or a test implements only the calls it cares about and installs one area
// on its own. UiHost gathers every area for a host that serves them all;
// setUiHost installs it in every area at once.
#pragma once

#include <cstdint>
#include <string>

// Messages and dialogs: the general message box, plain text boxes, sounds,
// the developer lines, and the repaint before a blocking wait.
class MessageHost {
public:
    virtual ~MessageHost() = default;

    // The general message box for the code just written to GameState.msgCode
    // (its arguments in msgArg1 and msgArg2), shown modally. Returns the
    // box's Tag: 1 after YES, 2 after NO, 0 after OK or a box without buttons.
    virtual int showMessage(int /*code*/) { return 0; }
    // A plain message box with the text and an OK button, shown modally.
    virtual void showTextBox(const std::string& /*text*/) {}
    // A sound effect: a catalogue index plays the item's own effect, 60000
    // the click.
    virtual void playEffect(int /*code*/) {}
    // A developer diagnostic; raised only while GameSettings.releaseBuild is 0.
    virtual void showDeveloperMessage(const std::string& /*text*/) {}
    // Called before every blocking wait so that animations show.
    virtual void beforeBlockingWait() {}
};

// Saved games: the save and open dialogs and the reports of a file that
// could not be written or read.
class FileHost {
public:
    virtual ~FileHost() = default;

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
};

// The world map, the market screen and their panels: redraws after a rule
// changed what they show.
class MapHost {
public:
    virtual ~MapHost() = default;

    // The map's city buttons are brought up to date (new-game reset).
    virtual void updateCityButtons() {}
    // A market purchase changed the cash, the seats, the market quantities
    // or the owned units: the market screen redraws the jet strip, the
    // status and side panels, the grid's quantities and its buttons.
    virtual void marketChanged() {}
    // A competitor group's daily move, as one line of the developer news
    // list: leader, place moved from, "->", city moved to.
    virtual void addGroupNews(const std::string& /*line*/) {}
    // A line of the developer service screen's market list (the grid's list
    // as it is built); raised only while GameSettings.releaseBuild is 0.
    virtual void addServiceListLine(const std::string& /*line*/) {}
};

// The business combat.
class CombatHost {
public:
    virtual ~CombatHost() = default;

    // The combat screen F_COMBAT for the combat just set up in CombatRecord,
    // shown modally: the offer, the fight and the outcome (C3_ApplyOutcome)
    // happen inside. Without a screen nothing is fought.
    virtual void showCombat() {}
};

// The day cycle and travel: the flight, the daily report and the redraws
// of the clock, the panels and the map that a trip or a day's end asks for.
class DayHost {
public:
    virtual ~DayHost() = default;

    // The flight animation F_LET, shown modally; the map takes no click
    // from its start until the input queued during it is dropped, then the
    // clock is redrawn and the map's clicks come back.
    virtual void showFlight() {}
    // The daily report F_noviDan for that many days, shown modally until a
    // click closes it (the day's money is already credited).
    virtual void showDailyReport(std::uint8_t /*days*/) {}
    // The clock on the map.
    virtual void redrawClock() {}
    // The headquarters status panel of the page that is up.
    virtual void redrawStatusPanel() {}
    // The map and its city side panel.
    virtual void redrawMap() {}
    // The current city's market in place of the map (the map stays up in a
    // build without the market screen).
    virtual void openCityMarket() {}
};

// The screens that frame a mission: the end of the game now; the briefing
// and the outcome join here with their screens.
class MissionHost {
public:
    virtual ~MissionHost() = default;

    // The game is decided (GameState.gameResult 1 or 255): every screen of
    // the running game closes (the map after mapClosed := 1, the market
    // after its Tag := 100), then the outcome screen shows.
    virtual void endGame() {}
    // The briefing F_misija of the running mission, shown modally until the
    // player clicks it away.
    virtual void showBriefing() {}
    // The outcome page F_pobeda shown modally: Tag 0 the end of the mission
    // (VICTORY or DEFEAT, then the score table or the main menu), 1 the
    // statistics of the running game, after which the caller goes on.
    virtual void showOutcome(int /*tag*/) {}
};

// Every area in one host, for a host that serves them all.
class UiHost : public MessageHost,
               public FileHost,
               public MapHost,
               public CombatHost,
               public DayHost,
               public MissionHost {};

// The host of each area in use; one that does nothing until a screen or a
// test installs its own.
MessageHost& messageHost();
FileHost& fileHost();
MapHost& mapHost();
CombatHost& combatHost();
DayHost& dayHost();
MissionHost& missionHost();

// Installs host (not owned) in every area; nullptr returns every area to
// silence, also an area installed on its own.
void setUiHost(UiHost* host);
// Installs a host (not owned) in its area only; nullptr returns that area to
// silence.
void setMessageHost(MessageHost* host);
void setFileHost(FileHost* host);
void setMapHost(MapHost* host);
void setCombatHost(CombatHost* host);
void setDayHost(DayHost* host);
void setMissionHost(MissionHost* host);

// The whole host last installed with setUiHost (the silent one after
// nullptr), for code that holds a host of every area. Rules call the area
// accessors above, which also see an area installed on its own.
UiHost& uiHost();
