// The display and forms: modal loops and their Tag, input under a modal
// form, activation, Escape, timers under modal forms, the back buffer.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/controls.h"
#include "platform/display.h"
#include "platform/form.h"
#include "tests/support/pixel_probe.h"
#include "tests/support/qt_app.h"

namespace {

// Records how the form under test is driven: each handler bumps a counter or stores its key, so a
// test can assert how often the kit called it. Painting and activation also run an optional hook,
// which lets a test act from inside the handler without a subclass of its own.
class ProbeForm : public Form {
public:
    using Form::Form;

    int shows = 0;
    int activations = 0;
    int paints = 0;
    int closes = 0;
    int clicks = 0;
    std::vector<int> keys;
    // Both hooks may stay empty; the handlers test them before the call, since calling an empty
    // std::function throws.
    std::function<void()> whenActivated;
    std::function<void(Canvas&)> painter;
    // Not owned, and null means nothing is recorded. makePage and makeDialog point it at the
    // fixture's one journal, so entries of several forms land in a single sequence and their
    // relative order can be checked.
    std::vector<std::string>* journal = nullptr;
    std::string name;

protected:
    void onShow() override { ++shows; }
    // The count and the journal entry come before the hook, so a hook that closes the form or
    // changes its Tag still finds its activation recorded first.
    void onActivate() override {
        ++activations;
        if (journal) journal->push_back(name + " activated");
        if (whenActivated) whenActivated();
    }
    void onPaint(Canvas& c) override {
        ++paints;
        if (painter) painter(c);
    }
    void onClose() override {
        ++closes;
        if (journal) journal->push_back(name + " closed");
    }
    void onClick() override { ++clicks; }
    void onKeyDown(int key) override { keys.push_back(key); }
};

// Shows form modally, runs inside from its loop, and closes the form should
// the test forget to, so that a fault ends in a failure rather than a hang.
std::int32_t runModal(Form* form, const std::function<void()>& inside) {
    // A zero timeout cannot fire before an event loop runs, so inside is called from the loop that
    // showModal starts, with the form already up. Both timers are locals: they die when this
    // function returns, and a watchdog left over from one call cannot hit a later one.
    QTimer act;
    act.setSingleShot(true);
    QObject::connect(&act, &QTimer::timeout, inside);
    act.start(0);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // Uses hide rather than close, which ends the loop without running the form's close handler.
    // ADD_FAILURE does not stop the test, so the lines after runModal still execute.
    QObject::connect(&watchdog, &QTimer::timeout, [form] {
        ADD_FAILURE() << "the modal form was still open";
        form->hide();
    });
    // The five seconds cover everything inside does, including a nested runModal, which starts a
    // second watchdog for its own form.
    watchdog.start(5000);
    // Blocks until the form is closed or hidden; the result is the form's Tag at that point, for
    // example 5 when Tag was set to 5 and nothing changed it.
    return form->showModal();
}

// Gives each test a fresh display and an empty journal, so modal depth, active form and recorded
// events do not carry over from one test to the next.
class KitForm : public ::testing::Test {
protected:
    // The application object has to exist before the first widget is built, as Qt aborts
    // otherwise, hence testApp() ahead of the display.
    void SetUp() override {
        testApp();
        display = std::make_unique<GameDisplay>();
    }
    // Destroys the display while journal is still alive. Left to the destructor, journal would go
    // first, being declared after display, and the forms' pointers to it would dangle while the
    // display was taken down.
    void TearDown() override { display.reset(); }

    // The form is handed back as a raw pointer because the display is its parent and Qt deletes
    // children with their parent; a test must not delete it. The size is left invalid, since a
    // page takes its size from the display.
    ProbeForm* makePage(const std::string& name = "page") {
        auto* f = new ProbeForm(Form::Kind::Page, QSize(), display.get());
        f->name = name;
        f->journal = &journal;
        return f;
    }
    ProbeForm* makeDialog(QSize size = QSize(200, 100), const std::string& name = "dialog") {
        auto* f = new ProbeForm(Form::Kind::Dialog, size, display.get());
        f->name = name;
        f->journal = &journal;
        return f;
    }
    // A point of a control in display coordinates.
    QPoint on(QWidget* control) const { return control->mapTo(display.get(), control->rect().center()); }

    std::unique_ptr<GameDisplay> display;
    std::vector<std::string> journal;
};

TEST_F(KitForm, DisplayIsAFixed800x600WindowTitledWithTheGame) {
    EXPECT_EQ(display->windowTitle().toStdString(), "Velmora Korrathon");
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(display->minimumSize(), QSize(800, 600));
    EXPECT_EQ(display->maximumSize(), QSize(800, 600));
    EXPECT_TRUE(display->windowFlags() & Qt::WindowMinimizeButtonHint);
    // The reported screen is the game's 800 by 600 area, whatever the size of the real monitor.
    const ScreenFacts facts = screenFacts();
    EXPECT_EQ(facts.width, 800);
    EXPECT_EQ(facts.height, 600);
    EXPECT_GT(facts.bitsPerPixel, 0);
}

TEST_F(KitForm, PagesFillTheDisplayAndDialogsAreCentredUnlessPlaced) {
    ProbeForm* page = makePage();
    ProbeForm* centred = makeDialog(QSize(364, 217));
    ProbeForm* placed = makeDialog(QSize(100, 50));
    // Placed before it is shown: the explicit position has to survive show(), which would
    // otherwise centre the dialog.
    placed->place(10, 20);
    page->show();
    centred->show();
    placed->show();
    EXPECT_EQ(page->geometry(), QRect(0, 0, 800, 600));
    EXPECT_EQ(page->parentWidget(), display.get());
    // Centring halves the space left over: (800 - 364) / 2 = 218 and (600 - 217) / 2 = 191.5, cut
    // to 191.
    EXPECT_EQ(centred->geometry(), QRect(218, 191, 364, 217));
    EXPECT_EQ(placed->geometry(), QRect(10, 20, 100, 50));
    // The buffer has the form's own size, not the display's, so drawing coordinates start at the
    // form's corner.
    EXPECT_EQ(centred->backBuffer().size(), QSize(364, 217));
}

// Tag carries the question in and the answer out. Here 20 goes in, the activation handler reads it
// and resets it to 0, the YES button writes 1, and showModal returns that 1.
TEST_F(KitForm, ModalTagRoundTrip) {
    makePage()->show();
    ProbeForm* box = makeDialog();
    auto* yes = new QPushButton("YES", box);
    placeControl(yes, 10, 60, 57, 25);
    // A value no caller sets, so a handler that never ran is told apart from one that saw a Tag of
    // 0.
    std::int32_t tagSeenOnActivation = -1;
    box->whenActivated = [&] {
        tagSeenOnActivation = box->Tag;
        box->Tag = 0;
    };
    QObject::connect(yes, &QPushButton::clicked, [box] {
        box->Tag = 1;
        box->close();
    });

    // Has to be set before the form is shown, because activation reads it as the loop begins.
    box->Tag = 20;
    // on(yes) is evaluated inside the lambda, once the box is up; showing it is what centres it,
    // so a point taken earlier could be wrong.
    const std::int32_t answer = runModal(box, [&] { clickAt(display.get(), on(yes)); });

    EXPECT_EQ(tagSeenOnActivation, 20);
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(box->Tag, 1);
    EXPECT_FALSE(box->isShown());
    EXPECT_FALSE(box->isModal());
    EXPECT_EQ(box->closes, 1);
    EXPECT_EQ(display->modalDepth(), 0);
}

// Blocked input is thrown away, not queued: the clicks made under the box must not turn up once it
// has closed.
TEST_F(KitForm, InputToEveryOtherFormIsDroppedWhileAModalFormIsUp) {
    ProbeForm* page = makePage();
    int pageButtonClicks = 0;
    auto* pageButton = new SpeedButton(page, 20, 20, 80, 30, "Page");
    pageButton->onClick = [&] { ++pageButtonClicks; };
    page->show();

    ProbeForm* box = makeDialog();
    int boxButtonClicks = 0;
    auto* boxButton = new SpeedButton(box, 10, 10, 60, 25, "OK");
    boxButton->onClick = [&] {
        ++boxButtonClicks;
        box->close();
    };

    runModal(box, [&] {
        // Neither this button nor the point (700, 550) lies under the box, which spans 300 to 499
        // across and 250 to 349 down. The clicks are therefore stopped by the modal state, not by
        // the box being in the way.
        clickAt(display.get(), on(pageButton));
        clickAt(display.get(), QPoint(700, 550));  // the page's own background
        pressKey(page, Qt::Key_A);
        EXPECT_EQ(pageButtonClicks, 0);
        EXPECT_EQ(page->clicks, 0);
        EXPECT_TRUE(box->isShown());
        clickAt(display.get(), on(boxButton));
    });
    EXPECT_EQ(boxButtonClicks, 1);
    EXPECT_TRUE(page->keys.empty());

    // The same two clicks now count exactly once each. A count of 2 would mean that a click from
    // the modal period had been delivered late.
    clickAt(display.get(), on(pageButton));
    EXPECT_EQ(pageButtonClicks, 1);
    clickAt(display.get(), QPoint(700, 550));
    EXPECT_EQ(page->clicks, 1);
}

// Traces one page through two dialogs. With OncePerShowing its count stays at 1; with
// EveryActivation it goes 1, 2, 3 as each dialog closes. In both modes the page is the active form
// again afterwards.
TEST_F(KitForm, ActivationRunsOncePerShowingUnlessTheFormAsksForEvery) {
    struct Case {
        Form::Activation activation;
        int afterDialogs;  // activations of the page after two dialogs over it
    };
    for (const Case& c : {Case{Form::Activation::OncePerShowing, 1}, Case{Form::Activation::EveryActivation, 3}}) {
        SCOPED_TRACE(c.activation == Form::Activation::OncePerShowing ? "once per showing" : "every activation");
        ProbeForm* page = makePage();
        page->setActivation(c.activation);
        page->show();
        EXPECT_EQ(page->activations, 1);
        EXPECT_TRUE(page->isActive());

        ProbeForm* box = makeDialog();
        runModal(box, [&] {
            EXPECT_TRUE(box->isActive());
            box->close();
        });
        runModal(box, [&] { box->close(); });
        // Each showModal is a new showing, so the same box is activated once per call.
        EXPECT_EQ(box->activations, 2);
        EXPECT_EQ(page->activations, c.afterDialogs);
        EXPECT_TRUE(page->isActive());

        // Hiding ends the showing, so the next show() activates the page in either mode: 1 becomes
        // 2, or 3 becomes 4.
        page->hide();
        page->show();
        EXPECT_EQ(page->activations, c.afterDialogs + 1);
        // Takes this page off the display so that the next case begins with no form of the
        // previous one showing.
        page->hide();
    }
}

// Coming back from minimised counts as an activation, not as a new showing, so just the
// EveryActivation page goes from 1 to 2. The repaint happens in both modes.
TEST_F(KitForm, RestoringTheMinimisedDisplayActivatesAFormThatAsksAndPaintsAll) {
    for (Form::Activation activation : {Form::Activation::OncePerShowing, Form::Activation::EveryActivation}) {
        ProbeForm* page = makePage();
        page->setActivation(activation);
        page->show();
        // Works off the paint caused by show() first; otherwise it would be counted as part of the
        // restore.
        display->processPendingPaints();
        const int paints = page->paints;
        display->minimize();
        // Lets the window state change take effect before it is checked; the same is done after
        // showNormal().
        QCoreApplication::processEvents();
        EXPECT_TRUE(display->windowState() & Qt::WindowMinimized);
        display->showNormal();
        QCoreApplication::processEvents();
        display->processPendingPaints();
        EXPECT_EQ(page->activations, activation == Form::Activation::EveryActivation ? 2 : 1);
        EXPECT_EQ(page->paints, paints + 1);
        page->hide();
    }
}

// Code that follows a showModal call can rely on the form beneath having already run its
// activation handler, so whatever that handler refreshes is up to date by then.
TEST_F(KitForm, TheFormUnderAModalIsActivatedBeforeShowModalReturns) {
    ProbeForm* map = makePage("map");
    map->setActivation(Form::Activation::EveryActivation);
    map->show();
    ProbeForm* box = makeDialog();
    // Drops the entry made when map was shown, leaving just the events of the modal round.
    journal.clear();
    runModal(box, [&] { box->close(); });
    journal.push_back("showModal returned");
    const std::vector<std::string> expected{"dialog activated", "dialog closed", "map activated", "showModal returned"};
    EXPECT_EQ(journal, expected);
}

// Typical of a handler that switches pages while its dialog is still open. The new page becomes
// visible, but its activation waits until the modal form has gone.
TEST_F(KitForm, APageShownUnderAModalFormIsActivatedWhenTheModalCloses) {
    ProbeForm* menu = makePage("menu");
    menu->show();
    ProbeForm* outcome = makeDialog();
    ProbeForm* next = makePage("next");
    runModal(outcome, [&] {
        next->show();
        // Shown but not activated: the modal form keeps the active role until it closes.
        EXPECT_EQ(next->activations, 0);
        EXPECT_TRUE(outcome->isActive());
        outcome->close();
    });
    EXPECT_EQ(next->activations, 1);
    EXPECT_TRUE(next->isActive());
}

// hide() is the quiet way out: the loop ends and the Tag is still returned, but onClose does not
// run.
TEST_F(KitForm, HidingAModalFormEndsItsLoop) {
    makePage()->show();
    ProbeForm* box = makeDialog();
    box->Tag = 5;
    EXPECT_EQ(runModal(box, [&] { box->hide(); }), 5);
    EXPECT_EQ(box->closes, 0);
    EXPECT_EQ(display->modalDepth(), 0);
}

// A modal form that hides leaves the modal chain at once, before its loop
// has returned: a handler that goes on working (and lets events run) after
// closing it does not swallow the input meant for the form under it.
TEST_F(KitForm, AModalFormThatHidesNoLongerBlocksInputBeforeItsLoopReturns) {
    ProbeForm* page = makePage();
    int pageButtonClicks = 0;
    auto* pageButton = new SpeedButton(page, 20, 20, 80, 30, "Page");
    pageButton->onClick = [&] { ++pageButtonClicks; };
    page->show();
    ProbeForm* box = makeDialog();
    // Starts as true so that the check below fails if the lambda never gets to the assignment.
    bool coveredAfterHide = true;
    runModal(box, [&] {
        // The loop cannot return yet, as this lambda is still running inside it. The covered state
        // and the top modal form must nevertheless change within close() itself.
        box->close();
        coveredAfterHide = display->isCoveredByModal(page);
        EXPECT_EQ(display->topModal(), nullptr);
        // Sent with showModal still on the stack; the page's button has to receive it.
        clickAt(display.get(), on(pageButton));
    });
    EXPECT_FALSE(coveredAfterHide);
    EXPECT_EQ(pageButtonClicks, 1);
    EXPECT_EQ(display->modalDepth(), 0);
    EXPECT_TRUE(page->isActive());
}

// The inner loop runs inside a handler of the outer one, so the outer lambda resumes only after
// the inner form has closed. Depth goes from 1 to 2, back to 1, then to 0.
TEST_F(KitForm, NestedModalFormsReturnInnermostFirst) {
    makePage()->show();
    ProbeForm* outer = makeDialog(QSize(300, 200), "outer");
    ProbeForm* inner = makeDialog(QSize(100, 50), "inner");
    runModal(outer, [&] {
        runModal(inner, [&] {
            EXPECT_EQ(display->modalDepth(), 2);
            EXPECT_EQ(display->topModal(), inner);
            // A modal form can itself be covered: outer takes no input while inner is above it.
            EXPECT_TRUE(display->isCoveredByModal(outer));
            inner->close();
        });
        EXPECT_EQ(display->topModal(), outer);
        EXPECT_TRUE(outer->isActive());
        outer->close();
    });
    EXPECT_EQ(display->modalDepth(), 0);
}

// Escape works through the registered cancel button and clicks it only when that button is shown.
// Without one, or with a hidden one, the box stays open and Tag keeps its 0.
TEST_F(KitForm, EscapeClicksOnlyAButtonThatIsThereForIt) {
    enum class Cancel { None, Shown, Hidden };
    struct Case {
        const char* name;
        Cancel cancel;
        bool closedByEscape;
    };
    for (const Case& c : {Case{"no cancel button", Cancel::None, false}, Case{"a shown cancel button", Cancel::Shown, true},
                          Case{"a hidden cancel button", Cancel::Hidden, false}}) {
        SCOPED_TRACE(c.name);
        ProbeForm* box = makeDialog();
        auto* no = new QPushButton("NO", box);
        placeControl(no, 100, 60, 57, 25);
        QObject::connect(no, &QPushButton::clicked, [box] {
            box->Tag = 2;
            box->close();
        });
        if (c.cancel != Cancel::None) box->setCancelButton(no);
        // Hidden after being registered, so the form still knows the button and has to look at its
        // visibility when the key arrives.
        if (c.cancel == Cancel::Hidden) no->hide();
        box->Tag = 0;
        bool stillOpen = false;
        runModal(box, [&] {
            pressKey(box, Qt::Key_Escape);
            // Runs whatever the key press may have posted, so that a close arriving by that route
            // is seen before isShown() is read.
            QCoreApplication::processEvents();
            stillOpen = box->isShown();
            // Closes directly, not through the button, so Tag stays 0 and the last check can tell
            // the two ways apart.
            if (stillOpen) box->close();
        });
        EXPECT_EQ(!stillOpen, c.closedByEscape);
        EXPECT_EQ(box->Tag, c.closedByEscape ? 2 : 0);
    }
}

// The click in the first round can leave the focus on YES, and a focused push button answers
// Space. If that focus lasted into the second showing, a stray key would answer the question
// unasked.
TEST_F(KitForm, AButtonThatHadTheFocusLastTimeDoesNotAnswerAKeyNextTime) {
    makePage()->show();
    ProbeForm* box = makeDialog();
    auto* yes = new QPushButton("YES", box);
    placeControl(yes, 10, 60, 57, 25);
    QObject::connect(yes, &QPushButton::clicked, [box] {
        box->Tag = 1;
        box->close();
    });
    runModal(box, [&] { clickAt(display.get(), on(yes)); });
    // Fatal on purpose of order: the second round proves nothing unless the button really worked
    // in the first.
    ASSERT_EQ(box->Tag, 1);
    box->Tag = 0;
    bool stillOpen = false;
    runModal(box, [&] {
        pressKey(box, Qt::Key_Space);
        pressKey(box, Qt::Key_Return);
        QCoreApplication::processEvents();
        stillOpen = box->isShown();
        // Harmless if a key has already closed the box, because close() on a hidden form runs no
        // close handler.
        box->close();
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(box->Tag, 0);
}

// After one of Qt's own dialogs the display is the active window again, so
// an edit of the next form takes the focus (and the keys typed).
TEST_F(KitForm, AnEditTakesTheKeysAfterAQtDialogHasClosed) {
    ProbeForm* page = makePage();
    auto* edit = new QLineEdit(page);
    placeControl(edit, 10, 10, 200, 20);
    page->show();
    // Window activation is asynchronous, so the test waits for it. In an inactive window
    // setFocus() would not give the edit the focus at once.
    ASSERT_TRUE(processUntil([this] { return QApplication::activeWindow() == display.get(); }));
    QMessageBox box(QMessageBox::Question, QStringLiteral("x"), QStringLiteral("y"), QMessageBox::Yes | QMessageBox::No,
                    display.get());
    // Fires from the loop that execDialog runs. Naming box as the context object cancels the call
    // should box be destroyed first.
    QTimer::singleShot(0, &box, [&box] { box.done(QMessageBox::No); });
    EXPECT_EQ(GameDisplay::execDialog(box), QMessageBox::No);
    EXPECT_TRUE(processUntil([this] { return QApplication::activeWindow() == display.get(); }));
    edit->setFocus();
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(QApplication::focusWidget(), edit);
}

// Escape is handled apart from other keys: Return reaches onKeyDown, Escape does not, and a page
// with no cancel button stays open.
TEST_F(KitForm, KeysReachTheActiveForm) {
    ProbeForm* page = makePage();
    page->show();
    pressKey(page, Qt::Key_Return);
    pressKey(page, Qt::Key_Escape);
    EXPECT_EQ(page->keys, std::vector<int>{Qt::Key_Return});
    EXPECT_TRUE(page->isShown());
}

// tick() runs the handler and tells whether it did. A timer whose form is covered refuses, unless
// setActsUnderModal(true) was called; a timer of the modal form itself is not covered and ticks as
// usual.
TEST_F(KitForm, ATimerIsStillWhileAModalFormCoversItsForm) {
    ProbeForm* page = makePage();
    page->show();
    int plainTicks = 0;
    int eagerTicks = 0;
    auto* plain = new Timer(page, 5);
    plain->onTimer = [&] { ++plainTicks; };
    auto* eager = new Timer(page, 5);
    eager->setActsUnderModal(true);
    eager->onTimer = [&] { ++eagerTicks; };

    ProbeForm* box = makeDialog();
    int boxTicks = 0;
    auto* own = new Timer(box, 5);
    own->onTimer = [&] { ++boxTicks; };

    runModal(box, [&] {
        EXPECT_FALSE(plain->tick());
        EXPECT_TRUE(eager->tick());
        EXPECT_TRUE(own->tick());
        // And as time passes: the eager timer and the modal form's own tick,
        // the plain one does not.
        const int plainBefore = plainTicks;
        // The direct calls above supply one tick each, so reaching 4 needs ticks delivered by the
        // event loop too.
        EXPECT_TRUE(processUntil([&] { return eagerTicks >= 4 && boxTicks >= 4; }));
        EXPECT_EQ(plainTicks, plainBefore);
        box->close();
    });
    // Checked before more events are run, so the count covers the modal period alone. The wait
    // that follows shows that the timer was held back, not stopped for good.
    EXPECT_EQ(plainTicks, 0);
    EXPECT_TRUE(processUntil([&] { return plainTicks > 0; }));
}

// Guards against a handler that lets events run and so meets its own timer again.
TEST_F(KitForm, ATimerTickThatIsStillRunningIsNotEnteredAgain) {
    ProbeForm* page = makePage();
    page->show();
    // A long interval keeps the timer from firing by itself, leaving the explicit tick() calls as
    // the ones that count.
    auto* timer = new Timer(page, 1000);
    // Counts entries and is never lowered. Testing for 1 also bounds the recursion: were the
    // nested tick let in, it would make depth 2 and go no further.
    int depth = 0;
    int nestedResult = -1;
    timer->onTimer = [&] {
        ++depth;
        if (depth == 1) nestedResult = timer->tick() ? 1 : 0;
    };
    EXPECT_TRUE(timer->tick());
    EXPECT_EQ(nestedResult, 0);
    EXPECT_EQ(depth, 1);
    // Being disabled blocks a direct tick() as well, not just the timed ones.
    timer->setEnabled(false);
    EXPECT_FALSE(timer->tick());
}

// The form colour fills the buffer, then the paint handler draws on it. Later screen updates copy
// the buffer without calling the handler, until something invalidates the form.
TEST_F(KitForm, PaintFillsTheBufferThenOnlyCopiesIt) {
    ProbeForm* page = makePage();
    page->setFormColour(clNavy);
    page->painter = [](Canvas& c) {
        c.brush.colour = clRed;
        c.fillRect(10, 10, 50, 50);
    };
    page->show();
    display->processPendingPaints();
    ASSERT_EQ(page->paints, 1);

    // Drawing outside the paint handler lands in the buffer and shows on the
    // screen without another paint.
    page->canvas().brush.colour = clYellow;
    page->canvas().fillRect(100, 100, 120, 120);
    // Copies the buffer out; paints staying at 1 shows that the handler was not involved.
    display->flushToScreen();
    const QImage shown = display->grab().toImage();
    EXPECT_EQ(page->paints, 1);
    EXPECT_EQ(fromQRgb(shown.pixel(20, 20)), clRed);
    EXPECT_EQ(fromQRgb(shown.pixel(110, 110)), clYellow);
    EXPECT_EQ(fromQRgb(shown.pixel(300, 300)), clNavy);

    // A dialog that covered the page is gone: the page paints again.
    ProbeForm* box = makeDialog();
    box->show();
    box->hide();
    display->processPendingPaints();
    // The new paint starts from the form colour, so the yellow square is gone: drawing made
    // outside the handler lasts only until the next paint.
    EXPECT_EQ(page->paints, 2);
    EXPECT_EQ(fromQRgb(page->backBuffer().pixel(110, 110)), clNavy);
}

// The colour changes during the first paint, after the background was filled, so a second paint
// follows with yellow. That one sets the same colour again and must not ask for a third, or
// painting would never settle.
TEST_F(KitForm, AColourSetWhilePaintingShowsAtOnce) {
    ProbeForm* help = makeDialog(QSize(100, 80));
    help->Tag = 2;
    help->painter = [help](Canvas&) { help->setFormColour(help->Tag == 2 ? clYellow : clNavy); };
    help->show();
    display->processPendingPaints();
    EXPECT_EQ(help->paints, 2);
    EXPECT_EQ(fromQRgb(help->backBuffer().pixel(50, 40)), clYellow);
}

// Invalidating only marks the form, so two calls before the paints are processed cost one paint.
// repaintNow() does not wait for that processing.
TEST_F(KitForm, RepaintNowPaintsAtOnceAndInvalidateLater) {
    ProbeForm* page = makePage();
    page->show();
    display->processPendingPaints();
    const int before = page->paints;
    page->invalidate();
    page->invalidate();
    EXPECT_EQ(page->paints, before);
    display->processPendingPaints();
    EXPECT_EQ(page->paints, before + 1);
    page->repaintNow();
    EXPECT_EQ(page->paints, before + 2);
}

TEST_F(KitForm, RepaintBeforeAWaitPutsTheCanvasOnTheScreen) {
    ProbeForm* page = makePage();
    page->show();
    display->processPendingPaints();
    KitUiHost host;
    // The host is a local object, so it is unregistered below before it goes out of scope.
    setUiHost(&host);
    QCoreApplication::processEvents();
    // Reads the pixels of the window on the screen. display->grab() would not do here, as it
    // renders the widget afresh and would hide a missing flush.
    auto onScreen = [&] {
        return fromQRgb(display->screen()->grabWindow(display->winId(), 0, 0, 10, 10).toImage().pixel(5, 5));
    };
    page->canvas().brush.colour = clLime;
    page->canvas().fillRect(0, 0, 10, 10);
    EXPECT_NE(onScreen(), clLime);  // drawn, but not yet on the screen
    // Stands for a caller about to block: no events will run during the wait, so what was drawn
    // has to be put on the screen beforehand.
    uiHost().beforeBlockingWait();
    setUiHost(nullptr);
    EXPECT_EQ(onScreen(), clLime);
}

// The close handler is tied to a form that is showing, so a form never shown, or closed twice,
// does not run it again.
TEST_F(KitForm, ClosingAHiddenFormRunsNoCloseHandler) {
    ProbeForm* page = makePage();
    page->close();
    EXPECT_EQ(page->closes, 0);
    page->show();
    page->close();
    EXPECT_EQ(page->closes, 1);
    EXPECT_FALSE(page->isShown());
}

// What AModalDialogOverAPageLooksRight shows: the page around the box as the
// page drew it, the box centred over it in its own colour with the 3-pixel
// black line along its bottom and right edges only, its caption centred in
// its label and its button drawn.
void checkModalOverPage(const QImage& shot, const QRect& dialog, QWidget* label, QWidget* button) {
    const probe::PixelTest yellow = probe::near(qRgb(255, 255, 0), 40);
    const probe::PixelTest dark = probe::near(qRgb(0, 0, 0), 60);
    const probe::PixelTest teal = probe::exactly(toQRgb(clTeal));
    // A fatal check in a helper leaves only the helper, so the caller still goes on to click OK
    // and end the modal loop.
    ASSERT_EQ(dialog, QRect(218, 191, 364, 217));
    const QPoint mid = dialog.center();

    // The page: its colour all round the box, up to the box's edges.
    for (const QPoint p : {QPoint(5, 5), QPoint(794, 594), QPoint(dialog.left() - 1, mid.y()),
                           QPoint(dialog.right() + 1, mid.y()), QPoint(mid.x(), dialog.top() - 1),
                           QPoint(mid.x(), dialog.bottom() + 1), QPoint(dialog.right() + 1, dialog.bottom() + 1)}) {
        EXPECT_TRUE(teal(shot.pixel(p))) << "page at " << p.x() << "," << p.y();
    }
    // Its caption in yellow over a black shadow, and the button's caption.
    const probe::Ink caption = probe::ink(shot, QRect(15, 15, 300, 35), yellow);
    // Lower bounds rather than exact counts, since the number of glyph pixels depends on the font
    // and its smoothing.
    EXPECT_GT(caption.count, 150);
    EXPECT_GE(caption.box.left(), 20);
    EXPECT_GE(caption.box.top(), 20);
    // The shadow lies one pixel right and down of the text, so the dark pixels are sought in the
    // caption's box moved by (1, 1).
    EXPECT_GT(probe::ink(shot, caption.box.translated(1, 1), dark).count, 20);
    EXPECT_GT(probe::ink(shot, QRect(20, 80, 120, 30), dark).count, 20);

    // The box: its own colour inside, no line along its top and left edges.
    for (const QPoint p : {dialog.topLeft() + QPoint(5, 5), QPoint(mid.x(), dialog.top()), QPoint(dialog.left(), mid.y()),
                           QPoint(dialog.left() + 20, dialog.top() + 120)}) {
        EXPECT_EQ(fromQRgb(shot.pixel(p)), clBtnFace) << "box at " << p.x() << "," << p.y();
    }
    // The black line 3 pixels wide along the bottom (height - 2) and right
    // (width - 2) edges, to the box's last row and column.
    const QRect bottomLine(dialog.left(), dialog.bottom() - 2, dialog.width() - 3, 3);
    // Both strips stop 3 pixels short of the corner where the lines meet, leaving its shape
    // unchecked. The pen is centred on height - 2, so in a box 217 high it covers rows 214 to 216.
    const QRect rightLine(dialog.right() - 2, dialog.top(), 3, dialog.height() - 3);
    // The count equals the strip's whole area, here 361 * 3 = 1083, so a single light pixel fails
    // the check.
    EXPECT_EQ(probe::ink(shot, bottomLine, dark).count, bottomLine.width() * 3);
    EXPECT_EQ(probe::ink(shot, rightLine, dark).count, rightLine.height() * 3);
    // One pixel further in is box colour again, which rules out a thicker line.
    EXPECT_EQ(fromQRgb(shot.pixel(mid.x(), dialog.bottom() - 3)), clBtnFace);
    EXPECT_EQ(fromQRgb(shot.pixel(dialog.right() - 3, mid.y())), clBtnFace);

    // The caption inside its label, centred in it.
    const QRect labelArea(label->mapTo(label->window(), QPoint(0, 0)), label->size());
    EXPECT_EQ(labelArea, QRect(dialog.left() + 33, dialog.top() + 62, 300, 15));
    // Searches 20 pixels beyond the label so that text spilling out of it is found; the area still
    // ends short of the black lines and the button.
    const probe::Ink words = probe::ink(shot, labelArea.adjusted(-20, -20, 20, 20), dark);
    EXPECT_GT(words.count, 60);
    EXPECT_TRUE(labelArea.contains(words.box)) << "the caption leaves its label";
    EXPECT_LE(std::abs(words.box.center().x() - labelArea.center().x()), 2);

    // The button: drawn over the box colour, its caption inside it.
    const QRect buttonArea(button->mapTo(button->window(), QPoint(0, 0)), button->size());
    EXPECT_EQ(buttonArea, QRect(dialog.left() + 149, dialog.top() + 169, 57, 25));
    EXPECT_GT(probe::ink(shot, buttonArea, probe::other(toQRgb(clBtnFace))).count, 100);
    // Inset by 4 pixels to keep the button's dark frame from being counted as caption.
    const probe::Ink ok = probe::ink(shot, buttonArea.adjusted(4, 4, -4, -4), dark);
    EXPECT_GT(ok.count, 5);
    EXPECT_LE(std::abs(ok.box.center().x() - buttonArea.center().x()), 3);
}

TEST_F(KitForm, AModalDialogOverAPageLooksRight) {
    ProbeForm* page = makePage();
    page->setFormColour(clTeal);
    page->painter = [](Canvas& c) {
        c.font.name = "ARIAL";
        c.font.setSize(16);
        c.font.bold = true;
        c.brush.style = BrushStyle::Clear;
        c.shadowText(20, 20, std::string_view("The page under the box"), clYellow);
    };
    auto* under = new SpeedButton(page, 20, 80, 120, 30, "Under the box");
    under->setButtonFont(CanvasFont{"ARIAL", 10, 0, true, false, false, clBlack});
    page->show();
    ProbeForm* box = makeDialog(QSize(364, 217));
    box->painter = [](Canvas& c) {
        c.pen.colour = clBlack;
        c.pen.width = 3;
        c.moveTo(0, c.height() - 2);
        c.lineTo(c.width() - 2, c.height() - 2);
        c.lineTo(c.width() - 2, 0);
    };
    auto* text = new Label(box, QRect(33, 62, 300, 15), "Not enough money");
    text->setAlignment(Align::Centre);
    CanvasFont f;
    f.name = "Arial";
    f.bold = true;
    f.setHeight(12);
    text->setLabelFont(f);
    auto* ok = new QPushButton("OK", box);
    placeControl(ok, 149, 169, 57, 25);
    QObject::connect(ok, &QPushButton::clicked, [box] { box->close(); });
    runModal(box, [&] {
        // The lambda may run before the first paint, so pending paints are worked off before the
        // picture is taken.
        display->processPendingPaints();
        savePng(display.get(), "kit_modal_over_page");
        // The box's geometry is relative to the display, its parent, and so matches the
        // coordinates of the grabbed image.
        checkModalOverPage(display->grab().toImage(), box->geometry(), text, ok);
        clickAt(display.get(), on(ok));
    });
    EXPECT_FALSE(box->isShown());
}

}  // namespace
