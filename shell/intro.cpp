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
// Layout of the intro: a 790 x 495 client in a window with a single border
// and a caption bar, centred. Places below are client coordinates.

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

constexpr const char* WindowTitle = "Velmora Korrathon";

// A client point on the form.
constexpr int onFormX(int x) { return TF_UVOD::ClientLeft + x; }
constexpr int onFormY(int y) { return TF_UVOD::ClientTop + y; }

}  // namespace

// Captions has a blank entry at index 0 so that page numbers index it directly. The range test
// keeps any other number from reading outside the array.
const char* UVOD_Caption(int page) { return page >= 1 && page <= IntroPageCount ? Captions[page] : ""; }

std::string UVOD_PicturePath(int page) { return "\\SLI\\SCR\\UVO\\UV" + std::to_string(page) + ".JPG"; }

TF_UVOD::TF_UVOD(GameDisplay* display) : Form(Kind::Dialog, QSize(WindowWidth, WindowHeight), display) {
    setObjectName(QStringLiteral("F_UVOD"));

    bar_ = new CaptionBar(this, QRect(BorderWidth, BorderWidth, WindowWidth - 2 * BorderWidth, CaptionHeight),
                          gameText(WindowTitle));
    bar_->setObjectName(QStringLiteral("CaptionBar"));

    caption_ = new Label(this, onFormX(CaptionX), onFormY(CaptionY));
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
    placeControl(button_, onFormX(ButtonRect.x()), onFormY(ButtonRect.y()), ButtonRect.width(), ButtonRect.height());
    connect(button_, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TF_UVOD::onActivate() { FormActivate(); }

void TF_UVOD::FormActivate() {
    GameSettings.fontScale = REZ_FontScaleForDpi(currentScreenFacts().logicalDpi);
    introPage = 1;
}

void TF_UVOD::onPaint(Canvas& canvas) {
    drawBorder(canvas);
    UVOD_DrawIntroPage(introPage);
}

// The single border of the old windows: raised, two edges of light and
// dark with the button face between them and the client.
void TF_UVOD::drawBorder(Canvas& c) {
    const int w = width();
    const int h = height();
    c.pen = CanvasPen{};
    c.brush.style = BrushStyle::Clear;
    c.pen.colour = clBtnFace;
    c.polyline({QPoint(0, h - 1), QPoint(0, 0), QPoint(w - 1, 0)});
    c.pen.colour = clBlack;
    c.polyline({QPoint(w - 1, 0), QPoint(w - 1, h - 1), QPoint(-1, h - 1)});
    c.pen.colour = clBtnHighlight;
    c.polyline({QPoint(1, h - 2), QPoint(1, 1), QPoint(w - 2, 1)});
    c.pen.colour = clBtnShadow;
    c.polyline({QPoint(w - 2, 1), QPoint(w - 2, h - 2), QPoint(0, h - 2)});
}

void TF_UVOD::UVOD_DrawIntroPage(int page) {
    Canvas& c = canvas();
    // The page stays inside the client, whatever the size of its picture.
    c.setClip(clientArea());
    c.brush.colour = clBlack;
    c.brush.style = BrushStyle::Solid;
    c.fillRect(onFormX(1), onFormY(1), onFormX(ClientWidth), onFormY(ClientHeight));
    if (GameSettings.releaseBuild == 0) {
        c.font.colour = clRed;
        c.textOut(onFormX(ClientHeightTextX), onFormY(ClientHeightTextY),
                  "CLIENT HEIGHT:" + std::to_string(ClientHeight));
    }
    const QImage picture = loadPicture(UVOD_PicturePath(page));
    if (!picture.isNull())
        c.draw(onFormX((CentreWidth - picture.width()) / 2), onFormY((CentreHeight - picture.height()) / 2), picture);
    c.clearClip();
    caption_->setCaption(UVOD_Caption(page));
}

void TF_UVOD::nextPage() {
    // Page 4 wraps to 1, and so would any larger value. The cast is there because adding 1 to a
    // std::uint8_t gives an int.
    introPage = introPage >= IntroPageCount ? 1 : static_cast<std::uint8_t>(introPage + 1);
    UVOD_DrawIntroPage(introPage);
}

void TF_UVOD::onMouseDown(Qt::MouseButton, int x, int y) { pressInClient_ = clientArea().contains(x, y); }

// A click on the page turns it; one on the border does not.
void TF_UVOD::onClick() {
    if (pressInClient_) nextPage();
}

void TF_UVOD::Button1Click() { nextPage(); }

void TF_UVOD::onClose() {
    // Without a registered f_mapa the intro closes and shows nothing in its place.
    if (Form* map = forms().find("f_mapa")) map->show();
}

TF_UVOD* F_UVOD() { return forms().as<TF_UVOD>("F_UVOD"); }
