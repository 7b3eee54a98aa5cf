#!/usr/bin/env bash
# The real program on the desktops people run, each started privately on an
# X server of its own: GNOME on Wayland (mutter nested, the program on its
# XWayland) and on X11, KDE on Wayland and on X11, Xfce (xfwm4 and its
# panel), sway. On each: the seconds of the clock change in the title bar
# where the title bar is wide enough to show them, the windows are centred
# where the desktop lets a program place them, the About box is a modal
# dialog over its main window that comes back with it, neither window offers
# maximising, the close box ends the program with status 0 and nothing is
# written on standard error.
#   desktops.sh DESKTOP PROGRAM WM-DELETE LAYOUT (selenarium-layout)
#   DESKTOP: mutter-wayland, mutter-x11, kwin-wayland, kwin-x11, xfwm4, sway
set -euo pipefail
desktop=$1 program=$2 wm_delete=$3 LAYOUT=$4
here=$(cd "$(dirname "$0")" && pwd)
name=desktops.$desktop
skip() { echo "$name: $*, skipped"; exit 77; }

# What each desktop needs, whether the program is an X11 client there (its
# windows readable with xprop), whether the manager places windows where
# the program asks, and whether its title bar is wide enough for the seconds.
case $desktop in
mutter-wayland) needs=(mutter Xwayland dbus-run-session) x11=1 centres=0 seconds=1 ;;
mutter-x11) needs=(mutter dbus-run-session) x11=1 centres=0 seconds=1 ;;
kwin-wayland) needs=(kwin_wayland dbus-run-session) x11=0 centres=0 seconds=1 ;;
kwin-x11) needs=(kwin_x11 dbus-run-session) x11=1 centres=1 seconds=1 ;;
xfwm4) needs=(xfwm4 xfce4-panel dbus-run-session) x11=1 centres=1 seconds=0 ;;
sway) needs=(sway swaymsg) x11=0 centres=0 seconds=0 ;;
*) echo "$name: no such desktop" >&2; exit 2 ;;
esac
for tool in Xvfb xdotool xprop xwininfo import convert "${needs[@]}"; do
    command -v "$tool" >/dev/null || skip "$tool is missing"
done
if [ "$desktop" = sway ] && [ "$(id -u)" -eq 0 ]; then
    command -v runuser >/dev/null && id nobody >/dev/null 2>&1 || skip "no user nobody to run sway as"
fi

libfaketime=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n 1)
[ -n "$libfaketime" ] || skip "libfaketime is missing"

source "$here/../../scripts/xserver.sh"
source "$here/../../scripts/layout.sh"
source "$here/shots.sh"
work=$(mktemp -d)
keep=${SELENARIUM_KEEP_SHOTS:-}
cleanup() {
    end_jobs "${app:-}"
    stop_desktop
    end_jobs "${xserver_pid:-}"
    rm -rf "$work"
}
trap 'cleanup || true' EXIT
fail() {
    echo "$name: $*" >&2
    [ -n "$keep" ] && cp "$work"/*.png "$keep"/ 2>/dev/null
    exit 1
}

start_xserver "$work" 1024x768x24 || fail "no X server"
"start_${desktop//-/_}" "$work" || fail "the desktop did not start"
shot() { import -window root "$work/$1.png"; }
shot desktop

export LC_ALL=C.UTF-8 FAKETIME_DONT_FAKE_MONOTONIC=1
# libfaketime goes ahead of a sanitized build's runtime.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0:detect_leaks=0
mkdir -p -m 700 "$work/app-runtime"
# libfaketime preloaded, so that the program is our own child; no minute
# turns over between the shots; where the program is a Wayland
# client the protocol is logged, to read what it asked of the compositor.
(
    export XDG_RUNTIME_DIR=$work/app-runtime
    if [ -n "$APP_WAYLAND" ]; then
        case $APP_WAYLAND in
        /*) export WAYLAND_DISPLAY=$APP_WAYLAND ;;
        *) export WAYLAND_DISPLAY=$XDG_RUNTIME_DIR/../runtime/$APP_WAYLAND ;;
        esac
    fi
    [ "$x11" = 1 ] || export WAYLAND_DEBUG=1
    if [ -n "$APP_DISPLAY" ]; then export DISPLAY=$APP_DISPLAY; else unset DISPLAY; fi
    FAKETIME='@2026-12-21 10:20:05' LD_PRELOAD=$libfaketime exec "$program"
) 2>"$work/stderr.log" &
app=$!

# The main window: on X11 read from the window system, on Wayland from the
# screen (frame, title bar and all: what changed on the desktop).
inapp() { DISPLAY=$APP_DISPLAY "$@"; }
main_window() { inapp xdotool search --all --onlyvisible --pid "$app" --name '^The Date now is' | head -1; }
about_window() { inapp xdotool search --all --onlyvisible --pid "$app" --name '^About$' | head -1; }
# frame_of WINDOW: the frame's WxH+X+Y, from the client area and the frame extents.
frame_of() {
    local x y w h l r t b
    read -r x y w h < <(inapp xwininfo -id "$1" |
        awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}')
    IFS=', ' read -r l r t b < <(inapp xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p')
    [ -n "${b:-}" ] || return 1
    echo "$((w + l + r))x$((h + t + b))+$((x - l))+$((y - t)) $t"
}
workarea() {
    inapp xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= //p' | tr -d , | awk '{print $1, $2, $3, $4}'
}
# centred WINDOW: its frame's centre is within a pixel of the work area's.
centred() {
    local f wx wy ww wh fw fh fx fy
    f=$(frame_of "$1") || return 1
    IFS=x+ read -r fw fh fx fy <<<"${f% *}"
    read -r wx wy ww wh < <(workarea)
    [ -n "${wh:-}" ] || read -r wx wy ww wh <<<"0 0 $(inapp xwininfo -root | awk '/Width:/ {w=$NF} /Height:/ {h=$NF} END {print w, h}')"
    local dx=$((2 * fx + fw - 2 * wx - ww)) dy=$((2 * fy + fh - 2 * wy - wh))
    [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ]
}
window_up() {
    if [ "$x11" = 1 ]; then
        main=$(main_window) && [ -n "$main" ] && frame=$(frame_of "$main")
    else
        shot main
        frame="$(changed_box "$work/desktop.png" "$work/main.png") -"
        local w h
        IFS=x+ read -r w h _ _ <<<"${frame% *}"
        [ "${w:-0}" -ge 375 ] && [ "${h:-0}" -gt 250 ]
    fi
}
wait_until 30 window_up || fail "no main window appeared (stderr: $(tail -3 "$work/stderr.log"))"
# A Wayland compositor's window settles once drawn; take its box again.
[ "$x11" = 1 ] || { sleep 0.5; window_up || fail "the main window went away"; }
IFS=x+ read -r fw fh fx fy <<<"${frame% *}"
title_h=${frame#* }
if [ "$title_h" = - ]; then   # equal borders left, right and below
    border=$(((fw - 375) / 2))
    title_h=$((fh - 230 - border))
fi
[ "$title_h" -gt 10 ] || fail "no title bar over the window ($frame)"
echo "$name: window frame $frame"

if [ "$x11" = 1 ]; then
    [ "$(inapp xprop -id "$main" WM_ICON_NAME | sed -n 's/.* = //p')" = '"Selenarium"' ] ||
        fail "the task-bar name is not the program's"
    inapp xprop -id "$main" _NET_WM_ALLOWED_ACTIONS | grep -q MAXIMIZE && fail "the main window offers maximising"
    if [ "$centres" = 1 ]; then
        wait_until 10 centred "$main" || fail "the main window is not centred: $(frame_of "$main"), work area $(workarea)"
    fi
    # Where the manager places the window itself, once it stays put.
    settled() { local f; f=$(frame_of "$main") && [ "$f" = "$frame" ] || { frame=$f; return 1; }; }
    wait_until 10 settled || fail "the main window does not settle"
    IFS=x+ read -r fw fh fx fy <<<"${frame% *}"
    band="${fw}x${title_h}+$fx+$fy"
    echo "$name: window frame $frame"
else
    # Any second of it: a loaded machine may take a while to show the window.
    grep -m 1 'set_title(' "$work/stderr.log" |
        grep -q 'set_title("The Date now is 21 Dec 2026 and Time is 10:[0-5][0-9]:[0-5][0-9]")' ||
        fail "the first title sent is not the clock: $(grep -m 1 set_title "$work/stderr.log")"
fi

# The seconds: two shots 1.2 s apart differ in the title bar, in its right
# half, and nowhere else.
band=${band:-"${fw}x${title_h}+$fx+$fy"}
seconds_changed() {
    shot t1
    sleep 1.2
    shot t2
    local box bw bh bx by
    box=$(changed_box "$work/t1.png" "$work/t2.png")
    IFS=x+ read -r bw bh bx by <<<"$box"
    [ "${bw:-0}" -gt 0 ] && [ "$bx" -ge $((fx + fw / 2)) ] && [ $((bx + bw)) -le $((fx + fw)) ] &&
        [ "$by" -ge "$fy" ] && [ $((by + bh)) -le $((fy + title_h)) ]
}
if [ "$seconds" = 1 ]; then
    wait_until 10 seconds_changed || fail "the title bar's seconds did not change (changed: $(changed_box "$work/t1.png" "$work/t2.png"), title bar $band)"
else
    # The title bar cuts the caption before its seconds; it shows the text.
    # (Text is light on dark or dark on light: both, in some quantity.)
    shot t1
    dark=$(dark_pixels "$work/t1.png" "$band")
    [ "$dark" -gt 50 ] && [ $((fw * title_h - dark)) -gt 50 ] || fail "the title bar shows no text"
fi

# The About box, from the About button.
click() { xdotool mousemove "$1" "$2"; sleep 0.1; xdotool click 1; }
read -r about_x about_y < <(layout_point About 0.5 0.5) || fail "no About button in the layout"
about_x=$((fx + (fw - 375) / 2 + about_x)) about_y=$((fy + title_h + about_y))
click "$about_x" "$about_y"
if [ "$x11" = 1 ]; then
    wait_until 10 test -n "$(about_window)" || fail "no About box appeared"
    about=$(about_window)
    inapp xprop -id "$about" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$main")" ||
        fail "the About box is not the main window's dialog: $(inapp xprop -id "$about" WM_TRANSIENT_FOR)"
    inapp xprop -id "$about" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL || fail "the About box is not modal"
    inapp xprop -id "$about" _NET_WM_ALLOWED_ACTIONS | grep -q MAXIMIZE && fail "the About box offers maximising"
    if [ "$centres" = 1 ]; then
        wait_until 10 centred "$about" || fail "the About box is not centred: $(frame_of "$about"), work area $(workarea)"
    fi
    # Over its main window in the stacking order.
    stacking=$(inapp xprop -root _NET_CLIENT_LIST_STACKING | sed -n 's/.*# //p' | tr -d ,)
    above=0 seen=0
    for w in $stacking; do
        [ $((w)) -eq "$main" ] && seen=1
        [ $((w)) -eq "$about" ] && [ "$seen" = 1 ] && above=1
    done
    [ "$above" = 1 ] || fail "the About box is not over its main window ($stacking)"
    # Minimised, the box or the window, both come back with the main window.
    # Shown: mapped and not hidden (mutter keeps a minimised window mapped).
    viewable() {
        inapp xwininfo -id "$1" 2>/dev/null | grep -q IsViewable &&
            ! inapp xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN
    }
    both_back() { viewable "$main" && viewable "$about"; }
    # (A manager that offers no minimising of the box alone is taken at its word.)
    for which in "$about" "$main"; do
        [ "$which" = "$about" ] && ! inapp xprop -id "$about" _NET_WM_ALLOWED_ACTIONS | grep -q MINIMIZE &&
            continue
        inapp xdotool windowminimize "$which"
        wait_until 10 eval '! viewable "$which"' ||
            fail "$([ "$which" = "$about" ] && echo "the About box" || echo "the main window") did not minimise: $(inapp xprop -id "$which" _NET_WM_ALLOWED_ACTIONS _NET_WM_STATE)"
        inapp xdotool windowactivate "$main" 2>/dev/null || inapp xdotool windowmap "$main"
        wait_until 10 both_back || fail "the About box did not come back with its main window"
    done
    shot about
    inapp xdotool windowactivate --sync "$about" 2>/dev/null || true
    inapp xdotool key Return 2>/dev/null
    wait_until 10 eval '! viewable "$about"' ||
        fail "Enter did not close the About box"
else
    wait_until 10 grep -q 'set_title("About")' "$work/stderr.log" || fail "no About box appeared"
    grep -q 'set_parent(xdg_toplevel' "$work/stderr.log" || fail "the About box is not the main window's dialog"
    sleep 0.5
    shot about
    xdotool key Return
    wait_until 10 grep -q 'xdg_toplevel@[0-9]*.destroy()' "$work/stderr.log" || fail "Enter did not close the About box"
fi
running "$app" || fail "the program ended with the About box"

# The close box.
if [ "$x11" = 1 ]; then
    status=0
    inapp close_window "$wm_delete" "$main" "$app" || status=$?
else
    # The box's end reaches the compositor before the main window is free of
    # it again, and a close asked of a window that a modal box still blocks
    # may not be taken: ask until the program ends.
    close_asked() {
        if [ "$desktop" = sway ]; then
            swaymsg '[title="^The Date now is"] kill' >/dev/null
        else
            click $((fx + fw - 18)) $((fy + title_h / 2))
        fi
        local _
        for _ in $(seq 20); do gone "$app" && return 0; sleep 0.05; done
        return 1
    }
    status=0
    wait_until 10 close_asked || fail "closing did not end the program"
    wait "$app" || status=$?
fi
app=
[ "$status" -eq 0 ] || fail "exit status $status"
[ -n "$keep" ] && cp "$work"/*.png "$keep"/
errors=$(grep -v '^\[' "$work/stderr.log" | grep -v '^ *$' || true)
[ -z "$errors" ] || fail "standard error: $errors"
echo "$name: passed"
