#include "shell/form_registry.h"

#include "combat/screen/combat_screen.h"
#include "map/event_box.h"
#include "map/message_box.h"
#include "map/world_map.h"
#include "map/world_map_commands.h"
#include "platform/display.h"
#include "shell/display_mode.h"
#include "shell/intro.h"
#include "shell/main_menu.h"
#include "shell/quick_help.h"
#include "shell/splash.h"

namespace {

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
    return true;
}
