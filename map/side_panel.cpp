/*
 * Paints what the player sees of one city: a heading with flag, economy and brand bar, and below
 * it a box for each object owned there. The side panel composes these pieces on an off-screen
 * bitmap and copies it to the screen once, so no half-drawn state shows. Painting the boxes also
 * rewrites row 3 of IconRows, so the last paint decides what a click there can hit. City, object
 * and catalogue data are read afresh from the shared tables on each paint, and thumbnails pass
 * through one shared bitmap that is copied before the next one is drawn.
 */
#include "map/side_panel.h"

#include <string>

#include <QImage>

#include "map/cards.h"
#include "map/status_panel.h"
#include "platform/canvas.h"
#include "platform/shared_bitmaps.h"
#include "world/brand.h"
#include "world/ff_core.h"
#include "world/levels.h"
#include "world/messages.h"
#include "world/owned.h"
#include "world/records.h"
#include "world/world_map.h"

namespace {

// ---------------------------------------------------------------------------
// Layout.

constexpr Colour Navy = makeColour(0, 0, 128);
constexpr Colour Grey = makeColour(128, 128, 128);
constexpr Colour BestBrandGreen = makeColour(0, 128, 0);
constexpr Colour FullContinentGreen = makeColour(0, 183, 0);

constexpr const char* AllStars = "*****";
constexpr const char* EconomySuffix = " economy";
constexpr std::size_t LevelWordLength = 30;

// One set of measures for each size of the boxes, so that a single loop draws both. With k from 0
// to 2 the full rows start at y 130, 185 and 240, the compact ones at 110, 138 and 166. frameRight
// is an x on the canvas, while frameHeight counts from the row's top.
struct SlotLayout {
    int left, top, step;
    int frameRight, frameHeight;  // the empty frame of row k: (left, top + step k)-(frameRight, + frameHeight)
    int thumbnailSize;
    int nameX;                    // from left
    int valueBoxX, valueBoxDy;    // the value box at (valueBoxX, Y + valueBoxDy)
};
constexpr SlotLayout FullSlots{0, 130, 55, 184, 50, 3, 53, 125, 26};
constexpr SlotLayout CompactSlots{30, 110, 28, 234, 25, 2, 28, 175, 0};
constexpr int ValueBoxWidth = 59;
constexpr int ValueBoxHeight = 24;
// Row 3 of IconRows: the full boxes as they stand on the screen.
constexpr int ObjectRowX = SidePanelX;
// The panel's place on the screen plus the first row's place in the panel: SidePanelY 1 + 130.
// Moving the panel or FullSlots must move this too, or clicks miss the boxes.
constexpr int ObjectRowY = 131;
constexpr int ObjectCellWidth = 184;
constexpr int ObjectCellHeight = 55;

constexpr const char* BestBrandBadge = " x2 best brand ";
constexpr const char* FullContinentBadge = " x2 full cont ";
constexpr int BadgeDy = 11;

std::string cut(std::string s, std::size_t n) {
    if (s.size() > n) s.resize(n);
    return s;
}

void fontPoints(Canvas& c, const char* face, int points, bool bold, Colour colour) {
    c.font.name = face;
    c.font.setSize(points);
    c.font.bold = bold;
    c.font.italic = false;
    c.font.underline = false;
    c.font.colour = colour;
}

// Leaves a solid brush behind, and text written with one gets a filled background. Callers
// therefore set the brush to Clear before plain text.
void filledBox(Canvas& c, int x1, int y1, int x2, int y2, Colour fill, Colour outline) {
    c.brush = {fill, BrushStyle::Solid};
    c.pen.colour = outline;
    c.pen.style = PenStyle::Solid;
    c.pen.width = 1;
    c.rectangle(x1, y1, x2, y2);
}

}  // namespace

// ---------------------------------------------------------------------------

void FF_DrawPercentBar(int value, Canvas& canvas, int x, int y) {
    const CanvasFont font = canvas.font;
    const CanvasBrush brush = canvas.brush;
    const CanvasPen pen = canvas.pen;

    // A negative value is raised to 0 before the cast, since -1 would become 65535 as 16 unsigned
    // bits.
    const std::uint8_t level = FF_100u5(static_cast<std::uint16_t>(value < 0 ? 0 : value));
    const StatusLevel& status = FF_StatusOf(level, true);
    const std::string word = cut(FF_LevelName(static_cast<std::int8_t>(level), true), LevelWordLength);

    filledBox(canvas, x + 2, y + 2, x + PercentBarWidth + 2, y + 8, Grey, clBlack);
    // Value 50 gives 50 * 170 / 100 = 85 pixels, and 100 the full 170. At 0 or below no bar is
    // drawn and only the grey track, set 2 pixels right and down, remains.
    const int width = static_cast<int>(RoundDiv(static_cast<std::int64_t>(value) * PercentBarWidth, 100));
    if (width > 0) filledBox(canvas, x, y, x + width, y + 6, status.colour, status.colour);

    SetGameFont(canvas, "ariel", 9, true, status.textColour);
    canvas.brush.style = BrushStyle::Clear;
    // The font is set before this point because the width measured depends on it. The word is
    // written twice, one pixel apart, for a shadow: black under yellow text, yellow under any
    // other colour.
    const int wx = x + (PercentBarWidth - canvas.textWidth(word)) / 2;
    canvas.font.colour = status.textColour == clYellow ? clBlack : clYellow;
    canvas.textOut(wx + 1, y - 5, word);
    canvas.font.colour = status.textColour;
    canvas.textOut(wx, y - 6, word);

    canvas.font = font;
    canvas.brush = brush;
    canvas.pen = pen;
}

void FF_DrawCountryPanel(std::uint8_t city, int x, int y, Canvas& canvas, std::uint8_t withBox) {
    // A city outside the table paints nothing, not even the silver box.
    if (city < 1 || city > CountryLast) return;
    const Country& c = zm[city];
    canvas.pen.style = PenStyle::Solid;
    canvas.pen.width = 1;
    if (withBox == 1) filledBox(canvas, x - 1, y - 1, x + 187, y + 110, clSilver, clSilver);

    // The flag in its yellow frame.
    canvas.brush = {clYellow, BrushStyle::Solid};
    canvas.fillRect(x + 1, y, x + 23, y + 15);
    // Flags count from 1 and the image list from 0; flag 0 leaves the plain yellow frame.
    if (c.flag > 0) canvas.draw(x + 2, y + 1, flagList, c.flag - 1);

    canvas.brush.style = BrushStyle::Clear;
    SetGameFont(canvas, "ARIAL", 12, true, Navy);
    canvas.textOut(x + 30, y - 2, c.ime[ShownNameIndex].str());

    fontPoints(canvas, "ARIAL", 8, false, clBlack);
    canvas.textOut(x + 30, y + 16, FF_LevelName(static_cast<std::int8_t>(c.economy), false) + EconomySuffix);

    SetGameFont(canvas, "ARIAL", 10, false, clWhite);
    // Five white stars go down first and the city's own in navy over them, in the same font so
    // that they coincide: economy 3 shows three navy and two white. A level out of range leaves
    // all five white.
    canvas.textOut(x, y + 19, AllStars);
    if (c.economy >= 1 && c.economy <= LevelCount) {
        canvas.font.colour = Navy;
        canvas.textOut(x, y + 19, std::string(c.economy, '*'));
    }

    fontPoints(canvas, "ARIAL", 8, false, clBlack);
    canvas.textOut(x, y + 32, std::string("Your brand stength in ") + sCity + ":");

    const int strength = FF_BrandStrength(city);
    SetGameFont(canvas, "ARIAL", 11, true, clBlack);
    canvas.textOut(x + 148, y + 31, std::to_string(strength) + "%");

    FF_DrawPercentBar(strength, canvas, x, y + 48);
    canvas.brush.style = BrushStyle::Clear;
}

void MAP_DrawCityObjectSlots(std::uint8_t city, Canvas& canvas, std::uint8_t compact) {
    const bool full = compact == 0;
    const SlotLayout& L = full ? FullSlots : CompactSlots;

    // The row is emptied before any box is drawn, so the zones of the city shown before cannot
    // outlive it. A compact paint stops at that and registers no zones.
    IconRow& row = IconRows[3];
    row = IconRow{};
    row.x = ObjectRowX;
    row.y = ObjectRowY;
    canvas.brush.style = BrushStyle::Clear;
    canvas.pen.style = PenStyle::Solid;
    canvas.pen.width = 1;

    if (full) {
        SetGameFont(canvas, "small fonts", 7, false, Grey);
        canvas.textOut(L.left + 3, L.top - 11, std::string(sCompany) + " " + sObject + "s in " + sCity + ":");
    }
    canvas.pen.colour = Grey;
    for (int k = 0; k < MaxObjectsPerCity; ++k)
        canvas.rectangle(L.left, L.top + L.step * k, L.frameRight, L.top + L.step * k + L.frameHeight);

    const CityObjects objects = MAP_CityObjects(city);
    for (int k = 0; k < objects.count; ++k) {
        const int b = objects.owned[static_cast<std::size_t>(k)];
        const OwnedObject& o = MoPR[b];
        const int Y = L.top + L.step * k;

        OwnedSummary summary;
        FF_OwnedObjectSummary(b, summary);
        std::int32_t staffSum = 0;
        std::uint8_t staff[ObjectStaffEntries + 1] = {};
        FF_ObjectStaff(o.country, b, staffSum, staff);

        if (full) {
            filledBox(canvas, L.left + 2, Y + 2, L.left + 186, Y + 52, clBlack, clBlack);
            filledBox(canvas, L.left, Y, L.left + 184, Y + 50, Grey, Grey);
            row.cellWidth = ObjectCellWidth;
            row.cellHeight = ObjectCellHeight;
            row.horizontal = 0;
            // Entries of the row count from 1, so box k is stored at k + 1; the count set at the
            // end of the pass follows the same numbering.
            row.owned[k + 1] = static_cast<std::uint16_t>(b);
        }

        // The thumbnail is drawn into the shared bitmap and copied at once, because the next
        // object reuses it. When nothing was drawn, the old picture is not copied.
        if (FF_DrawItemThumbnail(o.IDX, static_cast<std::uint8_t>(L.thumbnailSize), static_cast<std::uint16_t>(b)))
            canvas.draw(L.left, Y, thumbnailBitmap);
        const int icon = MAP_ObjectIconIndex(b);
        if (icon >= 0) canvas.draw(L.left, Y, baseMarkerList, icon);

        // An index past the catalogue falls back to entry 0 instead of reading beyond the table.
        const CatalogItem& item = RO[o.IDX <= CatalogLast ? o.IDX : 0];
        canvas.brush.style = BrushStyle::Clear;
        SetGameFont(canvas, "ARIAL", 8, true, clBlack);
        const int tx = L.left + L.nameX;
        canvas.textOut(tx + 1, Y, item.name.str());
        canvas.font.colour = clYellow;
        canvas.textOut(tx, Y - 1, item.name.str());

        const int type = item.TIP;
        if (full) {
            SetGameFont(canvas, "SMALLFONTS", 7, true, clBlack);
            const std::string group = type >= 1 && type <= TypeCount ? GameSettings.typeGroupNames[type] : "";
            canvas.textOut(L.left + 53, Y + 26, group + (type == TipFactory ? " Str:" : " Strength:"));
            canvas.font.bold = false;
            // This is the object's strength without its staff, and the staff strip starts 3 pixels
            // after the number, however wide it is.
            const std::string own = std::to_string(summary.strength);
            canvas.textOut(L.left + 53, Y + 37, own);
            BAZA_DrawObjectStaff(o.country, b, L.left + 53 + canvas.textWidth(own) + 3, Y + 37, canvas, false, false);
        }

        // The value box.
        const TypeColour* colours = TypeColoursOf(type);
        const Colour fill = colours ? colours->fill : clGray;
        const Colour text = colours ? colours->text : clBlack;
        const int bx = L.valueBoxX, by = Y + L.valueBoxDy;
        filledBox(canvas, bx, by, bx + ValueBoxWidth, by + ValueBoxHeight, fill, fill);
        std::string value, unit;
        int valuePoints = 11;
        // The value box adds the staff: strength 10 with staff 5 shows "+15" for a brand object
        // and "15" for a factory, beside the bare 10 on the left. A shop shows money instead, one
        // point smaller.
        if (type == TipBrandObject) {
            value = "+" + std::to_string(summary.strength + staffSum);
            unit = std::string(sCity) + " brand";
        } else if (type == TipFactory) {
            value = std::to_string(summary.strength + staffSum);
            unit = "units per day";
        } else {
            std::int32_t sales = 0, points = 0;
            FF_ShopSales(b, sales, points);
            value = FF_MoneyText(sales).str();
            unit = "profit per day";
            valuePoints = 10;
        }
        canvas.brush.style = BrushStyle::Clear;
        SetGameFont(canvas, "ARIAL", valuePoints, true, text);
        canvas.textOut(bx + (ValueBoxWidth - canvas.textWidth(value)) / 2, by - 1, value);
        SetGameFont(canvas, "ARIAL", 7, false, text);
        canvas.textOut(bx + (ValueBoxWidth - canvas.textWidth(unit)) / 2, by + 13, unit);

        if (full && type == TipShop) {
            SetGameFont(canvas, "SMALL FONTS", 6, false, clYellow);
            // Badges stack upwards from the value box. The first one due stands 11 pixels above it
            // and a second 22, so the continent badge drops to the lower place when the brand
            // badge is absent. The solid brush gives each its green background.
            int badgeY = by - BadgeDy;
            if (FF_BrandStrength(o.country) >= StrongBrandLevel) {
                canvas.brush = {BestBrandGreen, BrushStyle::Solid};
                canvas.textOut(bx + 5, badgeY, BestBrandBadge);
                badgeY -= BadgeDy;
            }
            if (FF_ContinentBranded(o.country, 0)) {
                canvas.brush = {FullContinentGreen, BrushStyle::Solid};
                canvas.textOut(bx + 5, badgeY, FullContinentBadge);
            }
            canvas.brush.style = BrushStyle::Clear;
        }
        if (full) row.count = static_cast<std::uint16_t>(k + 1);
    }
    canvas.brush.style = BrushStyle::Clear;
}

void MAP_DrawCitySidePanel(Canvas& canvas) {
    const std::uint8_t c = GameState.currentCountry;
    QImage bitmap(SidePanelWidth, SidePanelHeight, QImage::Format_RGB32);
    bitmap.fill(toQRgb(clSilver));
    {
        // The pieces are drawn at (0, 0) of the bitmap, and the copy below moves them to their
        // place on the screen. The inner scope ends this canvas, after its flush, before the
        // bitmap is read.
        Canvas panel(bitmap);
        FF_DrawCountryPanel(c, 0, 0, panel, 1);
        // City 0 would be the jet's strip: a panel without a city has no staff.
        if (c != 0) FF_DrawJetStrip(panel, c, 0);
        MAP_DrawCityObjectSlots(c, panel, 0);
        panel.flush();
    }
    canvas.draw(SidePanelX, SidePanelY, bitmap);
}
