// The texts of the event box's combat offer: three blocks of six lines (the
// offer, the fight's start, the result of a decline) and the three buttons,
// built from CombatRecord for its combat code.
#pragma once

#include <array>
#include <string>

inline constexpr int EventLineCount = 6;
inline constexpr int EventLineLimit = 60;
inline constexpr int EventCaptionLimit = 22;

enum EventBlock { OfferBlock = 0, FightBlock = 1, ResultBlock = 2 };
enum EventButton { FirstButton = 0, SecondButton = 1, OkButton = 2 };

struct EventButtonText {
    bool visible = false;
    std::string caption;
};

struct EventTexts {
    std::array<std::array<std::string, EventLineCount>, 3> lines;
    std::array<EventButtonText, 3> buttons;

    bool resultEmpty() const {
        for (const std::string& l : lines[ResultBlock])
            if (!l.empty()) return false;
        return true;
    }
};

// The offer of the combat set up in CombatRecord.
EventTexts POR_BuildEventTexts();
