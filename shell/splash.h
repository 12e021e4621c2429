// The splash f_splash (form Tf_splash): made at start-up and never shown. A
// paint greets with "Welcome to " and an empty name; a click closes it.
#pragma once

#include "platform/form.h"

class Timer;

inline constexpr const char* SplashGreeting = "Welcome to ";

class Tf_splash : public Form {
    Q_OBJECT

public:
    static constexpr int ClientWidth = 229;
    static constexpr int ClientHeight = 142;

    explicit Tf_splash(GameDisplay* display = nullptr);

    // Off from creation; when on it closes the splash after 1500 ms.
    Timer* Timer1 = nullptr;
    void Timer1Timer();

protected:
    void onPaint(Canvas& canvas) override;
    void onClick() override;

private:
    void FormCreate();
};

Tf_splash* f_splash();
