#!/usr/bin/env bash
# The Windows program in the panel under wine, whose notification area docks
# its icons in an X11 panel's XEmbed tray (tint2's, on a private X server):
# - with --tray the icon is embedded in the panel and no window shows;
# - a reminder missed while the program was not running is told at start as
#   wine tells a notification: a balloon window of its own (wine draws its
#   title and the first lines of its text), and what was shown is kept;
# - a click on the icon shows the main window; closing it hides it;
# - a second start brings the window back and ends with status 0;
# - Quit in the icon's menu ends the program with status 0.
# The program runs on the clock of 24 December 2026 01:30 UT (faketime), two
# minutes after a Full Moon it was to tell at its instant.
#   wine_tray.sh SELENARIUM.EXE WM_DELETE.CPP WORK-DIR
# WORK-DIR keeps the wine prefix between runs, and the screenshots (*.png).
set -euo pipefail
program=$1 wm_delete_source=$2 work=$3
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/xserver.sh"
[ -f "$program" ] || { echo "wine_tray: no $program (build selenarium-deploy)"; exit 77; }
for tool in Xvfb tint2 wine wineserver xdotool xwininfo import convert c++; do
    command -v "$tool" >/dev/null || { echo "wine_tray: $tool is missing, skipped"; exit 77; }
done
libfaketime=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n 1)
[ -n "$libfaketime" ] || { echo "wine_tray: libfaketime is missing, skipped"; exit 77; }

mkdir -p "$work"
rm -f "$work"/*.png "$work"/*.log
export WINEPREFIX=$work/wineprefix WINEDEBUG=-all
cleanup() {
    for pid in ${second:-} ${app:-}; do running "$pid" && { kill -- "-$pid" 2>/dev/null || kill "$pid" 2>/dev/null; } || true; done
    stop_wine
    end_jobs ${panel:-} ${xserver_pid:-}
    wait 2>/dev/null || true
}
trap cleanup EXIT
fail() {
    echo "wine_tray: $*" >&2
    for log in "$work"/*.log; do [ -s "$log" ] && { echo "--- $log" >&2; cat "$log" >&2; }; done
    exit 1
}

c++ -O1 -o "$work/wm_delete" "$wm_delete_source" -lX11 || fail "wm_delete does not build"
start_xserver "$work" 800x600x24 || fail "no X server"
make_wine_prefix "$work/wineboot.log"
wineserver -w  # the one a new prefix's boot leaves, gone
# The wine server first, on the real clock; only the program's is set.
wineserver -p
store='HKCU\Software\Selenarium\Selenarium'
wine reg delete "$store" /f >/dev/null 2>&1 || true
wine reg add "$store\\reminders" /v fullMoon /d true /f >/dev/null
wine reg add "$store\\reminders" /v when /d instant /f >/dev/null
wine reg add "$store\\reminders" /v shownUpTo /d 2026-12-24T00:00Z /f >/dev/null
shown_up_to() { wine reg query "$store\\reminders" /v shownUpTo 2>/dev/null | tr -d '\r' | awk '/shownUpTo/ {print $3}'; }

tint2 >"$work/tint2.log" 2>&1 &
panel=$!
tray_up() { grep -q "systray started" "$work/tint2.log"; }
wait_until - tray_up || fail "tint2's tray did not start"
panel_window=$(first_line xdotool search --name '^tint2$') || fail "no panel window"
read -r py ph < <(xwininfo -id "$panel_window" | awk '/Absolute upper-left Y:/ {y = $4} /Height:/ {h = $2}
    END {print y, h}')

# start [ARGS]: the program on the set clock, in a process group of its own,
# whose number is the job's. libfaketime preloaded, not the faketime wrapper,
# which leaves its semaphore behind when its group is killed.
start() {
    FAKETIME_DONT_FAKE_MONOTONIC=1 FAKETIME="@2026-12-24 01:30:00" \
        LD_PRELOAD=$libfaketime exec setsid wine "$program" "$@"
}
start --tray >"$work/app.log" 2>&1 &
app=$!

# wine's windows by size: explorer.exe holds the docked icon (small, in the
# panel) and the balloon; the program its own windows and menu.
viewable() {  # viewable CLASS small|large|panel
    local w
    for w in $(xdotool search --classname "$1" 2>/dev/null); do
        xwininfo -id "$w" 2>/dev/null | awk -v want="$2" -v py="$py" -v ph="$ph" '
            /Absolute upper-left Y:/ {y = $4} /Width:/ {wd = $2} /Height:/ {h = $2}
            /Map State:/ {m = $3}
            END {small = wd <= 64 && h <= 64 && wd > 1
                 inpanel = y >= py && y + h <= py + ph
                 ok = want == "panel" ? small && inpanel : want == "small" ? small : wd > 64 || h > 64
                 exit !(m == "IsViewable" && ok)}' && echo "$w"
    done
    return 0
}
icon_window() { local w; w=$(viewable explorer.exe panel | head -n 1); [ -n "$w" ] && echo "$w"; }
icon=$(wait_until - icon_window) || fail "no icon was embedded in the panel"
read -r ix iy iw ih < <(xwininfo -id "$icon" | awk '/Absolute upper-left X:/ {x = $4}
    /Absolute upper-left Y:/ {y = $4} /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}')
main_shown() { [ -n "$(viewable selenarium.exe large | while read -r w; do
    [[ $(xdotool getwindowname "$w") == "The Date now is "* ]] && echo "$w"; done)" ]; }
main_shown && fail "--tray showed the window"

# The missed Full Moon, told at start: wine's balloon, beside the tray.
balloon_window() { local w; w=$(viewable explorer.exe large | head -n 1); [ -n "$w" ] && echo "$w"; }
balloon=$(wait_until - balloon_window) || fail "no notification balloon"
read -r bx by bw bh < <(xwininfo -id "$balloon" | awk '/Absolute upper-left X:/ {x = $4}
    /Absolute upper-left Y:/ {y = $4} /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}')
import -window root -crop "${bw}x${bh}+${bx}+${by}" +repage "$work/balloon.png"
kept() { [ "$(shown_up_to)" = 2026-12-24T01:28Z ]; }
wait_until - kept || fail "the reminder shown is not kept: $(shown_up_to)"

# The icon, once the balloon that may cover part of it is gone: a picture,
# not the panel's bare ground.
balloon_gone() { [ -z "$(balloon_window)" ]; }
wait_until - balloon_gone || fail "the balloon stays"
import -window root -crop "${iw}x${ih}+${ix}+${iy}" +repage "$work/icon.png"
colours=$(convert "$work/icon.png" -format '%k' info:)
[ "$colours" -gt 8 ] || fail "the icon has $colours colours"
[ -n "${SELENARIUM_KEEP_SHOTS:-}" ] && cp "$work/icon.png" "$work/balloon.png" "$SELENARIUM_KEEP_SHOTS/"

# A click shows the window; closing it hides it, the program runs on.
point_at_icon() { xdotool mousemove --sync $((ix + iw / 2)) $((iy + ih / 2)); }
point_at_icon
xdotool click 1
wait_until - main_shown || fail "a click on the icon did not show the window"
window=$(first_line xdotool search --onlyvisible --name '^The Date now is ')
"$work/wm_delete" "$window"
main_hidden() { ! main_shown; }
wait_until - main_hidden || fail "closing the window did not hide it"
running "$app" || fail "closing the window ended the program"

# A second start: the first shows its window, the second ends with 0.
start >"$work/second.log" 2>&1 &
second=$!
second_done() { gone "$second"; }
wait_until - second_done || fail "the second start did not end"
status=0
wait "$second" || status=$?
second=
[ "$status" -eq 0 ] || fail "the second start ended with $status"
wait_until - main_shown || fail "the second start did not bring the window back"
[ "$(viewable explorer.exe panel | wc -l)" -eq 1 ] || fail "two icons"

# Quit, the menu's last entry. wine's tray takes a press and a release of
# its own, a moment apart, as a right click.
menu_shown() { [ -n "$(viewable selenarium.exe large | while read -r w; do
    [ "$(xdotool getwindowname "$w")" = Selenarium ] && echo "$w"; done)" ]; }
right_click() { point_at_icon; xdotool mousedown 3 sleep 0.2 mouseup 3; }
right_click
# A press the tray took before the window's showing had settled is lost: once more.
wait_until - menu_shown || { right_click; wait_until - menu_shown; } || fail "a right click showed no menu"
xdotool key Up Return
ended() { gone "$app"; }
wait_until - ended || fail "Quit did not end the program"
status=0
wait "$app" || status=$?
app=
[ "$status" -eq 0 ] || fail "Quit ended with status $status"
echo "wine_tray: passed (balloon ${bw}x${bh}, icon ${iw}x${ih})"
