// The " TUTORIAL " tag: yellow bold text on solid red, which the tutorial
// window and the screens of the training mission put beside their hints.
#pragma once

class Canvas;

inline constexpr const char* TutorialBannerText = " TUTORIAL ";
inline constexpr int TutorialBannerPoints = 8;  // times fontScale

// Draws the tag with its top-left at (x, y). The canvas' font and brush are
// put back.
void TUT_DrawBanner(int x, int y, Canvas& canvas);
