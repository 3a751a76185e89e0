#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test: the normal
# build with the packaging and X-server checks, the other compiler with
# AddressSanitizer and UndefinedBehaviorSanitizer, the fuzzers for a bounded
# time, the arm64 build under emulation, and the web edition: the Qt-free
# tests as WebAssembly under node, the page in headless chromium.
#   scripts/test.sh            everything
#   scripts/test.sh --quick    the normal build and the suite a plain
#                              `ctest` runs, for day-to-day work
set -euo pipefail
cd "$(dirname "$0")/.."
quick=false
case "${1-}" in
  --quick) quick=true ;;
  "") ;;
  *)
    echo "usage: scripts/test.sh [--quick]" >&2
    exit 2
    ;;
esac

if $quick; then
  scripts/setup.sh
else
  scripts/setup.sh --with-arm64 --with-web
fi
. scripts/compiler_cache.sh
jobs=$(nproc)
# Here, and only here, a warning fails the build. The quick run keeps it too,
# so that it and the full run share one build tree without rebuilding it.
strict=-DCMAKE_COMPILE_WARNING_AS_ERROR=ON

# Each stage's heading, and when it ends the minutes it took.
stage_name=
stage_start=$SECONDS
stage() {
  if [ -n "$stage_name" ]; then
    local tenths=$(((SECONDS - stage_start + 3) / 6))
    echo "== $stage_name: $((tenths / 10)).$((tenths % 10)) min"
  fi
  stage_name=$1
  stage_start=$SECONDS
  [ -z "$stage_name" ] || echo "== $stage_name"
}

stage "build and test"
system_tests=ON
$quick && system_tests=OFF
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVEX_SYSTEM_TESTS=$system_tests \
  -DTOLVEX_SLOW_TESTS=$system_tests "$strict" "${compiler_cache[@]}"
cmake --build build -j "$jobs"
# The full run draws every random case here, and the later stages a tenth
# of them (calc/tests/random_cases.h).
if $quick; then
  ctest --test-dir build --output-on-failure -j "$jobs"
else
  TOLVEX_FULL_RANDOM_CASES=1 ctest --test-dir build --output-on-failure -j "$jobs"
fi
if $quick; then
  stage ""
  exit 0
fi

stage "the other compiler, fully optimised, under AddressSanitizer and UndefinedBehaviorSanitizer"
# One clang build serves three ends: optimisers warn about different things,
# so this keeps a Release build with clang++ free of warnings; the tests run
# on it under both sanitizers; and the fuzzers, built in the same tree, need
# clang anyway.
CXX=clang++ cmake -S . -B build-clang -DCMAKE_BUILD_TYPE=Release -DTOLVEX_SANITIZE=ON \
  -DTOLVEX_FUZZ=ON "$strict" "${compiler_cache[@]}"
cmake --build build-clang -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The packaging checks look at files, not at code: they ran once, above.
# A tenth of the first stage's random cases gives the sanitizers every path.
ctest --test-dir build-clang --output-on-failure -j "$jobs" -LE 'dist|fuzz'

stage "fuzzers, a bounded time each"
ctest --test-dir build-clang --output-on-failure -j "$jobs" -L fuzz
unset ASAN_OPTIONS UBSAN_OPTIONS

# Where the machine is not arm64 itself: there the build above was the arm64
# one already.
if [ "$(dpkg --print-architecture)" != arm64 ]; then
  stage "arm64: cross-built, tests under qemu"
  scripts/test_arm64.sh
fi

stage "web"
web/build.sh build "$strict" "${compiler_cache[@]}"
ctest --test-dir build/wasm --output-on-failure -j "$jobs"
stage ""
echo "== the whole run: $((SECONDS / 60)) min"
