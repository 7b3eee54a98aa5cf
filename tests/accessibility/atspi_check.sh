#!/usr/bin/env bash
# The real program read by a real AT-SPI client, as a screen reader reads it:
# a private X server, a private D-Bus session with its accessibility bus,
# and Qt's bridge switched on for this run only.
#   atspi_check.sh PROGRAM ALMANAC WORK-DIR
set -euo pipefail
program=$1 almanac=$2 work=$3
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3   # Debian's, which has pyatspi
for tool in Xvfb dbus-run-session xdotool; do
    command -v "$tool" >/dev/null || { echo "atspi: $tool is missing, skipped"; exit 77; }
done
"$python" -c 'import pyatspi' 2>/dev/null || { echo "atspi: python3-pyatspi is missing, skipped"; exit 77; }
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "atspi: at-spi2-core is missing, skipped"; exit 77; }

rm -rf "$work"
mkdir -p "$work"
source "$here/../../scripts/xserver.sh"
trap 'end_jobs "${xserver_pid:-}"' EXIT
start_xserver "$work" || { echo "atspi: no X server" >&2; exit 1; }
# English names whatever the machine's locale, as the client's check expects.
export LC_ALL=C.UTF-8 LANG=C.UTF-8
export NO_AT_BRIDGE=1   # the client needs no bridge of its own
dbus-run-session -- "$python" "$here/atspi_check.py" "$program" "$almanac" "$work"
