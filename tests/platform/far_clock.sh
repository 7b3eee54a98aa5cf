#!/usr/bin/env bash
# The real program started with the system clock past 31 December 9999 (and
# before year 1, where the caption must read the clock as well):
# the error box comes first, titled with the program's name and centred, and
# once it is dismissed the window shows exactly what it shows in the
# calendar's last second, the keyboard working the grid as there. The
# program then closes cleanly.
#   far_clock.sh PROGRAM WM-DELETE LAYOUT (selenarium-layout)
set -euo pipefail
program=$1 wm_delete=$2 LAYOUT=$3
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb faketime xdotool xprop import compare; do
    command -v "$tool" >/dev/null || { echo "far_clock: $tool is missing, skipped"; exit 77; }
done
source "$here/../../scripts/xserver.sh"
source "$here/../../scripts/layout.sh"
read -r _ _ client_width client_height < <(layout_place client)
source "$here/shots.sh"
work=$(mktemp -d)
trap 'end_jobs ${app:-} ${xserver_pid:-}; [ -n "${SELENARIUM_KEEP_SHOTS:-}" ] && cp "$work"/*.png "$SELENARIUM_KEEP_SHOTS"/; rm -rf "$work"' EXIT
fail() { echo "far_clock: $*" >&2; exit 1; }

start_xserver "$work" 1024x768x24 || fail "no X server"
export LC_ALL=C.UTF-8 FAKETIME_DONT_FAKE_MONOTONIC=1
# libfaketime is preloaded ahead of a sanitized build's runtime, which then
# has to be told that this is wanted.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0
name() { xprop -id "$1" _NET_WM_NAME | sed -n 's/^[^"]*"\(.*\)"$/\1/p'; }
# client_shot WINDOW FILE: the window's client area, as the screen shows it.
client_shot() {
    local g
    g=$(xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4}
                               /Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h "+" x "+" y}')
    import -window root -crop "$g" +repage "$2"
}
# main_window: the window whose title is the clock (or its first two spaces).
clock_window() {
    local w
    gone "$app" && return 2
    for w in $(xdotool search --onlyvisible --pid "$app" 2>/dev/null); do
        [[ $(name "$w") == "  " || $(name "$w") == "The Date now is "* ]] && { echo "$w"; return 0; }
    done
    return 1
}
main_window() { wait_until - clock_window; }
# left_settled WINDOW FILE: the grid is given the keyboard and steps a day
# back, which shows its focus; FILE is the first client shot that shows the
# step drawn and that the next shot repeats.
left_settled() {
    client_shot "$1" "$2.before.png"
    xdotool windowfocus --sync "$1" key Left
    _steady() {
        client_shot "$1" "$2" && client_shot "$1" "$2.again.png" &&
            ! same_region "$2.before.png" "$2" ${client_width}x$client_height+0+0 &&
            same_region "$2" "$2.again.png" ${client_width}x$client_height+0+0
    }
    wait_until - _steady "$@" || fail "$2: Left drew nothing, or the window never settled"
}

# start_at EPOCH-SECONDS LOG: the program with its clock set there and
# running, libfaketime preloaded so that the program is our own child.
libfaketime=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n 1)
[ -n "$libfaketime" ] || { echo "far_clock: libfaketime is missing, skipped"; exit 77; }
start_at() {
    FAKETIME="+$(($1 - $(date +%s)))" LD_PRELOAD=$libfaketime "$program" >"$2" 2>&1 &
    app=$!
}

# The calendar's last second: the reference picture.
start_at 253402300798 "$work/last.log"
window=$(main_window) || fail "no window on the calendar's last day"
left_settled "$window" "$work/last.png"
close_window "$wm_delete" "$window" "$app" || fail "exit status $?: $(cat "$work/last.log")"

# Five seconds into the year 10000.
start_at 253402300805 "$work/far.log"
box=$(wait_for_window "$app") || fail "nothing appeared: $(cat "$work/far.log")"
[ "$(name "$box")" = Selenarium ] || fail "the first window is '$(name "$box")', not the error box"
[ "$(xdotool search --onlyvisible --pid "$app" | wc -l)" -eq 1 ] || fail "the main window came before the error box"
# With no window manager there is no frame: the box itself is centred.
read -r bx by bw bh <<<"$(xwininfo -id "$box" | awk '/Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4}
    /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}')"
dx=$((2 * bx + bw - 1024)) dy=$((2 * by + bh - 768))
[ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] || fail "the error box ${bw}x$bh+$bx+$by is not centred on the screen"
import -window root -crop "$(xwininfo -id "$box" | awk '/Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4}
    /Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h "+" x "+" y}')" "$work/error.png"
[ -n "${SELENARIUM_KEEP_SHOTS:-}" ] && cp "$work/error.png" "$SELENARIUM_KEEP_SHOTS/far-clock-error.png"
xdotool windowfocus --sync "$box" key Return
window=$(main_window) || fail "no main window after the error box: $(cat "$work/far.log")"
[ "$(xdotool search --onlyvisible --pid "$app" | wc -l)" -eq 1 ] || fail "the error box stayed"
left_settled "$window" "$work/far.png"
same_region "$work/last.png" "$work/far.png" ${client_width}x$client_height+0+0 ||
    fail "the window does not show the calendar's last day as that day does"
far_caption() { [[ $(name "$window") == *" 1 Jan 10000 "* ]]; }
wait_until - far_caption || true
[[ $(name "$window") == *" 1 Jan 10000 "* ]] || fail "the caption '$(name "$window")' does not read the clock"
close_window "$wm_delete" "$window" "$app" || fail "exit status $?: $(cat "$work/far.log")"
app=

# Noon of 31 December 1 BC, the day before the calendar's first: the caption
# reads the clock's own date there too. (libfaketime takes a negative offset
# without its plus sign.)
FAKETIME="$((-62135640000 - $(date +%s)))" LD_PRELOAD=$libfaketime "$program" >"$work/bc.log" 2>&1 &
app=$!
box=$(wait_for_window "$app") || fail "nothing appeared before year 1: $(cat "$work/bc.log")"
xdotool windowfocus --sync "$box" key Return
window=$(main_window) || fail "no main window before year 1: $(cat "$work/bc.log")"
bc_caption() { [[ $(name "$window") == "The Date now is 31 Dec -0001 and Time is 12:"* ]]; }
wait_until - bc_caption || fail "the caption '$(name "$window")' does not read the clock before year 1"
close_window "$wm_delete" "$window" "$app" || fail "exit status $?: $(cat "$work/bc.log")"
app=
echo "far_clock: passed"
