#!/usr/bin/env bash
# The real program on the desktops people run, each started privately on an
# X server of its own: GNOME on Wayland (mutter nested, the program on its
# XWayland) and on X11, KDE on Wayland and on X11, Xfce (xfwm4 and its
# panel), sway. On each: the seconds of the clock change in the title bar
# where the title bar is wide enough to show them, the windows are centred
# where the desktop lets a program place them, the About box and the
# Location dialog are modal dialogs over their main window that come back
# with it (on Wayland, minimised alone or left behind a click on the main
# window, the dialog comes back in front with the keyboard, and a click on a
# day reaches the main window only once the dialog is closed), neither
# window offers maximising or resizing, not even in the Motif hints, the
# close box ends the program with status 0 and nothing is written on
# standard error. Where the program is an X11 client it runs a second time
# at Qt's scale factor 2: the windows centred there too, the About box
# opened by the first click.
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
mutter-wayland) needs=(mutter Xwayland dbus-run-session) x11=1 centres=1 seconds=1 ;;
mutter-x11) needs=(mutter dbus-run-session) x11=1 centres=1 seconds=1 ;;
kwin-wayland) needs=(kwin_wayland dbus-run-session dbus-send) x11=0 centres=0 seconds=1 ;;
kwin-x11) needs=(kwin_x11 dbus-run-session) x11=1 centres=1 seconds=1 ;;
xfwm4) needs=(xfwm4 xfce4-panel dbus-run-session) x11=1 centres=1 seconds=0 ;;
sway) needs=(sway swaymsg python3) x11=0 centres=0 seconds=0 ;;
*) echo "$name: no such desktop" >&2; exit 2 ;;
esac
for tool in Xvfb xdotool xprop xwininfo import convert compare "${needs[@]}"; do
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
# A shot only looked at, taken where the shots are kept: a shot costs more
# than a second on some desktops.
keep_shot() { [ -z "$keep" ] || shot "$1"; }
shot desktop

export LC_ALL=C.UTF-8 FAKETIME_DONT_FAKE_MONOTONIC=1
# libfaketime goes ahead of a sanitized build's runtime.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0:detect_leaks=0
mkdir -p -m 700 "$work/app-runtime"
# start_program [NAME=VALUE...]: the program, its standard error in $log.
# libfaketime preloaded, so that the program is our own child; no minute
# turns over between the shots; where the program is a Wayland client the
# protocol is logged, to read what it asked of the compositor. In Berlin's
# zone, which has a place, so that the picture's menu offers the view from
# it and Location… fills in Berlin.
runs=0
start_program() {
    runs=$((runs + 1))
    log=$work/stderr-$runs.log
    (
        export XDG_RUNTIME_DIR=$work/app-runtime TZ=Europe/Berlin
        if [ -n "$APP_WAYLAND" ]; then
            case $APP_WAYLAND in
            /*) export WAYLAND_DISPLAY=$APP_WAYLAND ;;
            *) export WAYLAND_DISPLAY=$XDG_RUNTIME_DIR/../runtime/$APP_WAYLAND ;;
            esac
        fi
        [ "$x11" = 1 ] || export WAYLAND_DEBUG=1
        if [ -n "$APP_DISPLAY" ]; then export DISPLAY=$APP_DISPLAY; else unset DISPLAY; fi
        [ $# -eq 0 ] || export "$@"
        FAKETIME='@2026-12-21 10:20:05' LD_PRELOAD=$libfaketime exec "$program"
    ) 2>"$log" &
    app=$!
}

# The main window: on X11 read from the window system, on Wayland from the
# screen (frame, title bar and all: what changed on the desktop).
inapp() { DISPLAY=$APP_DISPLAY "$@"; }
window_named() { inapp xdotool search --all --onlyvisible --pid "$app" --name "$1" 2>/dev/null | head -1; }
# shown NAME-PATTERN: a window so named is shown, its id left in $shown.
shown() { shown=$(window_named "$1") && [ -n "$shown" ]; }
main_window() { window_named '^The Date now is'; }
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
# centred_in FRAME WxH+X+Y: FRAME's centre is within a pixel of the area's;
# a frame larger than the area starts where the area does.
centred_in() {
    local fw fh fx fy aw ah ax ay
    IFS=x+ read -r fw fh fx fy <<<"$1"
    IFS=x+ read -r aw ah ax ay <<<"$2"
    local dx=$((2 * fx + fw - 2 * ax - aw)) dy=$((2 * fy + fh - 2 * ay - ah))
    [ "$fw" -gt "$aw" ] && dx=$((2 * (fx - ax)))
    [ "$fh" -gt "$ah" ] && dy=$((2 * (fy - ay)))
    [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ]
}
# centred WINDOW [OVER]: its frame's centre is within a pixel of OVER's
# frame's, or of the work area's.
centred() {
    local f area wx wy ww wh
    f=$(frame_of "$1") || return 1
    if [ -n "${2:-}" ]; then
        area=$(frame_of "$2") || return 1
    else
        read -r wx wy ww wh < <(workarea)
        [ -n "${wh:-}" ] || read -r wx wy ww wh <<<"0 0 $(inapp xwininfo -root | awk '/Width:/ {w=$NF} /Height:/ {h=$NF} END {print w, h}')"
        area=${ww}x$wh+$wx+$wy
    fi
    centred_in "${f% *}" "${area% *}"
}
# fixed WINDOW: neither the manager nor the Motif hints offer maximising or
# resizing (the hints' functions without resize 2 and maximise 16, their
# decorations without resize handles 4 and the maximise button 64).
fixed() {
    local actions motif flags functions decorations
    actions=$(inapp xprop -id "$1" _NET_WM_ALLOWED_ACTIONS)
    [[ $actions != *MAXIMIZE* && $actions != *RESIZE* ]] || { echo "the manager offers: $actions"; return 1; }
    motif=$(inapp xprop -id "$1" _MOTIF_WM_HINTS | sed -n 's/.*= //p' | tr -d ,)
    read -r flags functions decorations _ <<<"$motif"
    [ -n "${decorations:-}" ] && ((flags & 1)) && ((flags & 2)) && ! ((functions & (1 | 2 | 16))) &&
        ! ((decorations & (1 | 4 | 64))) || { echo "the Motif hints: ${motif:-none}"; return 1; }
}

# The Wayland protocol log: the toplevel of a title, the keyboard's window.
# toplevel_of TITLE-START: "TOPLEVEL SURFACE" of the last window whose title
# starts so.
toplevel_of() {
    awk -v title="set_title(\"$1" '
        function id(kind, text) { match(text, kind "@[0-9]+"); return substr(text, RSTART + length(kind) + 1, RLENGTH - length(kind) - 1) }
        /get_xdg_surface\(new id xdg_surface@/ { surface[id("xdg_surface", $0)] = id("wl_surface", $0) }
        /\.get_toplevel\(new id xdg_toplevel@/ { rest = substr($0, index($0, "get_toplevel")); of[id("xdg_toplevel", rest)] = surface[id("xdg_surface", $0)] }
        index($0, title) { t = id("xdg_toplevel", $0); last = t " " of[t] }
        END { if (last == "") exit 1; print last }' "$log"
}
# destroyed TOPLEVEL: the toplevel made last under that number is destroyed.
destroyed() {
    awk -v made="(new id xdg_toplevel@$1)" -v end="xdg_toplevel@$1.destroy()" \
        'index($0, made) {gone = 0} index($0, end) {gone = 1} END {exit !gone}' "$log"
}
# keyboard_on SURFACE: the keyboard last entered SURFACE and has not left it.
keyboard_on() {
    grep -E 'wl_keyboard@[0-9]+\.(enter|leave)\(' "$log" | tail -1 | grep -q "enter([0-9]*, wl_surface@$1,"
}
# wayland_frame TITLE-START: the frame (WxH+X+Y) of the window as the
# compositor has it.
wayland_frame() {
    if [ "$desktop" = sway ]; then
        swaymsg -t get_tree | python3 -c '
import json, sys
def nodes(n):
    yield n
    for c in n.get("nodes", []) + n.get("floating_nodes", []):
        yield from nodes(c)
for n in nodes(json.load(sys.stdin)):
    if n.get("type") in ("con", "floating_con") and (n.get("name") or "").startswith(sys.argv[1]):
        r = n["rect"]
        print("%dx%d+%d+%d" % (r["width"], r["height"], r["x"], r["y"]))
        break
else:
    sys.exit(1)' "$1"
    else
        local mark
        mark=frame$(date +%s%N)
        kwin_script "$work" "workspace.clientList().forEach(function (c) {
            if (c.caption.indexOf('$1') == 0) { var g = c.frameGeometry;
                print('$mark ' + g.width + 'x' + g.height + '+' + g.x + '+' + g.y); } });" || return 1
        wait_until - grep -q "^js: $mark " "$work/desktop.log" || return 1
        sed -n "s/^js: $mark //p" "$work/desktop.log" | tail -1
    fi
}

# click X Y [BUTTON]: a click at X Y, the pointer brought in from the
# screen's corner. mutter nested in an X server passes XWayland no pointer
# motion until the session's first button press, only the place where the
# pointer enters a window (any X client alike): at scale 2, where the main
# window appears under the pointer, the first click would land where the
# pointer was when the window appeared.
click() { xdotool mousemove 0 0; sleep 0.05; xdotool mousemove "$1" "$2"; sleep 0.1; xdotool click "${3:-1}"; }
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
# main_up SCALE: waits for the main window at Qt's scale SCALE and reads its
# frame: fx fy fw fh, title_h, the client area's corner cx cy.
main_up() {
    local scale=$1
    wait_until - window_up || fail "no main window appeared (stderr: $(tail -3 "$log"))"
    # A Wayland compositor's window settles once drawn: the same box in two
    # shots running.
    if [ "$x11" = 0 ]; then
        drawn_still() { local before=$frame; window_up && [ "$frame" = "$before" ]; }
        wait_until - drawn_still || fail "the main window does not settle (last $frame)"
    fi
    IFS=x+ read -r fw fh fx fy <<<"${frame% *}"
    title_h=${frame#* }
    if [ "$title_h" = - ]; then   # equal borders left, right and below
        border=$(((fw - 375 * scale) / 2))
        title_h=$((fh - 230 * scale - border))
    fi
    [ "$title_h" -gt 10 ] || fail "no title bar over the window ($frame)"
    if [ "$x11" = 1 ]; then
        [ "$(inapp xprop -id "$main" WM_ICON_NAME | sed -n 's/.* = //p')" = '"Selenarium"' ] ||
            fail "the task-bar name is not the program's"
        why=$(fixed "$main") || fail "the main window is not of a fixed size: $why"
        if [ "$centres" = 1 ]; then
            wait_until - centred "$main" || fail "the main window is not centred at scale $scale: $(frame_of "$main"), work area $(workarea)"
        fi
        # Where the manager places the window itself, once it stays put.
        settled() { local f; f=$(frame_of "$main") && [ "$f" = "$frame" ] || { frame=$f; return 1; }; }
        wait_until - settled || fail "the main window does not settle"
        IFS=x+ read -r fw fh fx fy <<<"${frame% *}"
    fi
    cx=$((fx + (fw - 375 * scale) / 2)) cy=$((fy + title_h))
    echo "$name: window frame at scale $scale: $frame"
}
# at CONTROL FX FY SCALE: the screen point at fractions FX, FY of a control
# of the main window.
at() {
    local x y
    read -r x y < <(layout_point "$1" "$2" "$3" "$4") || fail "no $1 in the layout"
    echo "$((cx + x)) $((cy + y))"
}
# open_location SCALE: Location… from the picture's menu (the view from the
# south, the view from Berlin, then Location…), until the dialog is there: a
# loaded machine may send the keys before the menu has taken the keyboard.
open_location() {
    local x y
    # Once the main window has the keyboard again, which the menu takes.
    main_active() {
        if [ "$x11" = 1 ]; then
            [ "$(inapp xdotool getactivewindow 2>/dev/null)" = "$main" ]
        else
            local _ surface
            read -r _ surface < <(toplevel_of "The Date now is") && keyboard_on "$surface"
        fi
    }
    read -r x y < <(at Image29 0.5 0.5 "$1")
    # The menu up: on X11 one more window shown, on Wayland one more popup
    # configured; the dialog up: a window so named, or one more so titled.
    windows() {
        if [ "$x11" = 1 ]; then
            inapp xdotool search --onlyvisible --name '' 2>/dev/null | wc -l
        else
            grep -c 'xdg_popup@[0-9]*\.configure(' "$log" || true
        fi
    }
    dialogs() { grep -c 'set_title("Location")' "$log" || true; }
    local menus before
    before=$(dialogs)
    location_up() {
        if [ "$x11" = 1 ]; then shown '^Location$'; else [ "$(dialogs)" -gt "$before" ]; fi
    }
    menu_up() { [ "$(windows)" -gt "$menus" ]; }
    location_asked() {
        wait_until - main_active || fail "the main window did not get the keyboard back"
        menus=$(windows)
        click "$x" "$y" 3
        wait_until - menu_up || fail "the picture's menu did not open"
        sleep 0.2
        xdotool key Down Down Down Return
        local _
        for _ in $(seq 40); do location_up && return 0; sleep 0.05; done
        xdotool key Escape
        return 1
    }
    wait_until - location_asked || fail "no Location dialog appeared at scale $1"
    # Off the dialog, so that no tooltip of its covers what is read.
    xdotool mousemove "$((fx + 2))" "$((fy + 2))"
}

# dialog_x11 WINDOW NAME [SCALE]: a modal dialog of the main window's,
# centred (on the screen, or over the main window for Location), over it
# in the stacking order, of a fixed size.
dialog_x11() {
    local dialog=$1 what=$2 over=
    [ "$what" = "the Location dialog" ] && over=$main
    inapp xprop -id "$dialog" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$main")" ||
        fail "$what is not the main window's dialog: $(inapp xprop -id "$dialog" WM_TRANSIENT_FOR)"
    inapp xprop -id "$dialog" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL || fail "$what is not modal"
    local why
    why=$(fixed "$dialog") || fail "$what is not of a fixed size: $why"
    inapp xprop -id "$dialog" WM_NORMAL_HINTS | awk '/minimum size/ {min = $NF" "$(NF-2)} /maximum size/ {max = $NF" "$(NF-2)}
        END {exit !(min != "" && min == max)}' || fail "$what can be resized: $(inapp xprop -id "$dialog" WM_NORMAL_HINTS)"
    if [ "$centres" = 1 ]; then
        wait_until - centred "$dialog" $over ||
            fail "$what is not centred at scale ${3:-1}: $(frame_of "$dialog") over $(frame_of "$main"), work area $(workarea)"
    fi
    local stacking above=0 seen=0 w
    stacking=$(inapp xprop -root _NET_CLIENT_LIST_STACKING | sed -n 's/.*# //p' | tr -d ,)
    for w in $stacking; do
        [ $((w)) -eq "$main" ] && seen=1
        [ $((w)) -eq "$dialog" ] && [ "$seen" = 1 ] && above=1
    done
    [ "$above" = 1 ] || fail "$what is not over its main window ($stacking)"
}
# Shown: mapped and not hidden (mutter keeps a minimised window mapped).
viewable() {
    inapp xwininfo -id "$1" 2>/dev/null | grep -q IsViewable &&
        ! inapp xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN
}
# close_x11 WINDOW NAME KEY: KEY, sent to the dialog, closes it.
close_x11() {
    local dialog=$1
    inapp xdotool windowactivate --sync "$dialog" 2>/dev/null || true
    inapp xdotool key "$3" 2>/dev/null
    wait_until - eval '! viewable "$dialog"' || fail "$3 did not close $2"
}

# in_front_wayland TITLE NAME KEY DAY: the dialog, open, is minimised
# (KWin) or left behind a click on its main window (sway, which raises a
# window on a click, its modal dialog or not): it comes back in front with
# the keyboard. A click on the day at DAY ("X Y" in the client area, beside
# the dialog) does not reach the main window while the dialog is open, and
# once KEY has closed the dialog, it does: the readout changes.
in_front_wayland() {
    local title=$1 what=$2 key=$3 day_x day_y toplevel surface
    read -r day_x day_y <<<"$4"
    wait_until - toplevel_of "$title" >/dev/null || fail "no $what appeared"
    read -r toplevel surface < <(toplevel_of "$title")
    grep -q "xdg_toplevel@$toplevel.set_parent(xdg_toplevel" "$log" || fail "$what is not the main window's dialog"
    # Of a fixed size, as the compositor is told.
    local min max
    min=$(grep -o "xdg_toplevel@$toplevel.set_min_size([0-9, ]*)" "$log" | tail -1 | sed 's/.*(//')
    max=$(grep -o "xdg_toplevel@$toplevel.set_max_size([0-9, ]*)" "$log" | tail -1 | sed 's/.*(//')
    [ -n "$min" ] && [ "$min" = "$max" ] && [ "$min" != "0, 0)" ] || fail "$what can be resized: from $min to $max"
    in_front() { read -r toplevel surface < <(toplevel_of "$title") && keyboard_on "$surface"; }
    wait_until - in_front || fail "$what did not get the keyboard"
    # Over the main window's centre, as the compositor placed it.
    local dialog main_frame
    dialog=$(wayland_frame "$title") && main_frame=$(wayland_frame "The Date now is") ||
        fail "the compositor did not say where the windows are"
    [ "$title" = About ] || centred_in "$dialog" "$main_frame" || fail "$what at $dialog is not centred over the main window at $main_frame"
    keep_shot "$(echo "$title" | tr 'A-Z' 'a-z')"
    if [ "$desktop" = sway ]; then
        # A click beside the grid, on the window's own background.
        click $((cx + 2)) $((cy + 120))
    else
        kwin_script "$work" "workspace.clientList().forEach(function (c) {
            if (c.caption == '$title') c.minimized = true; });" || fail "KWin's script did not run"
    fi
    wait_until - in_front || fail "$what did not come back in front with the keyboard"
    click $((cx + day_x)) $((cy + day_y))
    wait_until - in_front || fail "$what did not come back in front after a click on the main window"
    xdotool key "$key"
    wait_until - destroyed "$toplevel" || fail "$key did not close $what"
    # The readout as it was, once the compositor shows it again: no click
    # reached the window behind the dialog.
    local readout
    readout=$(layout_region Label7) || fail "no readout in the layout"
    IFS=x+ read -r rw rh rx ry <<<"$readout"
    readout=${rw}x$rh+$((cx + rx))+$((cy + ry))
    as_before() { shot closed && same_region "$work/before.png" "$work/closed.png" "$readout"; }
    wait_until - as_before || fail "a click reached the main window while $what was open"
    click $((cx + day_x)) $((cy + day_y))
    day_reached() { shot after && ! same_region "$work/before.png" "$work/after.png" "$readout"; }
    wait_until - day_reached || fail "a click on a day did not reach the main window once $what closed"
    cp "$work/after.png" "$work/before.png"
}

start_program
main_up 1
if [ "$x11" = 0 ]; then
    # Any second of it: a loaded machine may take a while to show the window.
    grep -m 1 'set_title(' "$log" |
        grep -q 'set_title("The Date now is 21 Dec 2026 and Time is 10:[0-5][0-9]:[0-5][0-9]")' ||
        fail "the first title sent is not the clock: $(grep -m 1 set_title "$log")"
fi

# The seconds: a later shot differs from the first in the title bar, in its
# right half, and nowhere else (a change elsewhere starts again from there).
band="${fw}x${title_h}+$fx+$fy"
seconds_changed() {
    shot t2
    local box bw bh bx by
    box=$(changed_box "$work/t1.png" "$work/t2.png")
    IFS=x+ read -r bw bh bx by <<<"$box"
    [ "${bw:-0}" -gt 0 ] || return 1
    [ "$bx" -ge $((fx + fw / 2)) ] && [ $((bx + bw)) -le $((fx + fw)) ] &&
        [ "$by" -ge "$fy" ] && [ $((by + bh)) -le $((fy + title_h)) ] && return 0
    echo "$name: a change outside the title bar's right half, at $box" >&2
    cp "$work/t2.png" "$work/t1.png"
    return 1
}
if [ "$seconds" = 1 ]; then
    shot t1
    wait_until - seconds_changed || fail "the title bar's seconds did not change (changed: $(changed_box "$work/t1.png" "$work/t2.png"), title bar $band)"
else
    # The title bar cuts the caption before its seconds; it shows the text.
    # (Text is light on dark or dark on light: both, in some quantity.)
    shot t1
    dark=$(dark_pixels "$work/t1.png" "$band")
    [ "$dark" -gt 50 ] && [ $((fw * title_h - dark)) -gt 50 ] || fail "the title bar shows no text"
fi
cp "$work/t1.png" "$work/before.png"

# The About box, from the About button; then Location….
# Days at the grid's left edge, beside either dialog: the 27th and the 20th.
read -r cal_l cal_t _ cal_h < <(layout_place Calendar1) || fail "no grid in the layout"
day27="$((cal_l + 3)) $((cal_t + cal_h * 11 / 14))" day20="$((cal_l + 3)) $((cal_t + cal_h * 9 / 14))"
click $(at About 0.5 0.5 1)
if [ "$x11" = 1 ]; then
    wait_until - shown '^About$' || fail "no About box appeared"
    about=$shown
    dialog_x11 "$about" "the About box"
    # Minimised, the box or the window, both come back with the main window.
    both_back() { viewable "$main" && viewable "$about"; }
    # (A manager that offers no minimising of the box alone is taken at its word.)
    for which in "$about" "$main"; do
        [ "$which" = "$about" ] && ! inapp xprop -id "$about" _NET_WM_ALLOWED_ACTIONS | grep -q MINIMIZE &&
            continue
        inapp xdotool windowminimize "$which"
        wait_until - eval '! viewable "$which"' ||
            fail "$([ "$which" = "$about" ] && echo "the About box" || echo "the main window") did not minimise: $(inapp xprop -id "$which" _NET_WM_ALLOWED_ACTIONS _NET_WM_STATE)"
        inapp xdotool windowactivate "$main" 2>/dev/null || inapp xdotool windowmap "$main"
        wait_until - both_back || fail "the About box did not come back with its main window"
    done
    keep_shot about
    close_x11 "$about" "the About box" Return

    open_location 1
    location=$shown
    dialog_x11 "$location" "the Location dialog"
    keep_shot location
    close_x11 "$location" "the Location dialog" Escape
else
    in_front_wayland About "the About box" Return "$day27"
    open_location 1
    in_front_wayland Location "the Location dialog" Escape "$day20"
fi
running "$app" || fail "the program ended with a dialog"

# close_program: the close box ends the program with status 0 and nothing
# on standard error.
close_program() {
    local status=0
    if [ "$x11" = 1 ]; then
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
        wait_until - close_asked || fail "closing did not end the program"
        wait "$app" || status=$?
    fi
    app=
    [ "$status" -eq 0 ] || fail "exit status $status"
    local errors
    errors=$(grep -v '^\[' "$log" | grep -v '^ *$' || true)
    [ -z "$errors" ] || fail "standard error: $errors"
}
close_program

if [ "$x11" = 1 ]; then
    start_program QT_SCALE_FACTOR=2
    main_up 2
    click $(at About 0.5 0.5 2)
    wait_until - shown '^About$' || fail "the first click on About at scale 2 opened no About box"
    about=$shown
    dialog_x11 "$about" "the About box" 2
    keep_shot about-2
    close_x11 "$about" "the About box" Return
    open_location 2
    location=$shown
    dialog_x11 "$location" "the Location dialog" 2
    keep_shot location-2
    close_x11 "$location" "the Location dialog" Escape
    close_program
fi
[ -n "$keep" ] && cp "$work"/*.png "$keep"/
echo "$name: passed"
