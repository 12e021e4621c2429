/*
 * Turns screen names into live forms. A constant table pairs names with factories, createAll calls
 * the factories it finds while walking FormCreationOrder, and the lookups then read the list it
 * built. A name in the table must match its entry in that order exactly, case included, or
 * createAll never makes the screen.
 */
#include "shell/form_registry.h"

#include <algorithm>

#include "map/message_box.h"
#include "platform/display.h"
#include "shell/display_mode.h"
#include "shell/intro.h"
#include "shell/main_menu.h"
#include "shell/quick_help.h"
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
    {"F_MENI", &make<TF_MENI>},   {"F_UVOD", &make<TF_UVOD>},       {"F0_KARA", &make<TF0_KARA>},
    {"F_PORraz", &makeMessageBox}, {"F_QHELP", &make<TF_QHELP>},    {"f_splash", &make<Tf_splash>},
};

}  // namespace

FormFactory formFactory(std::string_view name) {
    for (const KnownScreen& s : KnownScreens)
        if (s.name == name) return s.make;
    return nullptr;
}

void FormRegistry::createAll(GameDisplay* display) {
    entries_.clear();
    for (std::string_view name : FormCreationOrder) {
        FormFactory factory = formFactory(name);
        if (!factory) continue;
        // The entry outlives its form: when the form is deleted the QPointer turns null, and
        // find() and createdNames() then treat the screen as not made.
        entries_.push_back({name, QPointer<Form>(factory(display))});
    }
}

Form* FormRegistry::find(std::string_view name) const {
    auto it = std::find_if(entries_.begin(), entries_.end(), [name](const Entry& e) { return e.name == name; });
    return it == entries_.end() ? nullptr : it->form.data();
}

std::vector<std::string> FormRegistry::createdNames() const {
    std::vector<std::string> names;
    for (const Entry& e : entries_)
        if (e.form) names.emplace_back(e.name);
    return names;
}

void FormRegistry::clear() { entries_.clear(); }

FormRegistry& forms() {
    static FormRegistry registry;
    return registry;
}
