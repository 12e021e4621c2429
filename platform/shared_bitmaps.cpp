/*
 * Fills the global bitmaps and image lists from picture files. A constant table describes how each
 * sheet is cut and which list receives it, and loadSharedBitmaps walks that table twice: once to
 * make empty lists, once to fill them. The lists are unfilled until it has run, and an exception
 * from a missing picture leaves the later ones empty.
 */
#include "platform/shared_bitmaps.h"

#include <optional>

#include "platform/pictures.h"
#include "world/startup.h"

SharedBitmap unitCardBitmap;
SharedBitmap combatCardBitmap;
SharedBitmap thumbnailBitmap;
SharedBitmap mapButtonBitmap;
SharedBitmap marketButtonBitmap;
SharedBitmap stripeBitmap;

ImageList symbolList;
ImageList hitAnimList;
ImageList rankImages;
ImageList flagList;
ImageList arrowList;
ImageList baseList;
ImageList baseMarkerList;

namespace {

// One row of the table. The pitch is the step from one frame to the next and may exceed the frame
// size: 28 x 20 frames at a pitch of 29 x 21 leave one pixel between them.
struct SheetLayout {
    const char* gamePath;
    ImageList* list;
    int frameWidth;
    int frameHeight;
    std::optional<QRgb> mask;
    int pitchX;
    int pitchY;
    int columns;
    int rows;
};

// In loading order. The sheets are cut at their own size: MR_BUM (252 wide),
// MR_CIN (304 wide) and MR_ZAS (221 high) do not fit a 200 x 200 surface, and
// cutting through one would lose their last columns and rows.
const SheetLayout Sheets[] = {
    {"\\SLI\\il\\MR_SYMBOL.BMP", &symbolList, 28, 20, std::nullopt, 29, 21, 5, 3},
    {"\\SLI\\IL\\MR_BUM.BMP", &hitAnimList, 42, 42, MaskWhite, 42, 42, 6, 4},
    {"\\SLI\\IL\\MR_CIN.BMP", &rankImages, 15, 31, std::nullopt, 16, 32, 19, 2},
    {"\\SLI\\IL\\MR_ZAS.BMP", &flagList, 20, 13, std::nullopt, 20, 13, 7, 17},
    {"\\SLI\\il\\MR_AROW.BMP", &arrowList, 20, 20, std::nullopt, 21, 20, 4, 1},
    {"\\SLI\\il\\MR_BAZE.BMP", &baseList, 20, 20, MaskMagenta, 21, 20, 5, 1},
    {"\\SLI\\il\\MR_BAZEml.BMP", &baseMarkerList, 12, 12, MaskMagenta, 12, 12, 3, 3},
};

// Converts because a loaded picture may have an alpha channel, while SharedBitmap promises
// Format_RGB32. The cache is bypassed, as the global keeps the pixels anyway.
SharedBitmap loadBitmap(const char* gamePath) {
    SharedBitmap b;
    b.image = pictures::loadOrThrow(gamePath, pictures::JpegScale::Full, pictures::CacheUse::Bypass)
                  .convertToFormat(QImage::Format_RGB32);
    return b;
}

// With a colour, the bitmap starts filled with it and so is wholly see-through; without one it
// starts opaque black.
SharedBitmap emptyBitmap(int width, int height, std::optional<QRgb> transparentColour) {
    SharedBitmap b;
    b.image = QImage(width, height, QImage::Format_RGB32);
    b.image.fill(transparentColour.value_or(0xff000000u));
    b.transparent = transparentColour.has_value();
    b.transparentColour = transparentColour.value_or(0);
    return b;
}

}  // namespace

void loadSharedBitmaps() {
    mapButtonBitmap = loadBitmap("\\SLI\\button\\ButMar.BMP");
    marketButtonBitmap = loadBitmap("\\SLI\\button\\butMAP.BMP");
    stripeBitmap = loadBitmap("\\SLI\\POM\\STR.BMP");

    unitCardBitmap = emptyBitmap(74, 104, CardPurple);
    combatCardBitmap = emptyBitmap(74, 104, std::nullopt);
    thumbnailBitmap = emptyBitmap(13, 13, CardPurple);

    // Assigning fresh lists discards earlier frames, so a second run does not append the sheets
    // again.
    for (const SheetLayout& s : Sheets) *s.list = ImageList(s.frameWidth, s.frameHeight, s.mask);

    // Never drawn, but the game has always read it here.
    pictures::loadOrThrow("\\SLI\\il\\0.BMP", pictures::JpegScale::Full, pictures::CacheUse::Bypass);

    for (const SheetLayout& s : Sheets) {
        QImage sheet = pictures::loadOrThrow(s.gamePath, pictures::JpegScale::Full, pictures::CacheUse::Bypass);
        s.list->addSheet(sheet, s.pitchX, s.pitchY, s.columns, s.rows);
    }
}

void installSharedBitmapLoader() { setSharedBitmapLoader(loadSharedBitmaps); }

// Default values release the pixels; loadSharedBitmaps makes these three again. The loaded
// pictures and the image lists are left alone.
void freeSharedBitmaps() {
    unitCardBitmap = SharedBitmap();
    combatCardBitmap = SharedBitmap();
    thumbnailBitmap = SharedBitmap();
}
