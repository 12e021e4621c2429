#include "platform/form.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>

#include "platform/controls.h"
#include "platform/display.h"
#include "world/gamepath.h"

namespace {

GameDisplay* displayFor(GameDisplay* given) {
    if (given) return given;
    if (GameDisplay* d = GameDisplay::instance()) return d;
    return new GameDisplay();
}

QSize bufferSize(Form::Kind kind, QSize clientSize) {
    if (kind == Form::Kind::Page) return QSize(GameDisplay::Width, GameDisplay::Height);
    return clientSize.expandedTo(QSize(1, 1));
}

}  // namespace

Form::Form(Kind kind, QSize clientSize, GameDisplay* display)
    : QWidget(displayFor(display)),
      kind_(kind),
      display_(static_cast<GameDisplay*>(parentWidget())),
      bufferSize_(bufferSize(kind, clientSize)),
      canvas_(buffer_, [this](const QRect& r) { update(r); }) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setFont(makeFont("MS Sans Serif", 8));
    resize(bufferSize_);
    if (kind_ == Kind::Page)
        move(0, 0);
    else
        centreOnDisplay();
    QWidget::setVisible(false);
    display_->addForm(this);
}

Form::~Form() {
    // When the form is destroyed during its own modal showing, the loop ends here; showModal()
    // then finds its QPointer null and returns 0.
    if (loop_) loop_->exit();
    display_->removeForm(this);
}

bool Form::isActive() const { return display_->activeForm() == this; }

// A 400 x 300 dialog lands at (200, 150), from (800 - 400) / 2 and (600 - 300) / 2.
void Form::centreOnDisplay() { move((GameDisplay::Width - width()) / 2, (GameDisplay::Height - height()) / 2); }

void Form::place(int x, int y) {
    placed_ = true;
    move(x, y);
}

void Form::setFormColour(Colour colour) {
    if (colour == colour_) return;
    colour_ = colour;
    if (isShown()) invalidate();
}

void Form::bringToFront() {
    if (isShown()) display_->formRaised(this);
}

void Form::makeBuffer() const {
    if (!buffer_.isNull()) return;
    buffer_ = QImage(bufferSize_, QImage::Format_RGB32);
    buffer_.fill(toQRgb(colour_));
}

void Form::setClientSize(int width, int height) {
    if (kind_ == Kind::Page) return;
    canvas_.flush();
    bufferSize_ = QSize(width, height).expandedTo(QSize(1, 1));
    buffer_ = QImage();
    resize(bufferSize_);
    if (!placed_) centreOnDisplay();
    invalidate();
}

void Form::setVisible(bool visible) {
    if (visible) {
        if (!isHidden()) {
            display_->formRaised(this);
            return;
        }
        display_->ensureShown();
        if (kind_ == Kind::Dialog && !placed_) centreOnDisplay();
        pendingActivation_ = true;
        onShow();
        QWidget::setVisible(true);
        display_->formShown(this);
        return;
    }
    if (isHidden()) return;
    QWidget::setVisible(false);
    if (loop_) {
        // The modal loop ends; the form leaves the modal chain now, so that
        // what runs before the loop has returned (the rest of a handler, the
        // events it lets through) reaches the forms under it.
        loop_->exit();
        display_->popModal(this);
        return;
    }
    display_->formHidden(this);
}

std::int32_t Form::showModal() {
    if (loop_) return Tag;
    QPointer<Form> self(this);
    QEventLoop loop;
    loop_ = &loop;
    display_->pushModal(this);
    // A press on a form under it belongs to what opened this one: its
    // release, or a stray release later, is no click on that form.
    for (Form* other : display_->forms_)
        if (other != this) other->leftDown_ = false;
    // The forms under it take no more mouse input, the leave of the control
    // under the mouse among it: their speed buttons drop their hover look
    // now rather than keep it until the mouse passes over them again.
    for (SpeedButton* button : display_->findChildren<SpeedButton*>())
        if (!isAncestorOf(button)) button->dropHover();
    if (isHidden())
        setVisible(true);
    else
        display_->formRaised(this);
    if (self && !isHidden()) loop.exec(QEventLoop::DialogExec);
    if (!self) return 0;
    loop_ = nullptr;
    // The program is ending when the loop returned with the form still up.
    if (!isHidden()) QWidget::setVisible(false);
    display_->popModal(this);
    return Tag;
}

void Form::runActivation() {
    pendingActivation_ = false;
    onActivate();
}

void Form::invalidate() {
    if (needsPaint_) return;
    needsPaint_ = true;
    display_->schedulePaint(this);
}

void Form::runPendingPaint() {
    // repaintNow() may have served this request already. A hidden form drops it, as showing the
    // form asks for a new paint.
    if (!needsPaint_) return;
    needsPaint_ = false;
    if (isHidden()) return;
    paintNow();
}

void Form::paintNow() {
    if (painting_) {
        // A paint handler that asks for a paint gets one after it returns.
        invalidate();
        return;
    }
    painting_ = true;
    makeBuffer();
    canvas_.flush();
    buffer_.fill(toQRgb(colour_));
    QPointer<Form> self(this);
    {
        // The root's files do not change under a paint: each picture is
        // looked up on disk once in it.
        gamepath::Pass pass;
        onPaint(canvas_);
    }
    if (!self) return;
    painting_ = false;
    update();
}

void Form::repaintNow() {
    needsPaint_ = false;
    if (isHidden()) return;
    paintNow();
    if (isVisible()) repaint();
}

void Form::paintEvent(QPaintEvent* event) {
    makeBuffer();
    canvas_.flush();
    QPainter p(this);
    const QRect r = event->rect();
    p.drawImage(r.topLeft(), buffer_, r);
}

void Form::closeEvent(QCloseEvent* event) {
    if (isHidden()) {
        // Nothing to close: the close handler runs for a shown form only.
        event->ignore();
        return;
    }
    onClose();
    // Accepting makes QWidget hide the form through setVisible(false), which also ends a modal
    // loop.
    event->accept();
}

void Form::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) leftDown_ = true;
    const QPoint p = event->position().toPoint();
    onMouseDown(event->button(), p.x(), p.y());
}

void Form::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // A click needs press and release on the form itself. Qt keeps sending the mouse to the
    // pressed widget, so a release at x = -5 arrives here and fails the rectangle test.
    const bool click = event->button() == Qt::LeftButton && leftDown_ && rect().contains(p);
    if (event->button() == Qt::LeftButton) leftDown_ = false;
    QPointer<Form> self(this);
    if (click) onClick();
    if (self) onMouseUp(event->button(), p.x(), p.y());
}

void Form::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    onMouseMove(p.x(), p.y());
}

void Form::keyPressEvent(QKeyEvent* event) {
    event->accept();
    if (event->key() == Qt::Key_Escape) {
        // Escape works only where a button is there for it.
        QWidget* cancel = cancel_;
        if (!cancel || !cancel->isVisible() || !cancel->isEnabled()) return;
        if (auto* button = qobject_cast<QAbstractButton*>(cancel))
            button->click();
        else if (auto* speed = qobject_cast<SpeedButton*>(cancel))
            speed->click();
        return;
    }
    onKeyDown(event->key());
}
