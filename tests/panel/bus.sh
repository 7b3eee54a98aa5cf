#!/usr/bin/env bash
# The bus checks (bus_check.py) on a private X server and a private session
# bus, both ended with the check.
#   bus.sh sni PROGRAM ALMANAC PANEL_ICONS | bus.sh notify PROGRAM INSTALLED-ROOT
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb dbus-run-session convert compare; do
    command -v "$tool" >/dev/null || { echo "bus: $tool is missing, skipped"; exit 77; }
done
/usr/bin/python3 -c 'import dbus, gi' 2>/dev/null || { echo "bus: python3-dbus or python3-gi is missing, skipped"; exit 77; }
source "$here/../../scripts/xserver.sh"
work=$(mktemp -d)
trap 'end_jobs ${xserver_pid:-}; wait 2>/dev/null || true; rm -rf "$work"' EXIT
start_xserver "$work" 800x600x24 || { echo "bus: no X server" >&2; exit 1; }
mkdir -p "$work/home"
dbus-run-session -- /usr/bin/python3 "$here/bus_check.py" "$@" "$work/home"
