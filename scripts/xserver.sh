# The shell library of the scripts and tests that run the real program:
# private X servers and weston, waits for a condition and for windows, wine
# prefixes. Sourced, never run.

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

# start_xserver WORK-DIR [SCREEN]: starts Xvfb on a free display and points
# DISPLAY at it; XDG_RUNTIME_DIR becomes a fresh 0700 directory in WORK-DIR and
# Qt's platform is left to the default (xcb). Sets xserver_pid.
start_xserver() {
    local work=$1 screen=${2:-1024x768x24}
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xserver_pid=$!
    local _
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
    [ -s "$work/display" ] || { echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2; return 1; }
    export DISPLAY=:$(cat "$work/display")
    export XDG_RUNTIME_DIR=$work/runtime
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    unset QT_QPA_PLATFORM
}

# wait_for_window PID: prints the first visible window of the process, or
# nothing after five seconds.
wait_for_window() {
    local pid=$1 window _
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)
        [ -n "$window" ] && { echo "$window"; return 0; }
        sleep 0.05
    done
    return 1
}

# wait_for_wine_window: prints the first visible window of the Windows
# program under wine (whose windows carry no process id), or nothing after
# twenty seconds: a wine program is slow to start.
wait_for_wine_window() {
    local window _
    for _ in $(seq 200); do
        window=$(xdotool search --onlyvisible --classname selenarium.exe 2>/dev/null | head -n 1)
        [ -n "$window" ] && { echo "$window"; return 0; }
        sleep 0.1
    done
    return 1
}

# close_window WM-DELETE WINDOW PID: asks the window to close, as a window
# manager's close button does, and returns the process's exit status (1 if it
# is still running after five seconds).
close_window() {
    local wm_delete=$1 window=$2 pid=$3 _
    "$wm_delete" "$window"
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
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
    for _ in $(seq 200); do
        [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && xwininfo -root -children | grep -q Weston && break
        sleep 0.05
    done
    [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || { echo "weston did not start: $(cat "$work/weston.log")" >&2; return 1; }
    # Until its shell has drawn the background, weston shows a colour of its own.
    for _ in $(seq 200); do
        import -window root -crop 1x1+0+0 txt:- 2>/dev/null | grep -qi '#204060' && break
        sleep 0.05
    done
    export QT_QPA_PLATFORM=wayland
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
