#!/usr/bin/env bash
# One program per user, each case with real starts on a private X server
# under openbox (which minimises and restores windows):
# - on a private session bus, the first owns org.selenarium.Selenarium; a
#   second start ends with 0 once the first has shown its minimised window
#   again, and a --tray start too; a first that does not answer leaves the
#   second to run alone, with its own window and a line on stderr;
# - without a bus, by the lock: the same confirmation; after a SIGKILLed
#   first, the next start is the first; a socket path that is not a socket,
#   a lock of a live process named selenarium that never answers, and a
#   temporary folder that is not the user's own (another account's with a
#   socket that answers, a link, mode 0755): each start shows its own window
#   and says why on stderr; the folder it makes itself is 0700.
#   instance.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb openbox xdotool xwininfo dbus-daemon dbus-send /usr/bin/python3; do
    command -v "$tool" >/dev/null || { echo "instance: $tool is missing, skipped"; exit 77; }
done
source "$here/../../scripts/xserver.sh"
work=$(mktemp -d)
jobs_started=()
cleanup() {
    local pid
    for pid in "${jobs_started[@]}"; do
        running "$pid" && kill -CONT "$pid" 2>/dev/null
    done
    end_jobs "${jobs_started[@]}" ${bus_pid:-} ${wm:-} ${xserver_pid:-}
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "instance: $*" >&2
    for log in "$work"/*.log; do [ -s "$log" ] && { echo "--- $log" >&2; cat "$log" >&2; }; done
    exit 1
}

start_xserver "$work" 800x600x24 || fail "no X server"
export HOME=$work XDG_CONFIG_HOME=$work/config TZ=UTC LC_ALL=C.UTF-8
run=$XDG_RUNTIME_DIR
openbox >"$work/openbox.log" 2>&1 &
wm=$!
wm_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window; }
wait_until - wm_up || fail "openbox did not start"

# launch NAME [ARGS...]: the program in the background, its output in NAME.log; sets pid.
launch() {
    local name=$1
    shift
    "$program" "$@" >"$work/$name.log" 2>&1 &
    pid=$!
    jobs_started+=("$pid")
}
# ended_with STATUS PID: the process ends, with STATUS.
ended_with() {
    local status=0
    wait_until - gone "$2" || fail "start $2 did not end"
    wait "$2" || status=$?
    [ "$status" -eq "$1" ] || fail "a start ended with $status, not $1: $(cat "$work"/*.log)"
}
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'; }
# confirmed FIRST-PID [ARGS...]: the first's window minimised, a second start
# ends with 0 and the window is back, carrying the second's startup id; the
# second showed none of its own.
starts=0
confirmed() {
    local first=$1 window id
    shift
    window=$(wait_for_window "$first") || fail "the first showed no window"
    xdotool windowminimize --sync "$window"
    starts=$((starts + 1))
    id="instance-test-$starts-$$_TIME$starts"
    DESKTOP_STARTUP_ID=$id launch second "$@"
    local second=$pid
    ended_with 0 "$second"
    wait_until - viewable "$window" || fail "the second start did not bring the window back"
    ! grep -q "^selenarium:" "$work/second.log" || fail "the second start said: $(cat "$work/second.log")"
    carries() { xprop -id "$window" _NET_STARTUP_ID 2>/dev/null | grep -qF "\"$id\""; }
    wait_until - carries || fail "the window's startup id is $(xprop -id "$window" _NET_STARTUP_ID), not $id"
}
# alone NAME WHY [ARGS...]: a start that shows its own window and says WHY
# in one line of its own on stderr (Qt's own lines aside).
alone() {
    local name=$1 why=$2
    shift 2
    launch "$name" "$@"
    wait_for_window "$pid" >/dev/null || fail "$name: no window of its own"
    [ "$(grep -c '^selenarium:' "$work/$name.log")" -eq 1 ] && grep -q "^selenarium: .*$why" "$work/$name.log" ||
        fail "$name: stderr is '$(cat "$work/$name.log")', not one line of '$why'"
}
end_all() {
    end_jobs "${jobs_started[@]}"
    local pid
    for pid in "${jobs_started[@]}"; do wait_until - gone "$pid" || fail "$pid did not end"; done
    jobs_started=()
    rm -f "$work"/*.log
}

# --- On a private session bus -------------------------------------------
dbus-daemon --session --nofork --print-address=3 --address="unix:path=$work/bus" 3>"$work/bus.address" \
    2>/dev/null &
bus_pid=$!
wait_until - test -s "$work/bus.address" || fail "no session bus"
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/bus
owned() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.selenarium.Selenarium 2>/dev/null | grep -q 'boolean true'
}
launch first
first=$pid
wait_until - owned || fail "the first did not take its bus name"
confirmed "$first"
launch tray --tray
ended_with 0 "$pid"
[ ! -e "$run/selenarium.lock" ] || fail "a lock beside the bus"
# A first that does not answer: the second runs alone after its wait.
kill -STOP "$first"
alone stopped "did not answer"
kill -CONT "$first"
end_all
end_jobs "$bus_pid"
wait_until - gone "$bus_pid" || fail "the bus did not end"
unset DBUS_SESSION_BUS_ADDRESS

# --- By the lock, without a bus -------------------------------------------
launch first
confirmed "$pid"
# The first ends without a word: its lock and socket stay, naming the dead.
kill -KILL "${jobs_started[0]}"
wait_until - gone "${jobs_started[0]}" || fail "the SIGKILLed first still runs"
[ -S "$run/selenarium.socket" ] || fail "no socket left behind"
launch next
wait_for_window "$pid" >/dev/null || fail "after a SIGKILLed first, the next start showed no window"
confirmed "$pid"
end_all

# A socket path that is not a socket: it is left as it is, and no start waits.
rm -f "$run/selenarium.socket" "$run/selenarium.lock"
mkdir -p "$run/selenarium.socket/x"
alone first "is not a socket"
alone second "is not a socket"
[ -d "$run/selenarium.socket/x" ] || fail "the folder in the socket's place was touched"
end_all
rm -rf "$run/selenarium.socket" "$run/selenarium.lock"

# A live process called selenarium holds the lock and never answers.
mkdir "$work/silent"
cp "$(command -v sleep)" "$work/silent/selenarium"
"$work/silent/selenarium" 300 &
jobs_started+=($!)
printf '%s\nselenarium\n%s\n%s\n%s\n' "$!" "$(hostname)" "$(cat /etc/machine-id 2>/dev/null)" \
    "$(cat /proc/sys/kernel/random/boot_id)" >"$run/selenarium.lock"
alone second "did not answer"
end_all
rm -f "$run/selenarium.lock"

# --- No runtime folder: one in the temporary folder, the user's own --------
uid=$(id -u)
mkdir -m 700 "$work/tmp"
export TMPDIR=$work/tmp
unset XDG_RUNTIME_DIR
# The name once came from USER: set to the number, the folders coincide.
export USER=$uid
folder=$TMPDIR/selenarium-$uid
if [ "$uid" -eq 0 ] && command -v setpriv >/dev/null; then
    # Another account (nobody, as tests/settings/as_user.sh runs it) squats the
    # folder first in a temporary folder open to all, as /tmp is: a lock of a
    # live process of its own called selenarium, and a socket that answers.
    chmod 711 "$work"
    chmod 1777 "$TMPDIR"
    as_other=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    "${as_other[@]}" mkdir -m 755 "$folder"
    "${as_other[@]}" cp "$work/silent/selenarium" "$folder/selenarium"
    "${as_other[@]}" "$folder/selenarium" 300 &
    jobs_started+=($!)
    printf '%s\nselenarium\n%s\n' "$!" "$(hostname)" | "${as_other[@]}" tee "$folder/selenarium.lock" >/dev/null
    "${as_other[@]}" /usr/bin/python3 -c 'import socket, sys
s = socket.socket(socket.AF_UNIX); s.bind(sys.argv[1] + "/selenarium.socket"); s.listen()
while True:
    c, _ = s.accept(); c.recv(512); c.sendall(b"ok\n"); c.close()' "$folder" 2>/dev/null &
    jobs_started+=($!)
    wait_until - test -S "$folder/selenarium.socket" || fail "the squatter did not listen"
    alone victim "is not a private folder"
    end_all
    rm -rf "$folder"
    chmod 700 "$TMPDIR" "$work"
else
    echo "instance: not root, another account's folder is not tried"
fi
# A link to a private folder, and a folder of this user's of mode 0755.
mkdir -m 700 "$work/elsewhere"
ln -s "$work/elsewhere" "$folder"
alone linked "is not a private folder"
end_all
rm "$folder"
mkdir -m 755 "$folder"
alone open "is not a private folder"
end_all
rmdir "$folder"
# Its own: made 0700, and the second start is confirmed.
umask 0
launch first
umask 022
confirmed "$pid"
[ "$(stat -c '%a %u %F' "$folder")" = "700 $uid directory" ] ||
    fail "the folder made is $(stat -c '%a %u %F' "$folder")"
end_all
echo "instance: passed"
