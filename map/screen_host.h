// The UiHost of the real screens: the rules' messages, sounds and plain
// text boxes shown on the display. Later screens extend it with theirs.
#pragma once

#include <string>

#include "platform/display.h"

class ScreenHost : public KitUiHost {
public:
    // F_PORraz for the code (its arguments already in GameState); its Tag.
    int showMessage(int code) override;
    void playEffect(int code) override;
    // Qt's own message box with the text and OK, modal over the display.
    void showTextBox(const std::string& text) override;
    void showDeveloperMessage(const std::string& text) override;
    void showFileError(const std::string& text) override;
};
