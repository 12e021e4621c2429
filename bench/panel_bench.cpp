// The shared panels as the screens repaint them: the status panel (goal: at
// most 1 ms a repaint), the jet strip with a full row of passengers, and one
// unit card, over a world built from a freshly generated game root.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include <QGuiApplication>
#include <QImage>

#include "map/cards.h"
#include "map/status_panel.h"
#include "platform/canvas.h"
#include "platform/display.h"
#include "platform/pictures.h"
#include "platform/shared_bitmaps.h"
#include "tools/artgen/registry.h"
#include "world/catalog.h"
#include "world/gamepath.h"
#include "world/owned.h"
#include "world/records.h"
#include "world/startup.h"
#include "world/timesource.h"
#include "world/world_tables.h"

namespace fs = std::filesystem;

namespace {

// The generated root in the temporary folder and a game in it: the
// character, a jet with 19 passengers, a factory and a shop.
class PanelWorld {
public:
    PanelWorld() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "panel_bench";
        static char* argv[] = {name, nullptr};
        app_ = new QGuiApplication(argc, argv);
        root_ = fs::temp_directory_path() / ("vk-panel-bench-" + std::to_string(::getpid()));
        artgen::generateRoot(root_);

        setTimeSource(&fake_);
        setRuntimeErrorSink([](const std::string&) {});  // pictures still being drawn stay quiet
        DATA_InitStatusWords();
        MAP_InitGameData();
        rootPath = root_.string();
        gamepath::clearCache();
        pictures::clearCache();
        loadSharedBitmaps();

        GameState.currentCountry = 1;
        GameState.ceoName = "Mira Castellane";
        GameState.companyName = "Velmora Couture";
        GameState.cash = 1234567;
        GameState.deadlines[1] = 20;
        GameState.deadlines[2] = 30;
        GameState.deadlines[3] = 40;
        FF_POPUNI_NOVI_MoPR(1, OwnedModeCharacter, 0);
        FF_POPUNI_NOVI_MoPR(CatalogFirstJet, OwnedModeUnit, 0);
        for (int id = CatalogFirstPerson; id < CatalogFirstPerson + 19; ++id)
            FF_POPUNI_NOVI_MoPR(static_cast<std::uint16_t>(id), OwnedModeUnit, 0);
        GameState.totalSeats = 25;
        for (int id = CatalogFirstObject; id <= RO[0].IDX; ++id) {
            if (RO[id].zem == 1 && (RO[id].TIP == TipFactory || RO[id].TIP == TipShop))
                ff_FORMIRAJ_BAZU(1, static_cast<std::uint16_t>(id));
        }
        screen_ = QImage(800, 600, QImage::Format_RGB32);
        screen_.fill(qRgb(192, 192, 192));
    }
    ~PanelWorld() {
        setRuntimeErrorSink({});
        setTimeSource(nullptr);
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    QImage& screen() { return screen_; }

private:
    QGuiApplication* app_ = nullptr;
    FakeTimeSource fake_{4242};
    fs::path root_;
    QImage screen_;
};

PanelWorld& world() {
    static PanelWorld w;
    return w;
}

void BM_StatusPanelRepaint(benchmark::State& state) {
    Canvas canvas(world().screen());
    FF_DrawStatusPanel(canvas);  // the pictures into the cache, as after the first paint
    for (auto _ : state) {
        FF_DrawStatusPanel(canvas);
        canvas.flush();
    }
}
BENCHMARK(BM_StatusPanelRepaint)->Unit(benchmark::kMicrosecond);

void BM_JetStripWith19Passengers(benchmark::State& state) {
    Canvas canvas(world().screen());
    FF_DrawJetStrip(canvas, 0, 0);
    for (auto _ : state) {
        FF_DrawJetStrip(canvas, 0, 0);
        canvas.flush();
    }
}
BENCHMARK(BM_JetStripWith19Passengers)->Unit(benchmark::kMicrosecond);

void BM_UnitCard(benchmark::State& state) {
    world();
    const std::uint16_t item = CatalogFirstPerson;
    for (auto _ : state) {
        COMB_DrawUnitCard(item, OwnStrength, 0, 1, 0);
        benchmark::DoNotOptimize(unitCardBitmap.image.constBits());
    }
}
BENCHMARK(BM_UnitCard)->Unit(benchmark::kMicrosecond);

}  // namespace
