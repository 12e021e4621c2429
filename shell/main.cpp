// Program entry: the start-up build runs before any screen exists; a
// picture it cannot open ends the program with the run-time file error.
#include <QApplication>
#include <QMessageBox>

#include <cstdio>

#include "platform/shared_bitmaps.h"
#include "world/errors.h"
#include "world/records.h"
#include "world/startup.h"
#include "world/world_tables.h"

namespace {

bool canShowDialogs() {
    const QString p = QGuiApplication::platformName();
    return p != "offscreen" && p != "minimal";
}

void reportFatal(const QString& text) {
    std::fprintf(stderr, "Velmora Korrathon: %s\n", text.toLocal8Bit().constData());
    if (canShowDialogs()) QMessageBox::critical(nullptr, "Velmora Korrathon", text);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Velmora Korrathon");

    installSharedBitmapLoader();
    try {
        DATA_InitStatusWords();
        MAP_InitGameData();
    } catch (const RuntimeFileError& e) {
        reportFatal(QString::fromStdString(e.what()));
        return 1;
    }

    std::printf("Velmora Korrathon %s%s%u: the world was built (%u cities on %u continents, %u catalogue items).\n",
                GameSettings.versionText.str().c_str(), GameSettings.versionSuffix.str().c_str(),
                static_cast<unsigned>(GameSettings.buildNumber), static_cast<unsigned>(GameState.countryCount),
                static_cast<unsigned>(GameState.continentCount), static_cast<unsigned>(RO[0].IDX));
    std::fflush(stdout);

    freeSharedBitmaps();
    DATA_FreeSharedStrings();
    return 0;
}
