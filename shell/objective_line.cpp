/*
 * Paints the objective as one line on the caller's canvas: yellow font and clear brush first, then
 * the text is built, cut and drawn with a shadow. Low mission numbers get a second text on the
 * same line.
 */
#include "shell/objective_line.h"

#include <string>

#include "map/cards.h"
#include "platform/canvas.h"
#include "world/objective_text.h"

void SC_DrawObjectiveLine(std::uint16_t missionNo, std::uint8_t kind, std::uint16_t target, std::uint16_t amount,
                          std::uint16_t days, Canvas& canvas, int textX, int textY, int /*iconX*/, int /*iconY*/,
                          std::uint8_t /*unused*/, bool withTime) {
    SetGameFont(canvas, "ARIAL", ObjectiveLinePoints, true, clYellow);
    canvas.brush.style = BrushStyle::Clear;
    std::string text;
    SC_BuildObjectiveText(kind, target, amount, days, withTime, text);
    if (text.size() > static_cast<std::size_t>(ObjectiveLineCut)) text.resize(ObjectiveLineCut);
    canvas.shadowText(textX, textY, text, clYellow);
    if (missionNo >= 1 && missionNo <= LastTrainingMission) {
        canvas.brush = {clGreen, BrushStyle::Solid};
        canvas.font.colour = clYellow;
        canvas.textOut(textX + TrainingTagOffsetX, textY, TrainingMissionTag);
        // The tag needed a solid brush; clear again, later text gets no green box.
        canvas.brush.style = BrushStyle::Clear;
    }
}
