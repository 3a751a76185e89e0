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
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  local pid
  for pid in "${background_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# start_xvfb <width>x<height>: a server of its own on a free display, which
# Xvfb picks and reports on a descriptor, so that tests run side by side.
start_xvfb() {
  command -v Xvfb >/dev/null || skip "Xvfb is not installed (scripts/setup.sh installs it)"
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  local pid=$!
  background_pids+=("$pid")
  for _ in $(seq "$patience"); do
    [ -s "$work/display" ] && break
    kill -0 "$pid" 2>/dev/null || skip "Xvfb could not start here: $(tail -n 5 "$work/xvfb.log")"
    sleep 0.1
  done
  [ -s "$work/display" ] || skip "Xvfb reported no display: $(tail -n 5 "$work/xvfb.log")"
  export DISPLAY=":$(head -n 1 "$work/display")"
  unset WAYLAND_DISPLAY
  # Ready once it answers a client.
  for _ in $(seq "$patience"); do
    xprop -root _NET_WORKAREA >/dev/null 2>&1 && break
    kill -0 "$pid" 2>/dev/null || skip "Xvfb ended: $(tail -n 5 "$work/xvfb.log")"
    sleep 0.1
  done
  mkdir -m 700 "$work/runtime"
  export XDG_RUNTIME_DIR=$work/runtime
}

# start_openbox: a real window manager, which frames every window with a
# title bar; ready once it has published the work area on the root window.
# Returns 1 if it could not connect to the server.
start_openbox() {
  command -v openbox >/dev/null || fail "openbox is not installed (scripts/setup.sh installs it)"
  XDG_CONFIG_HOME=$work/config openbox --sm-disable >"$work/openbox.log" 2>&1 &
  local pid=$!
  background_pids+=("$pid")
  for _ in $(seq "$patience"); do
    xprop -root _NET_WORKAREA 2>/dev/null | grep -q '^_NET_WORKAREA(CARDINAL) = ' && return 0
    if ! kill -0 "$pid" 2>/dev/null; then
      grep -q 'Failed to open the display' "$work/openbox.log" && return 1
      fail "openbox ended: $(tail -n 5 "$work/openbox.log")"
    fi
    sleep 0.1
  done
  fail "openbox did not come up"
}

# start_desktop <width>x<height>: Xvfb with openbox. Now and then openbox
# finds a just-started server gone from under its display's name (seen
# while other X servers start and stop beside it); a new server helps.
start_desktop() {
  local attempt
  for attempt in 1 2 3; do
    start_xvfb "$1"
    start_openbox && return 0
    echo "openbox could not open $DISPLAY (attempt $attempt): starting a new X server"
    local pid
    for pid in "${background_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    background_pids=()
    rm -f "$work/display"
    rm -rf "$work/runtime"
  done
  fail "openbox could not open the display: $(tail -n 5 "$work/openbox.log")"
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
