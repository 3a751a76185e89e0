# shellcheck shell=bash
# Shared by the desktop tests: a private Xvfb, optionally a window manager,
# bounded waits and cleaning up. Sourced, not run; the sourcing script sets
# `set -euo pipefail` and calls start_xvfb first.
#
# Waits are counted in tenths of a second: a hung program fails a test
# instead of hanging it.
patience=${patience:-100}

work=$(mktemp -d)
background_pids=()
program_pid=

fail() {
  echo "FAIL: $*" >&2
  if [ -s "$work/program.log" ]; then
    echo "--- the program's output:" >&2
    cat "$work/program.log" >&2
  fi
  exit 1
}
skip() {
  echo "SKIP: $*"
  exit 77
}

cleanup() {
  if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
  local pid
  for pid in "${background_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# start_xvfb <width>x<height> [Xvfb options]: a server of its own on a free display, which
# Xvfb picks and reports on a descriptor, so that tests run side by side.
# -noreset: by default the server resets whenever its last client leaves,
# and a client that connects meanwhile (the program, openbox) is refused;
# short-lived clients such as xprop or the AT-SPI bus launcher come and go
# before the program connects.
start_xvfb() {
  command -v Xvfb >/dev/null || skip "Xvfb is not installed (scripts/setup.sh installs it)"
  local size=$1
  shift
  Xvfb -displayfd 3 -noreset -screen 0 "${size}x24" -nolisten tcp "$@" \
    3>"$work/display" 2>"$work/xvfb.log" &
  local pid=$!
  background_pids+=("$pid")
  for _ in $(seq "$patience"); do
    [ -s "$work/display" ] && break
    kill -0 "$pid" 2>/dev/null || skip "Xvfb could not start here: $(tail -n 5 "$work/xvfb.log")"
    sleep 0.1
  done
  [ -s "$work/display" ] || skip "Xvfb reported no display: $(tail -n 5 "$work/xvfb.log")"
  DISPLAY=":$(head -n 1 "$work/display")"
  export DISPLAY
  unset WAYLAND_DISPLAY
  mkdir -m 700 "$work/runtime"
  export XDG_RUNTIME_DIR=$work/runtime
}

# start_openbox: a real window manager, which frames every window with a
# title bar; ready once it has published the work area on the root window.
start_openbox() {
  command -v openbox >/dev/null || fail "openbox is not installed (scripts/setup.sh installs it)"
  XDG_CONFIG_HOME=$work/config openbox --sm-disable >"$work/openbox.log" 2>&1 &
  local pid=$!
  background_pids+=("$pid")
  for _ in $(seq "$patience"); do
    xprop -root _NET_WORKAREA 2>/dev/null | grep -q '^_NET_WORKAREA(CARDINAL) = ' && return 0
    kill -0 "$pid" 2>/dev/null || fail "openbox ended: $(tail -n 5 "$work/openbox.log")"
    sleep 0.1
  done
  fail "openbox did not come up"
}

# start_desktop <width>x<height>: Xvfb with openbox.
start_desktop() {
  start_xvfb "$1"
  start_openbox
}

# wait_for_window <title>: prints the id of the one visible window of that
# title once the running program ($program_pid) shows it.
wait_for_window() {
  local windows=
  for _ in $(seq "$patience"); do
    windows=$(xdotool search --onlyvisible --name "^${1//./\\.}\$" 2>/dev/null || true)
    [ -n "$windows" ] && break
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended before showing its window"
    sleep 0.1
  done
  [ -n "$windows" ] || fail "no window titled '$1' came up"
  [ "$(wc -l <<<"$windows")" -eq 1 ] || fail "more than one window is titled '$1'"
  echo "$windows"
}

# stop_program: ends the running program and waits for it.
stop_program() {
  kill "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
  program_pid=
}

# press <times> <key>: the key typed that many times.
press() {
  local keys=()
  for _ in $(seq "$1"); do keys+=("$2"); done
  xdotool key --delay 20 "${keys[@]}"
}
