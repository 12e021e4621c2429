// F_pratnja (form TF_pratnja): the developer view of the company's escort,
// every person and jet travelling with the player as unit cards in a
// two-column grid that scrolls by rows, with repair and sale of the
// selected unit. Opened modally by the market's developer button after
// PRAT_LayoutEscortButtons; closes itself when a sale decides the game (the
// market then ends it). Its rules are world/escort_rules.h.
#pragma once

#include <cstdint>
#include <optional>

#include <QImage>

#include "platform/form.h"

class Label;
class QPushButton;
class SpeedButton;

inline constexpr const char* EscortScreenName = "F_pratnja";

// What the market's developer button does: Up and Down laid out, then the
// screen shown modally. The caller ends a game that a sale decided.
void PRAT_OpenEscortScreen();

class TF_pratnja : public Form {
    Q_OBJECT

public:
    explicit TF_pratnja(GameDisplay* display = nullptr);

    QPushButton* btGORE() const { return btGORE_; }
    QPushButton* btDOLE() const { return btDOLE_; }
    SpeedButton* sbtREPAIR() const { return sbtREPAIR_; }
    SpeedButton* sbtProdaj() const { return sbtProdaj_; }
    QPushButton* Button1() const { return Button1_; }
    QPushButton* btMINIMIZE() const { return btMINIMIZE_; }
    Label* lbNatpis() const { return lbNatpis_; }

    int escortScroll() const { return escortScroll_; }
    int escortCell() const { return escortCell_; }
    int escortUnit() const { return escortUnit_; }
    bool hasCellBitmap() const { return escortCellBitmap_.has_value(); }

    // Up and Down under the grid; the opener runs it before showing.
    void PRAT_LayoutEscortButtons();
    void btGOREClick();
    void btDOLEClick();
    void sbtREPAIRClick();
    void sbtProdajClick();
    void btCLOSEClick();
    void btMINIMIZEClick();

    // The grid with the ten visible cards.
    void PRAT2_DrawEscortStrip(Canvas& canvas);
    // The unit card and item card of owned record index in the unit box.
    void PRAT_ShowEscortUnit(Canvas& canvas, int index);
    // The scroll by one row (direction -1 up, +1 down): the strip with the
    // row coming into view, slid into place in three steps with a wait
    // before each but the first.
    void PRAT2_ScrollEscortStrip(int direction);
    // Prepares escortCellBitmap for a scroll, and draws step 1..3 of it on
    // the canvas (no wait): for the benchmarks and the animation.
    void PRAT2_PrepareScroll(int direction);
    void PRAT2_DrawScrollStep(int direction, int step);
    void PRAT2_ClearEscortSlot(int cell);

protected:
    void onActivate() override;
    void onPaint(Canvas& canvas) override;
    void onMouseDown(Qt::MouseButton button, int x, int y) override;
    void onClose() override;

private:
    // Cards of the entries of rows firstRow.. (from 0) on a canvas whose
    // origin is the grid's, the first row at rowY.
    void drawRows(Canvas& canvas, int firstRow, int rows, int originX, int originY);
    void selectEntry(int cell);

    int escortScroll_ = 0;
    int escortCell_ = 0;
    int escortUnit_ = 0;
    std::optional<QImage> escortCellBitmap_;
    QPushButton* btGORE_ = nullptr;
    QPushButton* btDOLE_ = nullptr;
    SpeedButton* sbtREPAIR_ = nullptr;
    SpeedButton* sbtProdaj_ = nullptr;
    QPushButton* Button1_ = nullptr;
    QPushButton* btMINIMIZE_ = nullptr;
    Label* Label1_ = nullptr;
    Label* lbNatpis_ = nullptr;
};
