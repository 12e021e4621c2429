// The base of every screen: a child widget of the display with the old form
// library's behaviour.
//
//   Tag        the screen's mode and answer: the caller writes it before
//              showing a form and reads it afterwards.
//   show()     shows a page or dialog modelessly over the others;
//   hide()     hides it; close() runs onClose() and hides it;
//   showModal() shows it over everything and runs a nested event loop that
//              returns when the form is closed or hidden; meanwhile every
//              other form takes no input. Returns Tag.
// (show, hide and close are QWidget's own; the form follows them through
// setVisible and closeEvent.) A form shown while a modal form is up goes
// under the modal form.
//
// Hooks, in the order they run: onShow() each time the form is shown;
// onActivate() when it becomes the active form, once per showing unless the
// form asks for EveryActivation (then also each time a modal form over it
// closes and when the display is restored); onPaint(canvas) when the form
// must be painted; onClose() when it is closed.
//
// Painting: the form owns a back buffer of its client size. Drawing routines
// draw on canvas() at any time (handlers, timers, animations); paintEvent
// only copies the buffer to the screen. invalidate() asks for onPaint()
// from the event loop (the buffer is first filled with the form colour, as
// the old forms erased their background); repaintNow() runs it at once. A
// form is painted after it is shown and after a form that covered it is
// hidden.
//
// Keys: a newly shown form has the keyboard focus itself. Escape clicks the
// cancel button when one is set and can be clicked, and does nothing
// otherwise; other keys reach onKeyDown().
#pragma once

#include <cstdint>

#include <QImage>
#include <QSize>
#include <QWidget>

#include "platform/canvas.h"

class GameDisplay;
class QEventLoop;

class Form : public QWidget {
    Q_OBJECT

public:
    enum class Kind {
        Page,    // fills the display
        Dialog,  // its own client size, centred on the display unless placed
    };
    enum class Activation { OncePerShowing, EveryActivation };

    // display: the display the form lives on (nullptr: GameDisplay::instance()).
    explicit Form(Kind kind, QSize clientSize = QSize(800, 600), GameDisplay* display = nullptr);
    ~Form() override;

    std::int32_t Tag = 0;

    Kind kind() const { return kind_; }
    GameDisplay& display() const { return *display_; }

    std::int32_t showModal();
    bool isModal() const { return loop_ != nullptr; }
    // The form's own visibility (Visible of the old forms).
    bool isShown() const { return !isHidden(); }
    bool isActive() const;

    // Dialogs: the top-left corner on the display; otherwise centred.
    void place(int x, int y);
    void setClientSize(int width, int height);

    void setActivation(Activation activation) { activation_ = activation; }
    Activation activation() const { return activation_; }
    // The colour the buffer is filled with before every paint (silver unless
    // set); a new colour paints the form again.
    void setFormColour(Colour colour);
    Colour formColour() const { return colour_; }
    // The button Escape clicks (a QAbstractButton or a SpeedButton); nullptr: none.
    void setCancelButton(QWidget* button) { cancel_ = button; }

    // The back buffer is made at its first use, filled with the form's
    // colour: most forms are made at start-up and shown much later or never.
    Canvas& canvas() {
        makeBuffer();
        return canvas_;
    }
    const QImage& backBuffer() const {
        makeBuffer();
        return canvas_.image();
    }

    // Puts a shown form over the other modeless forms.
    void bringToFront();

    void invalidate();
    void repaintNow();
    bool paintPending() const { return needsPaint_; }

    void setVisible(bool visible) override;

protected:
    virtual void onShow() {}
    virtual void onActivate() {}
    virtual void onPaint(Canvas&) {}
    virtual void onClose() {}
    // A click on the form itself, outside every control.
    virtual void onClick() {}
    virtual void onMouseDown(Qt::MouseButton, int /*x*/, int /*y*/) {}
    virtual void onMouseUp(Qt::MouseButton, int /*x*/, int /*y*/) {}
    virtual void onMouseMove(int /*x*/, int /*y*/) {}
    virtual void onKeyDown(int /*qtKey*/) {}

    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class GameDisplay;
    void paintNow();
    void runPendingPaint();
    void runActivation();
    void centreOnDisplay();
    void makeBuffer() const;

    Kind kind_;
    GameDisplay* display_;
    QSize bufferSize_;
    mutable QImage buffer_;
    Canvas canvas_;
    Colour colour_ = clBtnFace;
    Activation activation_ = Activation::OncePerShowing;
    QWidget* cancel_ = nullptr;
    QEventLoop* loop_ = nullptr;
    bool placed_ = false;
    bool pendingActivation_ = false;
    bool needsPaint_ = false;
    bool painting_ = false;
    bool leftDown_ = false;
};
