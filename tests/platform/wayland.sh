#!/usr/bin/env bash
# The real program on a real Wayland compositor: weston, nested in a private X
# server so that its whole desktop can be read back. Qt draws the title bar
# there itself; it must follow the clock caption. The clock starts a few
# seconds before midnight (ten: time for a loaded machine to start it), so the
# date in the caption changes on screen.
# Also: the window names our desktop entry, the first activation fills the
# phase boxes, keyboard focus starts on the grid, the About box opens over the
# window and closes with OK, Enter and its close box, and the close box ends
# the program.
#   wayland.sh PROGRAM DESKTOP-ENTRY LAYOUT (selenarium-layout)
set -euo pipefail
program=$1 entry=$2 LAYOUT=$3
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb weston faketime xdotool convert compare; do
    command -v "$tool" >/dev/null || { echo "wayland: $tool is missing, skipped"; exit 77; }
done
source "$here/../../scripts/xserver.sh"
source "$here/../../scripts/layout.sh"
source "$here/shots.sh"
work=$(mktemp -d)
trap 'end_jobs ${app:-} ${weston_pid:-} ${xserver_pid:-}; rm -rf "${SELENARIUM_KEEP_WORK:+/nonexistent}$work"' EXIT
fail() { echo "wayland: $*" >&2; [ -n "${keep:-}" ] && cp "$work"/*.png "$keep"/; exit 1; }
keep=${SELENARIUM_KEEP_SHOTS:-}

start_xserver "$work" 1024x768x24 || fail "no X server"
start_weston "$work" 800 600 || fail "no compositor"
shot() { import -window root -crop 800x600+0+0 +repage "$work/$1.png"; }
park() { xdotool mousemove 0 0; sleep 0.05; xdotool mousemove 799 599; sleep 0.2; }   # off every window
park
shot desktop

export LC_ALL=C.UTF-8 WAYLAND_DEBUG=1 FAKETIME_DONT_FAKE_MONOTONIC=1
# libfaketime is preloaded ahead of a sanitized build's runtime, which then
# has to be told that this is wanted. Leaks are not looked for here: the
# Wayland plugin's own, in libraries unloaded before the report, cannot be
# told apart, and the program's code is checked for leaks offscreen and on X.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0:detect_leaks=0
# libfaketime preloaded, not the faketime wrapper: the program is then our
# own child, which the exit trap ends.
libfaketime=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n 1)
[ -n "$libfaketime" ] || { echo "wayland: libfaketime is missing, skipped"; exit 77; }
FAKETIME='@2026-12-31 23:59:50' LD_PRELOAD=$libfaketime "$program" 2>"$work/protocol.log" &
app=$!
unset WAYLAND_DEBUG FAKETIME_DONT_FAKE_MONOTONIC

# The window with Qt's frame: 3 pixels each side, 30 above.
frame_w=381 frame_h=263
box=
window_shown() {
    shot main
    box=$(changed_box "$work/desktop.png" "$work/main.png")
    [[ $box == ${frame_w}x$frame_h+* ]]
}
wait_until - window_shown || fail "no window of ${frame_w}x$frame_h appeared (changed: $box)"
IFS=+ read -r _ X Y <<<"$box"
client() { echo "$1x$2+$((X + 3 + $3))+$((Y + 30 + $4))"; }   # WxH+X+Y of a client-area region
# click_at X Y: at a point of the screen. Weston's nested backend moves its
# pointer by the X pointer's steps, so a lost motion event leaves the two
# apart; park() brings them together in weston's bottom-right corner, where
# weston's pointer stops, and the move from there is exact. The pause lets
# the press arrive as an event of its own.
click_at() {
    park
    xdotool mousemove "$1" "$2"
    sleep 0.2
    xdotool click 1
}
click() { click_at "$((X + $1))" "$((Y + $2))"; }

grep -q "set_app_id(\"$(basename "$entry" .desktop)\")" "$work/protocol.log" ||
    fail "the window does not name the desktop entry $(basename "$entry")"
grep -qx 'Name=Selenarium' "$entry" || fail "the desktop entry does not name the program"

# The title between the icon and the buttons; its first text is two spaces.
title=269x22+$((X + 35))+$((Y + 4))
title_drawn() { shot t1; [ "$(dark_pixels "$work/t1.png" "$title")" -gt 50 ]; }
wait_until - title_drawn || fail "the title bar shows no text"
grep -q 'set_title("The Date now is 31 Dec 2026 and Time is 23:59:' "$work/protocol.log" ||
    fail "the clock caption was not sent: $(grep -m 3 set_title "$work/protocol.log")"
wait_until - grep -q 'set_title("The Date now is 1 Jan 2027 and Time is 00:00:0' "$work/protocol.log" ||
    fail "no caption of the new day was sent"
title_redrawn() { shot t2; ! same_region "$work/t1.png" "$work/t2.png" "$title"; }
wait_until - title_redrawn || fail "the title bar kept its first text past midnight"

# First activation: the phase boxes hold their days (inside their frames).
for b in Newedit Firstquarteredit Fulledit Lastquarteredit; do
    read -r left top width height < <(layout_place "$b") || fail "no $b in the layout"
    [ "$(dark_pixels "$work/t2.png" "$(client $((width - 6)) $((height - 6)) $((left + 3)) $((top + 3)))")" -gt 5 ] ||
        fail "the phase box $b is empty"
done

# Keyboard focus on the grid: Left selects the day before, which the readout follows.
read -r left top _ _ < <(layout_place Label7) || fail "no readout in the layout"
read -r _ _ client_width _ < <(layout_place client)
readout=$(client $((client_width - 2 * left)) 16 "$left" "$top")
shot before_key
xdotool key Left
readout_moved() { shot after_key; ! same_region "$work/before_key.png" "$work/after_key.png" "$readout"; }
wait_until - readout_moved || fail "Left changed nothing: focus is not on the grid"

# The About box, a dialog of the window, wherever the compositor puts it; it
# closes with OK, with Enter and with its close box.
about_w=364 about_h=375
read -r about_x about_y < <(layout_point About 0.5 0.5) || fail "no About button in the layout"
open_about() {
    park
    shot closed
    click $((3 + about_x)) $((30 + about_y))
    park
    local b bw bh bx by
    # What changed outside the main window (which turns inactive) is the box,
    # less the part of it over the window: its full width, and its full
    # height unless the window hides a band across its top or bottom.
    about_shown() {
        shot open
        b=$(convert "$work/closed.png" "$work/open.png" -compose difference -composite -threshold 0 \
            -fill black -draw "rectangle $X,$Y $((X + frame_w - 1)),$((Y + frame_h - 1))" -format '%@' info:)
        [[ $b == ${about_w}x* ]]
    }
    wait_until - about_shown || fail "no About box appeared (changed: $b)"
    IFS=x+ read -r bw bh bx by <<<"$b"
    AX=$bx AY=$by
    [ "$bh" -lt "$about_h" ] && [ "$by" -eq $((Y + frame_h)) ] && AY=$((by + bh - about_h))
    grep -q 'set_title("About")' "$work/protocol.log" || fail "the About box has no title"
    grep -q 'set_parent(xdg_toplevel' "$work/protocol.log" || fail "the About box is not the window's dialog"
}
# outside_window_differs A B: a pixel outside the main window differs.
outside_window_differs() {
    [ "$(convert "$1" "$2" -compose difference -composite -threshold 0 -fill black \
         -draw "rectangle $X,$Y $((X + frame_w - 1)),$((Y + frame_h - 1))" -format '%[fx:mean > 0]' info:)" = 1 ]
}
closed_again() {
    park
    as_before() { shot back; ! outside_window_differs "$work/closed.png" "$work/back.png"; }
    wait_until - as_before || fail "the About box stayed open after $1"
}
open_about
click_at "$((AX + 3 + 177))" "$((AY + 30 + 327))"   # OK
closed_again "OK"
open_about
xdotool key Return
closed_again "Enter"
open_about
click_at "$((AX + about_w - 17))" "$((AY + 15))"   # the close box
closed_again "its close box"
running "$app" || fail "the program ended with the About box"

[ -n "$keep" ] && cp "$work"/*.png "$keep"/
# The window's close box, clicked again while the program runs: a loaded
# machine's nested pointer can lose the click (see click_at).
closed_by_box() {
    click $((frame_w - 17)) 15
    wait_until 5 gone "$app"  # for the one click; the wait below is the whole one's
}
wait_until - closed_by_box || fail "the close box did not end the program"
status=0
wait "$app" || status=$?
app=
[ "$status" -eq 0 ] || fail "exit status $status: $(grep -v '^\[' "$work/protocol.log" | tail -5)"
echo "wayland: passed"
