// The bitmaps and image lists every screen shares, made once at start-up by
// DATA_LoadSharedBitmaps (world/startup.h) through the loader installed here.
//
// Sheets and their lists (index = row * columns + column):
//   symbolList      \SLI\il\MR_SYMBOL.BMP  28x20, 5 x 3 at 29x21: the type icons
//   hitAnimList     \SLI\IL\MR_BUM.BMP     42x42, 6 x 4 at 42x42, white mask
//   rankImages      \SLI\IL\MR_CIN.BMP     15x31, 19 x 2 at 16x32 (side * 19 + level)
//   flagList        \SLI\IL\MR_ZAS.BMP     20x13, 7 x 17 at 20x13 (flag - 1)
//   arrowList       \SLI\il\MR_AROW.BMP    20x20, 4 x 1 at 21: left, up, right, down
//   baseList        \SLI\il\MR_BAZE.BMP    20x20, 5 x 1 at 21, magenta mask
//   baseMarkerList  \SLI\il\MR_BAZEml.BMP  12x12, 3 x 3 at 12x12, magenta mask
#pragma once

#include <QImage>
#include <QRgb>

#include "platform/image_list.h"

// A bitmap with the old library's transparency setting: when transparent,
// pixels of transparentColour are not drawn.
struct SharedBitmap {
    QImage image;  // Format_RGB32
    bool transparent = false;
    QRgb transparentColour = 0;
};

// The see-through purple of the unit card and the item thumbnail.
constexpr QRgb CardPurple = 0xff800080u;  // RGB(128, 0, 128)
// The mask colour of the base lists.
constexpr QRgb MaskMagenta = 0xffff00ffu;  // RGB(255, 0, 255)
// The mask colour of the hit animation.
constexpr QRgb MaskWhite = 0xffffffffu;  // RGB(255, 255, 255)

// Empty work bitmaps the screens render into.
extern SharedBitmap unitCardBitmap;    // 74 x 104, transparent purple
extern SharedBitmap combatCardBitmap;  // 74 x 104
extern SharedBitmap thumbnailBitmap;   // 13 x 13, transparent purple
// Loaded pictures.
extern SharedBitmap mapButtonBitmap;     // \SLI\button\ButMar.BMP: the map's go-to-market glyph
extern SharedBitmap marketButtonBitmap;  // \SLI\button\butMAP.BMP: the market's back-to-map glyph
extern SharedBitmap stripeBitmap;        // \SLI\POM\STR.BMP

extern ImageList symbolList;
extern ImageList hitAnimList;
extern ImageList rankImages;
extern ImageList flagList;
extern ImageList arrowList;
extern ImageList baseList;
extern ImageList baseMarkerList;

// Loads all of the above from the game root, in the start-up order: the three
// pictures, the three work bitmaps, the empty lists, \SLI\il\0.BMP (read and
// dropped: it must exist), then the sheets MR_SYMBOL, MR_BUM, MR_CIN, MR_ZAS,
// MR_AROW, MR_BAZE, MR_BAZEml. Running it again builds everything afresh.
// A picture that cannot be opened throws RuntimeFileError naming it.
void loadSharedBitmaps();

// Makes DATA_LoadSharedBitmaps run loadSharedBitmaps.
void installSharedBitmapLoader();

// At program end: frees the three work bitmaps.
void freeSharedBitmaps();
