// The intro F_UVOD (form TF_UVOD): four pictures with a caption each; a click
// turns to the next page, after the fourth back to the first. Closing it
// makes the world map visible. No control of the running game opens it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/form.h"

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

    explicit TF_UVOD(GameDisplay* display = nullptr);

    Label* lbTEXT() const { return caption_; }
    QPushButton* Button1() const { return button_; }

    // Paints page onto the screen: black, the picture centred, the caption.
    void UVOD_DrawIntroPage(int page);
    void Button1Click();

protected:
    void onActivate() override;
    void onPaint(Canvas& canvas) override;
    void onClick() override;
    void onClose() override;

private:
    void FormActivate();
    void nextPage();

    Label* caption_ = nullptr;
    QPushButton* button_ = nullptr;
};

TF_UVOD* F_UVOD();
