#!/usr/bin/env bash
# The real program on a bare X server: it maps one window of the designed
# client size, its title becomes the clock, real clicks and keys change what
# it shows, and it closes cleanly when asked.
set -euo pipefail
program=$1
wm_delete=$2
shots=${3:-}
source "$(dirname "$0")/../../scripts/xserver.sh"
work=$(mktemp -d)
trap 'kill "${app:-}" "${xserver_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() { echo "smoke: $*" >&2; exit 1; }

start_xserver "$work"
"$program" >"$work/app.log" 2>&1 &
app=$!
window=$(wait_for_window "$app") || fail "no window appeared"
[ "$(xdotool search --onlyvisible --pid "$app" | wc -l)" -eq 1 ] || fail "more than one window"

geometry=$(xwininfo -id "$window")
width=$(awk '/Width:/ {print $2}' <<<"$geometry")
height=$(awk '/Height:/ {print $2}' <<<"$geometry")
[ "$width" = 375 ] && [ "$height" = 230 ] || fail "client area is ${width}x$height"

title() { xprop -id "$window" _NET_WM_NAME | sed -n 's/^[^"]*"\(.*\)"$/\1/p'; }
clock=
for _ in $(seq 40); do
    clock=$(title)
    [[ $clock == "The Date now is "*" and Time is "* ]] && break
    sleep 0.05
done
[[ $clock == "The Date now is "*" and Time is "* ]] || fail "title is '$clock' after two seconds"
xprop -id "$window" WM_CLASS | grep -q '"Selenarium"' || fail "window class: $(xprop -id "$window" WM_CLASS)"

# Real input: the window sits at the screen's centre with no manager to move it.
left=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$geometry")
top=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$geometry")
shot() { import -window root -crop "375x230+$left+$top" +repage "$1"; }
region_differs() {  # before after WxH+X+Y
    local n
    n=$(compare -metric AE -extract "$3" "$1" "$2" null: 2>&1 || true)
    [ "${n%% *}" != 0 ]
}
# changed BEFORE AFTER WxH+X+Y: takes AFTER until the region differs from
# BEFORE, for up to three seconds (a loaded machine may be slow to repaint).
changed() {
    local _
    for _ in $(seq 30); do
        shot "$2"
        region_differs "$1" "$2" "$3" && return 0
        sleep 0.1
    done
    return 1
}
shot "$work/0.png"
xdotool mousemove $((left + 59)) $((top + 17)) click 1   # month spinner, up
changed "$work/0.png" "$work/1.png" 69x21+72+15 || fail "the month spinner changed nothing"
xdotool mousemove $((left + 191)) $((top + 31)) click 1  # year spinner, down
changed "$work/1.png" "$work/2.png" 52x21+205+15 || fail "the year spinner changed nothing"
xdotool mousemove $((left + 230)) $((top + 25)) click --repeat 2 1   # select the year
xdotool key --delay 20 ctrl+a 1 9 9 9
changed "$work/2.png" "$work/3.png" 360x16+8+208 || fail "a typed year changed nothing"
[ -n "$shots" ] && cp "$work"/[0-3].png "$shots"/

close_window "$wm_delete" "$window" "$app" || fail "exit status $?: $(cat "$work/app.log")"
app=
echo "smoke: passed"
