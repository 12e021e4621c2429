// What the player does from the world map, shared with the market screen's
// side buttons: the city actions (fashion show, marketing campaign, Fashion
// Oscar), End Day and the game menu, each with a caller code (1 the map,
// 2 the market), the market and overview commands, the travel dialog, and
// the one routine that ends a decided game.
#pragma once

#include <cstdint>
#include <functional>

inline constexpr std::uint8_t CallerMap = 1;
inline constexpr std::uint8_t CallerMarket = 2;

// The screens the commands open, by their names.
inline constexpr const char* MarketScreenName = "F_BUY";
inline constexpr const char* ObjectsOverviewName = "F_Baza3";
inline constexpr const char* BriefingName = "F_misija";
inline constexpr const char* OutcomeScreenName = "F_pobeda";
inline constexpr const char* CombatScreenName = "F_COMBAT";
inline constexpr const char* UnitDialogName = "F_PICK";
inline constexpr const char* FlightScreenName = "F_LET";
inline constexpr const char* TutorialName = "F_tut";
inline constexpr const char* EventBoxName = "F_poruka";

// Tags of the screens.
inline constexpr std::int32_t UnitDialogTagBase = 10000;  // + the owned-object index
inline constexpr std::int32_t OutcomeEndOfGame = 0;
inline constexpr std::int32_t OutcomeStatistics = 1;
inline constexpr std::int32_t MarketClosedForGameEnd = 100;
inline constexpr std::int32_t GameMenuTag = 100000;
inline constexpr std::int32_t GameMenuSave = 100001;
inline constexpr std::int32_t GameMenuQuit = 100002;
inline constexpr std::int32_t GameMenuReturn = 100003;

// Combat codes and refusal messages of the city actions.
inline constexpr std::uint16_t FashionShowCode = 21;
inline constexpr std::uint16_t FashionOscarCode = 22;
inline constexpr std::uint16_t MarketingCampaignCode = 41;
inline constexpr int FashionOscarRefusal = 30;
inline constexpr int FashionShowRefusal = 31;
inline constexpr int MarketingCampaignRefusal = 32;
inline constexpr int ContinentBrandedMessage = 18;
inline constexpr int CityActionMinutes = 60;

inline constexpr const char* QuitQuestion = "Are you sure you want to quit the game?";

// What the map reaches in the program above it: the world's reset and the
// main menu (the shell installs them), and a stand-in for the travel
// dialog (when empty, the city pick opens F_PUT).
struct MapHooks {
    std::function<void()> resetGame;
    std::function<void()> showMainMenu;
    std::function<void(std::uint8_t city)> openTravelDialog;
};
MapHooks& MAP_Hooks();

// The city's travel dialog (the current city's offers no travel).
void MAP_OpenTravelDialog(std::uint8_t city);

// Whether this build has the screen of that name.
bool MAP_HasScreen(const char* name);
// A side command of the map or the market: on only while enabled and its
// screen is in the build; a command whose screen is missing says why in its
// hint, always shown.
class SpeedButton;
void MAP_OfferCommand(SpeedButton* button, bool enabled, bool available, const char* hint, const char* missingHint,
                      bool showHint);

// The market of the current city: click, and when the market screen is in
// this build, its set-up, the map closed (mapClosed := 1) and the market
// shown. Without the screen nothing happens: the map never closes with
// nothing to follow.
void MAP_OpenCityMarket();
// The objects overview, when the player owns a company object.
void MAP_OpenObjectsOverview();
// The city actions on the current city: a refusal when won here already
// (no sound, no time), else an hour, the combat, and the end of a decided
// game. The Fashion Oscar runs the end of the day when its time crossed
// midnight.
void MAP_RunFashionShow(std::uint8_t caller);
void MAP_RunMarketingCampaign(std::uint8_t caller);
void MAP_RunAwardAction(std::uint8_t caller);
// The next day at 0:00, its end-of-day sequence, and the map redrawn when
// it goes on.
void MAP_EndDay(std::uint8_t caller);
// The in-game menu: save, quit (after the question) or return.
void MAP_OpenGameMenu(std::uint8_t caller);

// The Yes/No question before a running game is left; true for Yes. Escape
// answers No.
bool MAP_ConfirmQuit();
// Leaves the running game for the main menu: the market closes (Tag 100),
// the world is reset, the map closes (mapClosed := 1) and the menu shows.
void MAP_QuitToMenu();
// The end of a decided game: every open screen of the game closes (the map
// after mapClosed := 1, the market after its Tag := 100), then the outcome
// screen with Tag 0; while this build has no outcome screen, the world's
// reset and the main menu.
void MAP_EndGame();
