#!/bin/sh
# The menu entry and the metainfo pass their validators, and the project file
# type names a project by its extension in any letter case, also when its
# content is recognised as SQLite. The metainfo's latest release and the
# changelog's latest entry are this version. Each check of a validator runs
# where its tool is installed.
#   desktop-files.sh PACKAGING_DIR DEMO_PROJECT VERSION
set -eu
packaging=$1 demo=$2 version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$packaging/org.lumivara.lumivara.metainfo.xml" | head -n 1)
[ "$release" = "$version" ] || { echo "the metainfo's latest release is '$release', not $version" >&2; exit 1; }
entry=$(sed -n '1s/^lumivara (\([^)]*\)).*/\1/p' "$packaging/changelog")
[ "$entry" = "$version" ] || { echo "the changelog's latest entry is '$entry', not $version" >&2; exit 1; }

if command -v desktop-file-validate >/dev/null 2>&1; then
    desktop-file-validate "$packaging/org.lumivara.lumivara.desktop"
fi
if command -v appstreamcli >/dev/null 2>&1; then
    # Clean means without even a pedantic remark.
    if ! appstreamcli validate --no-net --pedantic "$packaging/org.lumivara.lumivara.metainfo.xml" \
        >"$work/appstream.log" 2>&1 || grep -q '^[EWIP]: ' "$work/appstream.log"; then
        cat "$work/appstream.log" >&2
        exit 1
    fi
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
fi
