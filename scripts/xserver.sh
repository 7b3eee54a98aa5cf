# A private X server for running the real program, sourced by the scripts and
# tests that need one.

# How long a wait for a condition may take before it counts as failed, in
# seconds. Generous, so that a loaded machine waits longer rather than fails;
# SELENARIUM_WAIT raises it everywhere at once.
WAIT_DEADLINE=${SELENARIUM_WAIT:-60}

# wait_until DEADLINE COMMAND...: runs COMMAND until it succeeds, returning 0
# as soon as it does, or 1 once DEADLINE seconds have passed (DEADLINE "-"
# means WAIT_DEADLINE). A DEADLINE below WAIT_DEADLINE is raised to it, so a
# caller's figure is a floor, never a limit a slow machine trips on.
wait_until() {
    local deadline=$1
    shift
    [ "$deadline" = - ] && deadline=$WAIT_DEADLINE
    [ "$deadline" -lt "$WAIT_DEADLINE" ] && deadline=$WAIT_DEADLINE
    local end=$((SECONDS + deadline))
    while :; do
        "$@" && return 0
        [ "$SECONDS" -ge "$end" ] && return 1
        sleep 0.05
    done
}

# _x_answers: a client can connect to DISPLAY, and the server is still ours.
_x_answers() {
    kill -0 "$xserver_pid" 2>/dev/null || return 2
    if command -v xprop >/dev/null; then
        xprop -root _NET_SUPPORTED >/dev/null 2>&1
    else
        xdotool getdisplaygeometry >/dev/null 2>&1
    fi
}

# start_xserver WORK-DIR [SCREEN]: starts Xvfb on a free display and points
# DISPLAY at it; XDG_RUNTIME_DIR becomes a fresh 0700 directory in WORK-DIR and
# Qt's platform is left to the default (xcb). Sets xserver_pid.
start_xserver() {
    local work=$1 screen=${2:-1024x768x24}
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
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
    _window_of() { kill -0 "$pid" 2>/dev/null || return 0; window=$(first_line xdotool search --onlyvisible --pid "$pid"); }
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

# gone PID: the process has ended (or was never ours).
gone() { ! kill -0 "$1" 2>/dev/null; }

# close_window WM-DELETE WINDOW PID: asks the window to close, as a window
# manager's close button does, and returns the process's exit status (1 if it
# is still running once the wait's deadline has passed).
close_window() {
    local wm_delete=$1 window=$2 pid=$3
    "$wm_delete" "$window"
    wait_until - gone "$pid"
    kill -0 "$pid" 2>/dev/null && { echo "still running after the close request" >&2; return 1; }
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
    # (ImageMagick writes the colour at 16 bits a channel, and as srgb(R,G,B).)
    _weston_drawn() { import -window root -crop 1x1+0+0 txt:- 2>/dev/null | grep -q 'srgb(32,64,96)'; }
    wait_until - _weston_drawn || { echo "weston drew no background: $(cat "$work/weston.log")" >&2; return 1; }
    export QT_QPA_PLATFORM=wayland
}
