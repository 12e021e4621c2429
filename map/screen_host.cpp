/*
 * Carries out the rules' requests on the real screens: boxes and dialogs run modally over the
 * display, and redraws paint straight onto the canvas of the page that is up. Forms are looked up
 * at the moment of the call, so a request whose form is not found is dropped without a report.
 * What a modal form needs is put in place before it opens, in its Tag or in shared state such as
 * CombatRecord.
 */
#include "map/screen_host.h"

#include <filesystem>

#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

#include "map/daily_report.h"
#include "map/developer_screens.h"
#include "map/effects_play.h"
#include "map/flight.h"
#include "map/market_screen.h"
#include "map/message_box.h"
#include "map/rules/travel.h"
#include "map/side_panel.h"
#include "map/status_panel.h"
#include "map/world_map.h"
#include "map/world_map_commands.h"
#include "platform/canvas.h"
#include "platform/display.h"
#include "platform/form_registry.h"
#include "world/combat_record.h"

namespace {

constexpr const char* TextBoxTitle = "Velmora Korrathon";

// The three text calls below differ only in the icon they pass. OK is the only button, so the
// dialog's result is dropped.
void plainBox(QMessageBox::Icon icon, const std::string& text) {
    QMessageBox box(icon, gameText(TextBoxTitle), gameText(text), QMessageBox::Ok, GameDisplay::instance());
    GameDisplay::execDialog(box);
}

}  // namespace

int ScreenHost::showMessage(int code) { return showGeneralMessage(code); }

void ScreenHost::playEffect(int code) { FF_PlayEffect(code); }

void ScreenHost::showTextBox(const std::string& text) { plainBox(QMessageBox::NoIcon, text); }

void ScreenHost::showDeveloperMessage(const std::string& text) { plainBox(QMessageBox::Information, text); }

void ScreenHost::showFileError(const std::string& text) { plainBox(QMessageBox::Warning, text); }

// chosenName is written only when the result is true; a cancelled dialog leaves the caller's
// string as it was. The name is relative to initialFolder, with forward slashes: in folder /g/SAVE
// the pick /g/SAVE/a/b gives "a/b".
bool ScreenHost::askSaveFileName(const std::string& initialFolder, const std::string& proposedName,
                                 std::string& chosenName) {
    namespace fs = std::filesystem;
    QFileDialog dialog(GameDisplay::instance(), gameText(SaveDialogTitle), QString::fromStdString(initialFolder),
                       gameText(SaveDialogFilter));
    dialog.setObjectName(QString::fromLatin1(SaveDialogName));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The same dialog on every desktop, and one the tests can drive. The
    // name typed is not the file written (it is lower-cased and ".sav" is
    // added), so Qt's question about replacing a file would name the wrong
    // one: the save replaces without asking.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(QString());
    dialog.selectFile(gameText(proposedName));
    if (GameDisplay::execDialog(dialog) != QDialog::Accepted) return false;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return false;

    // Both paths are resolved first, because lexically_relative compares only their text.
    // weakly_canonical accepts a file that does not exist yet. The relative path is empty when
    // none can be formed, as between two drives.
    std::error_code ec;
    const fs::path file = fs::weakly_canonical(fs::path(files.first().toStdString()), ec);
    const fs::path folder = fs::weakly_canonical(fs::path(initialFolder), ec);
    const fs::path relative = file.lexically_relative(folder);
    if (relative.empty()) return false;
    // A name outside the folder keeps its way out ("../"), which the save refuses.
    chosenName = relative.generic_string();
    return true;
}

void ScreenHost::updateCityButtons() {
    if (Tf_mapa* map = f_mapa()) map->MAP_UpdateCityButtons();
}

void ScreenHost::addGroupNews(const std::string& line) {
    // dynamic_cast of a null pointer gives null, so one test covers both a missing form and a form
    // of another type.
    if (auto* news = dynamic_cast<TF_NEWS*>(forms().find(NewsScreenName))) news->addNewsLine(line);
}

void ScreenHost::addServiceListLine(const std::string& line) {
    if (auto* servis = dynamic_cast<TF2_SERVIS*>(forms().find(ServiceScreenName))) servis->addServiceLine(line);
}

void ScreenHost::marketChanged() {
    if (TF_BUY* market = F_BUY()) market->MarketChanged();
}

void ScreenHost::endGame() { MAP_EndGame(); }

void ScreenHost::showCombat() {
    if (CombatRecord.combatKind == 0) return;
    if (Form* combat = forms().find("F_COMBAT")) combat->showModal();
}

namespace {

// The page of the game that is up: the map, else the market.
Form* pageUp() {
    // When both pages are shown the map wins. Null means neither is up, and the redraws below then
    // paint nothing.
    if (Form* map = forms().find(WorldMapName); map && map->isShown()) return map;
    if (Form* market = forms().find(MarketScreenName); market && market->isShown()) return market;
    return nullptr;
}

}  // namespace

void ScreenHost::showFlight() {
    Tf_mapa* map = f_mapa();
    // Clicks stay off past the flight itself, until the clock is redrawn, and end at 1 whatever
    // they were before. This holds without a flight form too.
    mapClicksEnabled = 0;
    if (map) map->setTripRunning(true);
    if (TF_LET* flight = F_LET()) {
        flight->Tag = FlightTagNormalLeg4;
        // The flight drops the input queued during it before it closes.
        flight->showModal();
    }
    if (map) map->setTripRunning(false);
    redrawClock();
    mapClicksEnabled = 1;
}

void ScreenHost::showDailyReport(std::uint8_t days) {
    if (TF_noviDan* report = F_noviDan()) {
        report->Tag = days;
        report->showModal();
    }
}

void ScreenHost::redrawClock() {
    if (Form* page = pageUp()) FF_DrawClock(0, 1, 0, page->canvas());
}

void ScreenHost::redrawStatusPanel() {
    // Counts requests, not paints: it rises even when no page is up.
    ++statusPanelRedraws;
    if (Form* page = pageUp()) FF_DrawStatusPanel(page->canvas());
}

void ScreenHost::redrawMap() {
    Tf_mapa* map = f_mapa();
    if (!map || !map->isShown()) return;
    map->MAP_DrawWorldMap(map->canvas());
    MAP_DrawCitySidePanel(map->canvas());
}

void ScreenHost::openCityMarket() { MAP_OpenCityMarket(); }
