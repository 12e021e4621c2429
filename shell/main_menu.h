// The main menu F_MENI (form TF_MENI): the first screen of the program and
// the one every finished game returns to. New game, load, score tables,
// about, help and exit; its first activation shows the display-mode screen.
// MENI_ResetGame, the reset every end of a game calls, lives here too.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/form.h"

class Label;
class QPushButton;
class SpeedButton;

enum class MenuCommand { NewGame, LoadGame, ScoreTables, Help, About, Exit };
inline constexpr int MenuCommandCount = 6;

inline constexpr const char* MenuPicture = "\\SLI\\SCR\\FULL\\menu.bmp";
inline constexpr const char* LogoPicture = "\\SLI\\SCR\\LABEL\\LOGO.BMP";

// The version line: "Version: " + versionText (cut to 24 characters), then
// versionSuffix (cut to 27), then the build number: "Version: 1.03.0.1".
std::string MENI_VersionLine();

// Resets the world for the next game; the caller shows the menu again.
void MENI_ResetGame();

// The developer check: a message for every catalogue item whose picture
// \SLI\ROB\<folder>\<picture>.bin is missing.
void MENI_CheckCatalogPictures();
// The text of that message for catalogue record n.
std::string MENI_MissingPictureText(int n);

// What the developer button writes: the names file with its default names,
// then every mission's score table with ten empty rows. The player
// selection and the score tables put their writers here; a writer that is
// not there writes nothing.
struct DeveloperFileWriters {
    std::function<void()> writeDefaultNames;
    std::function<void()> resetAllScoreTables;
};
DeveloperFileWriters& MENI_DeveloperFileWriters();

class TF_MENI : public Form {
    Q_OBJECT

public:
    explicit TF_MENI(GameDisplay* display = nullptr);

    SpeedButton* button(MenuCommand command) const { return buttons_.at(static_cast<std::size_t>(command)); }
    SpeedButton* sbtNEW() const { return button(MenuCommand::NewGame); }
    SpeedButton* sbtLOAD() const { return button(MenuCommand::LoadGame); }
    SpeedButton* sbtScore() const { return button(MenuCommand::ScoreTables); }
    SpeedButton* sbtHelp() const { return button(MenuCommand::Help); }
    SpeedButton* sbtABOUT() const { return button(MenuCommand::About); }
    SpeedButton* sbtEXIT() const { return button(MenuCommand::Exit); }
    QPushButton* BTNAPRAVIZAPIS() const { return developerButton_; }
    Label* Label1() const { return titleShadow_; }
    Label* lbVKTitle() const { return title_; }

    void sbtNEWClick();
    void sbtLOADClick();
    void sbtScoreClick();
    void sbtHelpClick();
    void sbtABOUTClick();
    void sbtEXITClick();
    void BTNAPRAVIZAPISClick();

    // Exit's work without a button: restores the display mode when it was
    // changed at start, frees the shared bitmaps, closes the menu and ends
    // the program. The window's close button runs it too.
    void leaveProgram(bool clickSound);

    // Enables each command whose screen this build has; a disabled one says
    // in its hint what is missing.
    void updateCommands();

    // Runs once, after the menu's first paint: the sound module warms up
    // then, and start-up measurements report there.
    std::function<void()> afterFirstPaint;

protected:
    void onShow() override;
    void onActivate() override;
    void onPaint(Canvas& canvas) override;

private:
    void FormActivate();
    void FormPaint(Canvas& canvas);

    std::array<SpeedButton*, MenuCommandCount> buttons_{};
    QPushButton* developerButton_ = nullptr;
    Label* titleShadow_ = nullptr;
    Label* title_ = nullptr;
    bool painted_ = false;
};

// The menu of the run; nullptr when it is not made.
TF_MENI* F_MENI();
