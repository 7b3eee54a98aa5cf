#!/usr/bin/env bash
# The program in an X11 panel's system tray (XEmbed: tint2 under openbox on
# a private X server, no session bus, so Qt embeds its icon there):
# - with no tray, --tray opens the window and says why in one line;
# - with --tray, started before the panel as at login, the icon is embedded
#   once the panel is up and no window shows; its picture is
#   today's (the nearest of the 28 icons is the almanac's picture of today);
# - a click shows the main window; closing it hides it and the program runs on;
# - a second start brings the window back and ends with status 0;
# - Quit in the icon's menu ends the program with status 0.
#   xembed.sh PROGRAM PANEL_ICONS ALMANAC WM_DELETE
set -euo pipefail
program=$1 icons=$2 almanac=$3 wm_delete=$4
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb openbox tint2 xdotool xwininfo xprop import compare convert; do
    command -v "$tool" >/dev/null || { echo "xembed: $tool is missing, skipped"; exit 77; }
done
source "$here/../../scripts/xserver.sh"
work=$(mktemp -d)
cleanup() {
    end_jobs ${second:-} ${app:-} ${panel:-} ${wm:-} ${xserver_pid:-}
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "xembed: $*" >&2
    for log in "$work"/*.log; do [ -s "$log" ] && { echo "--- $log" >&2; cat "$log" >&2; }; done
    exit 1
}

start_xserver "$work" 800x600x24 || fail "no X server"
export HOME=$work XDG_CONFIG_HOME=$work/config TZ=UTC LC_ALL=C.UTF-8
unset DBUS_SESSION_BUS_ADDRESS  # no StatusNotifierItem watcher to find
openbox >"$work/openbox.log" 2>&1 &
wm=$!
wm_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window; }
wait_until - wm_up || fail "openbox did not start"

# No tray: the window instead, and one line on standard error.
"$program" --tray >"$work/notray.out" 2>"$work/notray.err" &
app=$!
window=$(wait_for_window "$app") || fail "--tray without a tray showed no window"
[ "$(wc -l <"$work/notray.err")" -eq 1 ] && grep -q "no system tray" "$work/notray.err" ||
    fail "standard error without a tray: $(cat "$work/notray.err")"
close_window "$wm_delete" "$window" "$app" || fail "closing the window did not end the program"
app=

# As at login: the program first, the panel after it.
"$program" --tray >"$work/app.log" 2>&1 &
app=$!
tint2 >"$work/tint2.log" 2>&1 &
panel=$!
tray_up() { grep -q "systray started" "$work/tint2.log"; }
wait_until - tray_up || fail "tint2's tray did not start"
# The program's viewable windows by size: the icon is small, inside the
# panel; the main window is not.
viewable() {  # viewable small|large
    local w
    for w in $(xdotool search --pid "$app" 2>/dev/null); do
        xwininfo -id "$w" 2>/dev/null | awk -v want="$1" '/Width:/ {wd = $2} /Height:/ {h = $2}
            /Map State:/ {m = $3}
            END {small = wd <= 64 && h <= 64; exit !(m == "IsViewable" && (want == "small") == small)}' &&
            echo "$w"
    done
    return 0
}
icon_window() { local w; w=$(viewable small); [ -n "$w" ] && echo "$w"; }
wait_until - icon_window >/dev/null || fail "no icon was embedded"
icon=$(icon_window)
main_shown() { [ -n "$(viewable large)" ]; }
main_shown && fail "--tray showed the window"

# Today's picture: the nearest of the 28 icons drawn over the panel's ground.
read -r ix iy iw ih < <(xwininfo -id "$icon" | awk '/Absolute upper-left X:/ {x = $4}
    /Absolute upper-left Y:/ {y = $4} /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}')
sleep 0.5  # the first paint after mapping, which nothing reports
import -window root -crop "${iw}x${ih}+${ix}+${iy}" +repage "$work/shot.png"
ground=$(convert "$work/shot.png" -format '#%[hex:p{0,0}]' info: | cut -c1-7)
mkdir "$work/ref"
"$icons" "$work/ref" "$iw" "$ground" -platform offscreen || fail "panel_icons failed"
best= bestscore=
for n in $(seq -w 1 28); do
    score=$(compare -metric RMSE "$work/shot.png" "$work/ref/icon$n.png" null: 2>&1 | awk '{print $1}' || true)
    if [ -z "$best" ] || awk -v a="$score" -v b="$bestscore" 'BEGIN {exit !(a < b)}'; then
        best=$n bestscore=$score
    fi
done
today=$(date +%Y-%m-%d)
expected=$("$almanac" --days "${today%-*}" | awk -F'\t' -v d="$today" '$1 == d {printf "%02d", $8}')
[ "$best" = "$expected" ] ||
    fail "the icon is picture $best (RMSE $bestscore), today's is $expected"
[ -n "${SELENARIUM_KEEP_SHOTS:-}" ] && cp "$work/shot.png" "$SELENARIUM_KEEP_SHOTS/xembed-icon.png"

# A click shows the window; closing it hides it, the program runs on.
# point_at_icon: the pointer over the icon, once the server has moved it.
point_at_icon() { xdotool mousemove --sync $((ix + iw / 2)) $((iy + ih / 2)); }
point_at_icon
xdotool click 1
wait_until - main_shown || fail "a click on the icon did not show the window"
window=$(viewable large | head -n 1)
[[ $(xdotool getwindowname "$window") == "The Date now is "* ]] || fail "the window shown is not the main window"
"$wm_delete" "$window"
main_hidden() { ! main_shown; }
wait_until - main_hidden || fail "closing the window did not hide it"
running "$app" || fail "closing the window ended the program"

# A second start: the first shows its window, the second ends with 0.
"$program" >"$work/second.log" 2>&1 &
second=$!
second_done() { gone "$second"; }
wait_until - second_done || fail "the second start did not end"
status=0
wait "$second" || status=$?
second=
[ "$status" -eq 0 ] || fail "the second start ended with $status"
wait_until - main_shown || fail "the second start did not bring the window back"
[ "$(icon_window | wc -l)" -eq 1 ] || fail "two icons"

# Quit, the menu's last entry.
point_at_icon
xdotool click 3
menu_shown() { [ -n "$(viewable large | grep -v "^$window\$")" ]; }
wait_until - menu_shown || fail "a right click showed no menu"
xdotool key Up Return
ended() { gone "$app"; }
wait_until - ended || fail "Quit did not end the program"
status=0
wait "$app" || status=$?
app=
[ "$status" -eq 0 ] || fail "Quit ended with status $status"
echo "xembed: passed"
