#!/usr/bin/env bash
# The soak test on a private X server, where the windows are real X windows.
set -euo pipefail
source "$(dirname "$0")/../../scripts/xserver.sh"
work=$(mktemp -d)
trap 'end_jobs "${xserver_pid:-}"; rm -rf "$work"' EXIT
start_xserver "$work"
"$@"
