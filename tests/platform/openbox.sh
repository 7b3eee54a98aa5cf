#!/usr/bin/env bash
# The real program under a real window manager and task bar (openbox and
# tint2 on a private X server): the manager offers neither maximising nor
# resizing, the title is the clock, the task bar's name for the window is
# the program's, the main window's frame and the About box's sit at the
# centre of the work area, and the close box ends the program.
#   openbox.sh PROGRAM LAYOUT (selenarium-layout)
set -euo pipefail
program=$1 LAYOUT=$2
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb openbox tint2 xdotool xprop xwininfo; do
    command -v "$tool" >/dev/null || { echo "openbox: $tool is missing, skipped"; exit 77; }
done
source "$here/../../scripts/xserver.sh"
source "$here/../../scripts/layout.sh"
work=$(mktemp -d)
trap 'end_jobs ${app:-} ${panel:-} ${wm:-} ${xserver_pid:-}; rm -rf "$work"' EXIT
fail() { echo "openbox: $*" >&2; exit 1; }

start_xserver "$work" 1024x768x24 || fail "no X server"
export HOME=$work   # the manager's and the panel's settings, fresh
openbox >"$work/openbox.log" 2>&1 &
wm=$!
wm_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window; }
wait_until - wm_up || fail "openbox did not start: $(cat "$work/openbox.log")"
tint2 >"$work/tint2.log" 2>&1 &
panel=$!
# The panel's strut shrinks the work area once the manager has seen it.
workarea() { xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= //p' | tr -d , | awk '{print $1, $2, $3, $4}'; }
shrunk() {
    read -r wx wy ww wh <<<"$(workarea)"
    [[ ${wh:-} =~ ^[0-9]+$ ]] && [ "$wh" -lt 768 ]
}
wait_until - shrunk || fail "the task bar took no room: work area '$(workarea)'; $(cat "$work/tint2.log")"

LC_ALL=C.UTF-8 "$program" >"$work/app.log" 2>&1 &
app=$!
window=$(wait_for_window "$app") || fail "no window appeared"

# frame_of WINDOW: the frame's left, top, width and height, from the client's
# place and the extents the manager reports.
frame_of() {
    local id=$1 e
    extents() { e=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,); [ -n "$e" ]; }
    wait_until - extents || fail "no frame extents on $id"
    local l r t b g
    read -r l r t b <<<"$e"
    g=$(xwininfo -id "$id")
    awk -v l="$l" -v r="$r" -v t="$t" -v b="$b" '
        /Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4}
        /Width:/ {w = $2} /Height:/ {h = $2}
        END {print x - l, y - t, w + l + r, h + t + b}' <<<"$g"
}
# at_centre WINDOW: the frame's centre is the work area's, to the pixel; the
# frame is left in $frame.
at_centre() {
    local x y w h
    read -r x y w h <<<"$(frame_of "$1")"
    frame=${w}x$h+$x+$y
    awk -v x="$x" -v y="$y" -v w="$w" -v h="$h" -v wx="$wx" -v wy="$wy" -v ww="$ww" -v wh="$wh" '
        BEGIN {dx = (2 * x + w) - (2 * wx + ww); dy = (2 * y + h) - (2 * wy + wh)
               exit !(dx >= -2 && dx <= 2 && dy >= -2 && dy <= 2)}'
}
# centred NAME WINDOW: the manager frames and places a window after mapping it:
# waited for, then it must stay there.
centred() {
    local frame
    wait_until - at_centre "$2" || fail "$1's frame $frame is not centred in the work area ${ww}x$wh+$wx+$wy"
    at_centre "$2" || fail "$1's frame moved off the centre to $frame"
}
centred "the main window" "$window"

actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
for a in MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE; do
    [[ $actions == *_NET_WM_ACTION_$a* ]] && fail "the manager offers $a: $actions"
done
for a in CLOSE MINIMIZE MOVE; do
    [[ $actions == *_NET_WM_ACTION_$a* ]] || fail "the manager does not offer $a: $actions"
done

title() { xprop -id "$window" _NET_WM_NAME | sed -n 's/^[^"]*"\(.*\)"$/\1/p'; }
clock_title() { [[ $(title) == "The Date now is "*" and Time is "* ]]; }
wait_until - clock_title || true
[[ $(title) == "The Date now is "*" and Time is "* ]] || fail "the title is '$(title)'"
[ "$(xprop -id "$window" WM_ICON_NAME)" = 'WM_ICON_NAME(STRING) = "Selenarium"' ] ||
    fail "$(xprop -id "$window" WM_ICON_NAME)"
[ "$(xprop -id "$window" _NET_WM_ICON_NAME)" = '_NET_WM_ICON_NAME(UTF8_STRING) = "Selenarium"' ] ||
    fail "$(xprop -id "$window" _NET_WM_ICON_NAME)"

# The About box, twice: centred at each opening.
client_xy() { xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4} END {print x, y}'; }
read -r cx cy <<<"$(client_xy "$window")"
read -r ax ay < <(layout_point About 0.5 0.5) || fail "no About button in the layout"
for opening in first second; do
    xdotool mousemove $((cx + ax)) $((cy + ay)) click 1
    about=$(wait_until - first_line xdotool search --all --onlyvisible --pid "$app" --name '^About$') ||
        fail "the About box did not open"
    centred "the About box ($opening opening)" "$about"
    modal() { xprop -id "$about" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL; }
    wait_until - modal || fail "the About box is not modal"
    xprop -id "$about" WM_TRANSIENT_FOR | grep -qi "$(printf '%#x' "$window")" || fail "the About box does not belong to the window"
    xdotool key Return   # to the focused window, the box
    about_closed() { ! xdotool search --all --onlyvisible --pid "$app" --name '^About$' >/dev/null 2>&1; }
    wait_until - about_closed || fail "Enter left the About box open"
done

# The close box: the rightmost button of the manager's title bar.
read -r fx fy fw _ <<<"$(frame_of "$window")"
xdotool mousemove $((fx + fw - 12)) $((fy + 11)) click 1
wait_until - gone "$app" || fail "the close box did not end the program"
status=0
wait "$app" || status=$?
app=
[ "$status" -eq 0 ] || fail "exit status $status: $(cat "$work/app.log")"
echo "openbox: passed"
