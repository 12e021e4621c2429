// The general message box on the display, driven by real clicks and keys:
// what it shows for every code, which inputs close it and the Tag each
// answer leaves; that no key and no outside close ever answers YES; the
// about box with its credits clear of line 5; the painted frame.
#include "map/message_box.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include <unistd.h>

#include <QElapsedTimer>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "map/screen_host.h"
#include "platform/controls.h"
#include "platform/display.h"
#include "platform/pictures.h"
#include "platform/sound.h"
#include "tests/support/message_world.h"
#include "tests/support/qt_app.h"
#include "tests/support/recording_player.h"
#include "world/effects.h"
#include "world/gamepath.h"
#include "world/records.h"
#include "world/world_tables.h"

namespace fs = std::filesystem;

namespace {

using namespace messageworld;

// A game root of its own: the click sound and, when the generated root has
// it, the box's background picture.
fs::path MakeRoot(bool withBackground) {
    // The process id keeps parallel runs apart and the counter keeps the roots of one run apart,
    // so no test finds files that another one left or removed.
    static int counter = 0;
    const fs::path root =
        fs::temp_directory_path() / ("vk-msgbox-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // A process id can come round again, so a directory of the same name may still exist from an
    // earlier run and would bring its old files along.
    fs::remove_all(root);
    fs::create_directories(root / "EFF");
    std::ofstream(root / "EFF" / ClickEffectFile) << "RIFF";
    if (withBackground) {
        // The lookup goes by rootPath, so it is pointed at the generated root just long enough to
        // find the picture. The cache is cleared after each change of rootPath, or an answer found
        // under one root could be given for another.
        rootPath = VK_GAME_ROOT;
        gamepath::clearCache();
        if (const auto picture = gamepath::resolve(MessageBackgroundPicture)) {
            fs::create_directories(root / "SLI" / "SCR" / "FULL");
            // The copy gets this fixed name and folder however the resolved path is spelled. When
            // the picture is not found the new root simply has none.
            fs::copy_file(*picture, root / "SLI" / "SCR" / "FULL" / "NEBO1.JPG");
        }
    }
    // From here on the temporary root is the game root, and it stays so after the return; the
    // caller must have kept the old value.
    rootPath = root.string();
    gamepath::clearCache();
    pictures::clearCache();
    return root;
}

// Gives each test its own game root, display, recorded sounds and collected errors. A showing
// blocks its caller until the box closes, so the tests hand show() a function that checks and
// answers the box from inside its modal loop.
class MessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        testApp();
        // Taken before MakeRoot, which overwrites rootPath; TearDown puts this value back for the
        // tests that follow.
        savedRoot_ = rootPath;
        Build();
        root_ = MakeRoot(true);
        // An error counts as reported across tests, so the memory is wiped before the sink is set.
        // Otherwise an error met in an earlier test would not reach this test's list.
        forgetReportedRuntimeErrors();
        setRuntimeErrorSink([this](const std::string& text) { errors.push_back(text); });
        setSoundPlayer(&sound);
        display = std::make_unique<GameDisplay>();
        box = &F_PORraz();
    }
    void TearDown() override {
        // The display goes while the player and the sink are still in place, so whatever its
        // destruction may sound or report still has a live receiver.
        display.reset();
        // The player is a member of this fixture and the sink's lambda holds its address, so both
        // are unhooked before the fixture is destroyed.
        setSoundPlayer(nullptr);
        setRuntimeErrorSink({});
        forgetReportedRuntimeErrors();
        ResetTestWorld();
        rootPath = savedRoot_;
        gamepath::clearCache();
        pictures::clearCache();
        // With an error code the removal does not throw, so a file that cannot be deleted does not
        // fail a test that has passed.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    // Shows the box for code through the callers' entry and runs inside
    // while it is up; a box left open fails the test instead of hanging it.
    int show(int code, int arg1, int arg2, const std::function<void()>& inside) {
        // The message text is built from these two fields, so they must be set before the box is
        // asked for.
        GameState.msgArg1 = arg1;
        GameState.msgArg2 = arg2;
        // A single shot of zero delay cannot fire until an event loop runs, and the next loop to
        // run is the box's own. That is how inside gets its turn while showGeneralMessage is still
        // waiting.
        QTimer act;
        act.setSingleShot(true);
        QObject::connect(&act, &QTimer::timeout, [&] {
            // Painting is finished first, so that inside can read pixels from the back buffer.
            display->processPendingPaints();
            inside();
        });
        act.start(0);
        QTimer watchdog;
        watchdog.setSingleShot(true);
        // Hiding the box ends its modal loop, so showGeneralMessage returns and the test goes on
        // with a failure noted. Both timers are locals, so neither can fire into a later showing.
        QObject::connect(&watchdog, &QTimer::timeout, [this] {
            ADD_FAILURE() << "the message box was still open";
            box->hide();
        });
        watchdog.start(5000);
        return showGeneralMessage(code);
    }

    // A point of the box (client coordinates) or the centre of a control,
    // on the display.
    QPoint at(int x, int y) const { return box->mapTo(display.get(), QPoint(x, y)); }
    // The centre is taken in the control's own coordinates and then mapped, because clicks are
    // sent to the display and not straight to the control. A hidden or covered control therefore
    // gets no help from the test.
    QPoint on(QWidget* control) const { return control->mapTo(display.get(), control->rect().center()); }
    void click(QPoint p) {
        clickAt(display.get(), p);
        // Whatever the click has queued is handled here, so the next line of a test already sees
        // its result.
        QCoreApplication::processEvents();
    }
    void key(int qtKey) {
        pressKey(display.get(), qtKey);
        QCoreApplication::processEvents();
    }
    // A spot of the background clear of every control.
    QPoint background() const { return at(10, 150); }

    std::unique_ptr<GameDisplay> display;
    // Borrowed from F_PORraz(), never deleted here. It is the same box for each message that is
    // shown with no other box up.
    TF_PORraz* box = nullptr;
    RecordingPlayer sound;
    // One entry for each call of the runtime error sink, in order of arrival.
    std::vector<std::string> errors;
    fs::path root_;
    std::string savedRoot_;
};

// The buttons a case expects, written by hand in the table instead of being taken from
// FF_BuildMessage, so that a wrong choice there is noticed.
enum class Shown { YesNo, Ok, None };

struct CodeCase {
    const char* what;
    int code, arg1, arg2;
    Shown buttons;
    int keyLine;          // a line that must show keyText (0: every line empty)
    const char* keyText;
};

// Every code of the game, one unnamed code of each button range and a code
// above 255 (its lines come from the low byte). Cities: 1 Madrid, 2 Paris,
// 16 Rio de Janeiro (S.America).
const CodeCase kCodes[] = {
    {"confirm sale", 10, StoreItem, 12500, Shown::YesNo, 2, "Do you want to sell"},
    {"no cargo space", 15, JetItem, 0, Shown::Ok, 3, "there isn`t enough free cargo space"},
    {"last cargo jet", 16, JetItem, 0, Shown::Ok, 3, "this is your ONLY cargo aircraft."},
    {"object has employees", 17, StoreItem, 0, Shown::Ok, 3, "you have employees in this city."},
    {"continent branded", 18, 16, 0, Shown::Ok, 3, "all cities in S.America."},
    {"oscar won", 19, 250000, 2, Shown::None, 2, "You`ve won Fashion Oscar in Paris"},
    {"confirm recover", 20, DeputyItem, 3250, Shown::YesNo, 4, "for 3,250$?"},
    {"brand increased", 21, 7, 2, Shown::None, 4, "is increased for 7 points."},
    {"max objects", 23, 0, 0, Shown::None, 3, "You reach maximum number (3)"},
    {"max employees", 24, 0, 0, Shown::None, 3, "You reach maximum number (6)"},
    {"not enough money", 25, 0, 0, Shown::None, 3, "Not enough money"},
    {"object first", 26, 0, 0, Shown::None, 4, "in order to place Employees in it."},
    {"no jet deploy", 27, 0, 0, Shown::None, 3, "You can`t deploy a jet in city"},
    {"sales above production", 28, 0, 0, Shown::None, 5, "then you can acquire more sales objects."},
    {"sales would exceed", 29, 0, 0, Shown::None, 2, "your total sales strength would be HIGHER then your"},
    {"oscar already won", 30, 1, 0, Shown::None, 4, "in Madrid."},
    {"show already done", 31, 1, 0, Shown::None, 3, "You`ve already performed Fashion Show"},
    {"campaign already won", 32, 16, 0, Shown::None, 4, "in Rio de Janeiro."},
    {"about", 100, 0, 0, Shown::Ok, 3, "Version: 1.03.0.1"},
    {"enemy retreated", 105, 0, 0, Shown::None, 3, "Enemy retreated."},
    {"enemy left", 110, 0, 0, Shown::Ok, 3, "Enemy has left the city."},
    {"last turn", 115, 0, 0, Shown::None, 2, "End of last turn."},
    {"out of business", 201, 0, 0, Shown::Ok, 1, "You are out of the business."},
    {"object lost", 202, 1, OwnedStore, Shown::Ok, 1, "Your Velvet Store in Madrid is out of the business."},
    {"unnamed code, no buttons", 35, 0, 0, Shown::None, 0, ""},
    {"unnamed code, a question", 7, 0, 0, Shown::YesNo, 0, ""},
    {"above 255: lines of the low byte", 256 + 10, StoreItem, 500, Shown::YesNo, 4, "for  500$"},
};

// The ways a box of each kind can be closed, and the Tag each leaves.
struct Answer {
    // Names the place to click. For a line it ends in the line's digit, which the test reads back
    // to find the label.
    const char* what;
    int tag;
};

}  // namespace

// Shows each code as often as its kind has ways to close: twice for a question, once for an OK
// box, six times for a box without buttons. Each showing first tries the inputs that must fail and
// then gives one real answer.
TEST_F(MessageBoxTest, EveryCodeShowsItsLinesAndButtonsAndClosesOnlyByItsAnswers) {
    for (const CodeCase& c : kCodes) {
        // One showing per way of closing this kind of box.
        std::vector<Answer> answers;
        switch (c.buttons) {
        case Shown::YesNo: answers = {{"YES", MessageTagYes}, {"NO", MessageTagNo}}; break;
        case Shown::Ok: answers = {{"OK", MessageTagNone}}; break;
        case Shown::None:
            // Without buttons the whole box is the answer, so the labels must pass a click on just
            // as the bare background does. All six ways leave the same Tag.
            answers = {{"background", MessageTagNone}, {"LB1", 0}, {"LB2", 0}, {"LB3", 0}, {"LB4", 0}, {"LB5", 0}};
            break;
        }
        for (const Answer& answer : answers) {
            SCOPED_TRACE(std::string(c.what) + ", closed by " + answer.what);
            // FF_BuildMessage is given the code alone and finds the arguments in GameState, so
            // they are set here as well as in show().
            GameState.msgArg1 = c.arg1;
            GameState.msgArg2 = c.arg2;
            // The lines are compared with the builder's own result, which proves that the box
            // shows what was built. The wording itself is pinned by keyText.
            const MessageContent expected = FF_BuildMessage(c.code);
            // Emptied for each showing, since the list is later compared as a whole.
            sound.played.clear();
            const int tag = show(c.code, c.arg1, c.arg2, [&] {
                // A failed ASSERT leaves this lambda and not the test. The box would then stay up
                // until the watchdog of show() hides it.
                ASSERT_TRUE(box->isShown());
                for (int i = 1; i <= MessageLineCount; ++i)
                    EXPECT_EQ(box->lineText(i).toStdString(), expected.lines[static_cast<std::size_t>(i)]) << "LB" << i;
                if (c.keyLine > 0) {
                    EXPECT_EQ(box->lineText(c.keyLine).toStdString(), c.keyText);
                } else {
                    // A code with no text of its own must still give a box that opens and can be
                    // answered, with its lines blank.
                    for (int i = 1; i <= MessageLineCount; ++i) EXPECT_TRUE(box->lineText(i).isEmpty()) << "LB" << i;
                }
                EXPECT_TRUE(box->lineText(6).isEmpty());
                EXPECT_EQ(box->yesButton()->isVisible(), c.buttons == Shown::YesNo);
                EXPECT_EQ(box->noButton()->isVisible(), c.buttons == Shown::YesNo);
                EXPECT_EQ(box->okButton()->isVisible(), c.buttons == Shown::Ok);
                // The captions are checked for hidden buttons too, so no message may change them
                // for the next.
                EXPECT_EQ(box->yesButton()->text(), "YES");
                EXPECT_EQ(box->noButton()->text(), "NO");
                EXPECT_EQ(box->okButton()->text(), "OK");
                EXPECT_EQ(box->creditsMemo()->isVisible(), c.code == MSG_ABOUT);

                // Nothing but the answers closes the box: no key, and no click
                // on the background or a line while a button is there.
                for (int k : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Y, Qt::Key_Tab})
                    key(k);
                // A box without buttons is closed by these very clicks, so they are tried only
                // where they must do nothing.
                if (c.buttons != Shown::None) {
                    click(background());
                    click(on(box->line(3)));
                }
                if (c.buttons == Shown::Ok) click(at(76, 181));  // where the hidden YES would be
                ASSERT_TRUE(box->isShown()) << "closed by a key or a click that is no answer";
                // A refused input must also be silent. This keeps the list empty up to the answer,
                // so that the check after the showing can demand exactly one sound.
                EXPECT_TRUE(sound.played.empty());

                const std::string what = answer.what;
                // Anything that is not a button or the background is a label, found by its last
                // character: for "LB4" that is '4' - '0' = 4.
                if (what == "YES") click(on(box->yesButton()));
                else if (what == "NO") click(on(box->noButton()));
                else if (what == "OK") click(on(box->okButton()));
                else if (what == "background") click(background());
                else click(on(box->line(what.back() - '0')));
                // The click has to close the box at once, before control goes back to the modal
                // loop.
                EXPECT_FALSE(box->isShown());
            });
            // The answer can be read from the return value or from the box's Tag, and the two must
            // agree.
            EXPECT_EQ(tag, answer.tag);
            EXPECT_EQ(box->Tag, answer.tag);
            // Comparing the whole list checks the count as well as the file: two clicks for one
            // answer would fail.
            EXPECT_EQ(sound.played, std::vector<std::string>{ClickEffectFile}) << "the answer clicks";
        }
    }
}

TEST_F(MessageBoxTest, NoKeyAndNoOutsideCloseEverConfirmsAQuestion) {
    // A YES first, so that a stale Tag of 1 would show through.
    EXPECT_EQ(show(MSG_CONFIRM_SALE, StoreItem, 100, [&] { click(on(box->yesButton())); }), MessageTagYes);

    // Return and Enter are different keys in Qt, the main one and the keypad's, so both are tried.
    const int keys[] = {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Y, Qt::Key_1};
    for (int code : {MSG_CONFIRM_SALE, MSG_CONFIRM_RECOVER}) {
        SCOPED_TRACE(code);
        const int tag = show(code, StoreItem, 100, [&] {
            for (int k : keys) key(k);
            // Tab would walk the focus onto YES for Space or Enter to press.
            key(Qt::Key_Tab);
            key(Qt::Key_Space);
            key(Qt::Key_Return);
            EXPECT_TRUE(box->isShown());
            // Closing is not answering: the box must go away with MessageTagNone even though its
            // last real answer was YES.
            box->close();  // from outside, as the program's end does
        });
        EXPECT_EQ(tag, MessageTagNone);
        // The Tag is also put through the function that decides whether an answer confirms, so a
        // change of either one is noticed.
        EXPECT_FALSE(FF_MessageConfirmed(tag));
    }
    // Closed before the player could answer at all.
    EXPECT_EQ(show(MSG_CONFIRM_SALE, StoreItem, 100, [&] { box->hide(); }), MessageTagNone);
    // The list is not cleared between the four showings of this test, so one entry means that the
    // refused keys and the closings from outside made no sound.
    EXPECT_TRUE(sound.played.size() == 1u) << "only the first YES clicked";
}

// Compares the geometry of the credits with that of their neighbours, then shows another message
// in the same box to see that nothing of the about text stays behind.
TEST_F(MessageBoxTest, TheAboutBoxShowsTheCreditsBelowLineFiveAndAboveTheButtons) {
    show(MSG_ABOUT, 0, 0, [&] {
        QPlainTextEdit* memo = box->creditsMemo();
        ASSERT_TRUE(memo->isVisible());
        const QRect credits = memo->geometry();
        const QRect line5 = box->line(5)->geometry();
        const QRect ok = box->okButton()->geometry();
        // QRect::bottom() is the last row inside the rectangle, so the next free row is bottom() +
        // 1. A line from y 100 with height 20 ends at 119, and credits that start at 120 touch it
        // without covering it.
        EXPECT_GE(credits.top(), line5.bottom() + 1) << "the credits cover line 5";
        EXPECT_LE(credits.bottom(), ok.top() - 1) << "the credits cover the OK button";
        EXPECT_FALSE(credits.intersects(line5));
        EXPECT_FALSE(box->lineText(5).isEmpty()) << "the rights notice shows on line 5";
        EXPECT_TRUE(memo->isReadOnly());
        // The bar is wanted even when the text would fit, so its policy is checked and not whether
        // it can be seen.
        EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        // toPlainText() puts '\n' between lines, so the first piece is the first credit line
        // alone.
        EXPECT_EQ(memo->toPlainText().split('\n').first().toStdString(), AboutCredits[0]);
        savePng(box, "message_box_100_about");
        click(on(box->okButton()));
    });
    // Hidden again for the next code, and nothing of the about text is left.
    show(MSG_NOT_ENOUGH_MONEY, 0, 0, [&] {
        EXPECT_FALSE(box->creditsMemo()->isVisible());
        for (int i : {1, 2, 4, 5}) EXPECT_TRUE(box->lineText(i).isEmpty()) << "LB" << i;
        click(background());
    });
}

TEST_F(MessageBoxTest, TheBoxIsCentredAndPaintsTheDarkEdgeOverItsBackground) {
    show(MSG_MAX_OBJECTS, 0, 0, [&] {
        // Centred on 800 by 600: (800 - 364) / 2 = 218, and (600 - 217) / 2 = 191.5, cut to 191,
        // which leaves the odd pixel below the box.
        EXPECT_EQ(box->geometry(), QRect(218, 191, 364, 217));
        const QImage& buffer = box->backBuffer();
        // The edge: a 3-pixel black line along y 215 and x 362.
        for (const QPoint p : {QPoint(5, 214), QPoint(180, 215), QPoint(300, 216), QPoint(361, 100), QPoint(363, 5)})
            EXPECT_EQ(fromQRgb(buffer.pixel(p)), clBlack) << p.x() << "," << p.y();
        // A point well inside must differ, or a box painted black all over would pass the edge
        // checks.
        EXPECT_NE(fromQRgb(buffer.pixel(180, 150)), clBlack);
        click(background());
    });
}

// Takes away the picture that SetUp has provided and shows the same question twice, so that a
// report for each showing would be told from a single one.
TEST_F(MessageBoxTest, AMissingBackgroundIsReportedOnceAndTheBoxStillWorks) {
    std::error_code ec;
    fs::remove_all(root_ / "SLI", ec);
    // SetUp may have left the path or the picture itself in a cache, and then its removal from the
    // disk would go unnoticed.
    gamepath::clearCache();
    pictures::clearCache();
    for (int round = 0; round < 2; ++round) {
        const int tag = show(MSG_CONFIRM_SALE, StoreItem, 1, [&] {
            // Paints once more on demand, so the missing picture is met again within the same
            // showing and still gives no second report.
            box->repaintNow();
            EXPECT_EQ(fromQRgb(box->backBuffer().pixel(180, 215)), clBlack) << "the edge is drawn all the same";
            click(on(box->noButton()));
        });
        EXPECT_EQ(tag, MessageTagNo);
    }
    // Events still waiting are handled before the count, so a late second report would be seen.
    QCoreApplication::processEvents();
    ASSERT_EQ(errors.size(), 1u);
    // The report has to name the picture, or it would not tell which file is missing.
    EXPECT_NE(errors[0].find("NEBO1"), std::string::npos) << errors[0];
}

// Goes through uiHost().showMessage, the way the game rules ask, so show() cannot be used and the
// timers are set up here by hand.
TEST_F(MessageBoxTest, TheScreenHostShowsTheBoxForTheRules) {
    ScreenHost host;
    setUiHost(&host);
    GameState.msgArg1 = DeputyItem;
    GameState.msgArg2 = 900;
    // Queued before the call below, which blocks; it fires inside the box's loop, so the locals it
    // refers to are still alive.
    QTimer::singleShot(0, [&] {
        EXPECT_EQ(box->lineText(3).toStdString(), "Ilse Marrow");
        click(on(box->yesButton()));
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [this] {
        ADD_FAILURE() << "the message box was still open";
        box->hide();
    });
    watchdog.start(5000);
    const int tag = uiHost().showMessage(MSG_CONFIRM_SALE);
    // The host is a local of this test, so the global pointer is cleared as soon as the call is
    // over and never outlives it.
    setUiHost(nullptr);
    EXPECT_EQ(GameState.msgCode, MSG_CONFIRM_SALE);
    EXPECT_EQ(tag, MessageTagYes);
}

// These three calls put up a QMessageBox and not the general box. The test has no pointer to it,
// so a timer looks for it while the call blocks.
TEST_F(MessageBoxTest, TheScreenHostsPlainBoxesShowTheirTextOverTheDisplayUntilOk) {
    ScreenHost host;
    const struct {
        const char* what;
        std::function<void(const std::string&)> raise;
    } boxes[] = {
        {"text box", [&](const std::string& t) { host.showTextBox(t); }},
        {"developer message", [&](const std::string& t) { host.showDeveloperMessage(t); }},
        {"file error", [&](const std::string& t) { host.showFileError(t); }},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.what);
        bool seen = false;
        // Not a single shot: the box may not be up at the first tick, so the probe looks again
        // every 10 ms until it finds one.
        QTimer probe;
        QObject::connect(&probe, &QTimer::timeout, [&] {
            // The cast gives null when no modal widget is up and also when it is some other kind,
            // and in both cases the next tick tries again.
            auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!shown) return;
            // Stopped before the click, so the probe cannot find the same box a second time.
            probe.stop();
            seen = true;
            EXPECT_EQ(shown->text().toStdString(), std::string("You can`t do that: ") + b.what);
            EXPECT_EQ(shown->parentWidget(), display.get());
            shown->button(QMessageBox::Ok)->click();
        });
        probe.start(10);
        QTimer watchdog;
        watchdog.setSingleShot(true);
        // Closes whatever modal widget is up, of any kind, because this is also the way out when
        // the probe never recognised the box.
        QObject::connect(&watchdog, &QTimer::timeout, [] {
            ADD_FAILURE() << "the plain box was still open";
            if (QWidget* w = QApplication::activeModalWidget()) w->close();
        });
        watchdog.start(5000);
        b.raise(std::string("You can`t do that: ") + b.what);
        // The checks on the box run only when the probe finds it; without this flag a call that
        // returned and showed nothing would pass.
        EXPECT_TRUE(seen);
    }
}

TEST_F(MessageBoxTest, GrabsOfSeveralCodes) {
    // Puts the store in city 1, the same city that the object lost entry below passes as its first
    // argument.
    MoPR[OwnedStore].country = 1;
    const struct {
        int code, arg1, arg2;
        const char* name;
    } grabs[] = {
        {MSG_CONFIRM_SALE, StoreItem, 12500, "message_box_010_sale"},
        {MSG_CONTINENT_BRANDED, 16, 0, "message_box_018_branded"},
        {MSG_NOT_ENOUGH_MONEY, 0, 0, "message_box_025_money"},
        {MSG_SALES_WOULD_EXCEED, 0, 0, "message_box_029_sales"},
        {MSG_OBJECT_LOST, 1, OwnedStore, "message_box_202_lost"},
    };
    for (const auto& g : grabs) {
        show(g.code, g.arg1, g.arg2, [&] {
            const fs::path file = savePng(box, g.name);
            EXPECT_TRUE(fs::exists(file));
            // The grabbed messages have different buttons, and closing from outside ends each of
            // them alike.
            box->close();
        });
    }
}

// ---------------------------------------------------------------------------
// Messages raised while a box is up.

namespace {

// A scripted player for boxes raised over boxes. Each step waits until its
// condition holds and then acts. The polls go on inside every modal loop: a
// fresh single shot each time, armed before the step acts, so a step that
// opens a box of its own does not stop them. A step that waits too long
// fails the test and takes every box down instead of hanging it.
class ScriptedPlayer {
public:
    // ready is asked on each poll and should only look; act runs once and may block for as long as
    // the boxes it opens are up.
    struct Step {
        std::string what;
        std::function<bool()> ready;
        std::function<void()> act;
    };

    explicit ScriptedPlayer(std::vector<Step> steps) : steps_(std::move(steps)) {
        // The clock must run before the first poll, since the waiting time is measured on it from
        // since_ = 0.
        clock_.start();
        schedule();
    }
    std::size_t stepsDone() const { return next_; }

private:
    void schedule() {
        // context_ ties the shot to this object: when the player is destroyed a shot still pending
        // is dropped, and the lambda does not run on a dead player.
        QTimer::singleShot(5, &context_, [this] {
            schedule();
            poll();
        });
    }
    void poll() {
        if (next_ >= steps_.size()) return;
        const Step& step = steps_[next_];
        if (!step.ready()) {
            // The 5000 ms are counted from the start of the step before, so each step has its own
            // limit however long the whole script takes.
            if (clock_.elapsed() - since_ > 5000) {
                ADD_FAILURE() << "still waiting for: " << step.what;
                // Moves past the last step, so polls still to come do nothing. The loop after it
                // then hides the boxes from the top down, and each blocked call can return.
                next_ = steps_.size();
                while (TF_PORraz* open = topMessageBox()) open->hide();
            }
            return;
        }
        // Advanced before act runs. A step that raises a box stays inside act while polls go on in
        // the new loop, and with the old index they would start the same step again.
        ++next_;
        since_ = clock_.elapsed();
        SCOPED_TRACE(step.what);
        step.act();
    }

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    // Has no other task than to be the context of the single shots.
    QObject context_;
    QElapsedTimer clock_;
    qint64 since_ = 0;
};

enum class RaisedBy {
    Hook,   // a handler running inside the modal loop of the box under it
    Timer,  // a timer of the page under the boxes that acts under modal forms
};

// One message of a nest with the click that answers it and the Tag its own caller must get back.
struct Raised {
    int code, arg1, arg2;
    const char* answer;  // "YES", "NO", "OK" or "background"
    int tag;
    RaisedBy by;  // how it was raised (the first message: by its caller)
};

// The order is the order of raising; the answers are given in reverse, from the topmost box down.
struct NestCase {
    const char* what;
    std::vector<Raised> messages;  // each raised while the one before it is up
};

const NestCase kNestCases[] = {
    {"a question over a question, yes then no",
     {{MSG_CONFIRM_SALE, StoreItem, 12500, "YES", MessageTagYes, RaisedBy::Hook},
      {MSG_CONFIRM_RECOVER, DeputyItem, 3250, "NO", MessageTagNo, RaisedBy::Timer}}},
    {"a question over a question, no then yes",
     {{MSG_CONFIRM_SALE, StoreItem, 12500, "NO", MessageTagNo, RaisedBy::Hook},
      {MSG_CONFIRM_RECOVER, DeputyItem, 3250, "YES", MessageTagYes, RaisedBy::Hook}}},
    {"a box without buttons over a question",
     {{MSG_CONFIRM_RECOVER, DeputyItem, 700, "YES", MessageTagYes, RaisedBy::Hook},
      {MSG_NOT_ENOUGH_MONEY, 0, 0, "background", MessageTagNone, RaisedBy::Timer}}},
    {"a question over a box without buttons",
     {{MSG_OSCAR_WON, 250000, 2, "background", MessageTagNone, RaisedBy::Hook},
      {MSG_CONFIRM_SALE, JetItem, 900, "YES", MessageTagYes, RaisedBy::Hook}}},
    {"an OK box over a question",
     {{MSG_CONFIRM_SALE, DeputyItem, 40, "NO", MessageTagNo, RaisedBy::Hook},
      {MSG_CONTINENT_BRANDED, 16, 0, "OK", MessageTagNone, RaisedBy::Timer}}},
    {"three deep: a question over a result over a question",
     {{MSG_CONFIRM_SALE, StoreItem, 12500, "YES", MessageTagYes, RaisedBy::Hook},
      {MSG_BRAND_INCREASED, 7, 2, "background", MessageTagNone, RaisedBy::Timer},
      {MSG_CONFIRM_RECOVER, DeputyItem, 3250, "NO", MessageTagNo, RaisedBy::Hook}}},
};

}  // namespace

// For n messages the script has n - 1 steps that raise and n that answer. With three, message 0
// raises 1 and 1 raises 2, then 2, 1 and 0 are answered, five steps in all. They run inside
// raise(0), which returns last.
TEST_F(MessageBoxTest, AMessageRaisedWhileABoxIsUpGetsABoxOfItsOwnAndEachAnswerGoesToItsCaller) {
    // The page under the boxes, with the timer that raises messages.
    auto* page = new Form(Form::Kind::Page, QSize(), display.get());
    page->show();
    Timer raiser(page, 5, false);
    // The messages have to come while a box is up over the page, so this timer must keep firing
    // under a modal form.
    raiser.setActsUnderModal(true);

    for (const NestCase& c : kNestCases) {
        SCOPED_TRACE(c.what);
        const std::size_t n = c.messages.size();
        // Built beforehand, because building needs the arguments in GameState, and writing them
        // during the nest would spoil the check that they are restored.
        std::vector<MessageContent> expected(n);
        for (std::size_t k = 0; k < n; ++k) {
            GameState.msgArg1 = c.messages[k].arg1;
            GameState.msgArg2 = c.messages[k].arg2;
            expected[k] = FF_BuildMessage(c.messages[k].code);
        }
        // Stays -1 while the call for that message has not returned.
        std::vector<int> tags(n, -1);
        // A QPointer turns null when its box is deleted, so the later look at the boxes underneath
        // cannot follow a dead pointer.
        std::vector<QPointer<TF_PORraz>> boxes(n);
        sound.played.clear();

        // Raises message k as its caller does: arguments, then the box.
        auto raise = [&](std::size_t k) {
            // Overwrites the arguments of the box underneath, as a real caller would.
            GameState.msgArg1 = c.messages[k].arg1;
            GameState.msgArg2 = c.messages[k].arg2;
            // Returns only after box k is closed, so the tags are filled in from the last message
            // to the first.
            tags[k] = showGeneralMessage(c.messages[k].code);
        };
        std::size_t timerRaises = 0;
        raiser.onTimer = [&] {
            // Switched off first: raise blocks in a loop in which the timer would tick again and
            // raise the same message once more.
            raiser.setEnabled(false);
            raise(timerRaises);
        };
        auto isTop = [&](std::size_t k) {
            TF_PORraz* top = topMessageBox();
            // The code alone could match too early, so the box must also be active, and not the
            // one noted for the message underneath.
            return top && top->isActive() && top->content().code == c.messages[k].code &&
                   (k == 0 || top != boxes[k - 1]);
        };
        auto showsItsOwn = [&](TF_PORraz* box, std::size_t k) {
            // The parameter hides the fixture's member of the same name, so the box passed in is
            // the one checked, be it on top or underneath.
            for (int i = 1; i <= MessageLineCount; ++i)
                EXPECT_EQ(box->lineText(i).toStdString(), expected[k].lines[static_cast<std::size_t>(i)])
                    << "message " << k << ", LB" << i;
            EXPECT_EQ(box->yesButton()->isVisible(), expected[k].buttons == MessageButtons::YesNo);
            EXPECT_EQ(box->okButton()->isVisible(), expected[k].buttons == MessageButtons::Ok);
        };

        std::vector<ScriptedPlayer::Step> steps;
        for (std::size_t k = 0; k + 1 < n; ++k) {
            // k is captured by value because the loop is over when the step runs. The rest is held
            // by reference, which is sound since all steps run within raise(0), while these locals
            // exist.
            steps.push_back({"message " + std::to_string(k) + " is up; message " + std::to_string(k + 1) + " is raised",
                             [&, k] { return isTop(k); },
                             [&, k] {
                                 boxes[k] = topMessageBox();
                                 showsItsOwn(boxes[k], k);
                                 if (c.messages[k + 1].by == RaisedBy::Timer) {
                                     // Set before the timer is enabled, since its handler reads
                                     // it. This step then returns at once and the message comes
                                     // from a later tick, whereas the other branch stays inside
                                     // the step.
                                     timerRaises = k + 1;
                                     raiser.setEnabled(true);
                                 } else {
                                     raise(k + 1);
                                 }
                             }});
        }
        // Tests before it decrements, so an unsigned k counts 2, 1, 0 for three messages and ends
        // there without another round.
        for (std::size_t k = n; k-- > 0;) {
            steps.push_back({"message " + std::to_string(k) + " is answered", [&, k] { return isTop(k); }, [&, k] {
                                 TF_PORraz* box = topMessageBox();
                                 // The steps that raise have noted every box but the last, so the
                                 // topmost is entered here.
                                 boxes[k] = box;
                                 display->processPendingPaints();
                                 if (k == n - 1) savePng(display.get(), "message_box_over_a_box_" + std::to_string(n));
                                 // Down and right of the box under it; the boxes under
                                 // it still up, each with its own text.
                                 const int offset = static_cast<int>(k) * TF_PORraz::StackOffset;
                                 // Message 0 sits at the centred place 218, 191; message 2 is two
                                 // StackOffsets to the right of it and below.
                                 EXPECT_EQ(box->geometry().topLeft(), QPoint(218 + offset, 191 + offset));
                                 showsItsOwn(box, k);
                                 for (std::size_t j = 0; j < k; ++j) {
                                     ASSERT_TRUE(boxes[j] && boxes[j]->isShown()) << "box " << j << " was closed";
                                     showsItsOwn(boxes[j], j);
                                 }
                                 // GameState holds this box's request again.
                                 EXPECT_EQ(GameState.msgCode, c.messages[k].code);
                                 // Every message but the topmost had its arguments overwritten
                                 // when the next was raised. After 12500 and then 3250, the sale
                                 // question must find 12500 again once the box over it is gone.
                                 EXPECT_EQ(GameState.msgArg1, c.messages[k].arg1);
                                 EXPECT_EQ(GameState.msgArg2, c.messages[k].arg2);
                                 // The box under it takes no input: a click on the
                                 // part of it in view answers nothing.
                                 if (k > 0) {
                                     // The two points lie near the left and the top edge of the
                                     // lower box, in the strips that the shifted box above leaves
                                     // in view.
                                     click(boxes[k - 1]->mapTo(display.get(), QPoint(6, 120)));
                                     click(boxes[k - 1]->mapTo(display.get(), QPoint(180, 6)));
                                     ASSERT_TRUE(boxes[k - 1]->isShown()) << "the box under it was answered";
                                     ASSERT_TRUE(box->isShown());
                                 }
                                 const std::string answer = c.messages[k].answer;
                                 if (answer == "YES") click(on(box->yesButton()));
                                 else if (answer == "NO") click(on(box->noButton()));
                                 else if (answer == "OK") click(on(box->okButton()));
                                 else click(box->mapTo(display.get(), QPoint(10, 150)));
                                 EXPECT_FALSE(box->isShown());
                             }});
        }
        // Made before raise(0), which blocks; its first shot is then already waiting when the
        // box's loop starts.
        ScriptedPlayer player(std::move(steps));
        raise(0);
        EXPECT_EQ(player.stepsDone(), 2 * n - 1);
        for (std::size_t k = 0; k < n; ++k) EXPECT_EQ(tags[k], c.messages[k].tag) << "the answer to message " << k;
        // The first message uses F_PORraz itself, so the answers given to the boxes above must not
        // have changed its Tag.
        EXPECT_EQ(F_PORraz().Tag, c.messages[0].tag);
        EXPECT_EQ(topMessageBox(), nullptr);
        EXPECT_EQ(GameState.msgCode, c.messages[0].code);
        EXPECT_EQ(sound.played.size(), n) << "one click sound per answer";
        // The handler refers to locals of this round, so the timer must not fire once they are
        // gone.
        raiser.setEnabled(false);
    }
}

// Raises a message over a question twice and compares the box used for it, which must be a second
// box but the same one in both rounds.
TEST_F(MessageBoxTest, TheBoxesRaisedOverOthersAreMadeOnceAndFreeAgainAfterwards) {
    std::vector<TF_PORraz*> seen;
    for (int round = 0; round < 2; ++round) {
        const int outer = show(MSG_CONFIRM_SALE, StoreItem, 100, [&] {
            // Queued before the inner call blocks, so it runs in the loop of the upper box.
            QTimer::singleShot(0, [&] {
                seen.push_back(topMessageBox());
                // This message has no buttons, so NO is hidden and the click at its place lands on
                // the box, which closes with MessageTagNone.
                click(on(topMessageBox()->noButton()));
            });
            GameState.msgArg1 = 0;
            EXPECT_EQ(showGeneralMessage(MSG_NOT_ENOUGH_MONEY), MessageTagNone);
            // The inner call has returned, so the question is on top again and takes its own
            // answer.
            click(on(box->yesButton()));
        });
        EXPECT_EQ(outer, MessageTagYes);
    }
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NE(seen[0], box);
    EXPECT_EQ(seen[0], seen[1]) << "a second box for every message raised over another";
    // With nothing up, a message takes F_PORraz again.
    EXPECT_EQ(show(MSG_NOT_ENOUGH_MONEY, 0, 0, [&] {
                  EXPECT_EQ(topMessageBox(), box);
                  click(background());
              }),
              MessageTagNone);
}
