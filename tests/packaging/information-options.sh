#!/bin/sh
# --help and --version of both programs print and succeed without a display
# (the manual pages are made from them at build time, on machines without
# one), and the window program opens no window for them.
#   information-options.sh LUMIVARA LUMIVARA_CLI VERSION
set -eu
window=$1 cli=$2 version=$3
fail() { echo "$*" >&2; exit 1; }
for program in "$window" "$cli"; do
    name=$(basename "$program")
    # No display of any kind: a window would abort the program.
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version) ||
        fail "$name --version failed with status $?"
    [ "$out" = "$name $version" ] || fail "$name --version printed '$out'"
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help) ||
        fail "$name --help failed with status $?"
    echo "$out" | head -n 1 | grep -q "^Usage: $name " || fail "$name --help printed '$out'"
done
