#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test: the normal
# build, the same tests under AddressSanitizer and UndefinedBehaviorSanitizer,
# the fuzzers for a bounded time, the arm64 build under emulation, and the
# web edition: the Qt-free tests as WebAssembly under node, the page in
# headless chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --with-arm64 --with-web
jobs=$(nproc)
# Here, and only here, a warning fails the build.
strict=-DCMAKE_COMPILE_WARNING_AS_ERROR=ON

echo "== build and test"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "$strict"
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== the same tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVEX_SANITIZE=ON "$strict"
cmake --build build-asan -j "$jobs"
# The packaging checks look at files, not at code: they run once, above.
ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" -LE dist

echo "== the other compiler, fully optimised"
# Optimisers warn about different things: this keeps a Release build with
# clang++ free of warnings too, and runs the tests on what it makes.
CXX=clang++ cmake -S . -B build-clang -DCMAKE_BUILD_TYPE=Release "$strict"
cmake --build build-clang -j "$jobs"
ctest --test-dir build-clang --output-on-failure -j "$jobs" -LE dist

echo "== fuzzers, a bounded time each"
CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVEX_FUZZ=ON -DTOLVEX_GUI=OFF "$strict"
cmake --build build-fuzz -j "$jobs" --target number_fuzz calculate_fuzz csv_fuzz
ctest --test-dir build-fuzz --output-on-failure -j "$jobs" -L fuzz

# Where the machine is not arm64 itself: there the build above was the arm64
# one already.
if [ "$(dpkg --print-architecture)" != arm64 ]; then
  echo "== arm64: cross-built, tests under qemu"
  scripts/test_arm64.sh
fi

echo "== web"
web/build.sh build "$strict"
ctest --test-dir build/wasm --output-on-failure -j "$jobs"
