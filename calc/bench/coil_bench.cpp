// The cost of one "Расчет": the coil quantities and the five field read-outs
// of the window's default coil at its centre, and each part on its own.

#include <benchmark/benchmark.h>

#include "../tests/default_coil.h"
#include "arithmetic_mode.h"
#include "coil.h"
#include "turn_field.h"

namespace tolvex {
namespace {

CoilModel ComputedCoil() {
  CoilModel m = test::DefaultInputs();
  ComputeCoil(m, SourceKind::VoltageSource);
  return m;
}

void BM_ComputeCoil(benchmark::State& state) {
  SetArithmeticMode();
  const CoilModel inputs = test::DefaultInputs();
  for (auto _ : state) {
    CoilModel m = inputs;
    benchmark::DoNotOptimize(m);
    ComputeCoil(m, SourceKind::VoltageSource);
    benchmark::DoNotOptimize(m);
  }
}
BENCHMARK(BM_ComputeCoil);

// The five read-outs at the point the window uses, and at a point off the
// axis, where no term vanishes.
void BM_FieldReadouts(benchmark::State& state, long double x, long double y, long double z) {
  SetArithmeticMode();
  const CoilModel m = ComputedCoil();
  for (auto _ : state) {
    benchmark::DoNotOptimize(CalcBx(m, x, y, z, m.I));
    benchmark::DoNotOptimize(CalcBy(m, x, y, z, m.I));
    benchmark::DoNotOptimize(CalcBz(m, x, y, z, m.I));
    benchmark::DoNotOptimize(CalcBmod(m, x, y, z, m.I));
    benchmark::DoNotOptimize(CalcFi(m, x, y, z));
  }
}
BENCHMARK_CAPTURE(BM_FieldReadouts, centre, 0.0L, 0.0L, 0.0L);
BENCHMARK_CAPTURE(BM_FieldReadouts, off_axis, 0.2L, 0.1L, 0.3L);

// ComputeCoil and the five read-outs together, as the command runs them:
// the components once, the modulus and the angle formed from them.
void BM_CalculateCommand(benchmark::State& state) {
  SetArithmeticMode();
  const CoilModel inputs = test::DefaultInputs();
  for (auto _ : state) {
    CoilModel m = inputs;
    benchmark::DoNotOptimize(m);
    ComputeCoil(m, SourceKind::VoltageSource);
    const FieldComponents b = CalcComponents(m, m.x, m.y, m.z, m.I);
    benchmark::DoNotOptimize(b);
    benchmark::DoNotOptimize(ModulusOf(b));
    benchmark::DoNotOptimize(AngleOf(b));
  }
}
BENCHMARK(BM_CalculateCommand);

}  // namespace
}  // namespace tolvex

BENCHMARK_MAIN();
