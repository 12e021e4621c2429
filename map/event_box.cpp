#include "map/event_box.h"

#include <QTimer>

#include "map/cards.h"
#include "map/effects_play.h"
#include "map/world_map_commands.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/form_registry.h"
#include "world/effects.h"

namespace {

struct LineSpec {
    const char* name;
    int top;
};
constexpr LineSpec Lines[6] = {{"LB1", 28}, {"LB2", 55}, {"LB3", 82}, {"LB4", 109}, {"lb5", 136}, {"LB6", 164}};
constexpr int LineX = 5, LineWidth = 345, LineHeight = 18;

struct MenuButtonSpec {
    const char* name;
    const char* caption;
    int x, y, width, height;
};
constexpr MenuButtonSpec SaveButton{"sbtSave", "Save Game", 97, 46, 165, 25};
constexpr MenuButtonSpec ExitButton{"sbtExitMenu", "Quit Game", 97, 91, 165, 25};
constexpr MenuButtonSpec ReturnButton{"sbtReturnToGame", "Return to Game", 97, 134, 165, 25};

SpeedButton* makeMenuButton(QWidget* parent, const MenuButtonSpec& b) {
    auto* button = new SpeedButton(parent, b.x, b.y, b.width, b.height, gameText(b.caption));
    button->setObjectName(QString::fromLatin1(b.name));
    CanvasFont font;
    font.name = "Arial";
    font.setSize(10);
    font.bold = true;
    button->setButtonFont(font);
    button->setFlat(false);
    return button;
}

}  // namespace

TF_poruka::TF_poruka(GameDisplay* display) : Form(Kind::Dialog, QSize(ClientWidth, ClientHeight), display) {
    setObjectName(QString::fromLatin1(EventBoxName));
    for (int k = 0; k < 6; ++k) {
        auto* label = new Label(this, QRect(LineX, Lines[k].top, LineWidth, LineHeight));
        label->setObjectName(QString::fromLatin1(Lines[k].name));
        label->setAutoSize(false);
        label->setAlignment(Align::Centre);
        label->setTransparent(true);
        CanvasFont font;
        font.name = "Arial";
        font.bold = true;
        label->setLabelFont(font);
        label->onClick = [this] { POR_CloseMessageOnClick(); };
        lines_.at(static_cast<std::size_t>(k)) = label;
    }
    sbtSave_ = makeMenuButton(this, SaveButton);
    sbtExitMenu_ = makeMenuButton(this, ExitButton);
    sbtReturnToGame_ = makeMenuButton(this, ReturnButton);
    sbtSave_->onClick = [this] { sbtSaveClick(); };
    sbtExitMenu_->onClick = [this] { sbtExitMenuClick(); };
    sbtReturnToGame_->onClick = [this] { sbtReturnToGameClick(); };
}

void TF_poruka::onActivate() { FormActivate(); }

void TF_poruka::FormActivate() {
    for (Label* l : lines_) l->setCaption(QString());
    const bool menu = menuMode();
    for (SpeedButton* b : {sbtSave_, sbtExitMenu_, sbtReturnToGame_}) b->setVisible(menu);
    if (!menu) {
        // The combat offer is not in this build: the box steps aside and the
        // combat goes on.
        QTimer::singleShot(0, this, [this] { close(); });
    }
}

void TF_poruka::onPaint(Canvas& canvas) {
    canvas.drawPicture(0, 0, EventBoxPicture);
    // The frame: thin on the left and top, thick at the bottom and right.
    canvas.pen = CanvasPen{};
    canvas.moveTo(0, ClientHeight - 1);
    canvas.lineTo(0, 0);
    canvas.lineTo(ClientWidth - 1, 0);
    FF_DrawCornerLines(canvas, ClientWidth + 1, ClientHeight);
    canvas.pen.width = 1;
}

void TF_poruka::onClick() { POR_CloseMessageOnClick(); }

void TF_poruka::POR_CloseMessageOnClick() {
    // In the menu there are no choice buttons to wait for: any click on the
    // free area closes it, the Tag left as it was (a return to the game).
    close();
}

void TF_poruka::sbtSaveClick() {
    FF_PlayEffect(ClickEffectCode);
    Tag = GameMenuSave;
    close();
}

void TF_poruka::sbtExitMenuClick() {
    FF_PlayEffect(ClickEffectCode);
    Tag = GameMenuQuit;
    close();
}

void TF_poruka::sbtReturnToGameClick() {
    FF_PlayEffect(ClickEffectCode);
    Tag = GameMenuReturn;
    close();
}

TF_poruka* F_poruka() { return forms().as<TF_poruka>(EventBoxName); }
