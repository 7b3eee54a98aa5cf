#!/usr/bin/env bash
# The set-up's package step waits for a held lock of the package lists, says
# what it waits for, goes on once the lock is free, and gives up when the
# wait would pass its bound. apt runs on a private, empty list directory with
# no sources, so nothing is fetched and the system's locks are not touched.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3
command -v apt-get >/dev/null && [ -x "$python" ] || { echo "package_lock: needs apt-get and python3, skipped"; exit 77; }
source "$here/../../scripts/common.sh"
source "$here/../../scripts/xserver.sh"
work=$(mktemp -d)
trap 'end_jobs ${holder:-}; rm -rf "$work"' EXIT
mkdir -p "$work/lists/partial" "$work/cache/archives/partial"
sudo=()
private=(-o Dir::State::Lists="$work/lists" -o Dir::Cache="$work/cache"
         -o Dir::Etc::sourcelist=/dev/null -o Dir::Etc::sourceparts="$work/none" -q)

fail() { echo "package_lock: $*" >&2; exit 1; }

# hold SECONDS: takes the lists lock, as a running "apt-get update" does.
hold() {
    "$python" -c 'import fcntl, sys, time
f = open(sys.argv[1], "w"); fcntl.lockf(f, fcntl.LOCK_EX); open(sys.argv[3], "w").close(); time.sleep(float(sys.argv[2]))' \
        "$work/lists/lock" "$1" "$work/held" &
    holder=$!
    wait_until - test -e "$work/held" || fail "the lock holder did not take the lock"
    rm -f "$work/held"
}

apt_get "${private[@]}" update >"$work/free.log" 2>&1 || fail "with no lock held: $(cat "$work/free.log")"
grep -q Waiting "$work/free.log" && fail "waited with no lock held"

hold 3
start=$SECONDS
LOCK_WAIT=60 apt_get "${private[@]}" update >"$work/wait.log" 2>&1 || fail "gave up: $(cat "$work/wait.log")"
grep -q "Waiting up to .* for the package manager's lock: Could not get lock $work/lists/lock. It is held by process $holder" \
    "$work/wait.log" || fail "no line saying what it waits for: $(cat "$work/wait.log")"
[ $((SECONDS - start)) -ge 2 ] || fail "went on while the lock was held"
wait "$holder"

hold 30
start=$SECONDS
LOCK_WAIT=3 apt_get "${private[@]}" update >"$work/bound.log" 2>&1 && fail "went on while the lock was held"
grep -q "Could not get lock" "$work/bound.log" || fail "no reason given: $(cat "$work/bound.log")"
[ $((SECONDS - start)) -le 10 ] || fail "waited past its bound"
echo "package_lock: passed"
