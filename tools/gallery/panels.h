// The gallery's sheets of the shared drawing routines of the screens: item
// thumbnails, unit cards, strength bars, item cards, the people strips, the
// status panel, the clock and the deadline boxes, drawn over a small world
// built from the game root.
#pragma once

#include <filesystem>
#include <string>

// Writes thumbnails.png, unit_cards.png, bars.png, item_cards.png,
// strips.png, status_panel.png and clock.png into folder, with the pictures
// of the game root gameRoot. true when every file was written.
bool drawPanelSheets(const std::filesystem::path& folder, const std::string& gameRoot);
