#!/usr/bin/env bash
# Runs the program on a real X server, as a user's desktop starts it, and
# drives it with real input events: the window must come up under its title
# with its fixed size, its icon and the class its desktop entry names, Enter
# must fill the read-outs, and a click on "Выход" must end the process with
# status 0.
#
# The server is a private Xvfb without a window manager, so the window's
# geometry is its client area and its position is the program's own choice.
#
# Usage: x11_smoke_test.sh <program> <desktop entry>
# Exit status 77 (skipped) where no X server can be started here.
set -euo pipefail
program=$1
desktop_entry=$2

title='Tolvexium V1.0'
width=857
height=738
# From the window's fixed layout: the read-out panel, and the centre of
# "Выход", in client coordinates.
readouts=(424 200 417 361)
exit_button=(789 652)
# The private server, the bounded waits and the clean-up.
source "$(dirname "$0")/x_session.sh"

command -v Xvfb >/dev/null || skip "Xvfb is not installed (scripts/setup.sh installs it)"
for tool in xdotool xprop xwininfo; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup.sh installs it)"
done
[ -x "$program" ] || fail "no program at $program"

# -fbdir keeps the screen's pixels in a file, in XWD format, for the look at
# the read-outs below.
start_xvfb 1280x1024 -fbdir "$work"
echo "X server on $DISPLAY"

# Under AddressSanitizer: libxkbcommon-x11, which reads the keyboard map for
# Qt's xcb platform, copies the server's strings with strndup out of buffers
# that hold no terminating NUL. That is correct use, but strict string checks
# take it for an overflow; they stay on for everything else.
sanitizer_options=${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0
QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 ASAN_OPTIONS=$sanitizer_options \
  "$program" >"$work/program.log" 2>&1 &
program_pid=$!
window=$(wait_for_window "$title")

# The title the desktop shows: the window's own UTF-8 title, exactly.
net_wm_name=$(xprop -id "$window" -notype _NET_WM_NAME)
[ "$net_wm_name" = "_NET_WM_NAME = \"$title\"" ] || fail "the window's title is: $net_wm_name"

info=$(xwininfo -id "$window")
value() { sed -n "s/^ *$1: *//p" <<<"$info"; }
[ "$(value Width)x$(value Height)" = "${width}x${height}" ] ||
  fail "the client area is $(value Width)x$(value Height), not ${width}x${height}"

# Fixed size: the window manager is told that the smallest and the largest
# size are both the client area.
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
for bound in minimum maximum; do
  grep -q "program specified $bound size: $width by $height" <<<"$hints" ||
    fail "the window's $bound size is not ${width}x${height}: $hints"
done

# Centred on the screen; without a window manager there is no frame.
root=$(xwininfo -root)
screen_width=$(sed -n 's/^ *Width: *//p' <<<"$root")
screen_height=$(sed -n 's/^ *Height: *//p' <<<"$root")
left=$(((screen_width - width) / 2))
top=$(((screen_height - height) / 2))
[ "$(value 'Absolute upper-left X')" -eq "$left" ] && [ "$(value 'Absolute upper-left Y')" -eq "$top" ] ||
  fail "the window is at $(value 'Absolute upper-left X'),$(value 'Absolute upper-left Y')," \
    "not centred at $left,$top"

# The desktop matches a running window to its entry by the window's class.
wm_class=$(xprop -id "$window" -notype WM_CLASS)
entry_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
[ -n "$entry_class" ] || fail "$desktop_entry names no StartupWMClass"
[[ $wm_class == *", \"$entry_class\"" ]] ||
  fail "the window's class ($wm_class) is not the entry's StartupWMClass $entry_class"

# The icon the task bar shows: the 32 x 32 picture.
xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (32 x 32)' ||
  fail "the window carries no 32 x 32 icon"

# Started, the window is active: the keyboard goes to it.
for _ in $(seq "$patience"); do
  [ "$(xdotool getwindowfocus 2>/dev/null || true)" = "$window" ] && break
  sleep 0.1
done
[ "$(xdotool getwindowfocus)" = "$window" ] || fail "the window did not take the keyboard focus"

# The read-out panel's pixels, straight from the server's framebuffer: the XWD
# header (big-endian 32-bit fields) gives the layout of the pixel rows.
screen=$work/Xvfb_screen0
header_field() {
  od -An -tu1 -j"$1" -N4 "$screen" | awk '{ print (($1 * 256 + $2) * 256 + $3) * 256 + $4 }'
}
bytes_per_pixel=$(($(header_field 44) / 8))
bytes_per_line=$(header_field 48)
pixels_start=$(($(header_field 0) + $(header_field 76) * 12))
[ "$bytes_per_pixel" -eq 4 ] && [ "$bytes_per_line" -eq $((screen_width * 4)) ] ||
  fail "cannot read the framebuffer in $screen"
panel_x=$(($(value 'Absolute upper-left X') + readouts[0]))
panel_y=$(($(value 'Absolute upper-left Y') + readouts[1]))
# od writes each screen row as one line of pixels, cut keeps the panel's
# columns: three processes a look, however large the panel.
readout_pixels() {
  dd if="$screen" iflag=skip_bytes,count_bytes bs=1M status=none \
    skip=$((pixels_start + panel_y * bytes_per_line)) count=$((readouts[3] * bytes_per_line)) |
    od -An -v -tx4 -w"$bytes_per_line" |
    cut -d' ' -f"$((panel_x + 2))-$((panel_x + readouts[2] + 1))" |
    cksum
}

# Wait for the first painting to settle, so that a change after Enter is the
# command's doing. Xvfb draws the pointer into the framebuffer: it waits in a
# corner, off the window.
xdotool mousemove 0 0
before=$(readout_pixels)
settled=
for _ in $(seq "$patience"); do
  sleep 0.1
  now=$(readout_pixels)
  if [ "$now" = "$before" ]; then
    settled=yes
    break
  fi
  before=$now
done
[ -n "$settled" ] || fail "the window never stopped repainting its read-outs"

# Enter as the user types it: an XTEST key event to the focused window. It
# presses the default button "Расчет", which fills the read-outs.
xdotool key Return
changed=
for _ in $(seq "$patience"); do
  if [ "$(readout_pixels)" != "$before" ]; then
    changed=yes
    break
  fi
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended after Enter"
  sleep 0.1
done
[ -n "$changed" ] || fail "Enter left the read-outs as they were"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended after Enter"

# An error box would carry the application's title (and keep the window from
# taking the click below).
if xdotool search --onlyvisible --name 'Tolvex V1\.0$' >/dev/null 2>&1; then
  fail "Enter brought up an error box"
fi

# "Выход" under a real pointer: the pointer moves onto its centre and clicks.
xdotool mousemove --window "$window" "${exit_button[@]}" click 1
status=
for _ in $(seq "$patience"); do
  if ! kill -0 "$program_pid" 2>/dev/null; then
    status=0
    wait "$program_pid" || status=$?
    break
  fi
  sleep 0.1
done
[ -n "$status" ] || fail "the program still runs after the click on \"Выход\""
program_pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status, not 0"
echo "PASS: the window came up as '$title', ${width}x${height}, computed on Enter and closed on \"Выход\""
