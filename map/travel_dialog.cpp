// F_PUT: the travel dialog.
#include "map/travel_dialog.h"

#include <QCheckBox>
#include <QTimer>

#include "map/cards.h"
#include "map/effects_play.h"
#include "map/rules/travel.h"
#include "map/side_panel.h"
#include "map/status_panel.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/form_registry.h"
#include "world/effects.h"
#include "world/ff_core.h"
#include "world/records.h"

namespace {

// Layout.
struct Place {
    // Pixels in the dialog's own client area, so a control keeps its spot wherever the window
    // stands.
    int x, y, width, height;
};
constexpr Place TravelButton{40, 240, 185, 25};
constexpr const char* TravelCaption = "TRAVEL";
constexpr Place MarketBox{47, 270, 15, 15};
constexpr int MarketLabelX = 64, MarketLabelY = 272;
constexpr const char* MarketCaption = "Go to the country market after lending";
constexpr Place PlaneImage{0, 0, 1, 1};
constexpr int PanelX = 50, PanelY = 5;
// The rule under the panel runs at y 35 from x 10 to x 259, the inset being taken off both ends of
// the 269 pixel width.
constexpr int RuleY = 35, RuleInset = 10;
constexpr int CancelRight = 40, CancelY = 2;
constexpr const char* CancelCaption = "Cancel";
constexpr int DistanceY = 203;
constexpr int TimeY = 218;
constexpr int CancelPoints = 8, TimePoints = 9;
// Only the developer message in FormPaint reads this bound: 0 and 118 upwards raise it. It blocks
// no trip.
constexpr std::uint8_t LastCityWithDestination = 117;
constexpr const char* NoDestinationLine = " U52PUT NEMA DES T ZEMLJU";

}  // namespace

TF_PUT::TF_PUT(GameDisplay* display) : Form(Kind::Dialog, QSize(ClientWidth, ClientHeight), display) {
    setObjectName(QString::fromLatin1(TravelDialogName));
    sbtPUTUJ_ = new SpeedButton(this, TravelButton.x, TravelButton.y, TravelButton.width, TravelButton.height,
                                gameText(TravelCaption));
    sbtPUTUJ_->setObjectName(QStringLiteral("sbtPUTUJ"));
    CanvasFont bold;
    bold.name = "Arial";
    bold.setSize(10);
    bold.bold = true;
    sbtPUTUJ_->setButtonFont(bold);
    sbtPUTUJ_->setFlat(false);
    sbtPUTUJ_->onClick = [this] { sbtPUTUJClick(); };

    // The dialog is the box's Qt parent and deletes it with itself, so the destructor has nothing
    // to do for it.
    cbOdmahNaBuy_ = new QCheckBox(this);
    cbOdmahNaBuy_->setObjectName(QStringLiteral("cbOdmahNaBuy"));
    placeControl(cbOdmahNaBuy_, MarketBox.x, MarketBox.y, MarketBox.width, MarketBox.height);
    cbOdmahNaBuy_->setChecked(true);
    // Without focus the box takes mouse clicks only; no key press meant for the dialog can toggle
    // it.
    cbOdmahNaBuy_->setFocusPolicy(Qt::NoFocus);

    marketLabel_ = new Label(this, MarketLabelX, MarketLabelY, gameText(MarketCaption));
    marketLabel_->setObjectName(QStringLiteral("lbOdmahNaBuy"));
    marketLabel_->setTransparent(true);
    CanvasFont small;
    small.name = "Small Fonts";
    small.setSize(7);
    marketLabel_->setLabelFont(small);

    imAVION_ = new Image(this, QRect(PlaneImage.x, PlaneImage.y, PlaneImage.width, PlaneImage.height));
    imAVION_->setObjectName(QStringLiteral("imAVION"));
}

bool TF_PUT::goToMarket() const { return cbOdmahNaBuy_->isChecked(); }

void TF_PUT::onActivate() { FormActivate(); }

// PUT_OpenTravelDialog sets Tag before showModal, so the destination is known here. When it is the
// current city TRAVEL is greyed and the dialog can only be cancelled. Clearing the flag lets the
// developer message come once more in this showing.
void TF_PUT::FormActivate() {
    sbtPUTUJ_->setEnabled(Tag != GameState.currentCountry);
    destinationReported_ = false;
}

void TF_PUT::onPaint(Canvas& canvas) { FormPaint(canvas); }

void TF_PUT::FormPaint(Canvas& canvas) {
    const int w = ClientWidth, h = ClientHeight;
    // The range is checked before the cast: a Tag of 261 would otherwise wrap to 5 and show a
    // wrong city. Anything outside 0..CountryLast is painted as city 0.
    const auto city = static_cast<std::uint8_t>(Tag >= 0 && Tag <= CountryLast ? Tag : 0);
    canvas.drawPicture(0, 0, TravelDialogPicture);

    // The pen starts from its defaults on each paint, then draws the thick bottom and right edges
    // at width 3 and the rule at width 1.
    canvas.pen = CanvasPen{};
    canvas.pen.width = 3;
    canvas.moveTo(0, h - 2);
    canvas.lineTo(w - 1, h - 2);
    canvas.lineTo(w - 1, 0);
    canvas.pen.width = 1;
    canvas.moveTo(RuleInset, RuleY);
    canvas.lineTo(w - RuleInset, RuleY);

    FF_DrawCountryPanel(city, PanelX, PanelY, canvas, 0);
    FF_DrawJetStrip(canvas, city, 1);
    MAP_DrawCityObjectSlots(city, canvas, 1);

    canvas.brush.style = BrushStyle::Clear;
    canvas.font = ArialFont(CancelPoints, false);
    // This is painted text, not a control: a click on it lands in onClick like a click on any bare
    // spot.
    canvas.textOut(w - CancelRight, CancelY, CancelCaption);

    if (GameSettings.releaseBuild == 0 && (Tag == 0 || Tag > LastCityWithDestination) && !destinationReported_) {
        // Never a dialog from inside a paint: the line follows it, once a
        // showing (the paint after its box closes would raise it again).
        destinationReported_ = true;
        // With the dialog as context object, Qt drops the pending call if the dialog is destroyed
        // first.
        QTimer::singleShot(0, this, [] { FF_DeveloperMessage(NoDestinationLine); });
    }

    const std::uint16_t miles = MAP_CountryDistanceMiles(GameState.currentCountry, city);
    const std::string distance = MAP_DistanceLine(GameState.currentCountry, miles);
    canvas.textOut((w - canvas.textWidth(distance)) / 2, DistanceY, distance);

    // Must come before the line is built: it fills the flight days, hours and minutes in GameState
    // that the next statement reads.
    MAP_StoreFlightTime(city);
    const std::string time = MAP_FlightTimeLine(GameState.flightDays, GameState.flightHours, GameState.flightMinutes);
    canvas.font = ArialFont(TimePoints, true);
    // Measured after the bold font is set, or the line would be off centre. A text 101 pixels wide
    // starts at (269 - 101) / 2 = 84. The yellow copy goes one pixel right and down first, so that
    // the black one lies on top.
    const int x = (w - canvas.textWidth(time)) / 2;
    canvas.font.colour = clYellow;
    canvas.textOut(x + 1, TimeY + 1, time);
    canvas.font.colour = clBlack;
    canvas.textOut(x, TimeY, time);
}

// Tag 0 is the signal for TRAVEL and must be set by the time showModal returns, since
// PUT_OpenTravelDialog reads it next.
void TF_PUT::sbtPUTUJClick() {
    FF_PlayEffect(ClickEffectCode);
    Tag = 0;
    close();
}

// Leaves Tag at the destination, which the opener takes as a cancel.
void TF_PUT::onClick() { close(); }

TF_PUT* F_PUT() { return forms().as<TF_PUT>(TravelDialogName); }

void PUT_OpenTravelDialog(std::uint8_t city) {
    TF_PUT* dialog = F_PUT();
    if (!dialog) return;
    dialog->Tag = city;
    dialog->showModal();
    // The trip starts only after the modal loop has ended. For city 12, Tag goes in as 12; TRAVEL
    // makes it 0 and the trip flies to the argument, still 12, while a cancel leaves 12 and
    // nothing happens.
    if (dialog->Tag < 1) MAP_TravelToCountry(city, dialog->goToMarket());
}
