// The shared panels as the screens repaint them: the status panel (goal: at
// most 1 ms a repaint), the jet strip with a full row of passengers, and one
// unit card, over a world built from a freshly generated game root.
#include <benchmark/benchmark.h>

#include <QImage>

#include "bench/screen_bench_root.h"
#include "map/cards.h"
#include "map/status_panel.h"
#include "platform/canvas.h"
#include "world/catalog.h"
#include "world/owned.h"
#include "world/records.h"
#include "world/timesource.h"

namespace {

// The generated root in the temporary folder and a game in it: the
// character, a jet with 19 passengers, a factory and a shop.
class PanelWorld {
public:
    PanelWorld() : root_("panel_bench", BenchRoot::App::GuiOnly) {
        setTimeSource(&fake_);
        root_.buildWorld();

        GameState.currentCountry = 1;
        GameState.deadlines[1] = 20;
        GameState.deadlines[2] = 30;
        GameState.deadlines[3] = 40;
        BenchCompany(25, 19);
        for (int id = CatalogFirstObject; id <= RO[0].IDX; ++id) {
            if (RO[id].zem == 1 && (RO[id].TIP == TipFactory || RO[id].TIP == TipShop))
                ff_FORMIRAJ_BAZU(1, static_cast<std::uint16_t>(id));
        }
        screen_ = QImage(800, 600, QImage::Format_RGB32);
        screen_.fill(qRgb(192, 192, 192));
    }
    QImage& screen() { return screen_; }

private:
    BenchRoot root_;
    FakeTimeSource fake_{4242};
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
