#!/usr/bin/env bash
# Runs the default test suite of an existing build several times in a row
# while every core is kept busy, to catch tests that depend on timing.
#   scripts/soak.sh [build-dir] [runs] [ctest options]   (defaults: build 20)
# e.g. a sanitizer build, whose desktop tests CI leaves out:
#   ASAN_OPTIONS=detect_leaks=1 scripts/soak.sh build-asan 20 -LE 'dist|fuzz'
# Reports the failed runs and exits non-zero if there was any.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-20}
shift $(($# < 2 ? $# : 2))
filter=("$@")
[ ${#filter[@]} -gt 0 ] || filter=(-LE fuzz)
jobs=$(nproc)

load=()
stop_load() { [ ${#load[@]} -eq 0 ] || kill "${load[@]}" 2>/dev/null || true; }
trap stop_load EXIT
for _ in $(seq "$jobs"); do
  (while :; do :; done) &
  load+=($!)
done

failed=0
for run in $(seq "$runs"); do
  start=$SECONDS
  if ctest --test-dir "$build" -j "$jobs" "${filter[@]}" --output-on-failure >"$build/soak-$run.log" 2>&1; then
    echo "run $run: passed in $((SECONDS - start)) s"
  else
    failed=$((failed + 1))
    echo "run $run: FAILED in $((SECONDS - start)) s (see $build/soak-$run.log)"
    grep -E '^\s+[0-9]+ - ' "$build/soak-$run.log" || true
  fi
done
echo "$((runs - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
