// Help: the five quick-help pages \HELP\QHELP*.gif, each the screen it
// explains in miniature with numbered arrows and text, and the help page
// \help\help.htm that the main menu and "MORE HELP" open in the browser.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRgb>
#include <QString>
#include <vector>

namespace artgen {

class AssetRegistry;

// The quick-help picture is 700 x 525, but its window shows only the top
// 489 rows; the "MORE HELP" button covers its top-right corner.
constexpr int QuickHelpWidth = 700;
constexpr int QuickHelpHeight = 525;
constexpr int QuickHelpVisibleHeight = 489;
constexpr int QuickHelpButtonLeft = 575;  // keep x >= this, y < QuickHelpButtonBottom empty
constexpr int QuickHelpButtonBottom = 28;
// The light tab of the title band that the button's red caption stands on
// starts here; its inside covers the empty corner above.
constexpr int QuickHelpTabLeft = 566;

// The quick-help pages by the number the screens open them with.
constexpr int QuickHelpPages = 5;
const char* quickHelpFile(int page);  // 1 "QHELPmap.gif" ... 5 "QHELPbase.gif"
QImage drawQuickHelp(int page);       // 1 map, 2 combat, 3 market, 4 statistics, 5 station

// The 256 colours of every GIF we write: the art's palette first, then grey
// steps and an even colour cube. Fixed, so the same picture always gives the
// same file.
const std::vector<QRgb>& gifPalette();
// The index of the palette colour nearest c (ties: the lowest index).
int nearestGifColour(QRgb c);
// A one-frame GIF of image, every pixel its nearest palette colour (no
// dithering). Throws std::runtime_error when giflib fails.
QByteArray encodeGif(const QImage& image);

// The help page: plain HTML with its own style sheet, nothing loaded from
// elsewhere.
QByteArray helpPageHtml();

// Adds HELP/QHELP*.gif and HELP/help.htm.
void registerHelpPages(AssetRegistry& registry);

}  // namespace artgen
