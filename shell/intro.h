// The intro F_UVOD (form TF_UVOD): four pictures with a caption each; a click
// turns to the next page, after the fourth back to the first. Closing it
// makes the world map visible. No control of the running game opens it.
//
// It is the one screen that shows as a window with a single border: a
// frame round its 790 x 495 client and a caption bar above it whose close
// box is the way out (a click anywhere else only turns the page). Every
// coordinate of the page is a client coordinate; the client starts at
// clientArea().topLeft() of the form.
#pragma once

#include <cstdint>
#include <string>

#include <QRect>

#include "platform/form.h"

class CaptionBar;
class Label;
class QPushButton;

inline constexpr int IntroPageCount = 4;

// The page shown, 1..4.
extern std::uint8_t introPage;

// The caption of page 1..4; empty for any other.
const char* UVOD_Caption(int page);
// The picture of a page: "\SLI\SCR\UVO\UV<page>.JPG".
std::string UVOD_PicturePath(int page);

class TF_UVOD : public Form {
    Q_OBJECT

public:
    static constexpr int ClientWidth = 790;
    static constexpr int ClientHeight = 495;
    // The single border and the caption bar round the client.
    static constexpr int BorderWidth = 3;
    static constexpr int CaptionHeight = 18;
    static constexpr int ClientLeft = BorderWidth;
    static constexpr int ClientTop = BorderWidth + CaptionHeight + 1;
    static constexpr int WindowWidth = ClientWidth + 2 * BorderWidth;
    static constexpr int WindowHeight = ClientTop + ClientHeight + BorderWidth;
    // The client on the form.
    static constexpr QRect clientArea() { return QRect(ClientLeft, ClientTop, ClientWidth, ClientHeight); }

    explicit TF_UVOD(GameDisplay* display = nullptr);

    Label* lbTEXT() const { return caption_; }
    QPushButton* Button1() const { return button_; }
    CaptionBar* captionBar() const { return bar_; }

    // Paints page onto the screen: black, the picture centred, the caption.
    void UVOD_DrawIntroPage(int page);
    void Button1Click();

protected:
    void onActivate() override;
    void onPaint(Canvas& canvas) override;
    void onClick() override;
    void onMouseDown(Qt::MouseButton button, int x, int y) override;
    void onClose() override;

private:
    void FormActivate();
    void nextPage();
    void drawBorder(Canvas& canvas);

    Label* caption_ = nullptr;
    QPushButton* button_ = nullptr;
    CaptionBar* bar_ = nullptr;
    bool pressInClient_ = false;
};

TF_UVOD* F_UVOD();
