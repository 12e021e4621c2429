// F_BAZA (form TF_BAZA): the player's station in the current city. The
// escort (the units with the player) on the left, the people stationed in
// the city beside it, the city's company objects with their staff on the
// right, and a transfer mode that moves people between escort and station.
// No control of the running game opens it; it is reached through its own
// handlers. Its rules are world/station_rules.h.
#pragma once

#include <cstdint>

#include <QRect>

#include "platform/form.h"

class Image;
class Panel;
class QPushButton;
class SpeedButton;
class Timer;

inline constexpr const char* StationScreenName = "F_BAZA";
inline constexpr int StationTimerMs = 2000;
inline constexpr std::int32_t StationTutorialPage = 40;
inline constexpr std::int32_t StationQuickHelpPage = 5;

class TF_BAZA : public Form {
    Q_OBJECT

public:
    // The slot grid of the two unit panels: two a row, the card's size.
    static constexpr int SlotInset = 5;
    static constexpr int SlotPitchX = 84;
    static constexpr int SlotPitchY = 104;
    static constexpr int EscortRowsShown = 4;
    static constexpr int StationRows = 5;

    explicit TF_BAZA(GameDisplay* display = nullptr);

    QPushButton* BTgore() const { return BTgore_; }
    QPushButton* BTdole() const { return BTdole_; }
    QPushButton* btMOVE() const { return btMOVE_; }
    SpeedButton* sbtTransferUnits() const { return sbtTransferUnits_; }
    SpeedButton* sbtClose() const { return sbtClose_; }
    SpeedButton* sbtQhelp() const { return sbtQhelp_; }
    SpeedButton* sbtImproveBase() const { return sbtImproveBase_; }
    QPushButton* btMINIMIZE() const { return btMINIMIZE_; }
    Panel* pn0() const { return pn0_; }
    Panel* pnTRANS() const { return pnTRANS_; }
    Image* IMtrans() const { return IMtrans_; }
    Timer* Timer1() const { return timer_; }
    // The escort and station panels (drawn on the form) on the display.
    QRect Pn1() const { return pn1_; }
    QRect Pn2() const { return pn2_; }

    bool transferMode() const { return transferMode_; }
    int selectedEscort() const { return selectedEscort_; }
    int selectedStation() const { return selectedStation_; }
    int escortTopRow() const { return escortTop_; }
    // The top-left corner on the display of escort slot s and station slot s.
    QPoint escortSlotPoint(int s) const;
    QPoint stationSlotPoint(int s) const;

    void BTgoreClick();
    void BTdoleClick();
    // A press at (x, y) inside the escort panel (IM1) or the station panel
    // (Im2), in the panel's coordinates.
    void IM1MouseDown(int x, int y);
    void Im2MouseDown(int x, int y);
    void btMOVEClick();
    void sbtTransferUnitsClick();
    void sbtCloseClick();
    void sbtQhelpClick();
    void btMINIMIZEClick();
    void Timer1Timer();
    void BTizBAZEuAVIONClick() {}
    void BTizAVIONAuBAZUClick() {}

    // One object's panel at y = 140 x k in the objects column.
    void BAZA_DrawObjectPanel(Canvas& canvas, int object, int k);
    void drawSlots(Canvas& canvas);

protected:
    void onActivate() override;
    void onPaint(Canvas& canvas) override;
    void onMouseDown(Qt::MouseButton button, int x, int y) override;
    void onClose() override {}

private:
    void layoutPanels();
    void drawEscortSlots(Canvas& canvas, int shift);
    void drawSlot(Canvas& canvas, QPoint at, int owned, bool grey);
    void showInTransferPanel(int owned);
    void clearTransferPanel();
    int escortRows() const;
    int lastOccupiedEscortRow() const;

    QRect pn1_;
    QRect pn2_;
    bool transferMode_ = false;
    int selectedEscort_ = 0;
    int selectedStation_ = 0;
    int escortTop_ = 0;
    QPushButton* BTgore_ = nullptr;
    QPushButton* BTdole_ = nullptr;
    QPushButton* btMOVE_ = nullptr;
    SpeedButton* sbtTransferUnits_ = nullptr;
    SpeedButton* sbtClose_ = nullptr;
    SpeedButton* sbtQhelp_ = nullptr;
    SpeedButton* sbtImproveBase_ = nullptr;
    QPushButton* btMINIMIZE_ = nullptr;
    Panel* pn0_ = nullptr;
    Panel* pnTRANS_ = nullptr;
    Image* IMtrans_ = nullptr;
    Image* pn0Frame_ = nullptr;
    Image* transFrame_ = nullptr;
    Timer* timer_ = nullptr;
};
