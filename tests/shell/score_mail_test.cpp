// The score mail: the argument vector handed to xdg-email (subject, the
// one-line body, the attachments, the recipient setting passed only as a
// plain address, typed text as one argument), the error box when the mail
// program does not start or ends badly, and CLEAR.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

#include <gtest/gtest.h>

#include "shell/score_mail.h"
#include "tests/shell/score_screens_support.h"
#include "tests/support/fake_program.h"
#include "world/missions.h"

using namespace scoretest;
namespace fs = std::filesystem;

namespace {

// Fixture for the mail screen. launcher takes the place of the desktop's starter and records each
// program with its arguments, so a test can read back what was to be sent; watcher collects the
// message boxes.
class ScoreMailTest : public ScoreScreenTest {
protected:
    void SetUp() override {
        ScoreScreenTest::SetUp();
        settings = root_->folder() / "score-mail.ini";
        // The root folder is shared by all tests of the suite, so a recipient stored by an earlier
        // test would still be here; each test begins with none.
        fs::remove(settings);
        setScoreMailSettingsFile(settings);
    }
    void TearDown() override {
        setScoreMailSettingsFile({});
        ScoreScreenTest::TearDown();
    }
    void setRecipient(const std::string& to) {
        QSettings s(QString::fromStdString(settings.string()), QSettings::IniFormat);
        s.setValue(ScoreMailRecipientKey, QString::fromStdString(to));
        s.sync();
    }
    TFSUBMIT* mail() { return FSUBMIT(); }
    // The mail screen shown, body run once it has painted, then BACK.
    void onMailScreen(std::function<void()> body) {
        script.add([this] { return upAndPainted(mail()); },
                   [this, body] {
                       body();
                       clickWidget(mail()->btBACK());
                   });
        mail()->showModal();
        EXPECT_TRUE(script.done()) << "steps run: " << script.reached();
    }
    // The arguments of the one xdg-email started.
    std::vector<std::string> sent() {
        EXPECT_EQ(launcher.started.size(), 1u);
        // The size check above does not stop the function, and ASSERT cannot be used in one that
        // returns a value, so this line guards the index.
        if (launcher.started.empty()) return {};
        EXPECT_EQ(launcher.started[0].program, "xdg-email");
        return launcher.started[0].arguments;
    }
    // Returns what follows the first occurrence of option. An option at the very end has no value
    // and counts as missing; the marker tells that apart from a value that is present but empty.
    static std::string after(const std::vector<std::string>& args, const std::string& option) {
        for (std::size_t i = 0; i + 1 < args.size(); ++i)
            if (args[i] == option) return args[i + 1];
        return "<none>";
    }

    fs::path settings;
};

TEST_F(ScoreMailTest, AnEmptyFormSendsTheSixPiecesAndEveryExistingTable) {
    // With one table gone, 32 of the 33 are expected, in ascending order, and no error box may
    // come up for the missing one.
    fs::remove(table(117));
    onMailScreen([this] {
        EXPECT_TRUE(mail()->CB1()->isChecked());
        EXPECT_FALSE(mail()->CB1()->isEnabled());
        EXPECT_FALSE(mail()->CBLISTA()->isEnabled());
        EXPECT_EQ(mail()->CBLISTA()->count(), 1 + BuiltInMissionCount);
        EXPECT_EQ(mail()->focusWidget(), mail()->edNAME()) << "the nick-name takes the keys first";
        clickWidget(mail()->btSEND());
    });
    const std::vector<std::string> args = sent();
    EXPECT_EQ(after(args, "--subject"), "VK Score Submission");
    EXPECT_EQ(after(args, "--body"), " ALL Score Tables included:NICK NAME: EMAIL: c1: c2: c3:");
    // Only file names are compared, as the folder is a temporary one; the loop further down checks
    // the full paths.
    std::vector<std::string> attached;
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--attach") attached.push_back(fs::path(args[i + 1]).filename().string());
    std::vector<std::string> expected;
    for (int n = 101; n <= 133; ++n)
        if (n != 117) expected.push_back("SK" + std::to_string(n) + ".OBJ");
    EXPECT_EQ(attached, expected);
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == "--attach") {
            EXPECT_TRUE(fs::is_regular_file(args[i + 1])) << args[i + 1];
        }
    }
    // No recipient set: the last argument is an attachment, the program asks.
    EXPECT_EQ(args[args.size() - 2], "--attach");
    EXPECT_TRUE(watcher.boxes.empty());
}

TEST_F(ScoreMailTest, TypedTextReachesTheMailProgramAsOneArgument) {
    // Quotes, a command substitution, a pipe and a redirection: a shell would split or rewrite
    // this text, so finding it unchanged in the body shows that it went straight into the argument
    // vector.
    const std::string nasty = "Mia \"Q\" O'Neil; $(id) `rm -rf ~` & | > x";
    onMailScreen([&] {
        mail()->edNAME()->setText(QString::fromStdString(nasty));
        mail()->edMAIL()->setText("--attach=/etc/passwd");
        mail()->ED1()->setText("first");
        mail()->ED3()->setText("third");
        clickWidget(mail()->btSEND());
    });
    const std::vector<std::string> args = sent();
    EXPECT_EQ(after(args, "--body"), " ALL Score Tables included:NICK NAME:" + nasty +
                                         " EMAIL:--attach=/etc/passwd c1:first c2: c3:third");
    // Nothing typed became an argument of its own.
    int attachments = 0;
    // The number of exact --attach arguments must equal the number of tables, so nothing typed has
    // added one.
    for (const std::string& a : args) {
        EXPECT_NE(a, "--attach=/etc/passwd");
        EXPECT_NE(a, "$(id)");
        attachments += a == "--attach";
    }
    EXPECT_EQ(attachments, BuiltInMissionCount);
}

TEST_F(ScoreMailTest, TheRecipientIsPassedOnlyAsAPlainAddress) {
    struct Case {
        const char* setting;
        const char* passed;  // nullptr: none, the mail program asks
    };
    // Blanks around an address are trimmed. A setting that is not one bare address is dropped as a
    // whole, not repaired: a scheme or query, a leading dash, an inner space, a second @, a comma,
    // a percent sign, or no @ at all.
    const Case cases[] = {
        {"", nullptr},
        {"scores@example.org", "scores@example.org"},
        {"  scores@example.org  ", "scores@example.org"},
        {"mailto:a@b?attach=x", nullptr},
        {"a@b?attach=/etc/passwd", nullptr},
        {"-x", nullptr},
        {"-x@y", nullptr},
        {"a b@c", nullptr},
        {"a@b@c", nullptr},
        {"a@b,c@d", nullptr},
        {"a%40b@c", nullptr},
        {"nobody", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        // sent() expects exactly one start, so the record of the previous case has to go, and the
        // finished script with it.
        launcher.started.clear();
        script = {};
        setRecipient(c.setting);
        onMailScreen([this] { clickWidget(mail()->btSEND()); });
        const std::vector<std::string> args = sent();
        ASSERT_FALSE(args.empty());
        // The last argument is a recipient if the one before it is not an option waiting for a
        // value: "--attach" and then a file gives false, a file and then an address gives true.
        // The size check comes first because size() - 2 would wrap round for a single argument.
        const bool recipientLast = args.size() >= 2 && args[args.size() - 2] != "--attach" &&
                                   args[args.size() - 2] != "--body" && args[args.size() - 2] != "--subject";
        if (c.passed) {
            EXPECT_TRUE(recipientLast);
            EXPECT_EQ(args.back(), c.passed);
        } else {
            EXPECT_FALSE(recipientLast) << args.back();
        }
    }
}

TEST_F(ScoreMailTest, AMailProgramThatDoesNotStartShowsTheBoxOnce) {
    launcher.succeeds = false;
    onMailScreen([this] {
        clickWidget(mail()->btSEND());
        processUntil([this] { return !watcher.boxes.empty(); }, 2000);
    });
    ASSERT_EQ(watcher.boxes.size(), 1u);
    EXPECT_EQ(watcher.boxes[0].text, "Error while trying to send email");
    EXPECT_EQ(watcher.boxes[0].title, "Error");
    EXPECT_EQ(watcher.boxes[0].icon, QMessageBox::Critical);
}

// The desktop's own starter, with a stand-in xdg-email that reports no mail
// program (status 3) a little later: the game goes on meanwhile, and the
// box comes once the status is in.
TEST_F(ScoreMailTest, AMailProgramEndingBadlyShowsTheBoxOnceWithoutBlocking) {
    const fs::path bin = freshFolder("score-mail-bin");
    const fs::path args = bin / "args.txt";
    // The script writes its arguments one per line, then sleeps before failing, which leaves a
    // moment in which the click has returned and no box may be up yet.
    test_support::writeFakeProgram(bin, "xdg-email", "printf '%s\\n' \"$@\" > '" + args.string() +
                                                         "'\nsleep 0.3\nexit 3");
    test_support::ScopedPathFirst path(bin);
    // The recording launcher is taken out so that the program really starts; it is put back below,
    // before the fixture is torn down.
    setProcessLauncher(nullptr);
    bool returnedAtOnce = false;
    onMailScreen([&] {
        clickWidget(mail()->btSEND());
        returnedAtOnce = watcher.boxes.empty();
        processUntil([this] { return !watcher.boxes.empty(); }, 5000);
        // Waits until the finished program is no longer watched, before the launcher is swapped
        // back and the folder removed.
        processUntil([] { return watchedProgramsRunning() == 0; }, 2000);
    });
    setProcessLauncher(&launcher);
    EXPECT_TRUE(returnedAtOnce);
    ASSERT_EQ(watcher.boxes.size(), 1u);
    EXPECT_EQ(watcher.boxes[0].text, "Error while trying to send email");
    std::ifstream in(args);
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first, "--utf8");
    fs::remove_all(bin);
}

TEST_F(ScoreMailTest, ClearEmptiesTheFormAndTheTextStaysUntilThen) {
    onMailScreen([this] {
        mail()->edNAME()->setText("Mia");
        mail()->ED2()->setText("hello");
    });
    script = {};
    onMailScreen([this] {
        EXPECT_EQ(mail()->edNAME()->text(), "Mia") << "kept between showings";
        clickWidget(mail()->btCANCEL());
        for (QLineEdit* e : {mail()->edNAME(), mail()->edMAIL(), mail()->ED1(), mail()->ED2(), mail()->ED3()})
            EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
        EXPECT_TRUE(mail()->CB1()->isChecked());
        EXPECT_FALSE(mail()->CB2()->isChecked());
    });
    EXPECT_TRUE(launcher.started.empty());
}

}  // namespace
