#!/usr/bin/env bash
# Sets up the machine, builds the program and opens its window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target tolvex
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run: no display found (DISPLAY and WAYLAND_DISPLAY are unset)." >&2
  echo "run: start it from a desktop session, or under a virtual X server:" >&2
  echo "run:   xvfb-run -s '-screen 0 1280x1024x24' build/app/tolvex" >&2
  exit 1
fi
exec build/app/tolvex
