// The tutorial's 21 pages: where the window stands for each, the arrows
// drawn before the text, the lines (y, size, colour and text pieces, the
// vocabulary words spliced in), page 21's rows of object markers, and the
// tutor picture of each page's range. Plain data; the window draws it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "world/messages.h"

// The window's size and its centred place on the 800 x 600 display.
inline constexpr int TutorialWidth = 339;
inline constexpr int TutorialHeight = 236;
inline constexpr int TutorialCentreX = (800 - TutorialWidth) / 2;   // 230
inline constexpr int TutorialCentreY = (600 - TutorialHeight) / 2;  // 182

inline constexpr int TutorialMaxLines = 12;
inline constexpr int TutorialMaxArrows = 5;
inline constexpr int TutorialLineX = 10;
inline constexpr int TutorialLinePoints = 11;
inline constexpr int TutorialPageCount = 21;

struct TutorialArrow {
    int x = 0, y = 0;
    std::uint8_t direction = 0;  // 1 left, 2 up, 3 right, 4 down
    std::uint8_t size = 0;       // 0..2
};

struct TutorialLine {
    int y = 0;
    std::uint8_t points = TutorialLinePoints;
    bool red = false;
    std::array<std::string_view, 5> parts{};  // joined in order; all empty: no line

    constexpr bool empty() const {
        for (std::string_view p : parts)
            if (!p.empty()) return false;
        return true;
    }
    std::string text() const {
        std::string s;
        for (std::string_view p : parts) s += p;
        return s;
    }
};

struct TutorialPage {
    std::uint8_t page = 0;
    int left = TutorialCentreX, top = TutorialCentreY;
    std::uint8_t arrowCount = 0;
    std::array<TutorialArrow, TutorialMaxArrows> arrows{};
    std::uint8_t lineCount = 0;
    std::array<TutorialLine, TutorialMaxLines> lines{};
    bool markerRows = false;  // page 21's three rows of object markers
};

// Page 21's marker rows: marker index in baseMarkerList, catalogue type
// whose name the row gives, row y.
struct TutorialMarkerRow {
    int y;
    int marker;
    int type;
};
inline constexpr std::array<TutorialMarkerRow, 3> TutorialMarkerRows{{{168, 0, 6}, {184, 3, 8}, {200, 6, 7}}};
inline constexpr int TutorialMarkerX = 10, TutorialMarkerDown = 3, TutorialMarkerTextX = 25;

extern const std::array<TutorialPage, TutorialPageCount> TutorialPages;

// The page of that number; nullptr for a number that is none of the 21.
const TutorialPage* TUT_FindPage(int page);
bool TUT_IsPage(int page);
// The catalogue item whose picture is the tutor's on the page (92..98); 0
// for a number outside every range.
std::uint16_t TUT_TutorItem(int page);
