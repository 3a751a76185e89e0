#!/usr/bin/env bash
# A manual check, not run by CTest: Orca, the screen reader of GNOME, reads
# the window on a private Xvfb with openbox, while xdotool walks through it
# with the keyboard as a blind user would. Prints every line Orca spoke, from
# its debug log (Orca needs no speech synthesiser to log them). Orca is GPL
# and is neither linked nor shipped: install it by hand with
# `apt-get install --no-install-recommends orca`. See docs/packaging.md.
#
# Usage: orca_session.sh <program> [debug log]
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=x_session.sh
source "$here/x_session.sh"
log=${2:-$work/orca.log}

[ -x "$program" ] || fail "no program at $program"
command -v orca >/dev/null || fail "orca is not installed: apt-get install --no-install-recommends orca"
command -v dbus-run-session >/dev/null || fail "dbus is not installed (scripts/setup.sh installs it)"
bus_launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$bus_launcher" ] || fail "at-spi2-core is not installed (scripts/setup.sh installs it)"

if [ -z "${IN_SESSION:-}" ]; then
  start_desktop 1280x1024
  echo "X server on $DISPLAY"
  IN_SESSION=1 HOME=$work dbus-run-session -- bash "$0" "$program" "$log"
  echo "--- what Orca said"
  grep -o "SPEECH OUTPUT: '.*'" "$log" || fail "Orca logged no speech in $log"
  exit 0
fi

# Inside the session bus: the AT-SPI bus, Orca, then the program.
"$bus_launcher" --launch-immediately &
background_pids+=($!)
# No speech synthesiser: Orca logs what it would say all the same. Starting
# speech-dispatcher can leave Orca waiting on the daemon's pipes.
SPEECHD_CMD=/bin/false orca --replace --debug-file="$log" >"$work/orca.out" 2>&1 &
background_pids+=($!)
for _ in $(seq "$patience"); do
  grep -q "SPEECH OUTPUT" "$log" 2>/dev/null && break
  sleep 0.1
done
LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 "$program" >"$work/program.log" 2>&1 &
program_pid=$!
window=$(wait_for_window 'Tolvexium V1.0')
xdotool windowactivate --sync "$window"

# Each step waits for Orca to have spoken before the next key. Orca logs
# the keys it hears itself; nothing else may write to its log.
press() {
  local before
  before=$(grep -c "SPEECH OUTPUT" "$log" || true)
  xdotool key --clearmodifiers "$@"
  for _ in $(seq 30); do
    [ "$(grep -c "SPEECH OUTPUT" "$log" || true)" -gt "$before" ] && break
    sleep 0.1
  done
  sleep 0.5
}

# "Расчет" with Enter, from the button where the focus starts; Tab through
# every control, past the inputs to the last read-out, m; copying all
# values; m's context menu by the Menu key and by Shift+F10; the status line.
press Return
for _ in $(seq 27); do press Tab; done
press ctrl+shift+c
press Menu
press Escape
press shift+F10
press Escape
press Tab
stop_program
