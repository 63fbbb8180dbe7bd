#!/usr/bin/env bash
# scripts/install-desktop in a fresh home: the menu entry starts the given program on a file, *.qel files
# are QEL projects with the program's icon, and QEL is the program that opens them.
set -u
root=$1
program=$2
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data"
fail() { echo "FAILED: $*" >&2; exit 1; }
"$root/scripts/install-desktop" "$program" >/dev/null || fail "the script ended with status $?"
entry="$home/data/applications/qel.desktop"
[ -f "$entry" ] || fail "no desktop entry"
grep -qx "Exec=\"$program\" %f" "$entry" || fail "the entry does not start $program on a file: $(grep Exec "$entry")"
grep -qx 'MimeType=application/x-qel-project;' "$entry" || fail "the entry does not open project files"
grep -qx 'Icon=qel' "$entry" || fail "the entry has no icon"
[ -f "$home/data/icons/hicolor/scalable/apps/qel.svg" ] || fail "no icon installed"
grep -q '^[0-9]*:application/x-qel-project:\*\.qel$' "$home/data/mime/globs2" || fail "*.qel is not a QEL project"
if command -v xdg-mime >/dev/null; then
    [ "$(xdg-mime query default application/x-qel-project)" = qel.desktop ] || fail "xdg-mime names no QEL"
else
    grep -qx 'application/x-qel-project=qel.desktop' "$home/config/mimeapps.list" || fail "QEL is not the default"
fi
# A second run changes nothing and keeps one default line.
"$root/scripts/install-desktop" "$program" >/dev/null || fail "the second run ended with status $?"
if [ -f "$home/config/mimeapps.list" ]; then
    [ "$(grep -c '^application/x-qel-project=' "$home/config/mimeapps.list")" = 1 ] || fail "two default lines"
fi
echo ok
