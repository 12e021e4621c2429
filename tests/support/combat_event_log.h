// A CombatView that writes down everything a combat shows, one line per
// call with its data, in the order the calls come. The headless session and
// the combat screen (which forwards every event it paints to an optional
// view) both report here, so that two runs of one combat can be compared
// line by line. Qt-free.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "combat/session.h"

class CombatEventLog : public CombatView {
public:
    std::vector<std::string> events;

    static std::string cell(CellRef c) {
        return std::to_string(c.half) + "." + std::to_string(c.column) + "." + std::to_string(c.row);
    }
    static std::string data(const FieldCell& d) {
        return std::to_string(d.unitId) + "/" + std::to_string(d.strength) + "/" + std::to_string(d.ownedIndex) + "/" +
               std::to_string(d.owner) + "/" + std::to_string(d.colour) + "/" + std::to_string(d.experience);
    }

    void fieldBuilt() override { add("field"); }
    void cellUnitDrawn(CellRef c, const FieldCell& d) override { add("unit " + cell(c) + " " + data(d)); }
    void cellCaptionDrawn(CellRef c, std::uint16_t unitId) override {
        add("caption " + cell(c) + " " + std::to_string(unitId));
    }
    void cellTileRestored(CellRef c) override { add("tile " + cell(c)); }
    void cellFrameDrawn(CellRef c, std::uint8_t colour) override {
        add("frame " + cell(c) + " " + std::to_string(colour));
    }
    void cardMoved(const CardMove& m) override {
        add("move " + std::to_string(m.card.unitId) + "/" + std::to_string(m.card.strength) + "/" +
            std::to_string(m.card.side) + " " + std::to_string(m.fromX) + "," + std::to_string(m.fromY) + "->" +
            std::to_string(m.toX) + "," + std::to_string(m.toY) + "/" + std::to_string(m.step) + " tile " +
            std::to_string(m.tile));
    }
    void approachRestored(CellRef home, const FieldCell& d) override { add("back " + cell(home) + " " + data(d)); }
    void hitFrames(CellRef c, const FieldCell& d, std::uint8_t set, std::uint16_t ms) override {
        add("hit " + cell(c) + " " + data(d) + " set " + std::to_string(set) + " " + std::to_string(ms));
    }
    void strikeFrames(std::uint8_t box, std::uint8_t set) override {
        add("strike " + std::to_string(box) + " set " + std::to_string(set));
    }
    void captureFrames(CellRef a, CellRef b, const FieldCell& d) override {
        add("capture " + cell(a) + "->" + cell(b) + " " + data(d));
    }
    void sideBoxesDrawn() override { add("boxes"); }
    void targetStrengthDrawn(std::uint8_t side, std::uint8_t v) override {
        add("target " + std::to_string(side) + " " + std::to_string(v));
    }
    void stripDrawn() override { add("strip"); }
    void stripEntryEmptied(std::uint16_t e) override { add("strip-empty " + std::to_string(e)); }
    void deployControlsShown(bool show) override { add(show ? "controls on" : "controls off"); }
    void deployFinished() override { add("deploy-finished"); }
    void turnCaptionChanged(std::uint8_t t) override { add("turn " + std::to_string(t)); }
    void clockRedrawn() override { add("clock"); }
    void pendingMessagesRun() override { add("pump"); }
    void screenClosing() override { add("close"); }

    int count(const std::string& prefix) const {
        return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const std::string& e) {
            return e.compare(0, prefix.size(), prefix) == 0;
        }));
    }
    // The index of the first event starting with prefix at or after from; -1 when none.
    int find(const std::string& prefix, int from = 0) const {
        for (int i = std::max(from, 0); i < static_cast<int>(events.size()); ++i)
            if (events[static_cast<std::size_t>(i)].compare(0, prefix.size(), prefix) == 0) return i;
        return -1;
    }

private:
    void add(std::string e) { events.push_back(std::move(e)); }
};
