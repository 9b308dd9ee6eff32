#!/bin/sh
# The menu entry and the metainfo pass their validators, and the project file
# type names a project by its extension in any letter case, also when its
# content is recognised as SQLite. Each check runs where its tool is
# installed; with none of them the test is skipped (status 77).
#   desktop-files.sh PACKAGING_DIR DEMO_PROJECT
set -eu
packaging=$1 demo=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
checked=0

if command -v desktop-file-validate >/dev/null 2>&1; then
    desktop-file-validate "$packaging/org.lumivara.Lumivara.desktop"
    checked=1
fi
if command -v appstreamcli >/dev/null 2>&1; then
    appstreamcli validate --no-net --pedantic "$packaging/org.lumivara.Lumivara.metainfo.xml" >"$work/appstream.log" 2>&1 ||
        { cat "$work/appstream.log" >&2; exit 1; }
    checked=1
fi
if command -v update-mime-database >/dev/null 2>&1 && command -v gio >/dev/null 2>&1 &&
    [ -f /usr/share/mime/packages/freedesktop.org.xml ]; then
    mkdir -p "$work/share/mime/packages"
    cp /usr/share/mime/packages/freedesktop.org.xml "$packaging/lumivara-project.xml" "$work/share/mime/packages/"
    XDG_DATA_DIRS="$work/share" update-mime-database "$work/share/mime"
    cp "$demo" "$work/house.CQVZ"
    cp "$demo" "$work/lower.cqvz"
    echo "not a database" >"$work/text.CQVZ"
    for file in house.CQVZ lower.cqvz text.CQVZ; do
        type=$(XDG_DATA_DIRS="$work/share" XDG_DATA_HOME="$work/none" \
            gio info -a standard::content-type "$work/$file" | sed -n 's/^ *standard::content-type: //p')
        [ "$type" = application/x-lumivara-project ] || { echo "$file is $type" >&2; exit 1; }
    done
    # Another SQLite file stays what it was.
    cp "$demo" "$work/other.sqlite"
    type=$(XDG_DATA_DIRS="$work/share" XDG_DATA_HOME="$work/none" \
        gio info -a standard::content-type "$work/other.sqlite" | sed -n 's/^ *standard::content-type: //p')
    [ "$type" = application/vnd.sqlite3 ] || { echo "other.sqlite is $type" >&2; exit 1; }
    checked=1
fi
[ "$checked" -eq 1 ] || exit 77
