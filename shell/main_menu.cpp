/*
 * Builds the main menu page, decides which commands it offers and carries them out. The
 * constructor makes the buttons from one table and files them by command. When the page is shown,
 * updateCommands asks the form registry which of the other screens exist, and the click handlers
 * look those screens up again by the same names. New Game and Load Game are tied by
 * GameState.gameLoaded: a load sets it, and a New Game that finds it set resets the world first.
 * Exit runs leaveProgram, which undoes the display mode before the program ends.
 */
#include "shell/main_menu.h"

#include <algorithm>
#include <filesystem>

#include <QPushButton>

#include "map/effects_play.h"
#include "map/message_box.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/shared_bitmaps.h"
#include "shell/app_exit.h"
#include "shell/display_mode.h"
#include "shell/form_registry.h"
#include "shell/help_pages.h"
#include "shell/title_label.h"
#include "world/effects.h"
#include "world/gamepath.h"
#include "world/market.h"
#include "world/messages.h"
#include "world/records.h"
#include "world/savegame.h"
#include "world/startup.h"
#include "world/uihost.h"

namespace {

// ---------------------------------------------------------------------------
// Layout of the menu. The form is laid out for a client of 792 x 495 and
// shown maximised on the display.

constexpr const char* TitleCaption = "Velmora";
constexpr int TitleFontPixels = 37;
// The shadow first, so that the title lies over it.
constexpr TitleLabelLayout TitleShadowLayout{"Label1", 482, 31, clBlue};
// Two pixels left of and above the shadow at (482, 31), so a blue edge shows at the lower right of
// the letters.
constexpr TitleLabelLayout TitleLayoutMain{"lbVKTitle", 480, 29, clYellow};

struct ButtonLayout {
    MenuCommand command;
    const char* name;
    const char* caption;
    int x, y, width, height;
};
// The constructor files each button under its command, so the order of the rows does not matter,
// but each command needs its own row. A row left out would be zero-filled, which reads as a second
// NewGame with null texts.
constexpr ButtonLayout MenuButtons[MenuCommandCount] = {
    {MenuCommand::NewGame, "sbtNEW", "New Game", 24, 41, 129, 33},
    {MenuCommand::LoadGame, "sbtLOAD", "Load Game", 24, 97, 129, 33},
    {MenuCommand::ScoreTables, "sbtScore", "Score Tables", 24, 212, 129, 33},
    {MenuCommand::Help, "sbtHelp", "Help", 24, 271, 129, 33},
    {MenuCommand::About, "sbtABOUT", "About", 24, 329, 129, 33},
    {MenuCommand::Exit, "sbtEXIT", "Exit", 24, 384, 129, 33},
};
constexpr const char* ButtonFontFace = "Arial";
constexpr int ButtonFontPixels = 16;
constexpr Colour ButtonFontColour = clBlack;

// Starts at x -8, so 8 of its 57 pixels lie off the form and 49 can show. FormActivate hides it
// unless releaseBuild is 0.
constexpr ControlRow DeveloperButton{"BTNAPRAVIZAPIS", "BTNAPRAVIZAPIS", -8, 472, 57, 25};

constexpr int MenuPictureX = 0;
constexpr int MenuPictureY = 0;
constexpr int LogoX = 588;
constexpr int LogoY = 445;

constexpr int VersionX = 574;
// Lies below the 495 rows of the layout, but within the 800 x 600 the form is made with.
constexpr int VersionY = 584;
constexpr const char* VersionFontFace = "ARIAL";
constexpr int VersionFontPoints = 9;  // times fontScale
constexpr std::size_t VersionCutAfterText = 24;
constexpr std::size_t VersionCutAfterSuffix = 27;

// The screens the commands open.
constexpr const char* MissionSelection = "F_SCEN";
constexpr const char* WorldMap = "f_mapa";
constexpr const char* ScoreTables = "F_SKOR";
constexpr std::int32_t ScoreTagViewFirstTable = 101;

// Hints of the commands whose screen this build does not have yet.
constexpr const char* HintNoMissionSelection = "Not available yet: the mission selection is not in this build.";
constexpr const char* HintNoScoreTables = "Not available yet: the score tables are not in this build.";
constexpr const char* HintLoadWithoutMap =
    "Loads a saved game. The world map is not in this build yet, so the loaded game waits on this menu.";

constexpr std::size_t MissingTextCutName = 40;
constexpr std::size_t MissingTextCutAll = 47;

std::string cut(std::string s, std::size_t n) {
    if (s.size() > n) s.resize(n);
    return s;
}

}  // namespace

// ---------------------------------------------------------------------------

std::string MENI_VersionLine() {
    // "Version: " takes 9 of the 24 characters, so at most 15 characters of versionText are kept.
    std::string line = cut("Version: " + GameSettings.versionText.str(), VersionCutAfterText);
    // The suffix gets what is left up to 27 characters: 3 after a full 24, but 14 after "Version:
    // 1.03", which has 13. The build number is added after the last cut, so it is never shortened.
    line = cut(line + GameSettings.versionSuffix.str(), VersionCutAfterSuffix);
    return line + std::to_string(GameSettings.buildNumber);
}

void MENI_ResetGame() { MAP_ResetForNewGame(); }

// The fixed words take 15 of the first 40 characters, which leaves 25 for the item's name. After a
// name of that length come two spaces and the first 5 characters of the picture name, 47 in all; a
// shorter name leaves more room for the picture.
std::string MENI_MissingPictureText(int n) {
    const CatalogItem& item = RO[n];
    const std::string text = cut("nemam sliku za " + item.name.str(), MissingTextCutName);
    return cut(text + "  " + item.picture.str(), MissingTextCutAll);
}

void MENI_CheckCatalogPictures() {
    // Record 0 is not an item: its IDX gives the last record to look at. The cap keeps a larger
    // value from reading past the catalogue.
    const int count = std::min<int>(RO[0].IDX, CatalogLast);
    for (int n = 1; n <= count; ++n) {
        const CatalogItem& item = RO[n];
        if (item.IDX == 0) continue;
        const std::string path = "\\SLI\\ROB\\" + item.folder.str() + "\\" + item.picture.str() + ".bin";
        const auto file = gamepath::resolve(path);
        // With an error code, is_regular_file returns false instead of throwing, so a path that
        // cannot be examined counts as a missing picture.
        std::error_code ec;
        if (file && std::filesystem::is_regular_file(*file, ec)) continue;
        messageHost().showTextBox(MENI_MissingPictureText(n));
    }
}

DeveloperFileWriters& MENI_DeveloperFileWriters() {
    // Made at the first call and kept for the whole run, so the screens that put their writers in
    // and the button that calls them work on the same object.
    static DeveloperFileWriters writers;
    return writers;
}

// ---------------------------------------------------------------------------

TF_MENI::TF_MENI(GameDisplay* display) : Form(Kind::Page, QSize(800, 600), display) {
    setObjectName(QStringLiteral("F_MENI"));

    titleShadow_ = SHELL_MakeTitleLabel(this, TitleShadowLayout, TitleCaption, TitleFontPixels);
    title_ = SHELL_MakeTitleLabel(this, TitleLayoutMain, TitleCaption, TitleFontPixels);

    CanvasFont buttonFont;
    buttonFont.name = ButtonFontFace;
    buttonFont.setHeight(ButtonFontPixels);
    buttonFont.bold = true;
    buttonFont.colour = ButtonFontColour;
    for (const ButtonLayout& b : MenuButtons) {
        auto* button = new SpeedButton(this, b.x, b.y, b.width, b.height, gameText(b.caption));
        button->setObjectName(QString::fromLatin1(b.name));
        button->setButtonFont(buttonFont);
        button->setFlat(true);
        buttons_.at(static_cast<std::size_t>(b.command)) = button;
    }
    // These accessors read buttons_, so the handlers can be attached only after the loop above has
    // filled it.
    sbtNEW()->onClick = [this] { sbtNEWClick(); };
    sbtLOAD()->onClick = [this] { sbtLOADClick(); };
    sbtScore()->onClick = [this] { sbtScoreClick(); };
    sbtHelp()->onClick = [this] { sbtHelpClick(); };
    sbtABOUT()->onClick = [this] { sbtABOUTClick(); };
    sbtEXIT()->onClick = [this] { sbtEXITClick(); };

    developerButton_ = makePushButton(this, DeveloperButton);
    connect(developerButton_, &QPushButton::clicked, this, [this] { BTNAPRAVIZAPISClick(); });
}

// Runs each time the menu is shown. The hint is switched on just for a command that lacks its
// screen, and is cleared again once the screen is registered.
void TF_MENI::updateCommands() {
    auto offer = [](SpeedButton* button, bool available, const char* missingHint) {
        button->setEnabled(available);
        button->setHint(available ? QString() : gameText(missingHint));
        button->setShowHint(!available);
    };
    offer(sbtNEW(), forms().has(MissionSelection), HintNoMissionSelection);
    offer(sbtScore(), forms().has(ScoreTables), HintNoScoreTables);
    const bool map = forms().has(WorldMap);
    // Load Game stays enabled without the world map, because sbtLOADClick still loads the game and
    // then leaves this menu open; only the hint changes.
    sbtLOAD()->setEnabled(true);
    sbtLOAD()->setHint(map ? QString() : gameText(HintLoadWithoutMap));
    sbtLOAD()->setShowHint(!map);
}

void TF_MENI::onShow() { updateCommands(); }

void TF_MENI::onActivate() { FormActivate(); }

void TF_MENI::FormActivate() {
    if (GameSettings.displayModeAsked == 0) {
        // The display-mode screen sets the flag as it is activated: it is
        // shown once per run.
        if (TF0_KARA* kara = F0_KARA()) kara->showModal();
    }
    developerButton_->setVisible(GameSettings.releaseBuild == 0);
    if (GameSettings.releaseBuild == 0) MENI_CheckCatalogPictures();
}

void TF_MENI::onPaint(Canvas& canvas) {
    FormPaint(canvas);
    if (!painted_) {
        // Set before the call, so that a repaint caused by the callback cannot run it a second
        // time.
        painted_ = true;
        if (afterFirstPaint) afterFirstPaint();
    }
}

void TF_MENI::FormPaint(Canvas& canvas) {
    canvas.drawPicture(MenuPictureX, MenuPictureY, MenuPicture);
    PictureDraw logo;
    // The logo is keyed and drawn second, as it lies over the menu picture.
    logo.keying = Keying::BottomLeft;
    canvas.drawPicture(LogoX, LogoY, LogoPicture, logo);

    canvas.font.name = VersionFontFace;
    canvas.font.bold = true;
    canvas.font.colour = clBlack;
    canvas.font.setSize(scaledFontPoints(GameSettings.fontScale, VersionFontPoints));
    canvas.brush.style = BrushStyle::Clear;
    canvas.textOut(VersionX, VersionY, MENI_VersionLine());
}

void TF_MENI::sbtNEWClick() {
    FF_PlayEffect(ClickEffectCode);
    Form* missions = forms().find(MissionSelection);
    // Checked before the reset, so that a missing mission screen leaves a loaded game as it was.
    if (!missions) return;
    // A new game starts from a reset world, never over a loaded one.
    if (GameState.gameLoaded != 0) MENI_ResetGame();
    missions->show();
    hide();
}

void TF_MENI::sbtLOADClick() {
    FF_PlayEffect(ClickEffectCode);
    // When no game was loaded, the flag, the market and the screens stay untouched. After a load
    // the market is built from currentCountry, so that step has to follow the load.
    if (!MENI_LoadGame()) return;
    GameState.gameLoaded = 1;
    bu_BuildCountryMarket(GameState.currentCountry);
    Form* map = forms().find(WorldMap);
    if (!map) return;
    hide();
    mapClosed = 0;
    map->show();
}

void TF_MENI::sbtScoreClick() {
    Form* scores = forms().find(ScoreTables);
    if (!scores) return;
    // Set before showModal, so that the score screen already finds the tag when it opens.
    scores->Tag = ScoreTagViewFirstTable;
    scores->showModal();
}

void TF_MENI::sbtABOUTClick() {
    FF_PlayEffect(ClickEffectCode);
    GameState.msgCode = MSG_ABOUT;
    showGeneralMessage(MSG_ABOUT);
}

void TF_MENI::sbtHelpClick() { SHELL_OpenHelpPages(); }

void TF_MENI::sbtEXITClick() { leaveProgram(true); }

// The saved display mode is set again only if the start changed it. The menu is closed before the
// program is told to terminate; main frees the shared bitmaps once more after the message loop
// returns.
void TF_MENI::leaveProgram(bool clickSound) {
    if (clickSound) FF_PlayEffect(ClickEffectCode);
    if (GameSettings.displayModeChanged != 0)
        REZ_SetDisplayMode(GameSettings.screenWidth, GameSettings.screenHeight, GameSettings.screenColours,
                           GameSettings.screenBits);
    freeSharedBitmaps();
    close();
    SHELL_TerminateApplication();
}

void TF_MENI::BTNAPRAVIZAPISClick() {
    DeveloperFileWriters& writers = MENI_DeveloperFileWriters();
    // Calling an empty std::function throws, so each writer is tested by itself; one can be
    // present without the other.
    if (writers.writeDefaultNames) writers.writeDefaultNames();
    if (writers.resetAllScoreTables) writers.resetAllScoreTables();
}

TF_MENI* F_MENI() { return forms().as<TF_MENI>("F_MENI"); }
