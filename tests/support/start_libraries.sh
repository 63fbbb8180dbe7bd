#!/usr/bin/env bash
# The program ($1) loads none of the libraries that only a command needs; they come with the module beside
# it ($2), which the first such command loads.
set -u
only_for_commands='libxlsxwriter libzip libpugixml libQt6Network'
# Or those named after the module.
if [ $# -gt 2 ]; then only_for_commands="${*:3}"; fi
program=$(ldd "$1") || { echo "ldd cannot list $1" >&2; exit 1; }
module=$(ldd "$2") || { echo "ldd cannot list $2" >&2; exit 1; }
status=0
for lib in $only_for_commands; do
    if grep -q "^[[:space:]]*$lib\.so" <<<"$program"; then
        echo "$lib is loaded with the program at its start" >&2
        status=1
    fi
    if ! grep -q "^[[:space:]]*$lib\.so" <<<"$module"; then
        echo "the module does not bring $lib: take it off this list" >&2
        status=1
    fi
done
exit "$status"
