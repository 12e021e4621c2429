// What the combat screen tests share: the world from the generated root, the
// shared bitmaps, a display with its own F_COMBAT, recorded message boxes and
// sounds, the read-tick clock, and real mouse input at field and strip
// positions.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <QPoint>

#include <gtest/gtest.h>

#include "combat/field.h"
#include "combat/screen/combat_screen.h"
#include "platform/controls.h"
#include "platform/display.h"
#include "platform/sound.h"
#include "world/combat_record.h"

#include "tests/support/combat_event_log.h"
#include "tests/support/read_clock.h"
#include "tests/support/recording_hosts.h"

// Centres of what the player presses.
QPoint cellCentre(CellRef cell);
QPoint slotCentre(int slot);  // visible strip slot 1..4
QPoint widgetCentre(QWidget* widget);

// A message host that records like RecordingMessageHost and also puts what
// the form drew on the screen before a wait, as the game's host does.
class ScreenMessages : public RecordingMessageHost {
public:
    void beforeBlockingWait() override {
        RecordingMessageHost::beforeBlockingWait();
        repaintBeforeWait();
    }
};

// The sound channel, recorded by file name and silent.
class QuietPlayer : public SoundPlayer {
public:
    void play(const std::filesystem::path& file) override { played.push_back(file.filename().string()); }
    void stop() override {}
    std::vector<std::string> played;
};

class CombatScreenTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The world of the start-up build afresh, pictures from the generated root.
    void buildWorld();
    // The player's character in London, where the combats are held.
    void addCharacter();
    // An owned unit of item with the player (country 0), its index.
    std::uint8_t ownUnit(std::uint16_t item, int strength = 0);

    // Shows F_COMBAT as a page and waits for its activation.
    void open();
    // Left press, moves and release, as the player drags.
    void drag(QPoint from, QPoint to);
    void press(QPoint at);
    void moveTo(QPoint at);
    void release(QPoint at);
    void click(QPoint at);
    void clickWidget(QWidget* widget);
    // FIGHT until the screen closes (at most `presses`); how many it took.
    int fightToEnd(int presses = 40);
    // The back buffer's pixel.
    std::uint32_t pixel(int x, int y) const;
    std::string png(const std::string& name);

    std::unique_ptr<ReadTickTimeSource> clock;
    ScreenMessages messages;
    QuietPlayer sound;
    std::unique_ptr<GameDisplay> display;
    TF_COMBAT* screen = nullptr;
    CombatEventLog log;
    std::string savedRoot;
};

inline constexpr std::uint8_t London = 6;
