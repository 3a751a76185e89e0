#!/usr/bin/env bash
# The title-bar buttons of the fixed-size window and its error box: minimise
# (the window) and close, and no maximising. The program asks for that in its
# Motif hints (functions and decorations without maximise) and its fixed
# size; openbox publishes what it then allows in _NET_WM_ALLOWED_ACTIONS.
# Openbox lays out every button of its title layout on every window and
# draws one the window does not allow as disabled: Clearlooks, its default
# theme, draws that like an enabled one.
#
# Usage: wm_buttons_test.sh <program>
# With TOLVEX_SCREENSHOT_DIR set (and ImageMagick's `import` installed), a
# picture of the screen with the error box open goes there.
# Exit status 77 (skipped) where no X server can be started here.
set -euo pipefail
program=$1
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"

title='Tolvexium V1.0'
box_title='Программа расчета прямоугольной катушки Tolvex V1.0'
# From "Расчет", the seventh tab stop is eD.
tabs_to_d=7

for tool in xdotool xprop; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup.sh installs it)"
done
[ -x "$program" ] || fail "no program at $program"

start_desktop 1280x1024
echo "X server on $DISPLAY, openbox running"

# check_buttons <name> <window> <action...>: openbox offers each action
# named and no maximising.
check_buttons() {
  local name=$1 window=$2 allowed=
  shift 2
  # Openbox sets the list once it manages the window.
  for _ in $(seq "$patience"); do
    allowed=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS 2>/dev/null || true)
    [[ $allowed == *_NET_WM_ACTION_CLOSE* ]] && break
    sleep 0.1
  done
  echo "$name: $allowed"
  local action
  for action in "$@"; do
    [[ $allowed == *"_NET_WM_ACTION_$action"* ]] || fail "$name: openbox offers no $action"
  done
  [[ $allowed != *_NET_WM_ACTION_MAXIMIZE* ]] || fail "$name: openbox offers to maximise it"
  # flags, functions, decorations: maximise is bit 4 of the functions and
  # bit 6 of the decorations.
  local motif
  motif=$(xprop -id "$window" _MOTIF_WM_HINTS | sed -n 's/^_MOTIF_WM_HINTS([^)]*) = //p' | tr -d ,)
  read -r flags functions decorations _ <<<"$motif"
  [ -n "$decorations" ] || fail "$name: no Motif hints"
  if (((flags & 1) && (functions & 0x10))) || (((flags & 2) && (decorations & 0x40))); then
    fail "$name: the Motif hints ask for maximising: $motif"
  fi
}

env QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 "$program" >"$work/program.log" 2>&1 &
program_pid=$!
window=$(wait_for_window "$title")
check_buttons "the window" "$window" MINIMIZE CLOSE

# An error box: a text in "D" that is no number, then Enter.
xdotool windowactivate --sync "$window"
press "$tabs_to_d" Tab
xdotool type abc
xdotool key Return
box=$(wait_for_window "$box_title")
check_buttons "the error box" "$box" CLOSE
if [ -n "${TOLVEX_SCREENSHOT_DIR:-}" ] && command -v import >/dev/null; then
  import -window root "$TOLVEX_SCREENSHOT_DIR/error-box-under-openbox.png"
fi
stop_program

echo "PASS: openbox offers no maximising, and minimising and closing the window"
