#!/usr/bin/env bash
# Runs a test program on a virtual X display of the given size with a window manager on it, as a user's
# desktop has one: under_window_manager.sh <width>x<height> program [arguments]. The window manager and
# its settings live in a home of their own, removed afterwards. Exit 77 (skipped) where the display or the
# window manager is not installed (scripts/setup installs both).
set -u
size=$1
shift
for tool in xvfb-run openbox; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed (scripts/setup installs it)"
    exit 77
  fi
done
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" XDG_DATA_HOME="$home/data"
export XDG_RUNTIME_DIR="$home/run" QT_QPA_PLATFORM=xcb QEL_TEST_WINDOW_MANAGER=openbox
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# The test waits for the window manager to announce itself on the display before it opens a window.
exec xvfb-run -a -s "-screen 0 ${size}x24" bash -c '
  openbox --sm-disable >"$HOME/openbox.log" 2>&1 &
  manager=$!
  "$@"
  rc=$?
  kill "$manager" 2>/dev/null
  wait "$manager" 2>/dev/null
  exit "$rc"' bash "$@"
