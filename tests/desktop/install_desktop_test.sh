#!/usr/bin/env bash
# scripts/install-desktop in a fresh home: the menu entry starts the given program on a file, *.qel files
# are QEL projects with the program's icon, QEL is the program that opens them, and xdg-open and gio open
# start it on a project file.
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
# A path without reserved characters stands as it is; Exec's first word is then the program for every
# opener, also for one that does not unquote it.
case $program in
*[[:space:]\"\'\\\>\<~\|\&\;\$\*\?\#\(\)\`%]*) ;;
*) grep -qx "Exec=$program %f" "$entry" || fail "the entry does not start $program on a file: $(grep Exec "$entry")" ;;
esac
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
# Opened from the desktop, a project file reaches the program: a stand-in that hands its arguments back
# through a pipe, once in a folder whose name needs quoting (for the openers that unquote Exec=) and once
# in one that needs none (xdg-open without a desktop session takes Exec='s first word as it stands).
opened() { # opener, stand-in folder: the file the stand-in was given
    local bin=$2 file="$home/office 1.qel" pipe="$home/opened"
    mkdir -p "$bin"
    rm -f "$pipe"
    mkfifo "$pipe"
    printf '#!/bin/sh\nprintf "%%s\\n" "$1" > "%s"\n' "$pipe" > "$bin/qel"
    chmod +x "$bin/qel"
    "$root/scripts/install-desktop" "$bin/qel" >/dev/null || fail "the script ended with status $? for $bin"
    printf '\001\000\002\000project' > "$file" # bytes, as a project file holds: no text to sniff
    $1 "$file" >/dev/null 2>&1 &
    # The pipe opens once the stand-in writes; an opener that fails never writes, so a bound is kept.
    timeout 60 cat "$pipe" || echo "(not started: $1 $(grep Exec "$home/data/applications/qel.desktop"))"
    wait
}
unset DESKTOP_SESSION XDG_CURRENT_DESKTOP KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID
skipped="" noexec=""
# The stand-in lies in the temporary folder, which may be mounted noexec.
printf '#!/bin/sh\nexit 0\n' > "$home/runs"
chmod +x "$home/runs"
if ! "$home/runs" 2>/dev/null; then
    noexec=1
    skipped="the temporary folder is mounted noexec: no stand-in program can be started from it"
# Without a desktop session xdg-open opens a file by its type only where a display is named, and it
# knows the type by the file's name only through mimetype; the stand-in itself needs no display.
elif command -v xdg-open >/dev/null && command -v mimetype >/dev/null; then
    got=$(opened "env DISPLAY=${DISPLAY:-:0} xdg-open" "$home/plain/bin")
    [ "$got" = "$home/office 1.qel" ] || fail "xdg-open did not start the program on the file: $got"
else
    skipped="xdg-open or mimetype is not installed (scripts/setup installs xdg-utils and libfile-mimeinfo-perl)"
fi
# gio open is tried whether or not xdg-open could be.
if [ -z "$noexec" ] && command -v gio >/dev/null; then
    got=$(opened "gio open" "$home/with blank/bin")
    [ "$got" = "$home/office 1.qel" ] || fail "gio open did not start the program on the file: $got"
    grep -qx "Exec=\"$home/with blank/bin/qel\" %f" "$home/data/applications/qel.desktop" ||
        fail "a path with a blank is not quoted: $(grep Exec "$home/data/applications/qel.desktop")"
fi
# The rest passed; a part that could not run is said so, and CTest counts the test as skipped.
if [ -n "$skipped" ]; then
    echo "skipped: $skipped"
    exit 77
fi
echo ok
