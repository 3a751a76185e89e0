// The window's commands as the user triggers them: from the click on
// "Расчет" or "Очистить" to the last read-out written, on the real window
// with its real controls. No events are processed inside the timed loop, so
// the repaint that follows a command (one coalesced update, painted when the
// loop next runs) is not part of the figure.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "arithmetic_mode.h"
#include "commands.h"
#include "main_window.h"
#include "number_text.h"

namespace tolvex {
namespace {

// The one window, shown, as the program shows it. A new window per benchmark
// would add nothing: every command starts from what the fields hold.
TfTolvex_V10* window = nullptr;

QPushButton* Button(const char* name) {
  return window->findChild<QPushButton*>(QString::fromLatin1(name));
}

QString ReadOut(const char* name) {
  return window->findChild<QLineEdit*>(QString::fromLatin1(name))->text();
}

// Flushes what earlier benchmarks left queued (the repaint) before a timed
// loop starts, so that no benchmark pays for another's events.
void Settle() { QApplication::processEvents(); }

// A calculation that stopped on an error or a failed check would leave the
// status elsewhere and make the figure meaningless.
void ExpectCalculated(benchmark::State& state) {
  if (ReadOut("eReady") != QString::fromUtf8(kStatusReady) || ReadOut("eBmod").isEmpty()) {
    state.SkipWithError("the calculation did not complete");
  }
}

// Repeated clicks: every read-out is written again with the text it holds.
void BM_CalculateClick(benchmark::State& state) {
  QPushButton* calc = Button("bCalc");
  calc->click();
  Settle();
  for (auto _ : state) calc->click();
  ExpectCalculated(state);
}
BENCHMARK(BM_CalculateClick)->Unit(benchmark::kMicrosecond);

// The first click after "Очистить": every read-out changes from empty to a
// number, as after typing new inputs.
void BM_CalculateClickAfterClear(benchmark::State& state) {
  QPushButton* calc = Button("bCalc");
  QPushButton* clear = Button("bClear");
  Settle();
  for (auto _ : state) {
    state.PauseTiming();
    clear->click();
    state.ResumeTiming();
    calc->click();
  }
  ExpectCalculated(state);
}
BENCHMARK(BM_CalculateClickAfterClear)->Unit(benchmark::kMicrosecond);

// The command without the button's signals and the error-report wrapper.
void BM_CalculateHandler(benchmark::State& state) {
  window->bCalcClick();
  Settle();
  for (auto _ : state) window->bCalcClick();
  ExpectCalculated(state);
}
BENCHMARK(BM_CalculateHandler)->Unit(benchmark::kMicrosecond);

// "Очистить" on read-outs that are already empty.
void BM_ClearClick(benchmark::State& state) {
  QPushButton* clear = Button("bClear");
  clear->click();
  Settle();
  for (auto _ : state) clear->click();
  if (!ReadOut("eBmod").isEmpty()) state.SkipWithError("the read-outs were not emptied");
}
BENCHMARK(BM_ClearClick)->Unit(benchmark::kMicrosecond);

// "Очистить" after a calculation: all fourteen read-outs change.
void BM_ClearClickAfterCalculate(benchmark::State& state) {
  QPushButton* calc = Button("bCalc");
  QPushButton* clear = Button("bClear");
  Settle();
  for (auto _ : state) {
    state.PauseTiming();
    calc->click();
    state.ResumeTiming();
    clear->click();
  }
  if (!ReadOut("eBmod").isEmpty()) state.SkipWithError("the read-outs were not emptied");
}
BENCHMARK(BM_ClearClickAfterCalculate)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tolvex

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Runs without a display unless one is asked for.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

  // The program's order: arithmetic mode and separator before the
  // application. The form's default inputs are written with ".".
  tolvex::SetArithmeticMode();
  tolvex::LoadDecimalMarkFrom(".");
  QApplication app(argc, argv);
  auto window = std::make_unique<tolvex::TfTolvex_V10>();
  window->show();
  QApplication::processEvents();
  tolvex::window = window.get();

  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
