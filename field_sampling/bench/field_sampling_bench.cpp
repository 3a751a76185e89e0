// The time from a computed coil to the samples of the default profile and
// map, as the field window's worker thread spends it.
#include <benchmark/benchmark.h>

#include "arithmetic_mode.h"
#include "field_sampling.h"
#include "sampled_coil.h"

namespace tolvex {
namespace {

void BM_DefaultProfile(benchmark::State& state) {
  SetArithmeticMode();
  const CoilModel coil = test::ComputedDefaultCoil();
  const CancelFlag running{false};
  for (auto _ : state)
    benchmark::DoNotOptimize(SampleAxis(coil, DefaultProfileLine(coil), running));
}
BENCHMARK(BM_DefaultProfile)->Unit(benchmark::kMillisecond);

void BM_DefaultMap(benchmark::State& state) {
  SetArithmeticMode();
  const CoilModel coil = test::ComputedDefaultCoil();
  const CancelFlag running{false};
  const auto plane = static_cast<MapPlane>(state.range(0));
  for (auto _ : state)
    benchmark::DoNotOptimize(SamplePlane(coil, plane, DefaultMapLine(coil), running));
}
BENCHMARK(BM_DefaultMap)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tolvex

BENCHMARK_MAIN();
