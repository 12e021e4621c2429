// F_tut (form TF_tut): the tutorial window of the training mission, a small
// borderless dialog (339 x 236) that a host screen shows modally over itself
// at a page: the briefing, the world map, the market, the company objects
// overview or the combat screen. It shows the " TUTORIAL " banner, the
// tutor's picture, the page's arrows and lines and "Click to continue"; a
// click leads to the next page, or closes the window, paints a hint on the
// host and leaves the page that the next host opens. Page 60's click (and
// "Quit Tutorial" once confirmed) ends the tutorial: the world is reset and
// the main menu shows. Hosts find it by name (forms().find("F_tut")).
#pragma once

#include <cstdint>

#include <QPoint>

#include "platform/form.h"

class SpeedButton;

inline constexpr const char* TutorialQuitCaption = "Quit Tutorial";
inline constexpr const char* TutorialQuitQuestion = "Are you sure you want to exit Tutorial?";
inline constexpr const char* TutorialClosingText = "Closing Tutorial...";
inline constexpr const char* TutorialContinueText = "Click to continue";

// The hints a page's click paints on its host: the grey box, and the host.
struct TutorialHint {
    std::uint8_t page;    // the page whose click paints it
    const char* host;     // the host screen's name
    int boxLeft, boxTop, boxRight, boxBottom;
};
inline constexpr TutorialHint TutorialHints[] = {
    {13, "F_misija", 5, 170, 225, 220},
    {25, "f_mapa", 65, 152, 250, 175},
    {27, "f_mapa", 375, 309, 540, 332},
    {31, "F_BUY", 550, 222, 720, 245},
    {40, "F_Baza3", 285, 187, 460, 210},
};
inline constexpr Colour TutorialGrey = makeColour(128, 128, 128);

class TF_tut : public Form {
    Q_OBJECT

public:
    explicit TF_tut(GameDisplay* display = nullptr);

    SpeedButton* sbtClose() const { return sbtClose_; }
    std::uint8_t tutorialPage() const { return tutorialPage_; }

    // Mode 0 draws the page's arrows, extras and lines on the window's
    // canvas; mode 1 only gives the page's window position.
    void TUT_DrawPage(std::uint8_t page, std::uint8_t mode, QPoint& position);
    void TUT_PlaceWindow(std::uint8_t page);

    void FormClick();
    void sbtCloseClick();
    // Ends the tutorial: the world reset, the map and the market closed, the
    // main menu shown.
    void endTutorial();

protected:
    void onActivate() override;
    void onPaint(Canvas& canvas) override;
    void onClick() override;

private:
    void turnTo(std::uint8_t page);
    void turnTo(std::uint8_t page, int left, int top);
    // Paints the hint of the page on its host once the window has gone and
    // the host has been painted again (the kit repaints what the window
    // covered when it hides, which would wipe a hint painted now).
    void paintHintAfterClose(std::uint8_t page);

    std::uint8_t tutorialPage_ = 0;
    SpeedButton* sbtClose_ = nullptr;
};

// The hint of a page (13, 25, 27, 31, 40) on its host's canvas.
void TUT_PaintHint(std::uint8_t page, Canvas& canvas);
