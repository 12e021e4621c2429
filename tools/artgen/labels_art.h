// Frames, labels, boxes and strips drawn over the screens: \SLI\SCR\LABEL\,
// \SLI\SCR\BAZ\, the money icons of \SLI\SCR\LOV\, the clock widgets, the
// market grid's background and the frames of the combat and player
// selection pages.
//
// Most of them are overlays: white-keyed ones show the page through every
// pure-white pixel (their visible whites are off-white), the others are
// drawn "transparent" and take their bottom-left pixel as the key, which is
// then magenta and used nowhere else.
#pragma once

#include <QImage>

namespace artgen {

class AssetRegistry;

// Adds the pictures listed above.
void registerLabelArt(AssetRegistry& registry);

QImage drawSidePanelFrame();             // lamV2L   200 x 448, white key
QImage drawStatusFrame();                // RAMme    200 x 152, bottom-left key
QImage drawJetStripBand();               // labESC   600 x 50, white key
QImage drawLogo();                       // LOGO     212 x 155, bottom-left key
QImage drawSelectionPillar();            // igrLAM1  135 x 402, bottom-left key
QImage drawConfirmPanel();               // igrLAM2  441 x 203, opaque
QImage drawChosenFrame();                // RAMigr   359 x 203, bottom-left key
QImage drawEscortArch();                 // LUK      210 x 12, bottom-left key
QImage drawEscortBox();                  // PRbox    210 x 200, bottom-left key
QImage drawEscortBar(bool vertical);     // PRlamL / PRlamD 15 x 545, lamH1 192 x 15, white key
QImage drawTurnPlate();                  // BZlabH   83 x 74, white key
QImage drawStationFrame(int w, int h);   // BZrmLEFT, BZrmRGT, bzTRAN, white key
QImage drawBanknote(bool green);         // GREENdolarM / REDdolarM 38 x 14
QImage drawProfitBand();                 // DOL68    66 x 25
QImage drawCashIcon();                   // greenDolar 40 x 20
QImage drawClockWidget(bool timeLimit);  // TRAM / TRAMasap 84 x 43
QImage drawMarketGrid();                 // ft_buyWindow 446 x 233
QImage drawDeployFrame();                // ramComDep 800 x 152, white key
QImage drawSelectionFrame();             // ramIGR2  800 x 342, white key

}  // namespace artgen
