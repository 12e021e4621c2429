// panelDugmici, the panel of the city commands that the world map and the
// city market both carry: a silver panel without a bevel and on it nine
// flat speed buttons, their captions bold Arial at 7 points. Each form gives
// its own places; what the buttons do is the form's.
#pragma once

#include <QRect>

#include "platform/controls.h"

class Panel;
class QWidget;

struct CommandPanelLayout {
    QRect panel;  // on the form
    // On the panel, in the order they are made.
    ControlRow sbtBUY, sbtBAZEpregled, sbtMission, sbtStats, sbtGame, sbtFashionShow, sbtMarketCamp, sbtfOSCAR,
        sbtEndDay;
};

struct CommandPanel {
    Panel* panelDugmici = nullptr;
    SpeedButton* sbtBUY = nullptr;
    SpeedButton* sbtBAZEpregled = nullptr;
    SpeedButton* sbtMission = nullptr;
    SpeedButton* sbtStats = nullptr;
    SpeedButton* sbtGame = nullptr;
    SpeedButton* sbtFashionShow = nullptr;
    SpeedButton* sbtMarketCamp = nullptr;
    SpeedButton* sbtfOSCAR = nullptr;
    SpeedButton* sbtEndDay = nullptr;
};

// The panel on parent with its buttons, laid out by layout.
CommandPanel MAP_MakeCommandPanel(QWidget* parent, const CommandPanelLayout& layout);
