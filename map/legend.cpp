#include "map/legend.h"

#include "platform/canvas.h"

void FF_DrawMapLegend(Canvas& canvas) { FF_DrawMapLegend(canvas, FF_MapLegend()); }

void FF_DrawMapLegend(Canvas& canvas, const MapLegend& legend) {
    canvas.font.name = LegendFontFace;
    canvas.font.setSize(legend.fontSize);
    canvas.font.bold = false;
    canvas.font.italic = false;
    canvas.font.underline = false;
    // Each row is one flat colour: outline and fill alike, one pixel of pen
    // whatever the canvas was last drawing with.
    canvas.pen.width = 1;
    canvas.pen.style = PenStyle::Solid;
    canvas.pen.mode = PenMode::Copy;
    for (const LegendRow& row : legend.rows) {
        canvas.brush.style = BrushStyle::Solid;
        canvas.brush.colour = row.fill;
        canvas.pen.colour = row.fill;
        canvas.rectangle(row.left, row.top, row.right, row.bottom);
        canvas.brush.style = BrushStyle::Clear;
        canvas.font.colour = row.textColour;
        canvas.textOut(row.textX, row.textY, row.text);
    }
    canvas.brush.style = BrushStyle::Clear;
}
