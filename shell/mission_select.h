// The mission selection F_SCEN (form TF_SCEN), opened by New Game: the grid
// of the missions and, for the row chosen, the mission's panel with its
// objective, time, cash, starting employees and objects and the world
// situation. Select starts the mission and opens the player selection;
// there is no way back to the menu from here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QImage>

#include "platform/canvas.h"
#include "platform/form.h"
#include "shell/developer_reports.h"

class DataGrid;
class Label;
class QPushButton;
class SpeedButton;

inline constexpr const char* MissionSelectionName = "F_SCEN";
inline constexpr const char* MissionBackgroundPicture = "\\SLI\\SCR\\FULL\\grad4.JPG";
inline constexpr const char* CashPicture = "\\SLI\\SCR\\lov\\greenDolar.BMP";
// The panel bitmap and where it stands on the form.
inline constexpr int MissionPanelWidth = 440;
inline constexpr int MissionPanelHeight = 590;
inline constexpr int MissionPanelX = 350;
inline constexpr int MissionPanelY = 10;

// The band texts of the world situation; empty outside the bands
// (worldEconomy -100..100, brandPosition -9..9).
std::string SC_WorldEconomyText(int worldEconomy);
std::string SC_BrandPositionText(int brandPosition);

// Where unit slot i's card and object slot k's thumbnail stand on the
// panel, for the slots of mission record R in order; a slot that holds
// nothing has no place.
struct PanelSpot {
    int slot;
    int x, y;
};
std::vector<PanelSpot> SC_UnitCardSpots(int index);
std::vector<PanelSpot> SC_ObjectSpots(int index);

class TF_SCEN : public Form {
    Q_OBJECT

public:
    explicit TF_SCEN(GameDisplay* display = nullptr);

    DataGrid* DGsc1() const { return grid_; }
    QPushButton* btSELECT() const { return select_; }
    SpeedButton* btMINIMIZE() const { return minimize_; }
    int selectedRow() const { return selectedRow_; }
    const QImage& panelBitmap() const { return panel_; }

    void DGsc1SelectCell(int row);
    void btSELECTClick();
    void btMINIMIZEClick();

    void SC_FillMissionList();
    // Paints mission record index into the panel bitmap and the bitmap on
    // the form.
    void SC_DrawMissionPanel(int index);

protected:
    void onActivate() override;
    void onPaint(Canvas& canvas) override;
    void onClose() override;

private:
    void FormActivate();
    void FormPaint(Canvas& canvas);
    void drawPanel(Canvas& target, int index);

    DataGrid* grid_ = nullptr;
    QPushButton* select_ = nullptr;
    SpeedButton* minimize_ = nullptr;
    Label* shadow_ = nullptr;
    Label* title_ = nullptr;
    QImage panel_;
    int selectedRow_ = 1;
    DeveloperReports reports_{this};
};

TF_SCEN* F_SCEN();
