# The shell library of the scripts and tests that run the real program:
# private X servers and weston, waits for a condition and for windows, wine
# prefixes. Sourced, never run.

# How long a wait for a condition may take by default before it counts as
# failed, in seconds. Generous, so that a loaded machine waits longer rather
# than fails; SELENARIUM_WAIT raises it (never lowers it) everywhere at once.
WAIT_DEADLINE=60
[ "${SELENARIUM_WAIT:-0}" -gt "$WAIT_DEADLINE" ] && WAIT_DEADLINE=$SELENARIUM_WAIT

# wait_until DEADLINE COMMAND...: runs COMMAND until it succeeds, returning 0
# as soon as it does, or 1 once DEADLINE seconds have passed. DEADLINE "-"
# is WAIT_DEADLINE, what nearly every wait wants; a figure is the caller's
# own limit, for a wait that must end sooner, and holds as given.
wait_until() {
    local deadline=$1
    shift
    [ "$deadline" = - ] && deadline=$WAIT_DEADLINE
    local end=$((SECONDS + deadline))
    while :; do
        "$@" && return 0
        [ "$SECONDS" -ge "$end" ] && return 1
        sleep 0.05
    done
}

# running PID: PID is a child of this script that has not ended: of its
# shell, or of the subshell asking, or of one between the two. Only such a
# number is sure to be ours: the shell reaps a child that ends, and its number
# is free again at once. The kernel hands out 32768 numbers, on a busy machine
# hundreds a second, so a saved number can be another program's within
# minutes, another test's X server among them. (The parent is read from
# /proc, not from `jobs`, which forgets the jobs in a subshell or pipeline.)
running() {
    local state parent shell
    [ -n "$1" ] && _state_and_parent "$1" || return 1
    [ "$state" != Z ] || return 1
    local pid_parent=$parent
    shell=$BASHPID
    while [ "$pid_parent" != "$shell" ]; do
        [ "$shell" = "$$" ] && return 1
        _state_and_parent "$shell" && [ "$parent" -gt 1 ] || return 1
        shell=$parent
    done
}
# _state_and_parent PID: sets state and parent from /proc/PID/stat.
_state_and_parent() {
    local stat rest _
    read -r stat 2>/dev/null </proc/"$1"/stat || return 1
    rest=${stat##*) }  # after the name, which may hold spaces: state, parent
    read -r state parent _ <<<"$rest"
}

# gone PID: the process has ended (or was never ours).
gone() { ! running "$1"; }

# end_jobs PID...: ends those of the processes that still run as jobs of this
# shell (see running), and leaves any other number alone. For the traps that
# end a test, whose saved numbers may belong to jobs that ended long before.
end_jobs() {
    local pid
    for pid; do running "$pid" && kill "$pid" 2>/dev/null; done
    return 0
}

# _x_answers: a client can connect to DISPLAY, and the server is still ours.
_x_answers() {
    running "$xserver_pid" || return 2
    if command -v xprop >/dev/null; then
        xprop -root _NET_SUPPORTED >/dev/null 2>&1
    else
        xdotool getdisplaygeometry >/dev/null 2>&1
    fi
}

# start_xserver WORK-DIR [SCREEN]: starts Xvfb on a free display and points
# DISPLAY at it; XDG_RUNTIME_DIR becomes a fresh 0700 directory in WORK-DIR,
# no session bus is given and Qt's platform is left to the default (xcb).
# Sets xserver_pid.
start_xserver() {
    local work=$1 screen=${2:-1024x768x24}
    rm -f "$work/display"
    # -noreset: by default the server resets when its last client leaves, and
    # a client that connects during the reset is refused ("could not connect
    # to display") or cut off. A test's probe leaves just before the program
    # connects, and on a loaded machine the reset is slow enough to be hit.
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
    xserver_pid=$!
    # Xvfb writes its display's number once it listens; a client's connection
    # proves it, before any program is started there.
    wait_until - test -s "$work/display" ||
        { echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2; return 1; }
    export DISPLAY=:$(cat "$work/display")
    wait_until - _x_answers ||
        { echo "Xvfb took no connection on $DISPLAY: $(cat "$work/xvfb.log")" >&2; return 1; }
    export XDG_RUNTIME_DIR=$work/runtime
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    unset QT_QPA_PLATFORM
    # No session bus but one the test starts itself: on the caller's, the
    # program would hand its start to a Selenarium already running there.
    unset DBUS_SESSION_BUS_ADDRESS
}

# first_line COMMAND...: prints COMMAND's first line of output and succeeds
# if there was one; for wait_until, with the result kept by the caller.
first_line() {
    local line
    line=$("$@" 2>/dev/null | head -n 1) || true
    [ -n "$line" ] && echo "$line"
}

# wait_for_window PID: prints the first visible window of the process, or
# nothing once the wait's deadline has passed (or the process has ended).
wait_for_window() {
    local pid=$1 window
    _window_of() { running "$pid" || return 0; window=$(first_line xdotool search --onlyvisible --pid "$pid"); }
    wait_until - _window_of
    [ -n "${window:-}" ] && echo "$window"
}

# wait_for_wine_window: prints the first visible window of the Windows
# program under wine (whose windows carry no process id), or nothing once
# the wait's deadline has passed: a wine program is slow to start.
wait_for_wine_window() {
    local window
    _wine_window() { window=$(first_line xdotool search --onlyvisible --classname selenarium.exe); }
    wait_until - _wine_window
    [ -n "${window:-}" ] && echo "$window"
}

# close_window WM-DELETE WINDOW PID: asks the window to close, as a window
# manager's close button does, and returns the process's exit status (1 if it
# is still running once the wait's deadline has passed).
close_window() {
    local wm_delete=$1 window=$2 pid=$3
    "$wm_delete" "$window"
    wait_until - gone "$pid"
    running "$pid" && { echo "still running after the close request" >&2; return 1; }
    wait "$pid"
}

# start_weston WORK-DIR [WIDTH HEIGHT]: starts weston inside the X server
# started above, its output at the X screen's top-left corner, with a plain
# background and no panel, and points the Qt programs started from here at
# it (QT_QPA_PLATFORM=wayland). Needs ImageMagick's import. Sets weston_pid.
start_weston() {
    local work=$1 width=${2:-800} height=${3:-600} _
    export WAYLAND_DISPLAY=selenarium-$$-$RANDOM
    printf '[core]\nidle-time=0\n[shell]\npanel-position=none\nbackground-color=0xff204060\n' \
        >"$work/weston.ini"
    weston --backend=x11-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" \
        --width="$width" --height="$height" --config="$work/weston.ini" >"$work/weston.log" 2>&1 &
    weston_pid=$!
    _weston_up() { [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && xwininfo -root -children | grep -q Weston; }
    wait_until - _weston_up || { echo "weston did not start: $(cat "$work/weston.log")" >&2; return 1; }
    # Until its shell has drawn the background, weston shows a colour of its own.
    # It is read at the output's top-right pixel: weston may draw its pointer
    # at the top-left until the X pointer first moves over it.
    # (ImageMagick writes the colour at 16 bits a channel, and as srgb(R,G,B).)
    local corner=1x1+$((width - 1))+0
    _weston_drawn() { import -window root -crop "$corner" txt:- 2>/dev/null | grep -q 'srgb(32,64,96)'; }
    wait_until - _weston_drawn || {
        echo "weston drew no background (the corner: $(import -window root -crop "$corner" txt:- 2>&1 | tail -1);" \
            "the windows: $(xwininfo -root -children 2>&1 | grep '^ *0x')): $(cat "$work/weston.log")" >&2
        return 1
    }
    export QT_QPA_PLATFORM=wayland
}

# The desktops people run, each private to the X server started above and in
# a process group of its own (desktop_pid leads it), so that stop_desktop
# ends the compositor with all it started (XWayland, a session bus, a panel).
# HOME becomes WORK-DIR/home, for fresh settings. APP_DISPLAY is the X
# display the program's windows are on where it is an X11 client; APP_WAYLAND
# the socket to give it where it is a Wayland client (empty otherwise).
# Screenshots of the outer X server show the whole desktop.

_desktop_home() {
    export HOME=$1/home
    mkdir -p -m 700 "$HOME"
    APP_DISPLAY=$DISPLAY APP_WAYLAND=
}
_wm_announced() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
_mutter_xauthority() { ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* 2>/dev/null | head -1; }
_xwayland_up() { DISPLAY=$APP_DISPLAY XAUTHORITY=$(_mutter_xauthority) _wm_announced; }

# start_mutter_wayland WORK-DIR: GNOME's compositor nested in the X server
# (an 800 x 600 output at its top-left corner), with its XWayland.
start_mutter_wayland() {
    local work=$1
    _desktop_home "$work"
    APP_WAYLAND=selenarium-$$-$RANDOM
    setsid dbus-run-session -- mutter --nested --wayland --wayland-display="$APP_WAYLAND" \
        >"$work/desktop.log" 2>&1 &
    desktop_pid=$!
    wait_until - grep -q "Using public X11 display" "$work/desktop.log" ||
        { echo "mutter did not start: $(tail -5 "$work/desktop.log")" >&2; return 1; }
    APP_DISPLAY=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$work/desktop.log" | head -1)
    wait_until - _xwayland_up || { echo "XWayland did not start" >&2; return 1; }
    # The outer server accepts anyone; XWayland wants mutter's cookie.
    export XAUTHORITY
    XAUTHORITY=$(_mutter_xauthority)
}

# start_mutter_x11 WORK-DIR: GNOME's window manager on the X server.
start_mutter_x11() {
    _desktop_home "$1"
    setsid dbus-run-session -- mutter --x11 --replace >"$1/desktop.log" 2>&1 &
    desktop_pid=$!
    wait_until - _wm_announced || { echo "mutter did not start: $(tail -5 "$1/desktop.log")" >&2; return 1; }
}

# start_kwin_x11 WORK-DIR: KDE's window manager on the X server.
start_kwin_x11() {
    _desktop_home "$1"
    setsid dbus-run-session -- kwin_x11 >"$1/desktop.log" 2>&1 &
    desktop_pid=$!
    wait_until - _wm_announced || { echo "kwin_x11 did not start: $(tail -5 "$1/desktop.log")" >&2; return 1; }
}

# start_kwin_wayland WORK-DIR: KDE's compositor nested in the X server (an
# 800 x 600 output at its top-left corner), without XWayland. Its binary
# carries a file capability that some containers refuse to execute; a copy
# of it, which cp makes without the capability, runs anywhere. DESKTOP_BUS
# is its session bus, for kwin_script.
start_kwin_wayland() {
    local work=$1
    _desktop_home "$work"
    APP_DISPLAY= APP_WAYLAND=selenarium-$$-$RANDOM
    cp "$(command -v kwin_wayland)" "$work/kwin_wayland"
    rm -f "$work/desktop-bus"
    setsid dbus-run-session -- sh -c 'echo "$DBUS_SESSION_BUS_ADDRESS" >"$1"; shift; exec "$@"' sh \
        "$work/desktop-bus" "$work/kwin_wayland" --x11-display "$DISPLAY" --socket "$APP_WAYLAND" \
        --width 800 --height 600 >"$work/desktop.log" 2>&1 &
    desktop_pid=$!
    wait_until - [ -S "$XDG_RUNTIME_DIR/$APP_WAYLAND" ] ||
        { echo "kwin_wayland did not start: $(tail -5 "$work/desktop.log")" >&2; return 1; }
    DESKTOP_BUS=$(cat "$work/desktop-bus")
    wait_until - _output_shown ||
        { echo "kwin_wayland showed no output: $(tail -5 "$work/desktop.log")" >&2; return 1; }
}

# kwin_script WORK-DIR SCRIPT: runs SCRIPT (JavaScript of KWin's scripting
# API) in the KWin started above; what it print()s comes out in
# WORK-DIR/desktop.log as lines "js: ...".
kwin_script() {
    # Named apart, in a subshell too: KWin loads no second script of a name.
    local script
    script=selenarium-$(date +%s%N)
    printf '%s\n' "$2" >"$1/$script.js"
    DBUS_SESSION_BUS_ADDRESS=$DESKTOP_BUS dbus-send --session --print-reply --dest=org.kde.KWin \
        /Scripting org.kde.kwin.Scripting.loadScript string:"$1/$script.js" string:"$script" \
        >/dev/null &&
        DBUS_SESSION_BUS_ADDRESS=$DESKTOP_BUS dbus-send --session --print-reply --dest=org.kde.KWin \
            /Scripting org.kde.kwin.Scripting.start >/dev/null
}
# _output_shown: a nested compositor's window is on the outer server.
_output_shown() { [ "$(xwininfo -root -children 2>/dev/null | grep -c '800x600')" -ge 1 ]; }

# start_xfwm4 WORK-DIR: Xfce's window manager and its panel on the X server;
# returns once the panel has taken its room from the work area.
start_xfwm4() {
    _desktop_home "$1"
    setsid dbus-run-session -- sh -c 'xfwm4 --compositor=off & xfce4-panel & wait' >"$1/desktop.log" 2>&1 &
    desktop_pid=$!
    wait_until - _wm_announced || { echo "xfwm4 did not start: $(tail -5 "$1/desktop.log")" >&2; return 1; }
    wait_until - _panel_room || { echo "xfce4-panel took no room" >&2; return 1; }
}
_panel_room() { xprop -root _NET_WORKAREA 2>/dev/null | grep -qv '= 0, 0,'; }

# start_sway WORK-DIR: sway nested in the X server (one output of the X
# screen's size), without XWayland. sway refuses to run as root, so it runs
# as nobody, in a runtime directory of nobody's; APP_WAYLAND is then the
# socket's full path, which the program reaches from its own runtime
# directory. SWAYSOCK is sway's command socket.
start_sway() {
    local work=$1
    _desktop_home "$work"
    APP_DISPLAY=
    local run=$work/sway-runtime
    mkdir -p -m 700 "$run"
    chmod 755 "$work"
    printf 'xwayland disable\ndefault_border normal\n' >"$work/sway.config"
    local as=()
    [ "$(id -u)" -eq 0 ] && { chown nobody "$run"; as=(runuser -u nobody --); }
    setsid "${as[@]}" env XDG_RUNTIME_DIR="$run" WLR_BACKENDS=x11 WLR_RENDERER=pixman \
        WLR_LIBINPUT_NO_DEVICES=1 HOME="$HOME" DISPLAY="$DISPLAY" sway -c "$work/sway.config" \
        >"$work/desktop.log" 2>&1 &
    desktop_pid=$!
    wait_until - _sway_socket "$run" || { echo "sway did not start: $(tail -5 "$work/desktop.log")" >&2; return 1; }
    # Until it has drawn its background, the output is black.
    wait_until - _sway_drawn || { echo "sway drew nothing" >&2; return 1; }
    APP_WAYLAND=$(ls "$run"/wayland-[0-9] | head -1)
    export SWAYSOCK
    SWAYSOCK=$(ls "$run"/sway-ipc.*.sock | head -1)
}
_sway_drawn() { ! import -window root -crop 1x1+0+0 txt:- 2>/dev/null | grep -qi '#000000'; }
_sway_socket() { ls "$1"/wayland-[0-9] >/dev/null 2>&1 && ls "$1"/sway-ipc.*.sock >/dev/null 2>&1; }

# stop_desktop: ends the desktop started above, with its whole group.
stop_desktop() {
    [ -n "${desktop_pid:-}" ] || return 0
    # The group outlives its leader while any of it runs, so its number stays
    # ours until the group is gone; only then may it be handed out again.
    local members lock pid display
    members=" $(pgrep -g "$desktop_pid" | tr '\n' ' ') "
    kill -- "-$desktop_pid" 2>/dev/null || true
    wait_until - eval '! kill -0 "-$desktop_pid" 2>/dev/null' ||
        kill -KILL -- "-$desktop_pid" 2>/dev/null || true
    # Ended so, mutter now and then leaves its XWayland's display locks (and
    # sockets) in /tmp; those whose lock names one of the group's processes,
    # all ended now, go.
    for lock in /tmp/.X*-lock; do
        [ -e "$lock" ] || continue  # none at all: the pattern itself
        pid=$(tr -d ' ' <"$lock" 2>/dev/null) && [ -n "$pid" ] && [[ $members == *" $pid "* ]] || continue
        display=${lock#/tmp/.X}
        rm -f "$lock" "/tmp/.X11-unix/X${display%-lock}"
    done
    desktop_pid=
}

# make_wine_prefix LOG: makes the wine prefix that WINEPREFIX names, unless it
# is there already, without wine's offers to install Mono and Gecko (nothing
# here needs them); wineboot's output goes to LOG.
make_wine_prefix() {
    [ -f "$WINEPREFIX/system.reg" ] && return 0
    WINEDLLOVERRIDES="mscoree=;mshtml=" wineboot -i >"$1" 2>&1
}

# stop_wine: ends WINEPREFIX's wine server, and with it the programs it runs.
stop_wine() { wineserver -k 2>/dev/null || true; }
