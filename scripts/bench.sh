#!/usr/bin/env bash
# Builds the benchmarks, runs the calculation, number and window benchmarks,
# then times the program's start-up against an empty Qt window: each program
# runs until its window has been painted once, alternately, RUNS times, and
# the medians of wall time and peak memory are compared.
#
#   scripts/bench.sh            # everything, 30 start-up runs each
#   RUNS=100 scripts/bench.sh   # more start-up runs
#   BUILD_DIR=/tmp/b scripts/bench.sh
#   BENCH_ARGS="--benchmark_repetitions=5 --benchmark_report_aggregates_only=true" \
#     scripts/bench.sh          # options for every Google Benchmark program
#
# Figures depend on the machine and its load; run it on an idle machine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

build=${BUILD_DIR:-build-bench}
runs=${RUNS:-30}
jobs=$(nproc)
# Both start-up programs and the window benchmark draw on Qt's offscreen
# platform, so that no display server's timing enters the figures.
export QT_QPA_PLATFORM=offscreen
export LC_ALL=C.UTF-8

echo "== build ($build)"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVEX_BENCHMARKS=ON >/dev/null
# The other backend's calculation and conversion benchmarks, where built.
other=$(cmake --build "$build" --target help | grep -oE '(calc|number|field_sampling)_bench_[a-z0-9]+' | sort -u)
# shellcheck disable=SC2086 # one target a word
cmake --build "$build" -j "$jobs" --target \
  calc_bench number_bench field_sampling_bench $other window_bench field_window_bench \
  tolvex_startup_probe minimal_qt_window cli_bench tolvex-calc

run_benchmark() {
  echo
  echo "== $(basename "$1")"
  # shellcheck disable=SC2086 # the options are meant to split into words
  "$build/$1" ${BENCH_ARGS:-}
}
# The calculation and the conversions on each backend that was built: the
# chosen one under the plain name, the other with its name appended.
for bench in calc/bench/calc_bench number_text/bench/number_bench field_sampling/bench/field_sampling_bench; do
  for exe in "$build/$bench" "$build/${bench}"_*; do
    if [ -x "$exe" ]; then run_benchmark "${exe#"$build"/}"; fi
  done
done
run_benchmark bench/window_bench
run_benchmark field_window/bench/field_window_bench
run_benchmark cli/bench/cli_bench

echo
echo "== tolvex-calc, end to end"
cli/bench/end_to_end.sh "$build/cli/tolvex-calc"

programs=(tolvex_startup_probe minimal_qt_window)
samples=$(mktemp -d)
trap 'rm -rf "$samples"' EXIT

# Wall time in microseconds, by bash's own clock so that no extra process
# is timed, and in a separate run the peak resident memory in KiB (GNU time).
measure() {
  local name=$1 exe=$build/bench/$1 start end
  start=$EPOCHREALTIME
  "$exe" >/dev/null 2>&1 || {
    echo "bench: $exe failed" >&2
    exit 1
  }
  end=$EPOCHREALTIME
  echo $((${end/./} - ${start/./})) >>"$samples/$name.us"
  /usr/bin/time -f %M -o "$samples/rss" "$exe" >/dev/null 2>&1
  cat "$samples/rss" >>"$samples/$name.kib"
}

median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
least() { sort -n "$1" | head -n 1; }

echo
echo "== start-up to the first paint, $runs runs each, alternating"
echo "$(nproc) CPUs, $(grep -m 1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), load average $(cut -d' ' -f1-3 /proc/loadavg)"
# One unmeasured run each fills the file cache.
for name in "${programs[@]}"; do "$build/bench/$name" >/dev/null 2>&1; done
for ((i = 0; i < runs; i++)); do
  for name in "${programs[@]}"; do measure "$name"; done
done

printf '%-22s %14s %14s %18s\n' program "median ms" "fastest ms" "median peak MiB"
for name in "${programs[@]}"; do
  awk -v program="$name" -v us="$(median "$samples/$name.us")" -v fast="$(least "$samples/$name.us")" \
    -v kib="$(median "$samples/$name.kib")" \
    'BEGIN { printf "%-22s %14.1f %14.1f %18.1f\n", program, us / 1000, fast / 1000, kib / 1024 }'
done
awk -v pt="$(median "$samples/tolvex_startup_probe.us")" \
  -v mt="$(median "$samples/minimal_qt_window.us")" \
  -v pm="$(median "$samples/tolvex_startup_probe.kib")" \
  -v mm="$(median "$samples/minimal_qt_window.kib")" \
  'BEGIN { printf "ratio real/minimal (medians): time %.2f, peak memory %.2f\n", pt / mt, pm / mm }'
