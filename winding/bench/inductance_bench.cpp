// The time to the winding's self-inductance, for the compact coil and the
// window's default one.
#include <benchmark/benchmark.h>

#include "arithmetic_mode.h"
#include "coil.h"
#include "default_coil.h"
#include "extended_literal.h"
#include "inductance.h"

namespace tolvex {
namespace {

using test::operator""_ext;

void BM_DefaultCoilInductance(benchmark::State& state) {
  SetArithmeticMode();
  CoilModel coil = test::DefaultInputs();
  ComputeCoil(coil, SourceKind::VoltageSource);
  for (auto _ : state) benchmark::DoNotOptimize(CalcInductanceFigures(coil));
}
BENCHMARK(BM_DefaultCoilInductance)->Unit(benchmark::kMillisecond);

void BM_CompactCoilInductance(benchmark::State& state) {
  SetArithmeticMode();
  CoilModel coil = test::DefaultInputs();
  coil.a1 = 0.04_ext;
  coil.a2 = 0.06_ext;
  coil.b2 = 0.04_ext;
  coil.H = 0.03_ext;
  ComputeCoil(coil, SourceKind::VoltageSource);
  for (auto _ : state) benchmark::DoNotOptimize(CalcInductanceFigures(coil));
}
BENCHMARK(BM_CompactCoilInductance)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tolvex

BENCHMARK_MAIN();
