/*
 * Draws the pictures that stand for a catalogue item: the small thumbnail, the unit card, the
 * strength cell and bar, and the strip of staff working in a city. Thumbnail and card are composed
 * in two shared bitmaps, which each call clears first, so a caller has to copy the result before
 * the next call. Items are looked up in RO, and owned units in MoPR, whose record 0 is not an
 * owned unit. An item outside the catalogue, or of a type without colours, is not drawn. Strengths
 * come from the owned record when there is one and from the catalogue otherwise.
 */
#include "map/cards.h"

#include <algorithm>
#include <string>
#include <unordered_map>


#include "platform/shared_bitmaps.h"
#include "world/brand.h"
#include "world/ff_core.h"
#include "world/owned.h"

namespace {

// ---------------------------------------------------------------------------
// Layout of the thumbnail, by size 1..3.
struct ThumbnailLayout {
    int inset;               // the black square starts here
    int insetEnd;            // and ends at side - insetEnd
    int markLeft, markTop;   // continent-wide mark: (side - markLeft, markTop)
    int markRight, markBottom;  // to (side - markRight, markBottom); markLeft 0: no mark
    int barX, barY, barWidth, barHeight;
};
// Indexed directly by size, so entry 0 is only a filler. Size 3 has markLeft 0 and therefore never
// shows the continent-wide mark.
constexpr ThumbnailLayout ThumbnailLayouts[4] = {
    {},
    {1, 1, 6, 1, 3, 4, 1, 10, 10, 1},
    {2, 0, 7, 2, 3, 6, 2, 21, 21, 2},
    {2, 0, 0, 0, 0, 0, 3, 44, 44, 3},
};

// Layout of the unit card (74 x 104).
constexpr int CardPictureArea = 50;
constexpr int CardPictureLeft = 1;
constexpr int CardPictureTop = 4;
constexpr int CardIconX = 43, CardIconY = 0;
constexpr int CardRankX = 51, CardRankY = 21;
constexpr int CardCellX = 44, CardCellY = 55;
constexpr int CardBarX = 1, CardBarY = 57, CardBarWidth = 42, CardBarHeight = 3;
constexpr int CardBonusLabelX = 2, CardBonusLabelY = 52;
constexpr int CardBonusValueX = 2, CardBonusValueY = 61;
// The "second" line is the upper one on the card, at y 74, and the "first" line stands below it at
// y 83.
constexpr int CardSecondLineX = 1, CardSecondLineY = 74;
constexpr int CardFirstLineX = 1, CardFirstLineY = 83;
// A picture wider than this is decoded at half its size.
constexpr int CardPictureHalfAbove = 55;
// Bonus of a business person above which the bonus is production.
constexpr int SalesBonusLimit = 100;
constexpr int StaffPitch = 16;
// Limit for the joined text of a strip without pictures: entries such as "+12" take 3 characters,
// so ten of them fill the line and later ones are cut off.
constexpr std::size_t StaffLineLength = 30;

constexpr Colour CardPurpleColour = makeColour(128, 0, 128);
constexpr Colour PlayerSideColour = makeColour(0, 128, 0);
constexpr Colour EnemySideColour = makeColour(255, 0, 0);
constexpr Colour PlayerPlateColour = makeColour(0, 111, 0);
constexpr Colour ContinentMarkColour = makeColour(0, 255, 255);

int points(int n) { return scaledFontPoints(GameSettings.fontScale, n); }

// The catalogue record of an id that can be drawn: a record of the catalogue
// whose type has colours; nullptr otherwise.
const CatalogItem* DrawableItem(std::uint16_t itemId) {
    // The index is checked before RO is read. Callers may use TypeColoursOf on the returned item
    // without a null check, because that was tested here.
    if (!IsCatalogIndex(itemId)) return nullptr;
    const CatalogItem& item = RO[itemId];
    if (TypeColoursOf(item.TIP) == nullptr) return nullptr;
    return &item;
}

bool IsOwnedUnit(int owned) { return owned >= 1 && owned <= MaxOwnedObjects; }

// Both type and subtype count from 1. A pair outside the tables gives nullptr, which callers treat
// as no name and no continent-wide mark.
const SubtypeRecord* SubtypeOf(const CatalogItem& item) {
    if (item.TIP < 1 || item.TIP > TypeCount || item.PODTIP < 1 || item.PODTIP > SubtypeCount) return nullptr;
    return &TypeCatalog[item.TIP].sub[item.PODTIP];
}

// The item's picture at the scale its width asks for: scale(width) gives the
// scale. A missing file gives the blank picture. The full width of each
// picture is remembered, so that a repaint decodes (or finds in the cache)
// one picture, not two; a picture whose size no longer matches is measured
// again.
template <typename ScaleFor>
QImage ItemPicture(std::uint16_t itemId, ScaleFor scaleFor) {
    // Keyed by path and kept between calls. It stores widths only; the pictures come from
    // loadPicture each time.
    static std::unordered_map<std::string, int> fullWidth;
    const std::string path = ItemPicturePath(itemId);
    if (auto known = fullWidth.find(path); known != fullWidth.end()) {
        const pictures::JpegScale scale = scaleFor(known->second);
        QImage picture = loadPicture(path, scale, BlankPicture);
        // The remembered width is trusted only if the scaled picture comes out as wide as it
        // predicts. Otherwise the entry is dropped and the code below measures the picture anew.
        if (!picture.isNull() && picture.width() == pictures::scaledLength(known->second, scale)) return picture;
        fullWidth.erase(known);
    }
    const QImage full = loadPicture(path, pictures::JpegScale::Full, BlankPicture);
    // Nothing is remembered for a picture that could not be loaded at all, so the next call tries
    // again. Callers have to cope with the null image returned here.
    if (full.isNull()) return {};
    fullWidth[path] = full.width();
    const pictures::JpegScale scale = scaleFor(full.width());
    if (scale == pictures::JpegScale::Full) return full;
    return loadPicture(path, scale, BlankPicture);
}

// A work bitmap of the given size, all see-through purple.
void ClearCardBitmap(SharedBitmap& bitmap, int width, int height) {
    // The image is allocated again only when its size or format differs; otherwise the old pixels
    // are just overwritten by the fill.
    if (bitmap.image.width() != width || bitmap.image.height() != height ||
        bitmap.image.format() != QImage::Format_RGB32)
        bitmap.image = QImage(width, height, QImage::Format_RGB32);
    bitmap.image.fill(CardPurple);
    bitmap.transparent = true;
    bitmap.transparentColour = CardPurple;
}

// Text on the card bitmap, whose purple is see-through: drawn without
// smoothing, so that no edge pixel is a blend of the text and the purple
// (which would show as a purple fringe wherever the card is drawn).
void CardText(Canvas& c, int x, int y, const std::string& text) {
    if (text.empty()) return;
    const BrushStyle style = c.brush.style;
    // A clear brush keeps the text background from being painted over the card. The brush style is
    // put back afterwards, while smoothing is switched on whatever it was before.
    c.brush.style = BrushStyle::Clear;
    c.font.smooth = false;
    c.textOut(x, y, text);
    c.font.smooth = true;
    c.brush.style = style;
}

std::string Cut(std::string_view text, std::size_t n) { return std::string(text.substr(0, std::min(n, text.size()))); }

}  // namespace

// ---------------------------------------------------------------------------
// Tables

const TypeColour* TypeColoursOf(int type) {
    if (type < 1 || type > 8) return nullptr;
    return &GameSettings.typeColours[type];
}

int CardStrengthKind(int type) {
    if (type < 1 || type > 8) return 0;
    return FF_StrengthKind(static_cast<std::uint8_t>(type));
}

// Gives the frame of symbolList for the card's corner, or -1 for no icon. Among transport only the
// jet has one: it gives 13, any other transport subtype -1.
int CardSymbolIndex(int type, int subtype) {
    switch (type) {
        case TipSecretary:
        case TipBusinessPeople: return 0;
        case TipFashion: return subtype == 1 || subtype == 2 ? 1 : 6;
        case TipTransport: return subtype == PodtipJet ? 13 : -1;
        case TipBrandPeople: return subtype == 1 ? 2 : 3;
        case TipBrandObject: return 10;
        case TipFactory: return 12;
        case TipShop: return 11;
        default: return -1;
    }
}

// The frames lie in two rows, side 0 first and every other side second. Levels are clamped to the
// row, so a very experienced unit shows the last marker instead of running into the other side's
// row: level 0 of side 1 is frame RankLevelsPerSide.
int RankImageIndex(int side, int level) {
    const int row = side == 0 ? 0 : 1;
    const int l = std::clamp(level, 0, RankLevelsPerSide - 1);
    return row * RankLevelsPerSide + l;
}

std::string ItemPicturePath(std::uint16_t itemId) {
    if (!IsCatalogIndex(itemId)) return std::string(BlankPicture);
    const CatalogItem& item = RO[itemId];
    return "\\SLI\\ROB\\" + item.folder.str() + "\\" + item.picture.str() + ".bin";
}

// ---------------------------------------------------------------------------
// Thumbnail

bool FF_DrawItemThumbnail(std::uint16_t itemId, std::uint8_t size, std::uint16_t ownedIndex) {
    const bool goodSize = size >= 1 && size <= 3;
    // A bad size borrows the side of size 1, so the bitmap is cleared even when the call fails and
    // cannot still show the previous item.
    const int side = ThumbnailSide[goodSize ? size : 1];
    ClearCardBitmap(thumbnailBitmap, side, side);
    const CatalogItem* item = DrawableItem(itemId);
    if (!goodSize || item == nullptr) return false;
    const ThumbnailLayout& L = ThumbnailLayouts[size];

    // The scales bring narrow and wide pictures to about the same size. A picture 100 wide becomes
    // about 12, 25 or 50 pixels for sizes 1, 2 and 3; one 50 wide is reduced one step less and
    // ends up at the same widths.
    const QImage picture = ItemPicture(itemId, [size](int w) {
        const bool wide = w > CardPictureHalfAbove;
        switch (size) {
            case 1: return wide ? pictures::JpegScale::Eighth : pictures::JpegScale::Quarter;
            case 2: return wide ? pictures::JpegScale::Quarter : pictures::JpegScale::Half;
            default: return wide ? pictures::JpegScale::Half : pictures::JpegScale::Full;
        }
    });

    Canvas c(thumbnailBitmap.image);
    c.brush.style = BrushStyle::Solid;
    c.brush.colour = clBlack;
    c.fillRect(L.inset, L.inset, side - L.insetEnd, side - L.insetEnd);
    c.draw(0, 0, picture);

    const SubtypeRecord* sub = SubtypeOf(*item);
    // Drawn after the picture so that it stays visible on top. For size 1 it is a 3 x 3 square
    // that begins 6 pixels from the right edge.
    if (L.markLeft != 0 && sub != nullptr && sub->continentWide == 1) {
        c.brush.colour = ContinentMarkColour;
        c.fillRect(side - L.markLeft, L.markTop, side - L.markRight, L.markBottom);
    }

    // With a solid brush the rectangle would fill its inside and cover the picture; only the frame
    // in the type's colour is wanted.
    c.brush.style = BrushStyle::Clear;
    c.pen.style = PenStyle::Solid;
    c.pen.width = 1;
    c.pen.colour = TypeColoursOf(item->TIP)->fill;
    c.rectangle(0, 0, side - 2, side - 2);

    // A max of 0 tells FF_ISPIS_LABEL to find value, maximum and colour itself from the item and
    // its owned record.
    FF_ISPIS_LABEL(L.barX, L.barY, itemId, ownedIndex, L.barWidth, L.barHeight, 0, 0, 0, c);
    return true;
}

// ---------------------------------------------------------------------------
// Unit card

void COMB_CardNameLines(std::uint16_t itemId, std::string& first, std::string& second) {
    first.clear();
    second.clear();
    if (!IsCatalogIndex(itemId)) return;
    const CatalogItem& item = RO[itemId];
    const SubtypeRecord* sub = SubtypeOf(item);
    const std::string subName = sub ? sub->name.str() : std::string();
    const std::string typeName = item.TIP >= 1 && item.TIP <= TypeCount ? TypeCatalog[item.TIP].name.str() : "";
    // An individual shows its own name with the subtype beside it, while other items show subtype
    // and type, since their own name is not printed on the card. Each part is cut to
    // CardNameLength.
    if (item.unique == UniqueIndividual) {
        first = Cut(item.name.view(), CardNameLength);
        second = Cut(subName, CardNameLength);
    } else {
        first = Cut(subName, CardNameLength);
        second = Cut(typeName, CardNameLength);
    }
}

void COMB_DrawStrengthCell(std::uint16_t value, std::uint16_t itemId, int x, Canvas& canvas, int y) {
    const CatalogItem* item = DrawableItem(itemId);
    if (item == nullptr) return;
    const TypeColour& tc = *TypeColoursOf(item->TIP);
    canvas.brush.style = BrushStyle::Solid;
    canvas.brush.colour = tc.fill;
    canvas.fillRect(x, y, x + 22, y + 16);
    const bool wide = value > 99;
    // Numbers of three or more digits get a smaller font to fit the 22-pixel cell, and start one
    // pixel lower than the larger digits.
    SetGameFont(canvas, "ARIAL", wide ? 10 : 11, true, tc.text);
    canvas.brush.style = BrushStyle::Clear;
    const std::string text = std::to_string(value);
    // Centres the number in the cell: a text 12 pixels wide starts at x + 5.
    const int left = x + (22 - canvas.textWidth(text)) / 2;
    canvas.textOut(left, wide ? y : y - 1, text);
}

bool COMB_DrawUnitCard(std::uint16_t itemId, CardStrength strength, std::uint8_t ownedIndex, std::uint8_t side,
                       std::uint8_t noCaption) {
    // Cleared before the item is checked, so a false result leaves a fully see-through card rather
    // than the last one drawn.
    ClearCardBitmap(unitCardBitmap, CardBitmapWidth, CardBitmapHeight);
    const CatalogItem* itemPtr = DrawableItem(itemId);
    if (itemPtr == nullptr) return false;
    const CatalogItem& item = *itemPtr;
    const bool enemy = side != 0;

    // 1. The shown and the full value of the card's kind.
    const int kind = CardStrengthKind(item.TIP);
    const int full = CatalogStrength(item, kind);
    int own = full;
    if (IsOwnedUnit(ownedIndex)) own = OwnedStrength(MoPR[ownedIndex], kind);
    // A strength given by the caller wins over the owned record, and that wins over the catalogue.
    // The full value stays the catalogue's in each case, since the bar below measures against it.
    const int shown = strength.given() ? strength.value() : own;

    // 2. The bonus and its label.
    const int bonus = item.strength[6];
    std::string bonusLabel;
    int bonusShown = bonus;
    if (item.TIP == TipBrandPeople) {
        bonusLabel = "brand";
    } else if (item.TIP == TipBusinessPeople) {
        // One number carries two kinds of bonus for business people: 80 prints as "sales" +80%,
        // while 130 prints as "produc." +30%.
        if (bonus <= SalesBonusLimit) {
            bonusLabel = "sales";
        } else {
            bonusLabel = "produc.";
            bonusShown = bonus - SalesBonusLimit;
        }
    }

    // 3. The picture.
    QImage picture = ItemPicture(itemId, [](int w) {
        return w > CardPictureHalfAbove ? pictures::JpegScale::Half : pictures::JpegScale::Full;
    });
    // The enemy's picture and icon are flipped left to right; the layout of the card itself stays
    // the same for both sides.
    if (enemy && !picture.isNull()) picture = picture.mirrored(true, false);

    // 4. The body.
    Canvas c(unitCardBitmap.image);
    c.pen.style = PenStyle::Solid;
    c.pen.width = 1;
    c.brush.style = BrushStyle::Solid;
    c.brush.colour = clBlack;
    // The black areas go first and the coloured body over them, 3 pixels up and to the left, so a
    // 3-pixel shadow remains at the right and bottom. What is not painted stays purple and
    // see-through.
    c.fillRect(3, 3, 69, 74);
    c.fillRect(42, 3, 74, 23);
    c.brush.colour = enemy ? EnemySideColour : PlayerSideColour;
    c.fillRect(0, 3, 66, 71);
    c.brush.colour = clBlack;
    c.fillRect(1, 4, 50, 53);
    if (!picture.isNull()) {
        // Pictures up to 55 wide are not reduced, so they can be larger than the 50-pixel area.
        // One 54 wide is centred from x = -1 and the clip cuts 2 pixels off each side. The clip
        // has to be removed before the icon and the plate are drawn.
        c.setClip(rectFromEdges(CardPictureLeft, CardPictureTop, CardPictureLeft + CardPictureArea,
                                CardPictureTop + CardPictureArea));
        c.draw((CardPictureArea - picture.width()) / 2 + CardPictureLeft,
               (CardPictureArea - picture.height()) / 2 + CardPictureTop, picture);
        c.clearClip();
    }

    // 5. The type icon.
    const int symbol = CardSymbolIndex(item.TIP, item.PODTIP);
    if (symbol >= 0) {
        const QImage icon = symbolList.frame(symbol);
        if (!icon.isNull()) c.draw(CardIconX, CardIconY, enemy ? icon.mirrored(true, false) : icon);
    }

    // 6. The level marker of people and jets.
    if (!IsObjectType(item.TIP)) {
        int level = 0;
        // The order of the tests matters: ownedIndex is first taken as an owned record, then as a
        // code holding the level itself, counted from CardLevelCodeBase. Failing both, a filled
        // record 0 of MoPR supplies the level, from its experience if it holds this very item and
        // otherwise from its strength for the item's type.
        if (IsOwnedUnit(ownedIndex)) {
            level = MoPR[ownedIndex].experience / ExperiencePerLevel;
        } else if (ownedIndex >= CardLevelCodeBase) {
            level = ownedIndex - CardLevelCodeBase;
        } else if (MoPR[0].IDX != 0) {
            level = itemId == MoPR[0].IDX ? MoPR[0].experience / ExperiencePerLevel
                                          : OwnedStrength(MoPR[0], item.TIP) / ExperiencePerLevel;
        }
        c.draw(CardRankX, CardRankY, rankImages, RankImageIndex(side, level));
    }

    // 7. The strength plate: the number, and the bar of the shown value
    // against the full one (a worn unit's bar is shorter).
    c.brush.style = BrushStyle::Solid;
    c.brush.colour = enemy ? EnemySideColour : PlayerPlateColour;
    c.fillRect(1, 54, 66, 71);
    // The cell takes an unsigned 16-bit number; without the clamp a value of -1 would print as
    // 65535.
    COMB_DrawStrengthCell(static_cast<std::uint16_t>(std::clamp(shown, 0, 65535)), itemId, CardCellX, c, CardCellY);
    // A level code is passed on as 0, because the bar would otherwise read it as an owned record.
    // If the full value is 0 the function takes its lookup path instead, reports the item and
    // draws no bar.
    FF_ISPIS_LABEL(CardBarX, CardBarY, itemId, IsOwnedUnit(ownedIndex) ? ownedIndex : 0, CardBarWidth,
                   CardBarHeight, shown, full, TypeColoursOf(item.TIP)->fill, c);

    // 8. The bonus.
    if (bonus != 0) {
        SetGameFont(c, "SMALL FONTs", 7, false, clYellow);
        c.brush.style = BrushStyle::Clear;
        // Types other than brand and business people have no label, so CardText skips it and only
        // the percentage appears.
        CardText(c, CardBonusLabelX, CardBonusLabelY, bonusLabel);
        c.font.bold = true;
        CardText(c, CardBonusValueX, CardBonusValueY, "+" + std::to_string(bonusShown) + "%");
    }

    // 9. The caption lines: black over a yellow shadow.
    if (noCaption == 0) {
        std::string first, second;
        COMB_CardNameLines(itemId, first, second);
        SetGameFont(c, "arial", 8, false, clYellow);
        c.brush.style = BrushStyle::Clear;
        // Both yellow lines are drawn before the black ones, which sit one pixel up and to the
        // left, so the shadow never covers the black text.
        CardText(c, CardSecondLineX, CardSecondLineY, second);
        CardText(c, CardFirstLineX, CardFirstLineY, first);
        c.font.colour = clBlack;
        CardText(c, CardSecondLineX - 1, CardSecondLineY - 1, second);
        CardText(c, CardFirstLineX - 1, CardFirstLineY - 1, first);
    }
    return true;
}

// ---------------------------------------------------------------------------
// Strength bar

void FF_ISPIS_LABEL(int x, int y, std::uint16_t item, std::uint16_t owned, int width, int height, int value,
                    int max, Colour colour, Canvas& canvas) {
    // The brush is saved because the bar is drawn in the middle of other painting. The early
    // returns below happen before the canvas is changed, so they have nothing to restore.
    const CanvasBrush savedBrush = canvas.brush;
    const Colour savedPen = canvas.pen.colour;
    const bool ownedUnit = owned >= 1 && owned <= ListLast;
    const int type = IsCatalogIndex(item) ? RO[item].TIP : 0;

    // With max 0 the value and colour passed in are ignored and looked up. An owned unit is
    // measured against its catalogue strength; a plain item equals its own maximum and gets a full
    // bar.
    if (max == 0) {
        if (item == 0) {
            FF_DeveloperMessage("IDX=0 IN FF_ISPIS_LABEL");
            return;
        }
        if (!IsCatalogIndex(item) || TypeColoursOf(type) == nullptr) return;
        const int kind = CardStrengthKind(type);
        max = CatalogStrength(RO[item], kind);
        value = ownedUnit ? OwnedStrength(MoPR[owned], kind) : max;
        colour = TypeColoursOf(type)->fill;
        if (max == 0) {
            FF_DeveloperMessage("0 u APSvr za " + RO[item].name.str() + " IDX=" + std::to_string(item) +
                                " kind=" + std::to_string(kind) + " owned=" + std::to_string(owned) +
                                " TIP=" + std::to_string(type) + " PODTIP=" + std::to_string(RO[item].PODTIP));
            return;
        }
    }
    if (width <= 0 || height <= 0) return;

    // The bar is at least 1 pixel long, even for strength 0, and never longer than its frame: 30
    // of 50 on a width of 42 gives 25.2, so 25 pixels. The 64-bit product keeps large values from
    // overflowing before the division.
    const int length = static_cast<int>(std::clamp<std::int64_t>(
        RoundDiv(static_cast<std::int64_t>(value) * width, max), 1, width));
    canvas.brush.style = BrushStyle::Solid;
    // This ground shows only where the bar falls short, so an owned unit's lost strength appears
    // in red, except for fashion.
    canvas.brush.colour = ownedUnit && type != TipFashion ? clRed : clSilver;
    canvas.fillRect(x, y, x + width, y + height);
    canvas.brush.colour = colour;
    canvas.fillRect(x, y, x + length, y + height);

    canvas.brush = savedBrush;
    canvas.pen.colour = savedPen;
}

// ---------------------------------------------------------------------------
// Dialog edge and status line

void FF_DrawCornerLines(Canvas& canvas, int width, int height) {
    canvas.pen.style = PenStyle::Solid;
    canvas.pen.colour = clBlack;
    // The pen is left black and 3 pixels wide; a caller that goes on drawing lines has to set its
    // own.
    canvas.pen.width = 3;
    canvas.moveTo(0, height - 2);
    canvas.lineTo(width - 2, height - 2);
    canvas.lineTo(width - 2, 0);
}

void FF_DrawStatusLine(int /*x*/, int /*y*/, Canvas& canvas, Colour /*fontColour*/, Colour /*brushColour*/,
                       int /*page*/) {
    // The text it writes is empty; what stays is the font.
    canvas.font.name = "ARIAL";
    canvas.font.bold = false;
    canvas.font.italic = false;
    canvas.font.underline = false;
    canvas.font.setSize(points(7));
}

// ---------------------------------------------------------------------------
// Staff strip

void BAZA_DrawObjectStaff(std::uint8_t city, int object, int x, int y, Canvas& canvas, bool textBelow,
                          bool withPictures) {
    if (object < 1 || object > ListLast || MoPR[object].IDX == 0) return;
    // The number is used twice below: as the type of the people to look for and as the kind of
    // strength to read from them.
    int kind = 0;
    switch (MoPR[object].TIP) {
        case TipBrandObject: kind = 4; break;
        case TipFactory:
        case TipShop: kind = 5; break;
        default: return;
    }
    SetGameFont(canvas, "ARIAL", 7, true, clYellow);
    canvas.brush.style = BrushStyle::Clear;
    // With the text below, pictures start at y and numbers at y + 10; otherwise numbers start at y
    // and pictures at y + 11.
    const int p = textBelow ? 0 : 11;
    const int t = textBelow ? 10 : 0;

    std::string line;
    int m = 0;
    for (int i = 1; i <= MaxOwnedObjects; ++i) {
        const OwnedObject& o = MoPR[i];
        // The staff is matched by city and type, not by the object, so two shops in one city list
        // the same people.
        if (o.IDX == 0 || o.country != city || o.TIP != kind) continue;
        const std::string text = "+" + std::to_string(OwnedStrength(o, kind));
        if (withPictures) {
            // The thumbnail is copied before the next pass reuses its bitmap. If it cannot be
            // drawn, the number still appears and the place stays taken, so numbers and pictures
            // keep in step: the third unit is at x + 32.
            if (FF_DrawItemThumbnail(o.IDX, 1, static_cast<std::uint16_t>(i)))
                canvas.draw(x + StaffPitch * m, y + p, thumbnailBitmap);
            canvas.textOut(x - 1 + StaffPitch * m, y + t, text);
        } else {
            line = Cut(line + text, StaffLineLength);
        }
        ++m;
    }
    // Without pictures the numbers are gathered in the loop and written once here, as a single run
    // of text.
    if (!withPictures && m > 0) canvas.textOut(x - 1, y + t, line);
}

CanvasFont ArialFont(int n, bool bold, Colour colour) {
    CanvasFont f;
    f.name = "ARIAL";
    f.setSize(points(n));
    f.bold = bold;
    f.colour = colour;
    return f;
}

// Sets each style explicitly so that nothing remains from the font used before. Sizes pass through
// points() and follow the game's font scale; smoothing is left as it is.
void SetGameFont(Canvas& c, const char* face, int n, bool bold, Colour colour) {
    c.font.name = face;
    c.font.setSize(points(n));
    c.font.bold = bold;
    c.font.italic = false;
    c.font.underline = false;
    c.font.colour = colour;
}
