/*
 * Keeps a name-to-form list, filled in catalogue order and searched linearly, whose QPointer
 * entries turn null when Qt deletes a form.
 */
#include "platform/form_registry.h"

#include <algorithm>

void FormRegistry::createAll(GameDisplay* display) {
    entries_.clear();
    if (!catalogue_.factory) return;
    for (std::string_view name : catalogue_.order) {
        FormFactory factory = catalogue_.factory(name);
        if (!factory) continue;
        // The factory runs before its entry is appended, so a form's constructor can find only the
        // screens made before it.
        entries_.push_back({std::string(name), QPointer<Form>(factory(display))});
    }
}

void FormRegistry::add(std::string_view name, Form* form) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [name](const Entry& e) { return e.name == name; });
    // Replacing in place keeps the name's position in createdNames().
    if (it != entries_.end())
        it->form = form;
    else
        entries_.push_back({std::string(name), QPointer<Form>(form)});
}

Form* FormRegistry::find(std::string_view name) const {
    auto it = std::find_if(entries_.begin(), entries_.end(), [name](const Entry& e) { return e.name == name; });
    // A deleted form's entry remains but yields nullptr, just like an unknown name.
    return it == entries_.end() ? nullptr : it->form.data();
}

std::vector<std::string> FormRegistry::createdNames() const {
    std::vector<std::string> names;
    for (const Entry& e : entries_)
        if (e.form) names.push_back(e.name);
    return names;
}

void FormRegistry::clear() { entries_.clear(); }

FormRegistry& forms() {
    static FormRegistry registry;
    return registry;
}
