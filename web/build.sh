#!/usr/bin/env bash
# Builds the web edition into <build>/web: index.html with tolvex.js and
# tolvex.wasm for a web server, and tolvex.html, the same page in one file.
#   web/build.sh [<build> [cmake options...]]      <build> defaults to build
# On the way: GMP and MPFR for wasm32 (once per machine, web/build_deps.sh)
# and the WebAssembly build in <build>/wasm, whose tests `ctest --test-dir
# <build>/wasm` runs. Needs `scripts/setup.sh --with-web`.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
shift || true
mkdir -p "$build"
build=$(cd "$build" && pwd)
. "$root/web/emscripten_env.sh"

if ! command -v emcmake >/dev/null; then
  echo "web/build.sh: emscripten is missing; run scripts/setup.sh --with-web" >&2
  exit 1
fi
deps=$("$root/web/build_deps.sh")

# ccache, where there is one, serves em++ as it serves g++: a rebuild or a
# fresh clone compiles only what changed. Paths under the source tree are
# hashed relative to it, so clones elsewhere share the entries; em++ is a
# script whose date says little, so the entries are keyed by the versions
# of emscripten and its clang instead.
launcher=()
if command -v ccache >/dev/null; then
  compiler=$(emcc -v 2>&1 | sed -n 1,2p | sha256sum | cut -c1-16)
  launcher=("-DCMAKE_CXX_COMPILER_LAUNCHER=env;CCACHE_BASEDIR=$root;CCACHE_COMPILERCHECK=string:$compiler;ccache")
fi
# Release: -O3, and no debugging data to swell the .wasm.
emcmake cmake -S "$root" -B "$build/wasm" -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" \
  -DTOLVEX_WASM_DEPS="$deps" -DTOLVEX_WEB_DIR="$build/web" "$@" >/dev/null
cmake --build "$build/wasm" -j "$(nproc)"
echo "web/build.sh: the web edition is in $build/web"
