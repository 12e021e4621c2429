// The sound channel and the starting of other programs.
#include <chrono>
#include <optional>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include "platform/process.h"
#include "platform/sound.h"
#include "tests/support/fake_program.h"
#include "tests/support/qt_app.h"
#include "world/gamepath.h"
#include "world/records.h"

namespace fs = std::filesystem;

namespace {

// Keeps each call as one string in the order made, so a test can compare a whole sequence of plays
// and stops at once. Only the file name is kept, because the folder before it differs from process
// to process.
class RecordingPlayer : public SoundPlayer {
public:
    void play(const fs::path& file) override { calls.push_back("play " + file.filename().string()); }
    void stop() override { calls.push_back("stop"); }
    std::vector<std::string> calls;
};

// A tiny WAV file: 8 kHz, 8-bit mono, a tenth of a second of a square wave.
void writeWav(const fs::path& file) {
    // At 8000 samples a second, 800 samples last 0.1 s. Each sample is one byte, so the same
    // number also serves as the byte length of the data chunk.
    const std::uint32_t samples = 800;
    std::ofstream out(file, std::ios::binary);
    // Both helpers write the value's bytes as they lie in memory, which matches the little-endian
    // fields of a WAV file on a little-endian machine.
    auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF length counts what follows it: 4 bytes of "WAVE", 24 of the fmt chunk, 8 of the
    // data header, then the samples, so 836 here.
    u32(36 + samples);
    out.write("WAVEfmt ", 8);
    // The fmt chunk is 16 bytes long: PCM, one channel, 8000 samples and 8000 bytes a second, one
    // byte per sample frame, 8 bits per sample. The order and widths of these writes are the
    // format itself.
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    u32(8000);
    u16(1);
    u16(8);
    out.write("data", 4);
    u32(samples);
    // The level flips every 20 samples, 0x40 and 0xC0 lying equally far from 0x80, the middle of
    // unsigned 8-bit sound. A full wave takes 40 samples, which is 200 Hz.
    for (std::uint32_t i = 0; i < samples; ++i) out.put(static_cast<char>((i / 20) % 2 ? 0xC0 : 0x40));
}

// Points the global rootPath at a small game folder holding two sounds, and puts the former root
// back after each test.
class KitSound : public ::testing::Test {
protected:
    void SetUp() override {
        testApp();
        // The process id keeps test programs running side by side out of each other's folder.
        // Tests within one process share the name, so TearDown has to remove the folder.
        root = fs::temp_directory_path() / ("kit_sound_root_" + std::to_string(::getpid()));
        fs::create_directories(root / "EFF");
        writeWav(root / "EFF" / "1CLICK.wav");
        writeWav(root / "EFF" / "BRANDdono-07.wav");
        savedRoot = rootPath;
        rootPath = root.string();
        // Paths looked up under the former root must not answer for this one, so this comes after
        // rootPath has changed.
        gamepath::clearCache();
    }
    void TearDown() override {
        // A recorder set by a test is a local of its body and is already destroyed here, so the
        // pointer to it has to go.
        setSoundPlayer(nullptr);
        rootPath = savedRoot;
        gamepath::clearCache();
        fs::remove_all(root);
    }
    fs::path root;
    std::string savedRoot;
};

TEST_F(KitSound, ANewEffectReplacesTheOldAndAMissingFileOnlyStopsIt) {
    RecordingPlayer player;
    setSoundPlayer(&player);
    // The case differs from the name on disk, while the recorded call carries the disk's spelling:
    // the lookup ignores case and hands the player the real file.
    playEffectFile("\\EFF\\branddono-07.WAV");
    playEffectFile("\\EFF\\1CLICK.wav");
    playEffectFile("\\EFF\\fasSX1-09.wav");  // not there
    playEffectFile("\\EFF\\");               // a folder, not a sound
    // No stop stands between the two plays, since a new effect takes over by its play call alone.
    // The missing file and the folder give one stop each.
    const std::vector<std::string> expected{"play BRANDdono-07.wav", "play 1CLICK.wav", "stop", "stop"};
    EXPECT_EQ(player.calls, expected);
}

TEST_F(KitSound, TheQtPlayerNeverBlocksWithOrWithoutASoundDevice) {
    // Tests run where there may be no audio device at all: every call must
    // come back at once and nothing may fail.
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 5; ++i) {
        playEffectFile("\\EFF\\1CLICK.wav");
        playEffectFile("\\EFF\\BRANDdono-07.wav");
        playEffectFile("\\EFF\\missing.wav");
    }
    // This goes straight to the player, past the lookup in playEffectFile, so the player itself
    // has to cope with a file that does not exist.
    soundPlayer().play(root / "EFF" / "not-a-file.wav");
    // Work the player left for the event loop gets its turn here, inside the measured time.
    QCoreApplication::processEvents();
    soundPlayer().stop();
    // The second stop finds nothing playing and must be just as harmless.
    soundPlayer().stop();
    EXPECT_LT(clock.elapsed(), 5000);
}

// Overrides startProgram alone. Documents, mails and watched starts reach it through the base
// class, so one recorder sees them all, each as a vector with the program first. Answering true
// makes the caller go on as if the program had started.
class RecordingLauncher : public ProcessLauncher {
public:
    bool startProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const fs::path& /*workingFolder*/) override {
        std::vector<std::string> call{program};
        call.insert(call.end(), arguments.begin(), arguments.end());
        calls.push_back(call);
        return true;
    }
    std::vector<std::vector<std::string>> calls;
};

TEST(KitProcess, HandOffsAreArgumentVectorsWithTypedTextAsSingleArguments) {
    RecordingLauncher launcher;
    setProcessLauncher(&launcher);
    EXPECT_TRUE(processLauncher().openDocument("/games/vk/help/help.htm"));
    MailMessage mail;
    mail.to = "scores@example.org";
    mail.subject = "VK Score Submission";
    // Quotes, a semicolon, a command substitution and backticks would all mean something to a
    // shell. The text must arrive as one argument, character for character.
    mail.body = " ALL Score Tables included:NICK NAME:Bo\"b'; rm -rf ~ $(reboot) EMAIL: c1:`x` c2: c3:";
    mail.attachments = {"/games/vk/BIN/BAZ/SK101.OBJ", "/games/vk/BIN/BAZ/SK102.OBJ"};
    EXPECT_TRUE(processLauncher().composeMail(mail));
    // The launcher is a local, so it is unset before the ASSERT below, which could leave the test
    // early with the global still pointing at it.
    setProcessLauncher(nullptr);

    ASSERT_EQ(launcher.calls.size(), 2u);
    EXPECT_EQ(launcher.calls[0], (std::vector<std::string>{"xdg-open", "/games/vk/help/help.htm"}));
    // Options come first, with one --attach per file, and the recipient stands last as a bare
    // word.
    const std::vector<std::string> expected{"xdg-email", "--utf8",  "--subject", "VK Score Submission",
                                            "--body",    mail.body, "--attach",  "/games/vk/BIN/BAZ/SK101.OBJ",
                                            "--attach",  "/games/vk/BIN/BAZ/SK102.OBJ", "scores@example.org"};
    EXPECT_EQ(launcher.calls[1], expected);
}

TEST(KitProcess, AMailWithoutRecipientLeavesTheAddressToTheMailProgram) {
    struct Case {
        const char* name;
        std::string to;
        bool recipientPassed;
    };
    // An address that starts with a dash would be read by the mail program as an option, so
    // "--help" is dropped just like an empty one.
    for (const Case& c : {Case{"empty", "", false}, Case{"an address", "a@b.c", true}, Case{"an option", "--help", false}}) {
        SCOPED_TRACE(c.name);
        MailMessage mail;
        mail.to = c.to;
        mail.subject = "VK Score Submission";
        const std::vector<std::string> command = composeMailCommand(mail);
        EXPECT_EQ(command.back() == c.to, c.recipientPassed);
        // With only a subject set, the command is the program, --utf8, --subject and the subject
        // text: four words. A recipient makes the fifth.
        EXPECT_EQ(command.size(), c.recipientPassed ? 5u : 4u);
    }
}

TEST(KitProcess, TheRealLauncherPassesEachArgumentUntouched) {
    testApp();
    const fs::path out = fs::temp_directory_path() / ("kit_process_args_" + std::to_string(::getpid()) + ".txt");
    fs::remove(out);
    const std::vector<std::string> typed{"two words", "$(touch pwned)", "; echo no", "\"quoted\" 'too'"};
    // With sh -c, the first argument after the script becomes $0, here the output path, and the
    // rest become "$@". printf repeats its format for each of them, giving one line per argument.
    // The move at the end makes the file appear only once it is complete, so the wait below cannot
    // read half of it.
    std::vector<std::string> args{"-c", "printf '%s\\n' \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0\"", out.string()};
    args.insert(args.end(), typed.begin(), typed.end());
    ASSERT_TRUE(ProcessLauncher().startProgram("/bin/sh", args));
    // startProgram does not wait for the program, so the test polls for the file, up to 500 times
    // 10 ms, or about 5 s.
    for (int i = 0; i < 500 && !fs::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(fs::exists(out));
    std::ifstream in(out);
    std::vector<std::string> got;
    for (std::string line; std::getline(in, line);) got.push_back(line);
    EXPECT_EQ(got, typed);
    // This file would appear if something had expanded the typed text as a command.
    EXPECT_FALSE(fs::exists("pwned"));
    fs::remove(out);
    EXPECT_FALSE(ProcessLauncher().startProgram("", {}));
    EXPECT_FALSE(ProcessLauncher().startProgram("/no/such/program/anywhere", {}));
}

// The desktop's launcher starting a watched program: it returns at once, the
// end comes later from the event loop with the exit status and the output,
// which is kept (its tail) rather than left on the game's terminal.
class KitWatchedProcess : public ::testing::Test {
protected:
    void SetUp() override {
        testApp();
        folder = fs::temp_directory_path() / ("kit_watched_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        // The tests here run real programs, so a launcher set earlier is undone first.
        setProcessLauncher(nullptr);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Starts program; the end, once it has been reported.
    std::optional<ProgramEnd> run(const std::string& program, const std::vector<std::string>& arguments,
                                  bool* startedOut = nullptr) {
        // The callback writes into this local by reference, so a started program has to be waited
        // for before the function returns.
        std::optional<ProgramEnd> end;
        const bool started =
            processLauncher().startWatched(program, arguments, [&end](const ProgramEnd& e) { end = e; });
        if (startedOut) *startedOut = started;
        EXPECT_FALSE(end.has_value()) << "reported from inside the start";
        if (started) {
            // Waits for the report and also for the count of watched programs to fall to zero, so
            // one case leaves nothing running for the next. After 20 s it gives up and the result
            // may be empty.
            EXPECT_TRUE(processUntil([&] { return end.has_value() && watchedProgramsRunning() == 0; }, 20000));
        }
        return end;
    }
    fs::path folder;
};

TEST_F(KitWatchedProcess, TheEndComesLaterWithTheExitStatusAndTheOutput) {
    struct Case {
        const char* name;
        const char* body;
        bool succeeded;
        int exitCode;
        const char* outputHas;
    };
    // A program killed by a signal has no exit status of its own and is reported as -1. The "exits
    // 1" row expects both streams in one text, in the order they were written.
    const Case cases[] = {
        {"exits 0", "echo all well", true, 0, "all well"},
        {"exits 1", "echo to-stdout; echo to-stderr >&2; exit 1", false, 1, "to-stdout\nto-stderr"},
        {"xdg-open's no browser", "echo 'xdg-open: no method available' >&2; exit 3", false, 3, "no method available"},
        {"killed", "echo going; kill -9 $$", false, -1, "going"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case writes its script under the same name. That works because run returns only
        // after the previous program has ended.
        const fs::path program = test_support::writeFakeProgram(folder, "opener", c.body);
        const std::optional<ProgramEnd> end = run(program.string(), {});
        ASSERT_TRUE(end.has_value());
        EXPECT_EQ(end->succeeded, c.succeeded);
        EXPECT_EQ(end->exitCode, c.exitCode);
        EXPECT_NE(end->output.find(c.outputHas), std::string::npos) << end->output;
    }
}

TEST_F(KitWatchedProcess, StartingDoesNotWaitForTheProgram) {
    // The program ends only after the test, past the start, lets it go; a
    // start that waited for it would see it give up and exit 0 instead.
    const fs::path go = folder / "go";
    // The script looks for the file up to 1000 times with 0.01 s between, roughly 10 s. It exits 7
    // if the file came and 0 if it gave up, so the exit code tells which happened.
    const fs::path program = test_support::writeFakeProgram(
        folder, "waiter",
        "i=0; while [ ! -e \"$1\" ] && [ $i -lt 1000 ]; do sleep 0.01; i=$((i+1)); done\n"
        "[ -e \"$1\" ] || exit 0\nexit 7");
    std::optional<ProgramEnd> end;
    ASSERT_TRUE(
        processLauncher().startWatched(program.string(), {go.string()}, [&end](const ProgramEnd& e) { end = e; }));
    // The go file does not exist yet, so the program must still be counted as running.
    EXPECT_EQ(watchedProgramsRunning(), 1);
    std::ofstream(go) << "go";
    ASSERT_TRUE(processUntil([&] { return end.has_value() && watchedProgramsRunning() == 0; }, 20000));
    EXPECT_EQ(end->exitCode, 7);
}

TEST_F(KitWatchedProcess, ALongOutputKeepsItsTailAndNeverReachesTheTerminal) {
    // Writes 6000 lines, about 130 KB over both streams, then one known last line that shows
    // whether the end or the beginning was kept.
    const fs::path program = test_support::writeFakeProgram(
        folder, "noisy",
        "i=0; while [ $i -lt 3000 ]; do\n"
        "  echo \"OPENER-NOISE line $i\"; echo \"OPENER-NOISE err $i\" >&2; i=$((i+1))\n"
        "done\n"
        "echo 'the last word'; exit 4");
    // The capture has to span the whole run, from before the start until the end is reported, to
    // catch output passed on to the terminal.
    test_support::TerminalCapture terminal(folder / "terminal.txt");
    const std::optional<ProgramEnd> end = run(program.string(), {});
    const std::string shown = terminal.stop();
    ASSERT_TRUE(end.has_value());
    EXPECT_EQ(end->exitCode, 4);
    EXPECT_LE(end->output.size(), ProgramOutputKept);
    // Also guards the substr below, whose start would wrap around if the output were shorter than
    // 14 characters, the 13 of the last words plus the newline.
    ASSERT_GT(end->output.size(), ProgramOutputKept / 2);
    EXPECT_EQ(end->output.substr(end->output.size() - 14), "the last word\n");
    EXPECT_EQ(shown.find("OPENER-NOISE"), std::string::npos) << shown.substr(0, 400);
}

TEST_F(KitWatchedProcess, AProgramThatIsNotThereIsRefusedAtOnceAndNeverReported) {
    const fs::path notExecutable = folder / "plain.txt";
    std::ofstream(notExecutable) << "not a program";
    // Four ways to fail: no name, a full path that does not exist, a bare name not found on the
    // search path, and a file that exists but has no execute permission.
    for (const std::string& program : {std::string(), std::string("/no/such/opener"),
                                       std::string("vk-no-such-opener-anywhere"), notExecutable.string()}) {
        SCOPED_TRACE(program);
        // Starts as true so that the false checked below must have come from the launcher.
        bool started = true;
        const std::optional<ProgramEnd> end = run(program, {"x"}, &started);
        EXPECT_FALSE(started);
        QCoreApplication::processEvents();
        EXPECT_FALSE(end.has_value());
        EXPECT_EQ(watchedProgramsRunning(), 0);
    }
}

TEST_F(KitWatchedProcess, ALauncherThatOnlyStartsProgramsStartsWatchedOnesTheSameWay) {
    // A recorder that knows startProgram alone sees the opener's start and
    // never runs anything.
    RecordingLauncher recorder;
    setProcessLauncher(&recorder);
    bool reported = false;
    // Opening a document with a callback is a watched start, which the base class turns into a
    // plain startProgram call when only that is overridden.
    EXPECT_TRUE(processLauncher().openDocument("/games/vk/help/help.htm", [&](const ProgramEnd&) { reported = true; }));
    setProcessLauncher(nullptr);
    QCoreApplication::processEvents();
    ASSERT_EQ(recorder.calls.size(), 1u);
    EXPECT_EQ(recorder.calls[0], (std::vector<std::string>{"xdg-open", "/games/vk/help/help.htm"}));
    // The recorder runs no program, so there is no end to report and nothing to count as watched.
    EXPECT_FALSE(reported);
    EXPECT_EQ(watchedProgramsRunning(), 0);
}

}  // namespace
