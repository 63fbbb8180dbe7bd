#!/usr/bin/env bash
# The program ($1) loads none of the libraries that only a command needs; they come with the modules beside
# it ($2 ...), which the first such command loads.
set -u
only_for_commands='libxlsxwriter libzip libpugixml libQt6Network libQt6PrintSupport libQt6Charts libQt6OpenGLWidgets
    libQt6OpenGL libQt6Svg'
program=$(ldd "$1") || { echo "ldd cannot list $1" >&2; exit 1; }
shift
modules=
for module in "$@"; do
    modules+=$(ldd "$module") || { echo "ldd cannot list $module" >&2; exit 1; }
    modules+=$'\n'
done
status=0
for lib in $only_for_commands; do
    if grep -q "^[[:space:]]*$lib\.so" <<<"$program"; then
        echo "$lib is loaded with the program at its start" >&2
        status=1
    fi
    if ! grep -q "^[[:space:]]*$lib\.so" <<<"$modules"; then
        echo "no module brings $lib: take it off this list" >&2
        status=1
    fi
done
exit "$status"
