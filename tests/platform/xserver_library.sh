#!/usr/bin/env bash
# The shell library the server tests share: its X server keeps what a client
# left when the client goes (a server that resets then refuses or cuts off
# the next client on a loaded machine), and its ends of processes touch only
# the script's own running children, its subshells' included, never a number
# that is now another program's; its waits keep their deadlines; and a
# desktop's display locks go with it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb xprop; do
    command -v "$tool" >/dev/null || { echo "xserver_library: $tool is missing, skipped"; exit 77; }
done
source "$here/../../scripts/xserver.sh"
work=$(mktemp -d)
trap 'end_jobs ${child:-} ${xserver_pid:-}; [ -n "${stranger:-}" ] && kill "$stranger" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "xserver_library: $*" >&2; exit 1; }

start_xserver "$work" 320x240x24 || fail "no X server"
# Each xprop is a client that leaves; a reset would take the property with it.
xprop -root -f _SELENARIUM_LEFT 8s -set _SELENARIUM_LEFT kept
for _ in 1 2 3; do xprop -root _NET_SUPPORTED >/dev/null 2>&1 || true; done
xprop -root _SELENARIUM_LEFT | grep -q '"kept"' || fail "the server reset when its clients left"

sleep 60 &
child=$!
running "$child" || fail "a running child is not seen as running"
[ "$( (running "$child" && echo yes) | cat)" = yes ] || fail "a child is not seen from a subshell"
# A process that is not ours, as a reused number would be: the subshell's
# child, left to init when the subshell ends.
stranger=$(sleep 60 >/dev/null 2>&1 & echo $!)
running "$stranger" && fail "another's process is taken for a child"
running 1 && fail "init is taken for a child"
end_jobs "$stranger" "$child" 1
kill -0 "$stranger" 2>/dev/null || fail "end_jobs ended a process that is not the script's"
wait_until - gone "$child" || fail "end_jobs left a child running"
wait "$child" 2>/dev/null || true
gone "$child" || fail "an ended child is seen as running"
kill "$stranger"; stranger=
# A subshell's own job is its own: seen running there and ended there (or,
# where it is not, waited for, ten seconds, before the subshell leaves).
told=$(
    sleep 10 >/dev/null 2>&1 &
    job=$!
    running "$job" && echo seen
    end_jobs "$job"
    wait_until 5 gone "$job" && echo ended
    wait "$job" 2>/dev/null || true
)
[ "$told" = $'seen\nended' ] || fail "a subshell's job: ${told:-not seen, not ended}"

# wait_until on a clock of the test's own: each try of the condition moves
# the shell's SECONDS on by ten. A caller's deadline holds, shorter than the
# default or not; SELENARIUM_WAIT raises the default alone, and never lowers it.
tries=0
later() { SECONDS=$((SECONDS + 10)); tries=$((tries + 1)); return 1; }
tries_until() {  # tries_until DEADLINE [SELENARIUM_WAIT]: tries before giving up
    (
        [ -n "${2:-}" ] && SELENARIUM_WAIT=$2 && source "$here/../../scripts/xserver.sh"
        wait_until "$1" later && echo "the condition held" && exit
        echo "$tries"
    )
}
for case in "30 - 3" "- - 6" "120 - 12" "30 300 3" "- 300 30" "- 5 6"; do
    read -r deadline wait expected <<<"$case"
    [ "$wait" = - ] && wait=
    got=$(tries_until "$deadline" "$wait")
    [ "$got" = "$expected" ] ||
        fail "wait_until $deadline with SELENARIUM_WAIT=${wait:-unset} gave up after $got tries, not $expected"
done

# A desktop whose group left a display's lock and socket behind (as mutter
# now and then does): stop_desktop takes those away, and no other's.
n=900
while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X$((n + 1))-lock" ]; do n=$((n + 2)); done
setsid bash -c "printf '%10d\n' \$\$ >/tmp/.X$n-lock; : >/tmp/.X11-unix/X$n; exec sleep 60" &
desktop_pid=$!
printf '%10d\n' 1 >"/tmp/.X$((n + 1))-lock"   # init's: not the group's
trap 'end_jobs ${xserver_pid:-}; rm -f "/tmp/.X$((n + 1))-lock"; stop_desktop; rm -rf "$work"' EXIT
wait_until - test -e "/tmp/.X11-unix/X$n" || fail "the desktop's stand-in did not start"
stop_desktop
[ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && fail "the ended desktop's display lock stayed"
[ -e "/tmp/.X$((n + 1))-lock" ] || fail "another's display lock was removed"
echo "xserver_library: passed"
