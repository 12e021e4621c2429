/*
 * Draws a small greeting form that a click or its timer closes. The constructor makes the timer
 * already running and FormCreate() stops it at once, so no tick comes unless other code enables
 * it.
 */
#include "shell/splash.h"

#include "platform/canvas.h"
#include "platform/controls.h"
#include "shell/form_registry.h"
#include "world/records.h"

namespace {

constexpr int GreetingX = 1;
constexpr int GreetingY = 1;
constexpr int GreetingPoints = 7;  // times fontScale
constexpr Colour GreetingColour = clNavy;
constexpr int CloseAfterMs = 1500;

// The name the greeting was meant to end with; it was never filled in.
constexpr const char* GreetingName = "";

}  // namespace

Tf_splash::Tf_splash(GameDisplay* display) : Form(Kind::Dialog, QSize(ClientWidth, ClientHeight), display) {
    setObjectName(QStringLiteral("f_splash"));
    Timer1 = new Timer(this, 1000, true);
    Timer1->onTimer = [this] { Timer1Timer(); };
    FormCreate();
}

void Tf_splash::FormCreate() { Timer1->setEnabled(false); }

void Tf_splash::onPaint(Canvas& canvas) {
    canvas.font.colour = GreetingColour;
    canvas.font.bold = true;
    // The scale is read at each paint, so a changed fontScale shows at the next repaint without
    // making the form again.
    canvas.font.setSize(scaledFontPoints(GameSettings.fontScale, GreetingPoints));
    canvas.textOut(GreetingX, GreetingY, std::string(SplashGreeting) + GreetingName);
}

void Tf_splash::onClick() { close(); }

void Tf_splash::Timer1Timer() {
    Timer1->setInterval(CloseAfterMs);
    close();
}

Tf_splash* f_splash() { return forms().as<Tf_splash>("f_splash"); }
