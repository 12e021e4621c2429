/*
 * Builds the city command panel with its nine buttons and returns the pointers, so that the form
 * can hook its own handlers to them.
 */
#include "map/command_panel.h"

#include <QString>

CommandPanel MAP_MakeCommandPanel(QWidget* parent, const CommandPanelLayout& layout) {
    constexpr int Points = 7;
    CommandPanel c;
    c.panelDugmici = new Panel(parent, layout.panel);
    c.panelDugmici->setObjectName(QStringLiteral("panelDugmici"));
    c.panelDugmici->setColour(clSilver);
    c.panelDugmici->setBevelOuter(Bevel::None);
    // Capturing c by reference lets the helper read panelDugmici at each call, so the panel has to
    // be made before the first button.
    auto button = [&c](const ControlRow& row) { return makeBoldSpeedButton(c.panelDugmici, row, Points, true); };
    c.sbtBUY = button(layout.sbtBUY);
    c.sbtBAZEpregled = button(layout.sbtBAZEpregled);
    c.sbtMission = button(layout.sbtMission);
    c.sbtStats = button(layout.sbtStats);
    c.sbtGame = button(layout.sbtGame);
    c.sbtFashionShow = button(layout.sbtFashionShow);
    c.sbtMarketCamp = button(layout.sbtMarketCamp);
    c.sbtfOSCAR = button(layout.sbtfOSCAR);
    c.sbtEndDay = button(layout.sbtEndDay);
    return c;
}
