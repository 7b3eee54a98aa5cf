#!/usr/bin/env bash
# The shell library the server tests share: its X server keeps what a client
# left when the client goes (a server that resets then refuses or cuts off
# the next client on a loaded machine), and its ends of processes touch only
# the script's own running children, never a number that is now another
# program's.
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
echo "xserver_library: passed"
