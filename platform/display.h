// The 800 x 600 display of the game: one top-level window with a fixed client
// of 800 x 600 pixels, titled "Velmora Korrathon". Every form is a child
// widget of it (platform/form.h); every coordinate of a screen is a
// coordinate on it.
//
// The display keeps the order of the shown forms, the stack of modal forms
// and which form is active:
//   - the active form is the topmost shown form; modal forms stay above the
//     forms they cover;
//   - while a modal form is up, mouse, wheel, key and hover input meant for
//     any other form is dropped (Qt's own windows, such as message boxes and
//     file dialogs, are left alone);
//   - a form becomes active when it is shown over the others, when the modal
//     form over it closes, and when the display is restored after being
//     minimised; its activation hook runs as its Form::Activation says.
//
// The class is GameDisplay: the X11 headers under Qt already own the name
// Display.
//
// It also owns the run-time error path of the kit: a picture or file that
// cannot be read is reported here, later than the paint that found it, and
// never by a dialog opened from inside a paint.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QPointer>
#include <QWidget>

class QDialog;

#include "world/uihost.h"

class Form;

// The screen facts the game reads: those of the display (800 x 600) with the
// colour depth and the logical dots per inch of the real screen.
struct ScreenFacts {
    int width = 800;
    int height = 600;
    int bitsPerPixel = 32;
    int logicalDpi = 96;
};
ScreenFacts screenFacts();

class GameDisplay : public QWidget {
    Q_OBJECT

public:
    static constexpr int Width = 800;
    static constexpr int Height = 600;

    GameDisplay();
    ~GameDisplay() override;

    // The display in use: the last one made that still exists.
    static GameDisplay* instance();

    // Runs one of Qt's own dialogs (a message box, a file dialog) and
    // returns what its exec() returned. When it has closed and no window of
    // the program is active, the display is made active again: some
    // platforms (the offscreen one, an X server with no window manager) give
    // the activation back to nobody, and the next form's edits would take
    // no keys.
    static int execDialog(QDialog& dialog);

    // Minimises the whole program (the "_" buttons of the screens).
    void minimize();

    // The form that takes input now: the topmost shown form.
    Form* activeForm() const { return active_; }
    // The modal form whose loop runs innermost; nullptr when none.
    Form* topModal() const;
    int modalDepth() const { return static_cast<int>(modal_.size()); }
    // True when a modal form other than form is up, or one of Qt's own
    // modal dialogs is open.
    bool isCoveredByModal(const Form* form) const;

    // Puts what the forms have drawn on the screen now (the repaint before a
    // blocking wait). Runs no paint handler.
    void flushToScreen();
    // Runs every paint handler that is due (the event loop does this by
    // itself; tests and grabs call it to be sure).
    void processPendingPaints();

    // What the window's close button does. The default ends the program:
    // every modal loop and the main loop return.
    void setCloseRequestHandler(std::function<void()> handler) { closeHandler_ = std::move(handler); }
    static void quitProgram();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class Form;
    void ensureShown();
    void addForm(Form* form);
    void removeForm(Form* form);
    void formShown(Form* form);
    void formRaised(Form* form);
    void formHidden(Form* form);
    void pushModal(Form* form);
    void popModal(Form* form);
    void placeInOrder(Form* form);
    void updateActive();
    void schedulePaint(Form* form);
    void runPendingPaints();

    std::vector<Form*> forms_;
    std::vector<Form*> zOrder_;  // shown forms, bottom to top
    std::vector<Form*> modal_;   // modal loops, outermost first
    Form* active_ = nullptr;
    std::vector<QPointer<Form>> pendingPaints_;
    bool paintsPosted_ = false;
    bool wasMinimized_ = false;
    std::function<void()> closeHandler_;
};

// The repaint before a blocking wait, for the screens' UiHost.
void repaintBeforeWait();

// A UiHost base for the screens: before every blocking wait it puts what was
// drawn on the screen so that animations show.
class KitUiHost : public UiHost {
public:
    void beforeBlockingWait() override { repaintBeforeWait(); }
};

// ---------------------------------------------------------------------------
// The run-time error path.

using RuntimeErrorSink = std::function<void(const std::string& text)>;
// Where reports go; an empty sink restores the default, which writes to
// standard error and, where the platform can show windows, shows the text in
// a message box from the event loop.
void setRuntimeErrorSink(RuntimeErrorSink sink);
void reportRuntimeError(const std::string& text);
// Reports text the first time key is reported; true when it was reported now.
bool reportRuntimeErrorOnce(const std::string& key, const std::string& text);
// Forgets which keys were reported.
void forgetReportedRuntimeErrors();
