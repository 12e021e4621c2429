// F_LET: the flight animation.
#include "map/flight.h"

#include <QCoreApplication>
#include <QEventLoop>

#include "map/cards.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/form_registry.h"
#include "world/ff_core.h"
#include "world/records.h"

namespace {

// Both counts go into the sprite name as one digit each, so the cap also keeps the name at two
// digits: 7 jets and 2 others count as 5 and 2 and give AV52.BMP.
constexpr int MaxCounted = 5;
constexpr std::uint8_t JetSubtype = 2;
constexpr std::uint8_t NoFlyingSubtype = 4;
constexpr int NormalFlight = 1;
constexpr int LongLeg = 4;

}  // namespace

std::string LET_SpritePath(int jets, int others) {
    return std::string(FlightSpriteFolder) + "AV" + std::to_string(jets) + std::to_string(others) + ".BMP";
}

void LET_CountTransport(int& jets, int& others) {
    jets = 0;
    others = 0;
    for (int i = 1; i <= MaxOwnedObjects; ++i) {
        const OwnedObject& o = MoPR[i];
        // IDX 0 marks an unused slot; country 0 is the test for travelling with the player, so
        // transport standing in a city is left out.
        if (o.IDX == 0 || o.country != 0 || o.TIP != TipTransport) continue;
        if (o.PODTIP == JetSubtype)
            ++jets;
        else if (o.PODTIP != NoFlyingSubtype)
            ++others;
    }
    if (jets > MaxCounted) jets = MaxCounted;
    if (others > MaxCounted) others = MaxCounted;
}

TF_LET::TF_LET(GameDisplay* display) : Form(Kind::Dialog, QSize(ClientWidth, ClientHeight), display) {
    setObjectName(QString::fromLatin1(FlightName));
    timer_ = new Timer(this, TimerMs, false);
    timer_->onTimer = [this] { Timer1Timer(); };
}

void TF_LET::onActivate() { FormActivate(); }

void TF_LET::FormActivate() { timer_->setEnabled(true); }

void TF_LET::onPaint(Canvas& canvas) { FormPaint(canvas); }

void TF_LET::FormPaint(Canvas& canvas) {
    canvas.drawPicture(0, 0, FlightSkyPicture);
    FF_DrawCornerLines(canvas, ClientWidth, ClientHeight);
    canvas.pen.width = 1;
}

void TF_LET::Timer1Timer() {
    // A tick that finds the window not shown returns before the timer is stopped, so a later tick
    // can still start the flight.
    if (!isShown()) return;
    // Stopped before the flight begins: the flight ends by processing events, and a tick delivered
    // there would start it a second time.
    timer_->setEnabled(false);
    // Tag 14 gives mode 1 and leg 14 - 10 = 4.
    const int mode = Tag / 10;
    LET_FlightAnimation(mode, Tag - 10 * mode);
}

void TF_LET::saveUnder(int x) { saved_ = canvas().image().copy(x, SpriteY, SpriteWidth, SpriteHeight); }

void TF_LET::drawSprite(const QImage& sprite, int x) {
    if (!sprite.isNull()) canvas().drawTransparent(x, SpriteY, sprite);
    places_.push_back(x);
}

// The old background must go back before the new one is saved. A step is 10 pixels and the sprite
// 110 wide, so the two places overlap, and saving first would copy part of the sprite into the
// background.
void TF_LET::flightStep(const QImage& sprite, int fromX, int toX) {
    if (!saved_.isNull()) canvas().draw(fromX, SpriteY, saved_);
    saveUnder(toX);
    drawSprite(sprite, toX);
}

void TF_LET::LET_FlightAnimation(int mode, int leg) {
    places_.clear();
    if (mode == NormalFlight && leg == LongLeg) {
        // The sky has to be on the canvas before the first saveUnder, or the saved strip would
        // hold whatever was there earlier.
        if (paintPending()) repaintNow();
        int jets = 0, others = 0;
        LET_CountTransport(jets, others);
        // A missing sprite is reported once; the flight goes on without it.
        const QImage sprite = loadPicture(LET_SpritePath(jets, others));
        saveUnder(SpriteStartX);
        drawSprite(sprite, SpriteStartX);
        // Thirty steps of 10 take the sprite from x 20 to x 320, and places_ ends with 31 entries.
        // The right edge stops at 430, inside the 451 of the window.
        for (int k = 0; k < Leg4Steps; ++k) {
            flightStep(sprite, SpriteStartX + StepPixels * k, SpriteStartX + StepPixels * (k + 1));
            FF_WaitMs(StepWaitMs);
        }
        saved_ = QImage();
    }
    // What was clicked or typed during the flight is dropped here, while
    // this window is still the top modal form and takes the input itself.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    close();
}

TF_LET* F_LET() { return forms().as<TF_LET>(FlightName); }
