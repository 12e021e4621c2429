#include "shell/form_registry.h"

#include "combat/screen/combat_screen.h"
#include "map/buy_confirm.h"
#include "map/daily_report.h"
#include "map/developer_screens.h"
#include "map/escort_screen.h"
#include "map/event_box.h"
#include "map/flight.h"
#include "map/market_screen.h"
#include "map/message_box.h"
#include "map/objects_overview.h"
#include "map/station_screen.h"
#include "map/travel_dialog.h"
#include "map/tutorial.h"
#include "map/unit_dialog.h"
#include "map/world_map.h"
#include "map/world_map_commands.h"
#include "platform/display.h"
#include "shell/briefing.h"
#include "shell/display_mode.h"
#include "shell/intro.h"
#include "shell/main_menu.h"
#include "shell/mission_select.h"
#include "shell/player_select.h"
#include "shell/outcome_screen.h"
#include "shell/quick_help.h"
#include "shell/score_mail.h"
#include "shell/score_tables.h"
#include "shell/splash.h"

namespace {

// Each screen class gets its own instantiation, which yields the plain function pointer that
// FormFactory requires.
template <typename T>
Form* make(GameDisplay* display) {
    return new T(display);
}

// The message box is the one of the run: made here, in its place in the
// order, and found again by its own accessor.
Form* makeMessageBox(GameDisplay*) { return &F_PORraz(); }

struct KnownScreen {
    std::string_view name;
    FormFactory make;
};

// The screens this build has.
constexpr KnownScreen KnownScreens[] = {
    {"F_MENI", &make<TF_MENI>},   {"F_UVOD", &make<TF_UVOD>},       {"F_COMBAT", &make<TF_COMBAT>},
    {"F0_KARA", &make<TF0_KARA>},    {"f_mapa", &make<Tf_mapa>},       {"F_poruka", &make<TF_poruka>},
    {"F_PORraz", &makeMessageBox}, {"F_QHELP", &make<TF_QHELP>},    {"f_splash", &make<Tf_splash>},
    {"F_SCEN", &make<TF_SCEN>},      {"F_igrac", &make<TF_igrac>},     {"F_misija", &make<TF_misija>},
    {"F_pobeda", &make<TF_pobeda>}, {"F_SKOR", &make<TF_SKOR>},      {"FSUBMIT", &make<TFSUBMIT>},
    {"F_PUT", &make<TF_PUT>},        {"F_LET", &make<TF_LET>},         {"F_noviDan", &make<TF_noviDan>},
    {"F_BUY", &make<TF_BUY>},        {"F_PICK", &make<TF_PICK>},       {"F_Baza3", &make<TF_Baza3>},
    {"F_kupisebi", &make<TF_kupisebi>},
    {"F_BAZA", &make<TF_BAZA>},      {"F_pratnja", &make<TF_pratnja>}, {"F_HQ", &make<TF_HQ>},
    {"F_ALL", &make<TF_ALL>},        {"F_DOLAR", &make<TF_DOLAR>},     {"F_NEWS", &make<TF_NEWS>},
    {"F_SPY", &make<TF_SPY>},        {"F2_SERVIS", &make<TF2_SERVIS>}, {"F_POR_ost", &make<TF_POR_ost>},
    {"F_tut", &make<TF_tut>},
};

}  // namespace

FormFactory formFactory(std::string_view name) {
    for (const KnownScreen& s : KnownScreens)
        if (s.name == name) return s.make;
    return nullptr;
}

bool installGameScreens() {
    forms().setCatalogue({FormCreationOrder, &formFactory});
    // The map lies below the shell: the reset and the main menu that a game
    // leaves for are handed down to it.
    MAP_Hooks().resetGame = [] { MENI_ResetGame(); };
    MAP_Hooks().showMainMenu = [] {
        if (TF_MENI* menu = F_MENI()) menu->show();
    };
    // The developer button's names file with the default names.
    MENI_DeveloperFileWriters().writeDefaultNames = &IGR_WriteDefaultNames;
    // The developer button's rewrite of every score table.
    SKOR_InstallDeveloperWriter();
    return true;
}
