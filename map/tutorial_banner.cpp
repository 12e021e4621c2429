/*
 * Writes the tag with one text call; the solid brush gives the red behind the letters, so no box
 * is drawn.
 */
#include "map/tutorial_banner.h"

#include "map/cards.h"
#include "platform/canvas.h"

void TUT_DrawBanner(int x, int y, Canvas& canvas) {
    const CanvasFont font = canvas.font;
    const CanvasBrush brush = canvas.brush;
    SetGameFont(canvas, "ARIAL", TutorialBannerPoints, true, clYellow);
    canvas.brush = {clRed, BrushStyle::Solid};
    canvas.textOut(x, y, TutorialBannerText);
    canvas.font = font;
    canvas.brush = brush;
}
