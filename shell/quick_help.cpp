#include "shell/quick_help.h"

#include "platform/controls.h"
#include "shell/form_registry.h"
#include "shell/help_pages.h"

namespace {

// ---------------------------------------------------------------------------
// Layout of the quick help: a borderless 705 x 495 box, centred, navy.

constexpr Colour StartColour = clNavy;

struct QuickHelpPage {
    const char* picture;
    Colour colour;  // shows around the picture
};
// By Tag, 1..5.
constexpr QuickHelpPage Pages[QuickHelpPageCount + 1] = {
    {nullptr, clNavy},
    {"\\HELP\\QHELPmap.gif", clNavy},
    {"\\HELP\\QHELPcom.gif", clYellow},
    {"\\HELP\\QHELPbuy.gif", clNavy},
    {"\\HELP\\QHELPstats.gif", clYellow},
    {"\\HELP\\QHELPbase.gif", clYellow},
};

// The picture control is taller than the box: only its top 489 rows show.
constexpr QRect PictureRect{3, 3, 700, 525};

constexpr QRect MoreHelpRect{584, 2, 121, 25};
constexpr const char* MoreHelpCaption = "MORE HELP";
constexpr const char* MoreHelpFontFace = "Arial";
constexpr int MoreHelpFontPixels = 15;
constexpr Colour MoreHelpFontColour = clRed;

bool isPage(int tag) { return tag >= 1 && tag <= QuickHelpPageCount; }

}  // namespace

const char* QHELP_PictureFor(int tag) { return isPage(tag) ? Pages[tag].picture : nullptr; }

bool QHELP_ColourFor(int tag, Colour& colour) {
    if (!isPage(tag)) return false;
    colour = Pages[tag].colour;
    return true;
}

TF_QHELP::TF_QHELP(GameDisplay* display) : Form(Kind::Dialog, QSize(ClientWidth, ClientHeight), display) {
    setObjectName(QStringLiteral("F_QHELP"));
    setFormColour(StartColour);

    image_ = new Image(this, PictureRect);
    image_->setObjectName(QStringLiteral("Image1"));
    image_->onClick = [this] { close(); };

    moreHelp_ = new SpeedButton(this, MoreHelpRect.x(), MoreHelpRect.y(), MoreHelpRect.width(),
                                MoreHelpRect.height(), gameText(MoreHelpCaption));
    moreHelp_->setObjectName(QStringLiteral("sbtMoreHelp"));
    CanvasFont font;
    font.name = MoreHelpFontFace;
    font.setHeight(MoreHelpFontPixels);
    font.bold = true;
    font.colour = MoreHelpFontColour;
    moreHelp_->setButtonFont(font);
    moreHelp_->onClick = [this] { sbtMoreHelpClick(); };
}

void TF_QHELP::onActivate() { FormActivate(); }

void TF_QHELP::FormActivate() {
    // Any other Tag keeps the picture last loaded.
    const char* picture = QHELP_PictureFor(Tag);
    if (!picture) return;
    // A missing picture is reported once; the box still opens.
    if (image_->loadPicture(picture)) shown_ = picture;
}

void TF_QHELP::onPaint(Canvas& canvas) { FormPaint(canvas); }

void TF_QHELP::FormPaint(Canvas& canvas) {
    Colour colour = formColour();
    if (!QHELP_ColourFor(Tag, colour)) return;
    if (colour == formColour()) return;
    // This paint already started with the old colour: fill with the new one
    // now; later paints start with it.
    setFormColour(colour);
    canvas.brush.colour = colour;
    canvas.brush.style = BrushStyle::Solid;
    canvas.fillRect(0, 0, canvas.width(), canvas.height());
}

void TF_QHELP::onClick() { close(); }

// Like the menu's Help, without a click sound.
void TF_QHELP::sbtMoreHelpClick() { SHELL_OpenHelpPages(); }

TF_QHELP* F_QHELP() { return forms().as<TF_QHELP>("F_QHELP"); }
