#!/usr/bin/env bash
# The real program on a bare X server: it maps one window of the designed
# client size, its title becomes the clock, real clicks and keys change what
# it shows, and it closes cleanly when asked.
set -euo pipefail
program=$1
# The English window, whatever the caller's language.
export LC_ALL=C.UTF-8
unset LANGUAGE
wm_delete=$2
LAYOUT=$3
shots=${4:-}
source "$(dirname "$0")/../../scripts/xserver.sh"
source "$(dirname "$0")/../../scripts/layout.sh"
source "$(dirname "$0")/screen.sh"
work=$(mktemp -d)
trap 'end_jobs "${app:-}" "${xserver_pid:-}"; rm -rf "$work"' EXIT

fail() { echo "smoke: $*" >&2; exit 1; }

start_xserver "$work" || fail "no X server"
"$program" >"$work/app.log" 2>&1 &
app=$!
window=$(wait_for_window "$app") || fail "no window appeared: $(tail -n 20 "$work/app.log")"
[ "$(xdotool search --onlyvisible --pid "$app" | wc -l)" -eq 1 ] || fail "more than one window"

measure_client_area
clock=
clock_title() { clock=$(title); [[ $clock == "The Date now is "*" and Time is "* ]]; }
wait_until - clock_title || fail "title is '$clock'"
xprop -id "$window" WM_CLASS | grep -q '"Selenarium"' || fail "window class: $(xprop -id "$window" WM_CLASS)"

# Real input: the window sits at the screen's centre with no manager to move it.
left=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$geometry")
top=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$geometry")
spin_and_type "$work"
[ -n "$shots" ] && cp "$work"/[0-3].png "$shots"/

close_window "$wm_delete" "$window" "$app" || fail "exit status $?: $(cat "$work/app.log")"
app=
echo "smoke: passed"
