/*
 * Keeps the game's forms together in one fixed-size window and decides which of them has the keys,
 * the mouse and the next paint. Forms register with the display and then, as they are shown,
 * raised and hidden, move through a stacking order whose last entry is the active form. A second
 * list holds the modal forms, and an application-wide event filter uses its last entry to hold
 * input back from the rest of the window. Paints are gathered and run in batches from the event
 * loop. Run-time errors go to a replaceable sink, by default stderr and a message box.
 */
#include "platform/display.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>

#include "platform/form.h"

namespace {

std::vector<GameDisplay*>& displays() {
    static std::vector<GameDisplay*> all;
    return all;
}

// Qt's own controls look plain: the Fusion style with the button face of the
// old desktop.
void stylePlainly() {
    // Set before the style is tried, so a missing Fusion style is not looked for again by a later
    // display.
    static bool done = false;
    if (done) return;
    done = true;
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(fusion);
        QPalette palette = fusion->standardPalette();
        const QColor face(192, 192, 192);
        palette.setColor(QPalette::Window, face);
        palette.setColor(QPalette::Button, face);
        QApplication::setPalette(palette);
    }
}

// The events withheld from widgets outside the top modal form. Leave is among them, so a control
// that was hovered when the modal form opened gets no notice and has to drop its hover look by
// other means.
bool isInputEvent(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::ToolTip:
        case QEvent::WhatsThis:
        case QEvent::HoverEnter:
        case QEvent::HoverLeave:
        case QEvent::HoverMove:
        case QEvent::Enter:
        case QEvent::Leave:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::TabletMove:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::InputMethod:
            return true;
        default:
            return false;
    }
}

// Takes out every entry equal to value and does nothing when there is none, so callers need not
// check whether a form is in a list.
template <typename T>
void eraseValue(std::vector<T>& v, const T& value) {
    v.erase(std::remove(v.begin(), v.end(), value), v.end());
}

}  // namespace

ScreenFacts screenFacts() {
    ScreenFacts facts;
    facts.width = GameDisplay::Width;
    facts.height = GameDisplay::Height;
    // Without a primary screen, depth and DPI keep the defaults of ScreenFacts. Width and height
    // are those of the display, not of the monitor.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        facts.bitsPerPixel = screen->depth();
        facts.logicalDpi = qRound(screen->logicalDotsPerInch());
    }
    return facts;
}

// ---------------------------------------------------------------------------

GameDisplay::GameDisplay()
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint) {
    stylePlainly();
    setWindowTitle(QStringLiteral("Velmora Korrathon"));
    setFixedSize(Width, Height);
    setAttribute(Qt::WA_OpaquePaintEvent);
    qApp->installEventFilter(this);
    displays().push_back(this);
}

GameDisplay::~GameDisplay() {
    qApp->removeEventFilter(this);
    // Off the list first, so that instance() no longer hands out this display while its forms are
    // being deleted.
    eraseValue(displays(), this);
    // The forms go first, while the lists they leave are still here.
    const std::vector<Form*> forms = forms_;
    // Walks a copy, since removeForm() erases from forms_ itself.
    for (Form* f : forms) delete f;
}

GameDisplay* GameDisplay::instance() { return displays().empty() ? nullptr : displays().back(); }

int GameDisplay::execDialog(QDialog& dialog) {
    const int result = dialog.exec();
    // Asked for only after exec(), whose event loop may have run for long enough for the display
    // to change or go.
    GameDisplay* display = instance();
    // Right after exec() the closed dialog may still count as the active
    // window; the platform may take that back later, or never.
    const QWidget* active = QApplication::activeWindow();
    if (display && display->isVisible() && (!active || active == &dialog || !active->isVisible()))
        display->activateWindow();
    return result;
}

void GameDisplay::minimize() { showMinimized(); }

Form* GameDisplay::topModal() const { return modal_.empty() ? nullptr : modal_.back(); }

// With modal forms A and then B open, A counts as covered and B does not; an open Qt modal dialog
// covers both.
bool GameDisplay::isCoveredByModal(const Form* form) const {
    if (QApplication::activeModalWidget()) return true;
    if (modal_.empty()) return false;
    return modal_.back() != form;
}

void GameDisplay::flushToScreen() {
    if (isVisible()) repaint();
}

void GameDisplay::processPendingPaints() {
    // A paint may schedule another, hence the rounds; the limit of 8 stops forms that reschedule
    // themselves on each paint from looping forever. What is left over runs from the call
    // schedulePaint() has posted.
    for (int round = 0; round < 8 && !pendingPaints_.empty(); ++round) runPendingPaints();
}

void GameDisplay::quitProgram() { QCoreApplication::exit(0); }

void GameDisplay::ensureShown() {
    if (!isVisible()) QWidget::show();
}

void GameDisplay::addForm(Form* form) { forms_.push_back(form); }

void GameDisplay::removeForm(Form* form) {
    // The form must leave zOrder_ before updateActive(), which would otherwise pick it again.
    eraseValue(forms_, form);
    eraseValue(zOrder_, form);
    eraseValue(modal_, form);
    if (active_ == form) {
        active_ = nullptr;
        updateActive();
    }
}

// zOrder_ runs from bottom to top, with modal forms above the others. With A and modal M in place,
// showing B gives A, B, M. A modal form must be in modal_ before it comes here, or it is placed
// like an ordinary one.
void GameDisplay::placeInOrder(Form* form) {
    eraseValue(zOrder_, form);
    const bool modal = std::find(modal_.begin(), modal_.end(), form) != modal_.end();
    auto firstModal = std::find_if(zOrder_.begin(), zOrder_.end(), [this](Form* f) {
        return std::find(modal_.begin(), modal_.end(), f) != modal_.end();
    });
    if (modal || firstModal == zOrder_.end()) {
        zOrder_.push_back(form);
        form->raise();
    } else {
        // Read before the insert, which may invalidate firstModal.
        Form* above = *firstModal;
        zOrder_.insert(firstModal, form);
        form->stackUnder(above);
    }
}

void GameDisplay::formShown(Form* form) {
    placeInOrder(form);
    form->invalidate();
    updateActive();
}

void GameDisplay::formRaised(Form* form) {
    placeInOrder(form);
    updateActive();
}

void GameDisplay::formHidden(Form* form) {
    auto it = std::find(zOrder_.begin(), zOrder_.end(), form);
    if (it != zOrder_.end()) {
        // What the form covered is painted again, as the old windows were.
        const QRect area = form->geometry();
        for (auto below = zOrder_.begin(); below != it; ++below)
            if ((*below)->geometry().intersects(area)) (*below)->invalidate();
        zOrder_.erase(it);
    }
    updateActive();
}

void GameDisplay::pushModal(Form* form) { modal_.push_back(form); }

void GameDisplay::popModal(Form* form) {
    // Off the modal list before formHidden() activates the form beneath, which would otherwise
    // still count as covered during its activation.
    eraseValue(modal_, form);
    formHidden(form);
}

void GameDisplay::updateActive() {
    Form* top = zOrder_.empty() ? nullptr : zOrder_.back();
    // Raising the form that is already on top ends here and does not run its activation again.
    if (top == active_) return;
    active_ = top;
    if (!top) return;
    // A new showing starts with the keys on the form itself (a button that
    // kept the focus from the last showing must not answer a key press);
    // coming back to a form returns the focus where it was.
    QWidget* last = top->focusWidget();
    if (!top->pendingActivation_ && last && last != top && top->isAncestorOf(last) && last->isVisibleTo(top))
        last->setFocus(Qt::ActiveWindowFocusReason);
    else
        top->setFocus(Qt::ActiveWindowFocusReason);
    if (top->pendingActivation_ || top->activation_ == Form::Activation::EveryActivation) top->runActivation();
}

void GameDisplay::schedulePaint(Form* form) {
    pendingPaints_.push_back(form);
    if (paintsPosted_) return;
    paintsPosted_ = true;
    QMetaObject::invokeMethod(this, [this] { runPendingPaints(); }, Qt::QueuedConnection);
}

void GameDisplay::runPendingPaints() {
    // The flag is cleared and the list swapped out before painting, so a form scheduled during a
    // paint lands in a fresh list with a new call posted, and the loop's own list does not change
    // under it. The QPointers turn null for forms deleted meanwhile.
    paintsPosted_ = false;
    std::vector<QPointer<Form>> due;
    due.swap(pendingPaints_);
    for (const QPointer<Form>& f : due)
        if (f) f->runPendingPaint();
}

bool GameDisplay::eventFilter(QObject* watched, QEvent* event) {
    if (modal_.empty()) return false;
    const QEvent::Type type = event->type();
    if (type != QEvent::FocusIn && !isInputEvent(type)) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Message boxes and the drop-down lists of combo boxes are windows of their own and keep their
    // input.
    if (!widget || widget->window() != this) return false;
    Form* top = modal_.back();
    if (widget == top || top->isAncestorOf(widget)) return false;
    if (type == QEvent::FocusIn) {
        // Focus that wandered off the modal form (by Tab) goes back to it.
        QPointer<Form> owner(top);
        // Queued so that the present focus change finishes first; by then the form may be deleted
        // or hidden, hence both checks.
        QMetaObject::invokeMethod(
            this,
            [owner] {
                if (owner && owner->isShown()) owner->setFocus(Qt::OtherFocusReason);
            },
            Qt::QueuedConnection);
        return false;
    }
    return true;
}

void GameDisplay::closeEvent(QCloseEvent* event) {
    // The window does not close by itself: the handler decides, and without one the program's
    // event loop is told to end.
    event->ignore();
    if (closeHandler_)
        closeHandler_();
    else
        quitProgram();
}

void GameDisplay::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        const bool minimized = windowState() & Qt::WindowMinimized;
        // Only a return from the minimized state counts; other state changes pass through.
        if (wasMinimized_ && !minimized) {
            for (Form* f : zOrder_) f->invalidate();
            if (active_ && active_->activation_ == Form::Activation::EveryActivation) active_->runActivation();
        }
        wasMinimized_ = minimized;
    }
    QWidget::changeEvent(event);
}

void GameDisplay::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
}

void repaintBeforeWait() {
    if (GameDisplay* d = GameDisplay::instance()) d->flushToScreen();
}

// ---------------------------------------------------------------------------
// Run-time errors

namespace {

RuntimeErrorSink& currentSink() {
    static RuntimeErrorSink sink;
    return sink;
}

std::set<std::string>& reportedKeys() {
    static std::set<std::string> keys;
    return keys;
}

// Also false on the offscreen and minimal platforms, where a message box would wait for a press
// that no user can give.
bool canShowWindows() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return false;
    const QString p = QGuiApplication::platformName();
    return p != QLatin1String("offscreen") && p != QLatin1String("minimal");
}

void defaultSink(const std::string& text) {
    std::fprintf(stderr, "Velmora Korrathon: %s\n", text.c_str());
    std::fflush(stderr);
    if (!canShowWindows()) return;
    // Shown from the event loop, never from inside the paint that found it.
    const QString message = QString::fromStdString(text);
    // The message is captured by value, as text may be gone when the event loop gets here.
    QTimer::singleShot(0, qApp, [message] {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Velmora Korrathon"), message, QMessageBox::Ok,
                        GameDisplay::instance());
        GameDisplay::execDialog(box);
    });
}

}  // namespace

void setRuntimeErrorSink(RuntimeErrorSink sink) { currentSink() = std::move(sink); }

void reportRuntimeError(const std::string& text) {
    // An empty sink selects the default one, so setting an empty sink restores it.
    if (currentSink())
        currentSink()(text);
    else
        defaultSink(text);
}

bool reportRuntimeErrorOnce(const std::string& key, const std::string& text) {
    // Only the key counts: a second report under the same key is dropped even if its text differs,
    // until forgetReportedRuntimeErrors() empties the set.
    if (!reportedKeys().insert(key).second) return false;
    reportRuntimeError(text);
    return true;
}

void forgetReportedRuntimeErrors() { reportedKeys().clear(); }
