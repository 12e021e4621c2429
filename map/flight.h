// The flight animation F_LET (form TF_LET): the sky picture and the jet
// sprite of the units travelling with the player, flown 300 pixels to the
// right over about 1.2 seconds. Tag = mode × 10 + leg; travel sends 14 (a
// normal flight, leg 4 of 30 steps). The animation starts 50 ms after the
// window shows and the window closes itself when it is done, also when a
// picture is missing (reported once, the flight flown with what loaded) or
// the leg has no steps. Before it closes it drops the input queued during
// the flight, while it is still the top modal form, so that no click made
// meanwhile reaches the map.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QImage>

#include "platform/form.h"

class Timer;

inline constexpr const char* FlightName = "F_LET";
inline constexpr const char* FlightSkyPicture = "\\SLI\\SCR\\NEBO.jpg";
inline constexpr const char* FlightSpriteFolder = "\\SLI\\SCR\\LET\\";

// The sprite of j jets and o other transport units (each 0..5): AV<j><o>.BMP.
std::string LET_SpritePath(int jets, int others);
// The jets (type 3, subtype 2) and the other transport units (type 3, not
// subtype 2 or 4) travelling with the player, each capped at 5.
void LET_CountTransport(int& jets, int& others);

class TF_LET : public Form {
    Q_OBJECT

public:
    static constexpr int ClientWidth = 451;
    static constexpr int ClientHeight = 285;
    static constexpr int TimerMs = 50;
    static constexpr int SpriteWidth = 110;
    static constexpr int SpriteHeight = 140;
    static constexpr int SpriteY = 20;
    static constexpr int SpriteStartX = 20;
    static constexpr int StepPixels = 10;
    static constexpr int Leg4Steps = 30;
    static constexpr int StepWaitMs = 40;

    explicit TF_LET(GameDisplay* display = nullptr);

    Timer* Timer1() const { return timer_; }
    void Timer1Timer();
    // Runs the animation of the mode and leg and closes the window.
    void LET_FlightAnimation(int mode, int leg);

    // Where the sprite stood after each step of the last flight (its first
    // place, then one x per step), for the tests and the benchmark.
    const std::vector<int>& spritePlaces() const { return places_; }
    // One step of the animation: the background under the sprite at fromX
    // is put back, the background at toX saved and the sprite drawn there.
    void flightStep(const QImage& sprite, int fromX, int toX);

protected:
    void onActivate() override;
    void onPaint(Canvas& canvas) override;

private:
    void FormActivate();
    void FormPaint(Canvas& canvas);
    void saveUnder(int x);
    void drawSprite(const QImage& sprite, int x);

    Timer* timer_ = nullptr;
    QImage saved_;
    std::vector<int> places_;
};

// The animation of the run; nullptr when it is not made.
TF_LET* F_LET();
