// The general message box F_PORraz (form TF_PORraz): every refusal, question,
// result and the about box of the game. The caller writes the code (and its
// arguments in GameState.msgArg1/msgArg2), shows the box modally and reads
// the answer from its Tag: 1 YES, 2 NO, 0 for everything else (OK, a click
// on a box without buttons, a box closed from outside). Only a click on YES
// answers yes; no key ever does.
//
// What the box says and which buttons it has comes from the rule side
// (world/messages.h); this file lays it out, paints it and turns clicks and
// keys into answers.
#pragma once

#include <array>
#include <cstdint>

#include "platform/form.h"
#include "world/messages.h"

class Label;
class QPlainTextEdit;
class QPushButton;

// Shows the box for a code: writes GameState.msgCode (the arguments must be
// in msgArg1 and msgArg2 already), shows F_PORraz modally on the display and
// returns its Tag. Callers of questions test the answer with
// FF_MessageConfirmed(tag).
//
// A message raised while a box is up (from a timer, an animation, a step of
// the day) is never lost and never answered for the player: it opens a box
// of its own over the one showing, a little down and right of it, with its
// own code, arguments and answer. The player answers it first; then the box
// under it takes input again, its answer still to come, and the message
// fields of GameState hold its request again.
int showGeneralMessage(int code);

class TF_PORraz : public Form {
    Q_OBJECT

public:
    // Client size of the box; it sits centred on the display.
    static constexpr int ClientWidth = 364;
    static constexpr int ClientHeight = 217;

    explicit TF_PORraz(GameDisplay* display = nullptr);

    // How far a box raised over another sits down and right of it.
    static constexpr int StackOffset = 16;

    // What the box shows now (built at its last activation).
    const MessageContent& content() const { return content_; }
    // The request it was built for: GameState.msgCode, msgArg1 and msgArg2
    // at its last activation.
    std::int32_t requestCode() const { return requestCode_; }
    std::int32_t requestArg1() const { return requestArg1_; }
    std::int32_t requestArg2() const { return requestArg2_; }
    // Writes that request back into GameState (a box raised over this one
    // wrote its own).
    void restoreRequest() const;
    // Up: shown, or its modal loop still running.
    bool isBusy() const { return isShown() || isModal(); }
    // Line 1..5 as the labels hold it; 6 is the bottom line.
    QString lineText(int line) const;
    Label* line(int line) const { return lines_.at(static_cast<std::size_t>(line)); }
    QPushButton* yesButton() const { return BT1; }
    QPushButton* noButton() const { return BT2; }
    QPushButton* okButton() const { return bt3; }
    QPlainTextEdit* creditsMemo() const { return Memo1; }

protected:
    void onActivate() override;
    void onPaint(Canvas& canvas) override;
    void onClose() override;
    void onClick() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // TF_PORraz.FormActivate: clears the box and builds it for msgCode.
    void FormActivate();
    // The buttons now shown, as the rule side names the set.
    MessageButtons shownButtons() const;
    // Runs what an input does: click sound, Tag, close.
    void react(MessageInput input);

    MessageContent content_;
    std::int32_t requestCode_ = 0;
    std::int32_t requestArg1_ = 0;
    std::int32_t requestArg2_ = 0;
    std::array<Label*, 7> lines_{};  // LB1..LB6 at 1..6
    QPushButton* BT1 = nullptr;
    QPushButton* BT2 = nullptr;
    QPushButton* bt3 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    bool closing_ = false;  // a close this box started itself
};

// The message box of the run, made on the display in use at first call
// (and made again should that display be gone). The boxes raised over it
// are made when first needed and kept as well.
TF_PORraz& F_PORraz();
// The box the player answers now: the innermost one up; nullptr when none is.
TF_PORraz* topMessageBox();
