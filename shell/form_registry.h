// Every screen of the game is made once at start-up, hidden, in a fixed
// order, and lives for the whole run; F_MENI, made first, is the main
// window. The registry holds them by their instance names.
//
// The creation order names every screen of the finished game. A screen that
// this build does not have yet is skipped: find() gives nullptr for it, and a
// command that would open it stays disabled. A new screen joins by adding its
// factory to the table in form_registry.cpp; its place in the order is
// already kept.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <QPointer>

#include "platform/form.h"

class GameDisplay;

inline constexpr std::array<std::string_view, 33> FormCreationOrder{
    "F_MENI",    "F_SCEN",     "F_igrac",   "f_mapa",  "F_BUY",     "F_UVOD",   "F2_SERVIS",
    "F_pratnja", "F_COMBAT",   "F_BAZA",    "F_kupisebi", "F_NEWS", "F_PUT",    "F_DOLAR",
    "F_LET",     "F_SPY",      "F_poruka",  "F0_KARA", "F_POR_ost", "F_PORraz", "F_HQ",
    "F_Baza3",   "F_ALL",      "F_noviDan", "F_pobeda", "F_SKOR",   "F_QHELP",  "FSUBMIT",
    "F_misija",  "F_tut",      "Form1",     "F_PICK",  "f_splash",
};

using FormFactory = Form* (*)(GameDisplay* display);

// The factory of a screen this build has; nullptr for one it has not yet
// (and for a name that is no screen).
FormFactory formFactory(std::string_view name);

class FormRegistry {
public:
    // Makes every screen this build has, hidden, in the creation order, on
    // display. Screens made before are forgotten (not deleted: the display
    // they live on owns them).
    void createAll(GameDisplay* display);
    // The screen of that name; nullptr when this build has none (or it is gone).
    Form* find(std::string_view name) const;
    bool has(std::string_view name) const { return find(name) != nullptr; }
    template <typename T>
    T* as(std::string_view name) const {
        return qobject_cast<T*>(find(name));
    }
    // The names of the screens made, in the order they were made.
    std::vector<std::string> createdNames() const;
    void clear();

private:
    struct Entry {
        std::string_view name;
        QPointer<Form> form;
    };
    std::vector<Entry> entries_;
};

// The registry of the run.
FormRegistry& forms();
