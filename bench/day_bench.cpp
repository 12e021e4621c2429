// The day cycle and the flight as the game runs them:
//   BM_FlightStep: one step of the flight animation (the background put back,
//     the next one saved, the keyed sprite drawn, the display flushed).
//     Goal: at most 0.5 ms a step offscreen.
//   BM_EndOfDayHeadless: 1000 whole end-of-day sequences on the groups'
//     mid-game world with every combat fought headless. Goal: at most 1.5 ×
//     BM_GroupDaysWithCombats, which runs the groups' part of the same days.
//   BM_EndOfDayWithReport: the same days with the daily report F_noviDan
//     shown and closed by a click; the counters say one report paint and one
//     status-panel redraw a day. Goal: at most 1 ms a day over the headless
//     days.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTimer>

#include "bench/group_days_world.h"
#include "bench/screen_bench_root.h"
#include "map/daily_report.h"
#include "map/flight.h"
#include "map/rules/end_of_day.h"
#include "platform/canvas.h"
#include "platform/display.h"
#include "platform/form_registry.h"
#include "platform/pictures.h"

// The status panel (map/status_panel.h, whose card sizes clash with the
// combat field's, which the headless combats bring in).
void FF_DrawStatusPanel(Canvas& canvas);

using namespace groupdays;

namespace {

// One Qt application and one display for the run, over a generated root.
class Screens {
public:
    Screens() : root_("day_bench") {
        display_ = new GameDisplay();
        display_->show();
        flight_ = new TF_LET(display_);
        report_ = new TF_noviDan(display_);
        forms().add(FlightName, flight_);
        forms().add(DailyReportName, report_);
    }
    void useRoot() const { root_.useRoot(); }

    GameDisplay* display() { return display_; }
    TF_LET* flight() { return flight_; }
    TF_noviDan* report() { return report_; }

private:
    BenchRoot root_;
    GameDisplay* display_ = nullptr;
    TF_LET* flight_ = nullptr;
    TF_noviDan* report_ = nullptr;
};

Screens& screens() {
    static Screens s;
    return s;
}

void BM_FlightStep(benchmark::State& state) {
    Screens& s = screens();
    s.useRoot();
    TF_LET* flight = s.flight();
    flight->show();
    flight->repaintNow();
    const QImage sprite = loadPicture(LET_SpritePath(1, 0));
    int x = TF_LET::SpriteStartX;
    flight->flightStep(sprite, x, x);
    for (auto _ : state) {
        const int next = x + TF_LET::StepPixels > 320 ? TF_LET::SpriteStartX : x + TF_LET::StepPixels;
        flight->flightStep(sprite, x, next);
        repaintBeforeWait();
        x = next;
    }
    flight->hide();
}
BENCHMARK(BM_FlightStep)->Unit(benchmark::kMicrosecond);

void BM_EndOfDayHeadless(benchmark::State& state) {
    RunHeadlessDays(state, [](HeadlessCombat&) {
        GameState.daysPassed = 1;
        FF_EndOfDay(0);
    });
}
BENCHMARK(BM_EndOfDayHeadless)->Unit(benchmark::kMillisecond);

// The report shown and closed by a click at each day's end, the status
// panel redrawn on a page of the display's size.
class ReportHost : public HeadlessCombat {
public:
    explicit ReportHost(TF_noviDan* report) : report_(report), page_(800, 600, QImage::Format_RGB32), canvas_(page_) {}
    void showDailyReport(std::uint8_t days) override {
        report_->Tag = days;
        QTimer::singleShot(0, report_, [this] {
            const QPoint at(100, 100);
            for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                QCoreApplication::postEvent(report_, new QMouseEvent(t, QPointF(at), QPointF(report_->mapToGlobal(at)),
                                                                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        });
        report_->showModal();
        ++reports;
    }
    void redrawStatusPanel() override {
        FF_DrawStatusPanel(canvas_);
        ++panelRedraws;
    }
    std::int64_t reports = 0;
    std::int64_t panelRedraws = 0;

private:
    TF_noviDan* report_;
    QImage page_;
    Canvas canvas_;
};

void BM_EndOfDayWithReport(benchmark::State& state) {
    Screens& s = screens();
    FakeTimeSource clock(4000);
    SetUpWorld(clock);
    s.useRoot();
    ReportHost host(s.report());
    setUiHost(&host);
    const int paintsBefore = s.report()->paints();
    std::int64_t days = 0;
    for (auto _ : state) {
        for (int day = 0; day < Days; ++day) {
            GameState.daysPassed = 1;
            FF_EndOfDay(0);
            KeepTheWorldGoing();
            ++days;
        }
    }
    const double perDay = days > 0 ? static_cast<double>(days) : 1.0;
    state.counters["report paints/day"] = static_cast<double>(s.report()->paints() - paintsBefore) / perDay;
    state.counters["panel redraws/day"] = static_cast<double>(host.panelRedraws) / perDay;
    state.counters["reports/day"] = static_cast<double>(host.reports) / perDay;
    setUiHost(nullptr);
    setTimeSource(nullptr);
}
BENCHMARK(BM_EndOfDayWithReport)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
