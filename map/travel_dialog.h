// The travel dialog F_PUT (form TF_PUT): the destination city's panel, its
// staff strip and object boxes in their compact form, the distance from the
// current city and the flight time, TRAVEL, and the check box that sends the
// player to the city market on arrival. Tag in: the destination; Tag out: 0
// after TRAVEL, else the destination (a click anywhere else cancels). Every
// paint stores the flight time it shows, so the trip flies that time.
#pragma once

#include <cstdint>

#include "platform/form.h"

class QCheckBox;
class Image;
class Label;
class SpeedButton;

inline constexpr const char* TravelDialogName = "F_PUT";
inline constexpr const char* TravelDialogPicture = "\\SLI\\SCR\\FULL\\NEBO1.JPG";

class TF_PUT : public Form {
    Q_OBJECT

public:
    static constexpr int ClientWidth = 269;
    static constexpr int ClientHeight = 288;

    explicit TF_PUT(GameDisplay* display = nullptr);

    SpeedButton* sbtPUTUJ() const { return sbtPUTUJ_; }
    QCheckBox* cbOdmahNaBuy() const { return cbOdmahNaBuy_; }
    Label* marketLabel() const { return marketLabel_; }
    // Checked: the city market opens on arrival. Kept from trip to trip.
    bool goToMarket() const;

    void sbtPUTUJClick();

protected:
    void onActivate() override;
    void onPaint(Canvas& canvas) override;
    void onClick() override;

private:
    void FormActivate();
    void FormPaint(Canvas& canvas);

    SpeedButton* sbtPUTUJ_ = nullptr;
    QCheckBox* cbOdmahNaBuy_ = nullptr;
    Label* marketLabel_ = nullptr;
    Image* imAVION_ = nullptr;
    bool destinationReported_ = false;
};

// The dialog of the run; nullptr when it is not made.
TF_PUT* F_PUT();

// The city's travel dialog, shown modally; TRAVEL starts the trip there.
void PUT_OpenTravelDialog(std::uint8_t city);
