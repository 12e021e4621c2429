// Program entry: the start-up build runs before any screen exists; a
// picture it cannot open ends the program with the run-time file error.
// Then every screen is made once and the message loop shows the main menu.
//
// Sound (Qt Multimedia and the audio system) is loaded just after the main
// menu's first paint, or by the first effect if that comes sooner.
//
// For start-up measurements (bench/startup_bench.cpp), the environment
// variable VELMORA_FIRST_FRAME makes the program print its resident memory
// after the main menu's first paint: "first-frame rss-kb=<n>". With the
// value "exit" it then ends.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/display.h"
#include "platform/resident_memory.h"
#include "platform/shared_bitmaps.h"
#include "platform/sound.h"
#include "shell/app_exit.h"
#include "shell/main_menu.h"
#include "shell/program.h"
#include "world/errors.h"
#include "world/startup.h"

namespace {

bool canShowDialogs() {
    const QString p = QGuiApplication::platformName();
    return p != "offscreen" && p != "minimal";
}

void reportFatal(const QString& text) {
    std::fprintf(stderr, "Velmora Korrathon: %s\n", text.toLocal8Bit().constData());
    if (canShowDialogs()) QMessageBox::critical(nullptr, ApplicationTitle, text);
}

void reportFirstFrame(bool thenExit) {
    std::printf("first-frame rss-kb=%ld\n", residentKilobytes());
    std::fflush(stdout);
    if (thenExit) SHELL_TerminateApplication();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(ApplicationTitle);

    try {
        SHELL_BuildWorld();
    } catch (const RuntimeFileError& e) {
        reportFatal(QString::fromStdString(e.what()));
        return 1;
    }

    int result = 0;
    {
        ShellProgram program;
        const char* measure = std::getenv("VELMORA_FIRST_FRAME");
        const bool thenExit = measure && std::string(measure) == "exit";
        if (TF_MENI* menu = F_MENI()) {
            menu->afterFirstPaint = [measure, thenExit] {
                if (measure) reportFirstFrame(thenExit);
                // The sound module and the audio system load once the menu
                // is up, so that they delay neither the first frame nor the
                // first click's sound.
                if (!thenExit) QTimer::singleShot(0, qApp, [] { warmUpSound(); });
            };
        }
        result = program.run();
    }

    freeSharedBitmaps();
    DATA_FreeSharedStrings();
    return result;
}
