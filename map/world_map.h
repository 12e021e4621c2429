// The world map f_mapa (form Tf_mapa), the hub of a running game: the map
// picture of the current view (the world or one continent) with every city
// region coloured by brand or economy level, the player's object and staff
// markers, the crosshair on the jet's city, the continent edge arrows and
// name labels; on the right the city side panel, the label picture, the
// headquarters status panel and the clock; along the bottom the jet strip.
// The commands and city actions of its buttons are in
// map/world_map_commands.h.
#pragma once

#include <array>
#include <cstdint>

#include <QImage>

#include "map/command_panel.h"
#include "map/tutorial_timer.h"
#include "platform/form.h"
#include "world/world_map.h"

class Label;
class Panel;
class QPushButton;
class SpeedButton;
class Timer;

inline constexpr const char* WorldMapName = "f_mapa";
inline constexpr const char* MapLabelPicture = "\\SLI\\SCR\\LABEL\\lamV2L.BMP";

// 1 while map clicks are taken; travel holds it at 0 while a flight runs.
extern std::uint8_t mapClicksEnabled;

// The picture of a view: \SLI\SCR\K<view>.BMP.
std::string MAP_ViewPicturePath(std::uint8_t view);

// The map's timer interval and the tutorial prompt pages it acts on.
inline constexpr int MapTimerMs = 500;
inline constexpr int MapZoomWaitMs = 500;

// The developer buttons (hidden in a release build).
inline constexpr int MapDeveloperButtonCount = 17;

class Tf_mapa : public Form, public TutorialTimerScreen {
    Q_OBJECT

public:
    explicit Tf_mapa(GameDisplay* display = nullptr);
    ~Tf_mapa() override;

    // The working bitmaps (null before the first activation and after a close).
    const QImage& mapBackground() const { return background_; }
    const QImage& mapFrame() const { return frame_; }

    // Controls, by their names on the form.
    SpeedButton* sbtWordl() const { return sbtWordl_; }
    SpeedButton* sbtBRAND() const { return sbtBRAND_; }
    SpeedButton* sbtEconomy() const { return sbtEconomy_; }
    SpeedButton* sbtBUY() const { return commands_.sbtBUY; }
    SpeedButton* sbtBAZEpregled() const { return commands_.sbtBAZEpregled; }
    SpeedButton* sbtMission() const { return commands_.sbtMission; }
    SpeedButton* sbtStats() const { return commands_.sbtStats; }
    SpeedButton* sbtGame() const { return commands_.sbtGame; }
    SpeedButton* sbtFashionShow() const { return commands_.sbtFashionShow; }
    SpeedButton* sbtMarketCamp() const { return commands_.sbtMarketCamp; }
    SpeedButton* sbtfOSCAR() const { return commands_.sbtfOSCAR; }
    SpeedButton* sbtEndDay() const { return commands_.sbtEndDay; }
    SpeedButton* btMINIMIZE() const { return btMINIMIZE_; }
    Label* lbLEAVE() const { return lbLEAVE_; }
    Panel* panelBTview() const { return panelBTview_; }
    Panel* panelDugmici() const { return commands_.panelDugmici; }
    // 1..7: lbEVR, lbAME, lbJAM, lbMIS, lbAZI, lbAFR, lbRus.
    Label* continentLabel(int continent) const { return labels_.at(static_cast<std::size_t>(continent - 1)); }
    Timer* Timer1() const { return timer_; }
    QPushButton* developerButton(int i) const { return developer_.at(static_cast<std::size_t>(i)); }

    // Handlers.
    void sbtWordlClick();
    void sbtBRANDClick();
    void sbtEconomyClick();
    void continentLabelClick(std::uint8_t continent);
    void lbEVRClick() { continentLabelClick(1); }
    void lbAMEClick() { continentLabelClick(2); }
    void lbJAMClick() { continentLabelClick(3); }
    void lbMISClick() { continentLabelClick(4); }
    void lbAZIClick() { continentLabelClick(5); }
    void lbAFRClick() { continentLabelClick(6); }
    void lbRusClick() { continentLabelClick(7); }
    void Timer1Timer();
    void btMINIMIZEClick();
    // The training mission starts (or the tutorial hands the player back):
    // the timer looks for its prompts again.
    void startTutorialTimer() override;
    Timer* tutorialTimer() const override { return timer_; }

    // Renders the current view into mapFrame and copies it to canvas at (0, 0).
    void MAP_DrawWorldMap(Canvas& canvas);
    // Loads the view's picture into mapBackground.
    void MAP_LoadContinentBitmap(std::uint8_t view);
    // The labels' cursors: crosshair over six of them in the world view.
    void MAP_SetContinentLabelCursors(bool worldView);
    // The city buttons from canActInCity (and from which screens this build
    // has); lbLEAVE when the player must leave.
    void MAP_UpdateCityButtons();

    // A trip is under way: activation leaves mapClicksEnabled as travel set it.
    void setTripRunning(bool running) { tripRunning_ = running; }
    bool tripRunning() const { return tripRunning_; }

protected:
    void onShow() override;
    void onActivate() override;
    void onPaint(Canvas& canvas) override;
    void onClose() override;
    void onMouseDown(Qt::MouseButton button, int x, int y) override;
    void onMouseMove(int x, int y) override;

private:
    void FormActivate();
    void FormPaint(Canvas& canvas);
    void FormMouseDown(int x, int y);
    void FormMouseMove(int x, int y);
    void makeBitmaps();
    void labelsTakeMouse();
    void redrawMap();
    void developerClick(int i);

    QImage background_;
    QImage frame_;
    std::uint8_t loadedView_ = 0;
    bool tripRunning_ = false;
    qint64 glyphKey_ = 0;

    Panel* panelBTview_ = nullptr;
    CommandPanel commands_;
    SpeedButton* sbtWordl_ = nullptr;
    SpeedButton* sbtBRAND_ = nullptr;
    SpeedButton* sbtEconomy_ = nullptr;
    SpeedButton* btMINIMIZE_ = nullptr;
    Label* lbLEAVE_ = nullptr;
    std::array<Label*, MapContinentCount> labels_{};
    std::array<QPushButton*, MapDeveloperButtonCount> developer_{};
    Timer* timer_ = nullptr;
};

// The map of the run; nullptr when this build has none.
Tf_mapa* f_mapa();

// The object markers of a city centred on x: world true the small icons,
// false the thumbnails of a continent view.
void MAP_DrawObjectMarkers(bool worldMode, std::uint8_t city, int x, int y, Canvas& canvas);
// The unit markers of a city centred on x: squares in the world view (at
// most three a row), thumbnails in a continent view.
void MAP_DrawUnitMarkers(bool worldMode, std::uint8_t city, int x, int y, Canvas& canvas);
// The continent's edge arrows with the names of their targets; 0 draws nothing.
void MAP_DrawContinentArrows(std::uint8_t continent, Canvas& canvas);
