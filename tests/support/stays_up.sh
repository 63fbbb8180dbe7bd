#!/usr/bin/env bash
# Starts the program without a display and checks that it is still running after a few seconds.
set -u
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" TMPDIR="$home/tmp"
mkdir -p "$TMPDIR"
timeout -s TERM "${STAYS_UP_SECONDS:-5}" "$@"
rc=$?
if [ "$rc" -eq 124 ]; then
  exit 0
fi
echo "the program ended by itself with status $rc" >&2
exit 1
