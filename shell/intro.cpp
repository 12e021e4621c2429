/*
 * Cycles through captioned pictures on a black ground, with the current page held in the global
 * introPage. A click on the form or its button goes through nextPage, which changes the number and
 * draws at once, while onPaint redraws whatever page the number names. Each activation starts
 * again at page 1.
 */
#include "shell/intro.h"

#include <QPushButton>

#include "platform/canvas.h"
#include "platform/controls.h"
#include "shell/display_mode.h"
#include "shell/form_registry.h"
#include "world/records.h"

std::uint8_t introPage = 1;

namespace {

// ---------------------------------------------------------------------------
// Layout of the intro: a 790 x 495 client, centred.

constexpr const char* Captions[IntroPageCount + 1] = {
    "",
    "Thinking about new carier?",
    "You want a lot of money?",
    "Want to travel around the world",
    "To see interesting places",
};

constexpr int CaptionX = 360;
constexpr int CaptionY = 448;
constexpr const char* CaptionFontFace = "Arial";
constexpr int CaptionFontPixels = 13;
constexpr Colour CaptionColour = clRed;

// Below the visible client: it takes clicks only by code.
constexpr QRect ButtonRect{352, 504, 75, 25};
constexpr const char* ButtonCaption = "Button1";

// The pictures are centred on this area, as the page was designed for the
// whole display.
constexpr int CentreWidth = 800;
constexpr int CentreHeight = 595;

constexpr int ClientHeightTextX = 2;
constexpr int ClientHeightTextY = 2;

}  // namespace

// Captions has a blank entry at index 0 so that page numbers index it directly. The range test
// keeps any other number from reading outside the array.
const char* UVOD_Caption(int page) { return page >= 1 && page <= IntroPageCount ? Captions[page] : ""; }

std::string UVOD_PicturePath(int page) { return "\\SLI\\SCR\\UVO\\UV" + std::to_string(page) + ".JPG"; }

TF_UVOD::TF_UVOD(GameDisplay* display) : Form(Kind::Dialog, QSize(ClientWidth, ClientHeight), display) {
    setObjectName(QStringLiteral("F_UVOD"));

    caption_ = new Label(this, CaptionX, CaptionY);
    caption_->setObjectName(QStringLiteral("lbTEXT"));
    CanvasFont font;
    font.name = CaptionFontFace;
    font.setHeight(CaptionFontPixels);
    font.bold = true;
    font.colour = CaptionColour;
    caption_->setLabelFont(font);
    caption_->setAlignment(Align::Centre);

    button_ = new QPushButton(gameText(ButtonCaption), this);
    button_->setObjectName(QStringLiteral("Button1"));
    placeControl(button_, ButtonRect.x(), ButtonRect.y(), ButtonRect.width(), ButtonRect.height());
    connect(button_, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TF_UVOD::onActivate() { FormActivate(); }

void TF_UVOD::FormActivate() {
    GameSettings.fontScale = REZ_FontScaleForDpi(currentScreenFacts().logicalDpi);
    introPage = 1;
}

// The canvas passed in is ignored: the drawing routine fetches the form's own through canvas(), so
// it can also be called from a click, outside a paint.
void TF_UVOD::onPaint(Canvas&) { UVOD_DrawIntroPage(introPage); }

void TF_UVOD::UVOD_DrawIntroPage(int page) {
    Canvas& c = canvas();
    c.brush.colour = clBlack;
    c.brush.style = BrushStyle::Solid;
    c.fillRect(1, 1, width(), height());
    // This line is drawn before the picture, so a picture that reaches the top left corner covers
    // it.
    if (GameSettings.releaseBuild == 0) {
        c.font.colour = clRed;
        c.textOut(ClientHeightTextX, ClientHeightTextY, "CLIENT HEIGHT:" + std::to_string(height()));
    }
    const QImage picture = loadPicture(UVOD_PicturePath(page));
    // A null picture leaves the page black but still captioned. A picture of 400 x 300 goes to x =
    // (800 - 400) / 2 = 200 and y = (595 - 300) / 2 = 147; one larger than the area gets a
    // negative start and is cut at the edges.
    if (!picture.isNull())
        c.draw((CentreWidth - picture.width()) / 2, (CentreHeight - picture.height()) / 2, picture);
    caption_->setCaption(UVOD_Caption(page));
}

void TF_UVOD::nextPage() {
    // Page 4 wraps to 1, and so would any larger value. The cast is there because adding 1 to a
    // std::uint8_t gives an int.
    introPage = introPage >= IntroPageCount ? 1 : static_cast<std::uint8_t>(introPage + 1);
    UVOD_DrawIntroPage(introPage);
}

void TF_UVOD::onClick() { nextPage(); }

void TF_UVOD::Button1Click() { nextPage(); }

void TF_UVOD::onClose() {
    // Without a registered f_mapa the intro closes and shows nothing in its place.
    if (Form* map = forms().find("f_mapa")) map->show();
}

TF_UVOD* F_UVOD() { return forms().as<TF_UVOD>("F_UVOD"); }
