#!/usr/bin/env bash
# Cross-builds everything for arm64 (64-bit ARM, where long double is not the
# x87 format) with Debian's cross compiler and runs the tests under qemu's
# user-mode emulator: the calculation, the conversions and the commands with
# their last-bit tests, and the window and the program on Qt's offscreen
# platform. The packaging checks look at host files and stay with the native
# build. Expects scripts/setup.sh --with-arm64 to have
# run.
#
#   scripts/test_arm64.sh                 # build in build-arm64, run the tests
#   BUILD_DIR=/tmp/b scripts/test_arm64.sh
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BUILD_DIR:-build-arm64}
jobs=$(nproc)
. scripts/compiler_cache.sh

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/toolchains/aarch64-linux-gnu.cmake" "${compiler_cache[@]}"
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" --output-on-failure -j "$jobs" -LE dist
