#!/usr/bin/env bash
# Enter presses "Расчет" from every control that takes the focus apart from
# the three buttons, under each platform theme Debian ships for Qt 6, on a
# real X server under openbox with real key events: with a text in "D" that
# is no number, each Enter must bring up the error box.
#
# GTK 3's theme is the one a GNOME desktop loads; it names Return and Enter
# as keys that press buttons, and the portal theme on GNOME stands on it.
# Under GTK 3's the keypad's Enter, which Qt tells from Return, is tried at
# every stop as well.
#
# Usage: enter_key_test.sh <program> <Qt's plugin folder> [theme ...]
# With no themes named, all of them. Exit status 77 (skipped) where no X
# server can be started here.
set -euo pipefail
program=$1
plugins=$2
shift 2
themes=("$@")
[ ${#themes[@]} -gt 0 ] || themes=(none gtk3 qt6ct xdgdesktopportal)
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"

title='Tolvexium V1.0'
box_title='Программа расчета прямоугольной катушки Tolvex V1.0'
# The tab stops after the three buttons: ea1 ... eLambda, rbCu, eRoe, eRo,
# rbU, eSource1, the fourteen read-outs and the status line.
stops=26
# From "Расчет", the fifth stop after the buttons is eD.
tabs_to_d=7
back_to_first=4

command -v xdotool >/dev/null || fail "xdotool is not installed (scripts/setup.sh installs it)"
[ -x "$program" ] || fail "no program at $program"

start_desktop 1280x1024
echo "X server on $DISPLAY, openbox running"

visible() { xdotool search --onlyvisible --name "^${1//./\\.}\$" 2>/dev/null || true; }
wait_until_box() {
  local want=$1
  for _ in $(seq "$patience"); do
    if [ "$want" = shown ]; then [ -n "$(visible "$box_title")" ] && return 0; fi
    if [ "$want" = gone ]; then [ -z "$(visible "$box_title")" ] && return 0; fi
    sleep 0.1
  done
  return 1
}
# The window that has the keyboard, as the X server sees it.
wait_for_focus() {
  for _ in $(seq "$patience"); do
    [ "$(xdotool getwindowfocus 2>/dev/null || true)" = "$1" ] && return 0
    sleep 0.1
  done
  fail "$theme: the window does not get the keyboard back"
}

for theme in "${themes[@]}"; do
  environment=(QT_QPA_PLATFORMTHEME=)
  if [ "$theme" != none ]; then
    plugin=$(compgen -G "$plugins/platformthemes/*$theme*.so" | head -n 1 || true)
    [ -n "$plugin" ] || fail "Qt's $theme platform theme is not installed (scripts/setup.sh installs it)"
    # As a GNOME session starts programs: the portal theme then draws on
    # GTK 3's.
    environment=(QT_QPA_PLATFORMTHEME="$theme" XDG_CURRENT_DESKTOP=GNOME)
  fi
  env "${environment[@]}" QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 "$program" >"$work/program.log" 2>&1 &
  program_pid=$!
  keys=(Return)
  [ "$theme" != gtk3 ] || keys+=(KP_Enter)
  window=$(wait_for_window "$title")
  wait_for_focus "$window"

  press "$tabs_to_d" Tab
  xdotool type abc
  press "$back_to_first" shift+Tab
  for stop in $(seq "$stops"); do
    for key in "${keys[@]}"; do
      xdotool key "$key"
      wait_until_box shown || fail "$theme: $key at tab stop $stop after the buttons brought no error box"
      xdotool key "$key"
      wait_until_box gone || fail "$theme: the error box did not close on $key"
      wait_for_focus "$window"
    done
    xdotool key Tab
  done
  echo "$theme: ${keys[*]} pressed \"Расчет\" from all $stops tab stops"
  stop_program
done

echo "PASS: Enter presses \"Расчет\" from every field, radio button and read-out"
