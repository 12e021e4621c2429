// Every screen of the game is made once at start-up, hidden, in a fixed
// order, and lives for the whole run. The registry holds them by their
// instance names, so that a screen in any folder can find another without
// knowing its class: forms().find("F_QHELP").
//
// Which screens a build has and the order they are made in belong to the
// program; it hands them over as a catalogue (setCatalogue) and createAll()
// makes them. A screen the build does not have yet is simply not there:
// find() gives nullptr for it.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <QPointer>

#include "platform/form.h"

class GameDisplay;

using FormFactory = Form* (*)(GameDisplay* display);

// The screens of a build: every name in the order they are made, and the
// factory of each (nullptr for a name this build has no screen for).
struct FormCatalogue {
    std::span<const std::string_view> order;
    FormFactory (*factory)(std::string_view name) = nullptr;
};

class FormRegistry {
public:
    void setCatalogue(FormCatalogue catalogue) { catalogue_ = catalogue; }
    const FormCatalogue& catalogue() const { return catalogue_; }

    // Makes every screen of the catalogue, hidden, in its order, on display.
    // Screens made before are forgotten (not deleted: the display they live
    // on owns them).
    void createAll(GameDisplay* display);
    // Adds one screen made elsewhere (a test's own copy of a screen); a
    // screen of that name already held is replaced.
    void add(std::string_view name, Form* form);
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
        std::string name;
        QPointer<Form> form;
    };
    FormCatalogue catalogue_;
    std::vector<Entry> entries_;
};

// The registry of the run.
FormRegistry& forms();
