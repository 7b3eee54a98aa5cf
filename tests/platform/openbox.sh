#!/usr/bin/env bash
# The real program under a real window manager and task bar (openbox and
# tint2 on a private X server): neither the manager nor the Motif hints
# offer maximising or resizing, the title is the clock, the task bar's name
# for the window is the program's, the main window's frame and the About
# box's sit at the centre of the work area, the Location dialog's over the
# main window's, at Qt's scale factor 1 and 2, and the close box ends the
# program.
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

# In Berlin's zone, which has a place: the picture's menu offers the view
# from it, then Location….
start_program() { LC_ALL=C.UTF-8 TZ=Europe/Berlin "$@" "$program" >"$work/app.log" 2>&1 & app=$!; }
start_program env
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
# centred NAME WINDOW [OVER]: the manager frames and places a window after
# mapping it: waited for, then it must stay there; centred in the work area,
# or over OVER's frame.
centred() {
    local frame wx wy ww wh
    read -r wx wy ww wh <<<"$(workarea)"
    [ -z "${3:-}" ] || read -r wx wy ww wh <<<"$(frame_of "$3")"
    wait_until - at_centre "$2" || fail "$1's frame $frame is not centred in ${ww}x$wh+$wx+$wy"
    at_centre "$2" || fail "$1's frame moved off the centre to $frame"
}
# fixed NAME WINDOW: the Motif hints offer neither resizing (function 2,
# decoration 4) nor maximising (16, 64), nor all functions or decorations (1).
fixed() {
    local motif flags functions decorations
    motif=$(xprop -id "$2" _MOTIF_WM_HINTS | sed -n 's/.*= //p' | tr -d ,)
    read -r flags functions decorations _ <<<"$motif"
    [ -n "${decorations:-}" ] && ((flags & 3)) && ! ((functions & (1 | 2 | 16))) &&
        ! ((decorations & (1 | 4 | 64))) || fail "$1's Motif hints offer more: ${motif:-none}"
}
centred "the main window" "$window"
fixed "the main window" "$window"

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

# The About box, twice: centred at each opening; the Location dialog.
client_xy() { xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4} END {print x, y}'; }
named() { first_line xdotool search --all --onlyvisible --pid "$app" --name "$1"; }
# dialog NAME WINDOW [OVER]: a modal dialog of the main window, centred, fixed.
dialog() {
    local box=$2
    centred "$1" "$box" ${3:-}
    modal() { xprop -id "$box" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL; }
    wait_until - modal || fail "$1 is not modal"
    xprop -id "$box" WM_TRANSIENT_FOR | grep -qi "$(printf '%#x' "$window")" || fail "$1 does not belong to the window"
    fixed "$1" "$box"
}
# dialogs SCALE OPENINGS: the About box opened OPENINGS times, the Location
# dialog once, at Qt's scale SCALE; each closed from the keyboard.
dialogs() {
    local scale=$1 openings=$2 cx cy x y opening
    read -r cx cy <<<"$(client_xy "$window")"
    for opening in $(seq "$openings"); do
        read -r x y < <(layout_point About 0.5 0.5 "$scale") || fail "no About button in the layout"
        xdotool mousemove $((cx + x)) $((cy + y)) click 1
        about=$(wait_until - named '^About$') || fail "the About box did not open at scale $scale"
        dialog "the About box (opening $opening at scale $scale)" "$about"
        xdotool key Return   # to the focused window, the box
        wait_until - eval '[ -z "$(named "^About$")" ]' || fail "Enter left the About box open"
    done
    read -r x y < <(layout_point Image29 0.5 0.5 "$scale") || fail "no picture in the layout"
    # The menu's keys again where a loaded machine sent them before the menu
    # had taken the keyboard.
    location_asked() {
        xdotool mousemove $((cx + x)) $((cy + y)) click 3
        sleep 0.3
        xdotool key Down Down Down Return
        local _
        for _ in $(seq 40); do location=$(named '^Location$') && return 0; sleep 0.05; done
        xdotool key Escape
        return 1
    }
    wait_until - location_asked || fail "the Location dialog did not open at scale $scale"
    dialog "the Location dialog (at scale $scale)" "$location" "$window"
    xdotool key Escape
    wait_until - eval '[ -z "$(named "^Location$")" ]' || fail "Escape left the Location dialog open"
}
dialogs 1 2

# The close box: the rightmost button of the manager's title bar.
close_program() {
    local fx fy fw status=0
    read -r fx fy fw _ <<<"$(frame_of "$window")"
    xdotool mousemove $((fx + fw - 12)) $((fy + 11)) click 1
    wait_until - gone "$app" || fail "the close box did not end the program"
    wait "$app" || status=$?
    app=
    [ "$status" -eq 0 ] || fail "exit status $status: $(cat "$work/app.log")"
}
close_program

# At scale 2, where the title bar's height once put every window half of it
# too low.
start_program env QT_SCALE_FACTOR=2
window=$(wait_for_window "$app") || fail "no window appeared at scale 2"
centred "the main window at scale 2" "$window"
dialogs 2 1
close_program
echo "openbox: passed"
