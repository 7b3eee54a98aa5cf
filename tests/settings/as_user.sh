#!/bin/sh
# The store's tests as an ordinary user, where permissions hold: run as root
# (as CI does), they drop to nobody; the tests that need root skip there.
set -eu
[ "$(id -u)" = 0 ] || { echo "not root: the tests run as this user already"; exit 77; }
command -v setpriv >/dev/null || { echo "setpriv missing"; exit 77; }
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
chown nobody "$home"
# Not exec'd, so that the trap removes the folder.
HOME=$home TMPDIR=$home setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"
