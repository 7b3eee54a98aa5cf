#!/usr/bin/env bash
# The program in an X11 panel's system tray (XEmbed: tint2 under openbox on
# a private X server, no session bus, so Qt embeds its icon there):
# - with no tray, --tray waits a while for one, then opens the window and
#   says why in one line; the window names its desktop entry by the
#   application's id; a tray that comes fifteen seconds after the start gets
#   the icon, of the faked day's picture, and the window stays; minimised,
#   the window's title (its task-bar entry) goes on ticking;
# - with --tray, started before the panel as at login, the icon is embedded
#   once the panel is up and no window shows; its picture is the faked
#   day's (the nearest of the 28 icons is the almanac's picture of that day);
# - a click shows the main window; closing it hides it and the program runs on;
# - a second start brings the window back and ends with status 0;
# - Quit in the icon's menu ends the program with status 0.
#   xembed.sh PROGRAM PANEL_ICONS ALMANAC WM_DELETE APP_ID
set -euo pipefail
program=$1 icons=$2 almanac=$3 wm_delete=$4 id=$5
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb openbox tint2 xdotool xwininfo xprop import compare convert; do
    command -v "$tool" >/dev/null || { echo "xembed: $tool is missing, skipped"; exit 77; }
done
source "$here/../../scripts/xserver.sh"
source "$here/icon.sh"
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
main_shown() { [ -n "$(viewable large)" ]; }
tray_up() { grep -q "systray started" "$work/tint2.log"; }
# icon_is DAY: the icon's picture, the nearest of the 28 icons drawn over the
# panel's ground, is the almanac's of DAY (YYYY-MM-DD); sets ix iy iw ih.
icon_is() {
    local day=$1 icon best bestscore expected
    icon=$(icon_window)
    read -r ix iy iw ih < <(xwininfo -id "$icon" | awk '/Absolute upper-left X:/ {x = $4}
        /Absolute upper-left Y:/ {y = $4} /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}')
    wait_until - drawn_shot "$work/shot.png" "${iw}x${ih}+${ix}+${iy}" || fail "the icon was never drawn"
    read -r best bestscore < <(nearest_icon "$work/shot.png" "$icons" "$work/ref") || fail "panel_icons failed"
    expected=$(picture_of "$almanac" "$day")
    [ "$best" = "$expected" ] ||
        fail "the icon is picture $best (RMSE $bestscore), that of $day is $expected"
}
# point_at_icon: the pointer over the icon, once the server has moved it.
point_at_icon() { xdotool mousemove --sync $((ix + iw / 2)) $((iy + ih / 2)); }
# quit_from_menu: Quit, the icon menu's last entry, ends the program with 0.
quit_from_menu() {
    local before
    before=$(viewable large | sort)
    point_at_icon
    xdotool click 3
    menu_shown() { [ -n "$(comm -13 <(echo "$before") <(viewable large | sort))" ]; }
    wait_until - menu_shown || fail "a right click showed no menu"
    xdotool key Up Return
    ended() { gone "$app"; }
    wait_until - ended || fail "Quit did not end the program"
    local status=0
    wait "$app" || status=$?
    app=
    [ "$status" -eq 0 ] || fail "Quit ended with status $status"
}

# No tray: the window after a while, and one line on standard error; the
# clock set to a known day for the icon's picture.
libfaketime=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n 1)
[ -n "$libfaketime" ] || { echo "xembed: libfaketime is missing, skipped"; exit 77; }
# libfaketime comes before a sanitized program's own runtime.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0
started=$SECONDS
FAKETIME="@2026-12-21 12:00:00" FAKETIME_DONT_FAKE_MONOTONIC=1 LD_PRELOAD=$libfaketime \
    "$program" --tray >"$work/notray.out" 2>"$work/notray.err" &
app=$!
window=$(wait_for_window "$app") || fail "--tray without a tray showed no window"
[ "$(wc -l <"$work/notray.err")" -eq 1 ] && grep -q "no system tray" "$work/notray.err" ||
    fail "standard error without a tray: $(cat "$work/notray.err")"
xprop -id "$window" _KDE_NET_WM_DESKTOP_FILE | grep -qF "= \"$id\"" ||
    fail "the window's desktop entry: $(xprop -id "$window" _KDE_NET_WM_DESKTOP_FILE)"
# The tray comes fifteen seconds after the start, as a panel late at login.
fifteen_seconds_on() { [ "$SECONDS" -ge $((started + 15)) ]; }
wait_until - fifteen_seconds_on
tint2 >"$work/tint2.log" 2>&1 &
panel=$!
wait_until - icon_window >/dev/null || fail "a tray that came after the window got no icon"
main_shown || fail "the window went when the icon came"
icon_is 2026-12-21
# Minimised, its task-bar entry is the title, which goes on ticking.
title=$(xdotool getwindowname "$window")
xdotool windowminimize "$window"
title_ticks() { [ "$(xdotool getwindowname "$window")" != "$title" ]; }
wait_until - title_ticks || fail "the minimised window's title stopped at $title"
quit_from_menu
end_jobs "$panel"
panel_gone() { gone "$panel"; }
wait_until - panel_gone || fail "tint2 did not end"
wait "$panel" 2>/dev/null || true
panel=

# As at login: the program first, the panel after it, on another day.
FAKETIME="@2027-01-05 12:00:00" FAKETIME_DONT_FAKE_MONOTONIC=1 LD_PRELOAD=$libfaketime \
    "$program" --tray >"$work/app.log" 2>&1 &
app=$!
tint2 >"$work/tint2.log" 2>&1 &
panel=$!
wait_until - tray_up || fail "tint2's tray did not start"
wait_until - icon_window >/dev/null || fail "no icon was embedded"
main_shown && fail "--tray showed the window"
icon_is 2027-01-05
[ -n "${SELENARIUM_KEEP_SHOTS:-}" ] && cp "$work/shot.png" "$SELENARIUM_KEEP_SHOTS/xembed-icon.png"

# A click shows the window; closing it hides it, the program runs on.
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
quit_from_menu
echo "xembed: passed"
