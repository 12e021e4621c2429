// The city command panel that the world map and the market both build.
#include <array>
#include <string>

#include <QObject>
#include <QWidget>

#include <gtest/gtest.h>

#include "map/command_panel.h"
#include "platform/controls.h"
#include "tests/support/qt_app.h"

namespace {

// Every row somewhere else, so that a button built from the wrong row shows.
constexpr CommandPanelLayout Layout{
    QRect(600, 300, 190, 150),
    {"sbtBUY", "", 1, 2, 41, 21},
    {"sbtBAZEpregled", "Objects", 3, 24, 42, 22},
    {"sbtMission", "Brief", 5, 47, 43, 23},
    {"sbtStats", "Stats", 7, 71, 44, 24},
    {"sbtGame", "Game", 9, 96, 45, 25},
    {"sbtFashionShow", "Fashion Show", 91, 3, 86, 26},
    {"sbtMarketCamp", "Campaign", 93, 30, 87, 27},
    {"sbtfOSCAR", "Fashion Oscar", 95, 58, 88, 28},
    {"sbtEndDay", "End Day", 97, 87, 89, 29},
};

// Builds the panel from a layout whose rows all differ, then checks each button against its own
// row. A button that took another row's place, size or caption fails under that row's name.
TEST(CommandPanel, EachButtonStandsOnThePanelAsItsOwnRowSaysInTableOrder) {
    testApp();
    QWidget form;
    form.resize(800, 600);
    // The form is the panel's parent and so owns it; the returned struct just holds pointers that
    // stay valid while the form lives.
    const CommandPanel c = MAP_MakeCommandPanel(&form, Layout);

    ASSERT_NE(c.panelDugmici, nullptr);
    EXPECT_EQ(c.panelDugmici->parentWidget(), &form);
    EXPECT_EQ(c.panelDugmici->objectName(), QStringLiteral("panelDugmici"));
    EXPECT_EQ(c.panelDugmici->geometry(), Layout.panel);
    EXPECT_EQ(c.panelDugmici->colour(), clSilver);

    // The order of these pairs is itself part of the check, since the position here is compared
    // with the position among the panel's children.
    const std::array<std::pair<SpeedButton*, const ControlRow*>, 9> buttons{{
        {c.sbtBUY, &Layout.sbtBUY},
        {c.sbtBAZEpregled, &Layout.sbtBAZEpregled},
        {c.sbtMission, &Layout.sbtMission},
        {c.sbtStats, &Layout.sbtStats},
        {c.sbtGame, &Layout.sbtGame},
        {c.sbtFashionShow, &Layout.sbtFashionShow},
        {c.sbtMarketCamp, &Layout.sbtMarketCamp},
        {c.sbtfOSCAR, &Layout.sbtfOSCAR},
        {c.sbtEndDay, &Layout.sbtEndDay},
    }};
    const QObjectList children = c.panelDugmici->children();
    // An extra child of any kind fails here as well. It is an ASSERT because the loop indexes
    // children by the same count.
    ASSERT_EQ(children.size(), static_cast<qsizetype>(buttons.size()));
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const auto [button, row] = buttons[i];
        SCOPED_TRACE(row->name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(children.at(static_cast<qsizetype>(i)), button);  // made in table order
        EXPECT_EQ(button->objectName().toStdString(), row->name);
        EXPECT_EQ(button->caption().toStdString(), row->caption);
        // The position is relative to the panel, not the form: sbtEndDay sits at (97, 87) although
        // the panel starts at (600, 300).
        EXPECT_EQ(button->geometry(), QRect(row->x, row->y, row->width, row->height));
        EXPECT_TRUE(button->flat());
        EXPECT_TRUE(button->buttonFont().bold);
        EXPECT_EQ(button->buttonFont().size, 7);
        EXPECT_EQ(button->buttonFont().name, "ARIAL");
    }
}

}  // namespace
