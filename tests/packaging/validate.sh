#!/usr/bin/env bash
# Runs a validator and fails on any error or warning it reports; hints,
# advice and pedantic notes pass.
#   validate.sh entry FILE.desktop | metainfo FILE.metainfo.xml | tree ROOT
set -uo pipefail
kind=$1 target=$2
case $kind in
    entry)    cmd=(desktop-file-validate "$target") ;;
    metainfo) cmd=(appstreamcli validate --no-net --explain "$target") ;;
    tree)     cmd=(appstreamcli validate-tree --no-net --explain "$target") ;;
    *)        echo "validate: unknown kind $kind" >&2; exit 2 ;;
esac
command -v "${cmd[0]}" >/dev/null || { echo "validate: ${cmd[0]} is missing, skipped"; exit 77; }
[ -e "$target" ] || { echo "validate: no $target" >&2; exit 1; }
out=$("${cmd[@]}" 2>&1)
status=$?
printf '%s\n' "$out"
# desktop-file-validate writes "FILE: error: ..." and "FILE: warning: ...";
# appstreamcli marks its issues E: and W: (I: and P: are advice).
if [ $status -ne 0 ] || grep -Eq ': (error|warning): |^[EW]: ' <<<"$out"; then
    echo "validate: ${cmd[0]} found faults in $target" >&2
    exit 1
fi
