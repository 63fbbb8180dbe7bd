#!/usr/bin/env bash
# Starts the program without a display on a project file that does not exist, told to end once its start
# is through: it says so, ends with status 0 and leaves no work folder behind.
set -u
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" TMPDIR="$home/tmp"
export QEL_END_WHEN_STARTED=1
mkdir -p "$TMPDIR" "$XDG_CONFIG_HOME/Kelvaro"
# The first start is marked done, so the first-start window does not wait.
printf '%s\n' 'Kelvaro registry store 2' 'key 1 "HKEY_CURRENT_USER"' 'key 2 "Software"' 'key 3 "Kelvaro"' \
    'key 4 "QEL_2012"' 'sz "FirstDate" "2012/01/01"' 'end' \
    >"$XDG_CONFIG_HOME/Kelvaro/registry.txt"
said=$("$1" "$home/none.qel" 2>"$home/messages.txt")
rc=$?
status=0
if [ "$said" != "started 1" ]; then
    echo "the program said \"$said\", not \"started 1\"" >&2
    status=1
fi
if [ "$rc" -ne 0 ]; then
    echo "the program ended with status $rc" >&2
    status=1
fi
left=$(find "$TMPDIR" -mindepth 1 -maxdepth 1 -name 'QEL-*')
if [ -n "$left" ]; then
    echo "the program left its work folder: $left" >&2
    status=1
fi
[ "$status" -eq 0 ] || cat "$home/messages.txt" >&2
exit "$status"
