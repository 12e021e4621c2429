// The small drawing routines with which nearly every screen shows a catalogue
// item or an owned unit: the square item thumbnail, the unit card with its
// strength cell and caption lines, the strength bar, the dark edge of a
// dialog, the status-line font setter and the staff strip of a company
// object.
//
// The thumbnail and the card are rendered into the shared bitmaps
// thumbnailBitmap and unitCardBitmap (platform/shared_bitmaps.h); a render
// overwrites the previous one, so the caller draws the bitmap right after the
// call. The other routines draw on the canvas the caller passes.
//
// Ids that name no catalogue record (0, or beyond the catalogue) and items
// of a type without colours (types outside 1..8) draw nothing: the bitmap is
// left all see-through purple and nothing is read outside the tables.
#pragma once

#include <cstdint>
#include <string>

#include "platform/canvas.h"
#include "world/records.h"

// The strength a card shows: the unit's own (its record's strength of the
// card's kind) or a value the caller gives, 0 included. Combat gives a field
// unit's real strength, which can be 0, so "none" cannot be 0.
class CardStrength {
public:
    constexpr CardStrength() = default;  // the unit's own
    static constexpr CardStrength own() { return CardStrength(); }
    static constexpr CardStrength of(int value) { return CardStrength(value); }

    constexpr bool given() const { return given_; }
    constexpr int value() const { return value_; }

private:
    explicit constexpr CardStrength(int value) : given_(true), value_(value) {}
    bool given_ = false;
    int value_ = 0;
};
inline constexpr CardStrength OwnStrength{};

// Side lengths of the thumbnail sizes 1, 2 and 3.
inline constexpr int ThumbnailSide[4] = {0, 15, 27, 52};
inline constexpr int CardBitmapWidth = 74;
inline constexpr int CardBitmapHeight = 104;
// Levels of one side of rankImages (0..18); the enemy's row follows.
inline constexpr int RankLevelsPerSide = 19;
// Owned indexes 240..255 passed to a card stand for a level (index - 240).
inline constexpr int CardLevelCodeBase = 240;
// The longest caption line of a card.
inline constexpr std::size_t CardNameLength = 25;

// The fill, text and shadow colours of an item type 1..8; nullptr for any
// other type.
const TypeColour* TypeColoursOf(int type);
// The card's strength kind of an item type: 1..5 for types 1..5, 4 for
// brand objects, 5 for factories and shops, 0 (none) for any other type.
int CardStrengthKind(int type);
// The index in symbolList of the type icon of an item; -1 when it has none.
int CardSymbolIndex(int type, int subtype);
// The index in rankImages of a level for side 0 (the player) or any other
// side (the enemy): a level beyond the last image of the side takes the
// last one.
int RankImageIndex(int side, int level);
// The JPEG file of a catalogue item: \SLI\ROB\<folder>\<picture>.bin.
std::string ItemPicturePath(std::uint16_t itemId);

// Renders the picture of catalogue item itemId at size 1, 2 or 3 (15, 27 or
// 52 pixels square) into thumbnailBitmap, with its frame, the continent-wide
// mark and the strength bar; ownedIndex is the MoPR index of an owned unit
// whose current strength the bar shows, 0 for a catalogue item. Returns
// false when nothing was drawn (bad id, type or size): the bitmap is then
// all see-through.
bool FF_DrawItemThumbnail(std::uint16_t itemId, std::uint8_t size, std::uint16_t ownedIndex);

// Renders the unit card of catalogue item itemId into unitCardBitmap.
// strength: the value to show instead of the unit's own. ownedIndex: 1..239
// an owned unit (its current strengths and level), 240..255 a level of
// ownedIndex - 240, 0 none. side 0 the player's colours, any other the
// enemy's with the picture and icon mirrored. noCaption 0 draws the two
// caption lines. Returns false when nothing was drawn.
bool COMB_DrawUnitCard(std::uint16_t itemId, CardStrength strength, std::uint8_t ownedIndex, std::uint8_t side,
                       std::uint8_t noCaption);

// A strength number centred in a 22 x 16 box in the item type's colours.
void COMB_DrawStrengthCell(std::uint16_t value, std::uint16_t itemId, int x, Canvas& canvas, int y);

// The two caption lines of a card, each at most 25 characters: a single
// individual gives its name and its subtype's name, any other item its
// subtype's name and its type's name. Both empty for a bad id.
void COMB_CardNameLines(std::uint16_t itemId, std::string& first, std::string& second);

// One strength bar: a background of width x height (silver for a catalogue
// item and for fashion people, red for an owned unit, so that the red part
// is the strength lost) and a bar of Round(value x width / max) pixels, at
// least 1 and at most width. max 0 measures the item itself: its catalogue
// strength of its kind, against the owned unit's current strength when
// owned is above 0, in its type's fill colour. Brush and pen are put back.
void FF_ISPIS_LABEL(int x, int y, std::uint16_t item, std::uint16_t owned, int width, int height, int value,
                    int max, Colour colour, Canvas& canvas);

// The dark bottom and right edge of a dialog of that size: a black pen of
// width 3, which it leaves set.
void FF_DrawCornerLines(Canvas& canvas, int width, int height);

// Sets the status-line font (ARIAL, regular, Round(7 x fontScale)); draws
// nothing and puts back the brush and the font colour. page is not read.
void FF_DrawStatusLine(int x, int y, Canvas& canvas, Colour fontColour, Colour brushColour, int page);

// The staff strip of company object `object` (a MoPR index) in city: the
// brand people of a brand object, the business people of a factory or shop,
// as size-1 thumbnails 16 pixels apart with "+strength" beside each, or (no
// pictures) as one line of "+strength" texts.
void BAZA_DrawObjectStaff(std::uint8_t city, int object, int x, int y, Canvas& canvas, bool textBelow,
                          bool withPictures);

// Sets the canvas font as the screens write it: a face name of the old
// library, a size in points scaled by fontScale, bold or not, a colour.
void SetGameFont(Canvas& c, const char* face, int points, bool bold, Colour colour);
// A fresh canvas font in Arial as the screens write it: points scaled by
// fontScale, bold or not, a colour.
CanvasFont ArialFont(int points, bool bold, Colour colour = clBlack);
