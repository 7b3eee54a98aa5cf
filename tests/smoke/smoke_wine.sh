#!/usr/bin/env bash
# The Windows program, run from its deployment folder under wine on a bare X
# server, as the Linux smoke test runs the Linux one: one window of the
# designed client size whose caption becomes the clock in the Windows
# regional formats, real clicks and keys that change what it shows, the
# keyboard's ways to the menus, the picture and the buttons, the About box
# with its turning moon, and a clean exit when asked to close; then
# the same window in a German session.
#   smoke_wine.sh SELENARIUM.EXE WM_DELETE.CPP WORK-DIR LAYOUT.EXE
# WORK-DIR keeps the wine prefix between runs and the screenshots (*.png).
set -euo pipefail
program=$1 wm_delete_source=$2 work=$3 layout_exe=$4
source "$(dirname "$0")/../../scripts/xserver.sh"
source "$(dirname "$0")/../../scripts/layout.sh"
source "$(dirname "$0")/screen.sh"
fail() { echo "smoke: $*" >&2; exit 1; }
[ -f "$program" ] || { echo "smoke: no $program (build selenarium-deploy)"; exit 77; }

mkdir -p "$work"
rm -f "$work"/*.png
# A prefix of its own (before the trap, which stops its wine server): this
# one has a display, the offscreen tests' has none.
export WINEPREFIX=$work/wineprefix WINEDEBUG=-all
trap 'end_jobs "${app:-}"; stop_wine
      end_jobs "${xserver_pid:-}"' EXIT
c++ -O1 -o "$work/wm_delete" "$wm_delete_source" -lX11 || fail "wm_delete does not build"
start_xserver "$work"
make_wine_prefix "$work/wineboot.log"
# The user's own regional formats, unlike the locale's (M/d/yyyy, h:mm:ss tt):
# month/day/two-digit year, a 24-hour clock without a leading zero.
wine reg add 'HKCU\Control Panel\International' /v sShortDate /d M/d/yy /f >/dev/null
wine reg add 'HKCU\Control Panel\International' /v sTimeFormat /d H:mm:ss /f >/dev/null
# The Windows build's own layout, read once: wine takes a while to start.
wine "$layout_exe" | tr -d '\r' >"$work/layout.txt" || fail "no layout from $layout_exe"
printf '#!/bin/sh\nexec cat "%s"\n' "$work/layout.txt" >"$work/layout"
chmod +x "$work/layout"
LAYOUT=$work/layout

wine "$program" >"$work/app.log" 2>&1 &
app=$!
window=$(wait_for_wine_window) || fail "no window appeared: $(cat "$work/app.log")"
[ "$(xdotool search --onlyvisible --classname selenarium.exe | wc -l)" -eq 1 ] || fail "more than one window"

measure_client_area
clock_pattern='^The Date now is ([0-9]{1,2}/[0-9]{1,2}/[0-9]{2}) and Time is ([0-9]{1,2}):[0-9]{2}:[0-9]{2}$'
clock=
clock_title() { clock=$(title); [[ $clock =~ $clock_pattern ]]; }
wait_until - clock_title || fail "title is '$clock'"
[[ $clock =~ $clock_pattern ]]   # its fields, for the check below
# Unless the clock has just passed the hour, the caption reads today and now.
now=$(date '+%-m/%-d/%y %-H')
[ "${BASH_REMATCH[1]} ${BASH_REMATCH[2]}" = "$now" ] || [ "$(date +%M)" = 00 ] ||
    fail "the caption's date and hour are not today's and now's, $now"

left=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$geometry")
top=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$geometry")
spin_and_type "$work"

# The keyboard's ways in: Shift+F10 (Windows's own key for a context menu)
# opens the window's menu from the grid, nine Tabs bring the focus frame to
# the picture, where the Menu key opens the menu, and Alt+N is Now.
popups() { xdotool search --onlyvisible --classname selenarium.exe | wc -l; }
menu_opens() {  # KEY: the key opens another window of the program's, and Escape closes it
    xdotool key --clearmodifiers "$1"
    wait_until - eval '[ "$(popups)" -gt 1 ]' || return 1
    xdotool key Escape
    wait_until - eval '[ "$(popups)" -eq 1 ]'
}
click Calendar1 0.5 0.6
# Off the controls, so that no tooltip counts as a menu, but over the window,
# which without a window manager has the keyboard while the pointer is on it.
xdotool mousemove $((left + width - 2)) $((top + height - 2))
menu_opens shift+F10 || fail "Shift+F10 on the grid opened no menu"
shot "$work/4.png"
xdotool key --delay 50 Tab Tab Tab Tab Tab Tab Tab Tab Tab
changed "$work/4.png" "$work/5.png" "$(layout_region Image29)" ||
    fail "nine Tabs from the grid drew no focus frame on the picture"
menu_opens Menu || fail "the Menu key on the picture opened no menu"
xdotool key --clearmodifiers alt+n
changed "$work/5.png" "$work/6.png" "$(layout_region Yearedit)" || fail "Alt+N did not go back to today"

click About 0.5 0.5
about=$(wait_until - first_line xdotool search --onlyvisible --name '^About$') || fail "no About box"
about_geometry=$(xwininfo -id "$about")
about_left=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$about_geometry")
about_top=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$about_geometry")
about_size=$(awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}' <<<"$about_geometry")
[ "$about_size" = 358x342 ] || fail "the About box is $about_size"
about_shot() {
    import -window root -crop "358x342+$about_left+$about_top" +repage "$1"
}
about_shot "$work/about-0.png"
# The moon in the corner turns every 75 ms.
turned() { about_shot "$work/about-1.png"; region_differs "$work/about-0.png" "$work/about-1.png" 40x40+15+17; }
wait_until - turned || fail "the About box's moon does not turn"
xdotool mousemove $((about_left + 177)) $((about_top + 327)) click 1   # OK
about_closed() { ! xdotool search --onlyvisible --name '^About$' >/dev/null 2>&1; }
wait_until - about_closed || fail "OK left the About box open"

close_window "$work/wm_delete" "$window" "$app" || fail "exit status $?: $(cat "$work/app.log")"
app=

# Once more in a German session: wine makes LC_MESSAGES Windows's display
# language (given the C library's data of the locale, made here), and the
# program, its translations carried with it, shows the German clock.
mkdir -p "$work/locales"
localedef -i de_DE -f UTF-8 "$work/locales/de_DE.UTF-8" >"$work/localedef.log" 2>&1 ||
    fail "no German locale: $(cat "$work/localedef.log")"
env -u LC_ALL -u LANG -u LANGUAGE LOCPATH="$work/locales" LC_MESSAGES=de_DE.UTF-8 \
    wine "$program" >"$work/app-de.log" 2>&1 &
app=$!
window=$(wait_for_wine_window) || fail "no German window appeared: $(cat "$work/app-de.log")"
measure_client_area
german_clock='^Datum: [^,]+, Uhrzeit: [0-9]{1,2}:[0-9]{2}:[0-9]{2}$'
german=
german_title() { german=$(title); [[ $german =~ $german_clock ]]; }
wait_until - german_title || fail "the German window's title is '$german'"
geometry=$(xwininfo -id "$window")
left=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$geometry")
top=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$geometry")
shot "$work/main-de.png"
close_window "$work/wm_delete" "$window" "$app" || fail "exit status $?: $(cat "$work/app-de.log")"
app=
echo "smoke: passed ($clock; $german)"
