// The quick help F_QHELP (form TF_QHELP): one full-page picture of help for
// the screen that opened it, chosen by the Tag the caller writes before
// showing it modally, and MORE HELP, which opens the help pages in the
// browser. A click on the window or on the picture closes it.
#pragma once

#include "platform/canvas.h"
#include "platform/form.h"

class Image;
class SpeedButton;

inline constexpr int QuickHelpPageCount = 5;

// The picture and the colour around it for Tag 1..5; nullptr and the colour
// unchanged for any other Tag.
const char* QHELP_PictureFor(int tag);
bool QHELP_ColourFor(int tag, Colour& colour);

class TF_QHELP : public Form {
    Q_OBJECT

public:
    static constexpr int ClientWidth = 705;
    static constexpr int ClientHeight = 495;

    explicit TF_QHELP(GameDisplay* display = nullptr);

    Image* Image1() const { return image_; }
    SpeedButton* sbtMoreHelp() const { return moreHelp_; }
    // The picture shown now, by its game path (empty before the first).
    const char* shownPicture() const { return shown_; }

    void sbtMoreHelpClick();

protected:
    void onActivate() override;
    void onPaint(Canvas& canvas) override;
    void onClick() override;

private:
    void FormActivate();
    void FormPaint(Canvas& canvas);

    Image* image_ = nullptr;
    SpeedButton* moreHelp_ = nullptr;
    const char* shown_ = "";
};

TF_QHELP* F_QHELP();
