// The general message box on the display, driven by real clicks and keys:
// what it shows for every code, which inputs close it and the Tag each
// answer leaves; that no key and no outside close ever answers YES; the
// about box with its credits clear of line 5; the painted frame.
#include "map/message_box.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <QMessageBox>
#include <QPlainTextEdit>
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
#include "world/effects.h"
#include "world/gamepath.h"
#include "world/records.h"
#include "world/world_tables.h"

namespace fs = std::filesystem;

namespace {

using namespace messageworld;

// Takes the place of real sound output and notes what was asked for. Only the file name is kept,
// so the expected value does not depend on the temporary root.
class RecordingPlayer : public SoundPlayer {
public:
    void play(const fs::path& file) override { played.push_back(file.filename().string()); }
    void stop() override {}
    std::vector<std::string> played;
};

// A game root of its own: the click sound and, when the generated root has
// it, the box's background picture.
fs::path MakeRoot(bool withBackground) {
    // The process id keeps parallel test processes apart, the counter keeps the roots of one
    // process apart.
    static int counter = 0;
    const fs::path root =
        fs::temp_directory_path() / ("vk-msgbox-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // A process id can come round again, so a folder left by an earlier run is cleared first.
    fs::remove_all(root);
    fs::create_directories(root / "EFF");
    // Four bytes are enough, because RecordingPlayer notes the name and never opens the file.
    std::ofstream(root / "EFF" / ClickEffectFile) << "RIFF";
    if (withBackground) {
        // The root points at the generated files just long enough to find the picture there. The
        // path cache is cleared at both changes of rootPath, so that no path found under the other
        // root is used.
        rootPath = VK_GAME_ROOT;
        gamepath::clearCache();
        // When the generated root has no such picture, the copy is skipped and the new root simply
        // has no background.
        if (const auto picture = gamepath::resolve(MessageBackgroundPicture)) {
            fs::create_directories(root / "SLI" / "SCR" / "FULL");
            fs::copy_file(*picture, root / "SLI" / "SCR" / "FULL" / "NEBO1.JPG");
        }
    }
    rootPath = root.string();
    gamepath::clearCache();
    pictures::clearCache();
    return root;
}

class MessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        testApp();
        // Must come before MakeRoot, which overwrites rootPath.
        savedRoot_ = rootPath;
        Build();
        root_ = MakeRoot(true);
        // Reports are remembered between tests. One left from an earlier test would hide the
        // single report that the background test counts.
        forgetReportedRuntimeErrors();
        // The sink captures this fixture, so TearDown has to replace it before the fixture is
        // destroyed.
        setRuntimeErrorSink([this](const std::string& text) { errors.push_back(text); });
        setSoundPlayer(&sound);
        display = std::make_unique<GameDisplay>();
        // Points to the program's one box and does not own it. The same object serves every test,
        // so its Tag carries over from one showing to the next.
        box = &F_PORraz();
    }
    void TearDown() override {
        display.reset();
        // The player and the sink refer to members of this fixture and are taken out while those
        // members still exist.
        setSoundPlayer(nullptr);
        setRuntimeErrorSink({});
        forgetReportedRuntimeErrors();
        ClearWorld();
        rootPath = savedRoot_;
        gamepath::clearCache();
        pictures::clearCache();
        // With an error code the removal does not throw, so a file that cannot be deleted does not
        // fail the test.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    // Shows the box for code through the callers' entry and runs inside
    // while it is up; a box left open fails the test instead of hanging it.
    int show(int code, int arg1, int arg2, const std::function<void()>& inside) {
        // The message entry takes only the code; its two arguments travel through GameState.
        GameState.msgArg1 = arg1;
        GameState.msgArg2 = arg2;
        // The call at the end returns only when the box has closed, so the work to do meanwhile is
        // queued beforehand. A timer of 0 fires as soon as the box runs its event loop.
        QTimer act;
        act.setSingleShot(true);
        QObject::connect(&act, &QTimer::timeout, [&] {
            // Pending paints are done first, so that inside looks at a box already drawn.
            display->processPendingPaints();
            inside();
        });
        act.start(0);
        // Hiding the box ends the blocking call. The timer is local, so it is gone once show()
        // returns and cannot hit a later showing.
        QTimer watchdog;
        watchdog.setSingleShot(true);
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
    QPoint on(QWidget* control) const { return control->mapTo(display.get(), control->rect().center()); }
    // Sent to the display in display coordinates rather than to a chosen widget. The events are
    // processed at once, so the next check sees the result.
    void click(QPoint p) {
        clickAt(display.get(), p);
        QCoreApplication::processEvents();
    }
    void key(int qtKey) {
        pressKey(display.get(), qtKey);
        QCoreApplication::processEvents();
    }
    // A spot of the background clear of every control.
    QPoint background() const { return at(10, 150); }

    std::unique_ptr<GameDisplay> display;
    TF_PORraz* box = nullptr;
    RecordingPlayer sound;
    std::vector<std::string> errors;
    fs::path root_;
    std::string savedRoot_;
};

// Which buttons a code brings, and so how it closes: YES or NO, OK alone, or, with no button, a
// click on the background or a line.
enum class Shown { YesNo, Ok, None };

struct CodeCase {
    const char* what;
    // The meaning of the arguments depends on the code: a sale takes the item and its price, the
    // Oscar message an amount of money and a city.
    int code, arg1, arg2;
    Shown buttons;
    int keyLine;          // a line that must show keyText (0: every line empty)
    // Written out by hand, so the text builder is checked as well and not just compared with
    // itself.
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
    const char* what;
    int tag;
};

}  // namespace

// A showing ends with its answer, so the number of showings depends on the buttons: two for a
// question, one for OK and six for a box without buttons.
TEST_F(MessageBoxTest, EveryCodeShowsItsLinesAndButtonsAndClosesOnlyByItsAnswers) {
    for (const CodeCase& c : kCodes) {
        // One showing per way of closing this kind of box.
        std::vector<Answer> answers;
        switch (c.buttons) {
        case Shown::YesNo: answers = {{"YES", MessageTagYes}, {"NO", MessageTagNo}}; break;
        case Shown::Ok: answers = {{"OK", MessageTagNone}}; break;
        case Shown::None:
            answers = {{"background", MessageTagNone}, {"LB1", 0}, {"LB2", 0}, {"LB3", 0}, {"LB4", 0}, {"LB5", 0}};
            break;
        }
        for (const Answer& answer : answers) {
            SCOPED_TRACE(std::string(c.what) + ", closed by " + answer.what);
            // FF_BuildMessage reads the same globals, so they must be set before the expected
            // lines are built; show() then sets them again to the same values.
            GameState.msgArg1 = c.arg1;
            GameState.msgArg2 = c.arg2;
            const MessageContent expected = FF_BuildMessage(c.code);
            // The last check wants exactly one sound, so the sounds of the showing before are
            // dropped.
            sound.played.clear();
            const int tag = show(c.code, c.arg1, c.arg2, [&] {
                // A failed ASSERT leaves only this lambda. The box then stays open until the
                // watchdog in show() hides it.
                ASSERT_TRUE(box->isShown());
                for (int i = 1; i <= MessageLineCount; ++i)
                    EXPECT_EQ(box->lineText(i).toStdString(), expected.lines[static_cast<std::size_t>(i)]) << "LB" << i;
                if (c.keyLine > 0) {
                    EXPECT_EQ(box->lineText(c.keyLine).toStdString(), c.keyText);
                } else {
                    // The unnamed codes have no text at all, so here the lines must be empty and
                    // not keep the message shown before.
                    for (int i = 1; i <= MessageLineCount; ++i) EXPECT_TRUE(box->lineText(i).isEmpty()) << "LB" << i;
                }
                EXPECT_TRUE(box->lineText(6).isEmpty());
                EXPECT_EQ(box->yesButton()->isVisible(), c.buttons == Shown::YesNo);
                EXPECT_EQ(box->noButton()->isVisible(), c.buttons == Shown::YesNo);
                EXPECT_EQ(box->okButton()->isVisible(), c.buttons == Shown::Ok);
                EXPECT_EQ(box->yesButton()->text(), "YES");
                EXPECT_EQ(box->noButton()->text(), "NO");
                EXPECT_EQ(box->okButton()->text(), "OK");
                EXPECT_EQ(box->creditsMemo()->isVisible(), c.code == MSG_ABOUT);

                // Nothing but the answers closes the box: no key, and no click
                // on the background or a line while a button is there.
                for (int k : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Y, Qt::Key_Tab})
                    key(k);
                // A box without buttons is left out, as these same clicks are its proper answers.
                if (c.buttons != Shown::None) {
                    click(background());
                    click(on(box->line(3)));
                }
                if (c.buttons == Shown::Ok) click(at(76, 181));  // where the hidden YES would be
                ASSERT_TRUE(box->isShown()) << "closed by a key or a click that is no answer";
                // Refused keys and clicks must be silent; the click sound belongs to an accepted
                // answer.
                EXPECT_TRUE(sound.played.empty());

                const std::string what = answer.what;
                if (what == "YES") click(on(box->yesButton()));
                else if (what == "NO") click(on(box->noButton()));
                else if (what == "OK") click(on(box->okButton()));
                else if (what == "background") click(background());
                else click(on(box->line(what.back() - '0')));
                // The box has to be gone as soon as the click is processed, before the blocking
                // call returns.
                EXPECT_FALSE(box->isShown());
            });
            // The answer is checked in both places it can be read: the value returned to the
            // caller and the Tag kept on the box.
            EXPECT_EQ(tag, answer.tag);
            EXPECT_EQ(box->Tag, answer.tag);
            // Comparing with a list of one also rules out a second sound for the same click.
            EXPECT_EQ(sound.played, std::vector<std::string>{ClickEffectFile}) << "the answer clicks";
        }
    }
}

TEST_F(MessageBoxTest, NoKeyAndNoOutsideCloseEverConfirmsAQuestion) {
    // A YES first, so that a stale Tag of 1 would show through.
    EXPECT_EQ(show(MSG_CONFIRM_SALE, StoreItem, 100, [&] { click(on(box->yesButton())); }), MessageTagYes);

    // Keys that dialogs commonly take as a yes or a default answer, along with Y and 1.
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
            // No button was pressed, so the Tag has to be the neutral one and not the YES of the
            // showing before.
            box->close();  // from outside, as the program's end does
        });
        EXPECT_EQ(tag, MessageTagNone);
        // Callers act on this test of the Tag, so the neutral value must not count as consent.
        EXPECT_FALSE(FF_MessageConfirmed(tag));
    }
    // Closed before the player could answer at all.
    EXPECT_EQ(show(MSG_CONFIRM_SALE, StoreItem, 100, [&] { box->hide(); }), MessageTagNone);
    // Three more showings followed that YES, and none of them may add a sound.
    EXPECT_TRUE(sound.played.size() == 1u) << "only the first YES clicked";
}

TEST_F(MessageBoxTest, TheAboutBoxShowsTheCreditsBelowLineFiveAndAboveTheButtons) {
    show(MSG_ABOUT, 0, 0, [&] {
        QPlainTextEdit* memo = box->creditsMemo();
        ASSERT_TRUE(memo->isVisible());
        const QRect credits = memo->geometry();
        const QRect line5 = box->line(5)->geometry();
        const QRect ok = box->okButton()->geometry();
        EXPECT_GE(credits.top(), line5.bottom() + 1) << "the credits cover line 5";
        EXPECT_LE(credits.bottom(), ok.top() - 1) << "the credits cover the OK button";
        EXPECT_FALSE(credits.intersects(line5));
        EXPECT_FALSE(box->lineText(5).isEmpty()) << "the rights notice shows on line 5";
        EXPECT_TRUE(memo->isReadOnly());
        EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        EXPECT_EQ(memo->toPlainText().split('\n').first().toStdString(), AboutCredits[0]);
        savePng(box, "message_box_100_about");
        // The box blocks until it is answered, so each showing has to end with a click that closes
        // it.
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
        // Centred on 800 by 600: (800 - 364) / 2 = 218, and (600 - 217) / 2 = 191.5, cut down to
        // 191.
        EXPECT_EQ(box->geometry(), QRect(218, 191, 364, 217));
        const QImage& buffer = box->backBuffer();
        // The edge: a 3-pixel black line along y 215 and x 362.
        for (const QPoint p : {QPoint(5, 214), QPoint(180, 215), QPoint(300, 216), QPoint(361, 100), QPoint(363, 5)})
            EXPECT_EQ(fromQRgb(buffer.pixel(p)), clBlack) << p.x() << "," << p.y();
        // A point well inside the edge, to show that the black is confined to the border.
        EXPECT_NE(fromQRgb(buffer.pixel(180, 150)), clBlack);
        click(background());
    });
}

TEST_F(MessageBoxTest, AMissingBackgroundIsReportedOnceAndTheBoxStillWorks) {
    std::error_code ec;
    fs::remove_all(root_ / "SLI", ec);
    // The picture may already be cached from SetUp, so both caches are emptied after the files are
    // deleted; otherwise the box could still find it.
    gamepath::clearCache();
    pictures::clearCache();
    // The box is shown twice, because one report must cover both showings.
    for (int round = 0; round < 2; ++round) {
        const int tag = show(MSG_CONFIRM_SALE, StoreItem, 1, [&] {
            // Paints at once, so the buffer read on the next line belongs to this showing.
            box->repaintNow();
            EXPECT_EQ(fromQRgb(box->backBuffer().pixel(180, 215)), clBlack) << "the edge is drawn all the same";
            click(on(box->noButton()));
        });
        EXPECT_EQ(tag, MessageTagNo);
    }
    QCoreApplication::processEvents();
    // An ASSERT, because errors[0] is read next and must exist.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("NEBO1"), std::string::npos) << errors[0];
}

TEST_F(MessageBoxTest, TheScreenHostShowsTheBoxForTheRules) {
    ScreenHost host;
    // The rules reach the box through uiHost(), so the test installs a real host and calls the
    // same way instead of using show().
    setUiHost(&host);
    GameState.msgArg1 = DeputyItem;
    GameState.msgArg2 = 900;
    // Queued before the blocking call and run by the event loop of the box.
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
    // The host is a local variable, so the global pointer to it is cleared before it goes out of
    // scope.
    setUiHost(nullptr);
    // The caller passed the code as a parameter; the host must also have left it in GameState.
    EXPECT_EQ(GameState.msgCode, MSG_CONFIRM_SALE);
    EXPECT_EQ(tag, MessageTagYes);
}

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
        // Without this flag a call that returned without raising any box would pass unnoticed.
        bool seen = false;
        QTimer probe;
        // Looks every 10 milliseconds for the active modal window. Until the message box is up the
        // cast gives null and the probe waits for its next turn.
        QObject::connect(&probe, &QTimer::timeout, [&] {
            auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!shown) return;
            // Stopped before the click, so that the probe cannot fire again on a box already being
            // closed.
            probe.stop();
            seen = true;
            EXPECT_EQ(shown->text().toStdString(), std::string("You can`t do that: ") + b.what);
            // The display as parent keeps the box in front of the game's window.
            EXPECT_EQ(shown->parentWidget(), display.get());
            shown->button(QMessageBox::Ok)->click();
        });
        probe.start(10);
        QTimer watchdog;
        watchdog.setSingleShot(true);
        // Closes whatever modal window is active, so a box the probe did not accept cannot block
        // the run.
        QObject::connect(&watchdog, &QTimer::timeout, [] {
            ADD_FAILURE() << "the plain box was still open";
            if (QWidget* w = QApplication::activeModalWidget()) w->close();
        });
        watchdog.start(5000);
        b.raise(std::string("You can`t do that: ") + b.what);
        EXPECT_TRUE(seen);
    }
}

TEST_F(MessageBoxTest, GrabsOfSeveralCodes) {
    // The lost store stands in city 1, the same city its message gets as the first argument.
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
            // Only the picture matters here, and close() ends a showing with or without buttons,
            // so no answer has to be chosen.
            box->close();
        });
    }
}
