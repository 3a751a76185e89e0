// The field window as the user waits for it: from "Расчет" to the profile
// and the map on show (the read-outs, the sampling on the worker thread, the
// delivery and one paint of both pictures), and the longest gap between two
// turns of the event loop meanwhile, which is how long the window could not
// answer the user.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <memory>

#include "arithmetic_mode.h"
#include "fake_form.h"
#include "field_window.h"
#include "number_text.h"

namespace tolvex {
namespace {

test::FakeForm* coil = nullptr;
FieldWindow* window = nullptr;

// One "Расчет" and the wait for its pictures, painted. Returns the longest
// stall of the loop, in ms, seen by a timer that fires whenever the loop is
// free.
double CalculateAndShow() {
  QEventLoop loop;
  QElapsedTimer sinceTick;
  const auto elapsedMs = [&sinceTick] {
    return static_cast<double>(sinceTick.nsecsElapsed()) / 1e6;
  };
  double longestStall = 0;
  QTimer ticker;
  ticker.setInterval(0);
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    longestStall = std::max(longestStall, elapsedMs());
    sinceTick.restart();
  });
  const auto connection = QObject::connect(window, &FieldWindow::picturesShown, &loop, [&] {
    window->repaint();  // the paint the user waits for, now
    loop.quit();
  });
  sinceTick.start();
  ticker.start();
  window->bCalcClick();
  // The click itself blocks the loop too: counted from its start.
  longestStall = std::max(longestStall, elapsedMs());
  loop.exec();
  QObject::disconnect(connection);
  return longestStall;
}

void BM_CalculateToPictures(benchmark::State& state) {
  double worstStall = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    worstStall = std::max(worstStall, CalculateAndShow());
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["max_loop_stall_ms"] = worstStall;
}
BENCHMARK(BM_CalculateToPictures)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace tolvex

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  tolvex::SetArithmeticMode();
  QApplication app(argc, argv);
  tolvex::LoadDecimalMarkFrom(".");
  auto coil = std::make_unique<tolvex::test::FakeForm>();
  auto window = std::make_unique<tolvex::FieldWindow>(*coil);
  window->show();
  tolvex::coil = coil.get();
  tolvex::window = window.get();
  QApplication::processEvents();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
