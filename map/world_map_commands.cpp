/*
 * Carries out the commands behind the buttons of the map and the market. The three city actions
 * share runCityAction, which refuses or plays the action, then hands over to MAP_EndGame, to the
 * end of the day or to a repaint of the map. Results travel through the global GameState, and a
 * screen learns its role from the Tag set on it before it is shown or closed. Screens are looked
 * up by name at each use, so every caller must cope with a null result.
 */
#include "map/world_map_commands.h"

#include <QApplication>
#include <QMessageBox>

#include "combat/setup.h"
#include "map/effects_play.h"
#include "map/status_panel.h"
#include "map/travel_dialog.h"
#include "map/world_map.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/display.h"
#include "platform/form_registry.h"
#include "world/brand.h"
#include "world/effects.h"
#include "map/rules/end_of_day.h"
#include "world/ff_core.h"
#include "world/records.h"
#include "world/savegame.h"
#include "world/uihost.h"

namespace {

constexpr const char* QuitTitle = "Velmora Korrathon";
constexpr const char* EndOfGameDeveloperLine = "exit";

Form* screen(const char* name) { return forms().find(name); }

// The market screen closes for good: the game ended or was quit.
void closeMarketForGameEnd() {
    if (Form* market = screen(MarketScreenName); market && market->isShown()) {
        market->Tag = MarketClosedForGameEnd;
        market->close();
    }
}

// mapClosed is set before close(), so code running during the close already sees it, and
// MAP_EndDay tests it before a redraw. A map that is not shown leaves the flag as it was.
void closeMapByProgram() {
    if (Form* map = screen(WorldMapName); map && map->isShown()) {
        mapClosed = 1;
        map->close();
    }
}

// Any caller other than CallerMarket gets the map's canvas; the result is null when that form does
// not exist.
Canvas* callerCanvas(std::uint8_t caller) {
    Form* form = screen(caller == CallerMarket ? MarketScreenName : WorldMapName);
    return form ? &form->canvas() : nullptr;
}

// What differs between the city actions; refusal is both the stored message code and the message
// shown.
struct CityAction {
    std::uint16_t code;
    int refusal;
    bool awardsDay;  // looks for a change of day
};

void runCityAction(const CityAction& action, std::uint8_t /*caller*/) {
    const std::uint8_t city = GameState.currentCountry;
    if (FF_CampaignDone(city, static_cast<std::uint8_t>(action.code))) {
        GameState.msgCode = action.refusal;
        GameState.msgArg1 = city;
        messageHost().showMessage(action.refusal);
        return;
    }
    FF_PlayEffect(ClickEffectCode);
    // Taken before the clock moves, as the difference below counts the midnights crossed: an
    // action begun at 23:30 on day 5 ends on day 6 and gives 1.
    const std::uint16_t day = GameState.day;
    FF_AdvanceClock(0, 0, CityActionMinutes);
    C3_SetupCombat(action.code, city, 0, 0, 0);
    const bool campaign = action.code == MarketingCampaignCode;
    // Asked before the combat, so that the message appears only when this very campaign completes
    // the continent.
    const bool brandedBefore = campaign && FF_ContinentBranded(city, 0);
    combatHost().showCombat();
    if (campaign && !brandedBefore && FF_ContinentBranded(city, 0)) {
        GameState.msgCode = ContinentBrandedMessage;
        GameState.msgArg1 = city;
        messageHost().showMessage(ContinentBrandedMessage);
    }
    // Comes before the end of the day and the repaint, since MAP_EndGame closes the map and the
    // market.
    if (FF_GameDecided()) {
        MAP_EndGame();
        return;
    }
    if (action.awardsDay) {
        GameState.daysPassed = static_cast<std::uint8_t>(GameState.day - day);
        // A decided game ends inside, the market closed with the rest; the
        // outcome's close has reset the world by then, so the answer says so.
        bool decided = false;
        if (GameState.daysPassed > 0) FF_EndOfDay(0, &decided);
        if (decided) return;
    }
    if (Tf_mapa* map = f_mapa(); map && map->isShown()) map->invalidate();
}

}  // namespace

// The one shared instance, built on the first call; hooks assigned through the reference stay in
// place for later calls.
MapHooks& MAP_Hooks() {
    static MapHooks hooks;
    return hooks;
}

void MAP_OpenTravelDialog(std::uint8_t city) {
    if (MAP_Hooks().openTravelDialog) {
        MAP_Hooks().openTravelDialog(city);
        return;
    }
    PUT_OpenTravelDialog(city);
}

bool MAP_HasScreen(const char* name) { return forms().has(name); }

void MAP_OfferCommand(SpeedButton* button, bool enabled, bool available, const char* hint, const char* missingHint,
                      bool showHint) {
    // With enabled false and available true the button is off but keeps its normal hint; with
    // available false it shows missingHint even if showHint is false.
    button->setEnabled(enabled && available);
    button->setHint(gameText(available ? hint : missingHint));
    button->setShowHint(available ? showHint : true);
}

void MAP_OpenCityMarket() {
    Form* market = screen(MarketScreenName);
    if (!market) return;
    FF_PlayEffect(ClickEffectCode);
    // The market set-up (bu_PrepareMarketScreen) comes with the market screen.
    closeMapByProgram();
    market->show();
}

void MAP_OpenObjectsOverview() {
    FF_PlayEffect(ClickEffectCode);
    bool ownsObject = false;
    // Slots count from 1, and the search stops at the first used slot holding an object type. The
    // click has sounded by then, even if nothing is owned.
    for (int i = 1; i <= MaxOwnedObjects && !ownsObject; ++i)
        ownsObject = MoPR[i].IDX > 0 && IsObjectType(MoPR[i].TIP);
    if (!ownsObject) return;
    if (Form* overview = screen(ObjectsOverviewName)) overview->showModal();
}

void MAP_RunFashionShow(std::uint8_t caller) { runCityAction({FashionShowCode, FashionShowRefusal, false}, caller); }

void MAP_RunMarketingCampaign(std::uint8_t caller) {
    runCityAction({MarketingCampaignCode, MarketingCampaignRefusal, false}, caller);
}

void MAP_RunAwardAction(std::uint8_t caller) { runCityAction({FashionOscarCode, FashionOscarRefusal, true}, caller); }

void MAP_EndDay(std::uint8_t caller) {
    // The rest of the day is dropped: 17:45 on day 8 becomes 0:00 on day 9.
    GameState.minute = 0;
    GameState.hour = 0;
    GameState.day = static_cast<std::uint16_t>(GameState.day + 1);
    GameState.daysPassed = 1;
    // Drawn straight away, so the new time is on the canvas before the end-of-day sequence starts.
    if (Canvas* c = callerCanvas(caller)) FF_DrawClock(0, 1, 0, *c);
    bool decided = false;
    const std::uint8_t answer = FF_EndOfDay(caller == CallerMap ? 1 : 0, &decided);
    // The flag is needed beside FF_GameDecided(), because an ending that ran inside FF_EndOfDay
    // may already have reset the world.
    if (decided || FF_GameDecided()) {
        FF_DeveloperMessage(EndOfGameDeveloperLine);
        return;
    }
    if (caller == CallerMap && answer == EndOfDayFromMapAnswer && mapClosed == 0)
        if (Tf_mapa* map = f_mapa(); map && map->isShown()) map->invalidate();
}

void MAP_OpenGameMenu(std::uint8_t /*caller*/) {
    // Wipes an earlier Tag such as MarketClosedForGameEnd; a confirmed quit sets that one again if
    // the market is shown.
    if (Form* market = screen(MarketScreenName)) market->Tag = 0;
    Form* menu = screen(EventBoxName);
    if (!menu) return;
    menu->Tag = GameMenuTag;
    const std::int32_t answer = menu->showModal();
    // Any answer but save and quit, GameMenuReturn included, just resumes the game.
    if (answer == GameMenuSave) {
        MENI_SaveGame();
    } else if (answer == GameMenuQuit) {
        if (MAP_ConfirmQuit()) {
            // Handles pending events, such as repaints after the closed dialogs, before the
            // screens are taken down.
            QCoreApplication::processEvents();
            MAP_QuitToMenu();
        }
    }
}

bool MAP_ConfirmQuit() {
    QMessageBox box(QMessageBox::Question, gameText(QuitTitle), gameText(QuitQuestion),
                    QMessageBox::Yes | QMessageBox::No, GameDisplay::instance());
    // No is also the default button, so a stray Enter keeps the game running.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return GameDisplay::execDialog(box) == QMessageBox::Yes;
}

void MAP_QuitToMenu() {
    closeMarketForGameEnd();
    // Each hook is tested first, since calling an empty std::function throws.
    if (MAP_Hooks().resetGame) MAP_Hooks().resetGame();
    closeMapByProgram();
    if (MAP_Hooks().showMainMenu) MAP_Hooks().showMainMenu();
}

void MAP_EndGame() {
    // The page under the outcome goes first, so that the outcome never shows
    // over a screen of the finished game.
    closeMapByProgram();
    closeMarketForGameEnd();
    if (Form* outcome = screen(OutcomeScreenName)) {
        // Set before showModal(), because the same screen also serves OutcomeStatistics.
        outcome->Tag = OutcomeEndOfGame;
        outcome->showModal();
        return;
    }
    // Reached only without an outcome screen, whose close otherwise takes care of the reset.
    if (MAP_Hooks().resetGame) MAP_Hooks().resetGame();
    if (MAP_Hooks().showMainMenu) MAP_Hooks().showMainMenu();
}
