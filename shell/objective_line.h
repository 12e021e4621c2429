// The mission objective as one painted line: the mission panel of the
// mission selection, the briefing and the statistics screen draw it. The
// text itself is SC_BuildObjectiveText (world/objective_text.h).
#pragma once

#include <cstdint>

class Canvas;

inline constexpr const char* TrainingMissionTag = " (Training Mission) ";
// Missions 1..3 are the training missions and carry the tag.
inline constexpr int LastTrainingMission = 3;
inline constexpr int ObjectiveLineCut = 65;
inline constexpr int ObjectiveLinePoints = 11;  // times fontScale
inline constexpr int TrainingTagOffsetX = 200;

// The objective in ARIAL bold, shadowed yellow on black, at (textX, textY),
// cut to 65 characters; for missions 1..3 the training tag in yellow on
// green at (textX + 200, textY). iconX and iconY draw nothing for the kinds
// of the mission table. The font and brush are left as the line set them.
void SC_DrawObjectiveLine(std::uint16_t missionNo, std::uint8_t kind, std::uint16_t target, std::uint16_t amount,
                          std::uint16_t days, Canvas& canvas, int textX, int textY, int iconX, int iconY,
                          std::uint8_t unused, bool withTime);
