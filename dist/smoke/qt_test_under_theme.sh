#!/usr/bin/env bash
# A Qt test program run on a real X server under openbox with a desktop's
# platform theme, for what only a theme shows: which keys it lets buttons,
# radio buttons and group boxes take for themselves.
#
# Usage: qt_test_under_theme.sh <theme> <Qt's plugin folder> <test program> [argument ...]
# <theme> is gnome, the theme Qt itself gives a GNOME session that loads no
# plugin, or the name of a theme plugin in Qt's folder (gtk3, qt6ct,
# xdgdesktopportal). Exit status 77 (skipped) where no X server can be
# started here.
set -euo pipefail
theme=$1
plugins=$2
program=$3
shift 3
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"

[ -x "$program" ] || fail "no program at $program"
environment=(QT_QPA_PLATFORMTHEME= XDG_CURRENT_DESKTOP=GNOME)
if [ "$theme" != gnome ]; then
  compgen -G "$plugins/platformthemes/*$theme*.so" >/dev/null ||
    fail "Qt's $theme platform theme is not installed (scripts/setup.sh installs it)"
  environment=(QT_QPA_PLATFORMTHEME="$theme" XDG_CURRENT_DESKTOP=GNOME)
fi

start_desktop 1280x1024
env "${environment[@]}" QT_QPA_PLATFORM=xcb "$program" "$@"
