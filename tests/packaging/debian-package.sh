#!/bin/sh
# The Debian package holds the programs, the suite data, the menu entry, the
# project file type, the manual pages, the licence and the changelog, depends
# on the shared libraries it links, and lintian finds no error and no warning
# in it. As root in CI it is also installed, run and removed. Skipped (status
# 77) without dpkg-shlibdeps.
#   debian-package.sh SOURCE_DIR BUILD_DIR
set -eu
source=$1 build=$2
command -v dpkg-shlibdeps >/dev/null 2>&1 || exit 77
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
LUMIVARA_BUILD_DIR=$build LUMIVARA_PACKAGE_DIR=$work "$source/scripts/package" --built >"$work/package.log" 2>&1 ||
    { cat "$work/package.log" >&2; exit 1; }
set -- "$work"/lumivara_*.deb
[ -f "$1" ] || { echo "no package was built" >&2; exit 1; }
deb=$1

fail() { echo "$*" >&2; exit 1; }
dpkg-deb -c "$deb" | awk '{ print $6 }' >"$work/files"
for file in ./usr/bin/lumivara ./usr/bin/lumivara-cli ./usr/lib/lumivara/lumivara ./usr/lib/lumivara/lumivara-cli \
    ./usr/lib/lumivara/programdata.db ./usr/lib/lumivara/CQVZ.db ./usr/lib/lumivara/edition.conf \
    ./usr/lib/lumivara/projects/demo.CQVZ ./usr/lib/lumivara/Helpenglish/Guida_Lumivara/ \
    ./usr/share/applications/org.lumivara.lumivara.desktop ./usr/share/metainfo/org.lumivara.lumivara.metainfo.xml \
    ./usr/share/mime/packages/lumivara-project.xml ./usr/share/icons/hicolor/scalable/apps/lumivara.svg \
    ./usr/share/icons/hicolor/48x48/mimetypes/lumivara-project.png ./usr/share/icons/hicolor/16x16/apps/lumivara.png \
    ./usr/share/man/man1/lumivara.1.gz ./usr/share/man/man1/lumivara-cli.1.gz \
    ./usr/share/doc/lumivara/copyright ./usr/share/doc/lumivara/changelog.gz ./usr/share/doc/lumivara/README.Debian; do
    grep -qx "$file" "$work/files" || fail "the package lacks $file"
done
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libsqlite3-0 libstdc++6; do
    echo "$depends" | grep -q "$library" || fail "Depends lacks $library: $depends"
done
dpkg-deb -f "$deb" Suggests | grep -q libreoffice-writer || fail "LibreOffice is not suggested"
dpkg-deb -f "$deb" Recommends | grep -q xdg-utils || fail "the opener of documents is not recommended"
# The manual pages describe each program from its own --help.
dpkg-deb -x "$deb" "$work/root"
for program in lumivara lumivara-cli; do
    zcat "$work/root/usr/share/man/man1/$program.1.gz" | grep -qF '\-\-version' ||
        fail "the manual page of $program lacks its options"
done

# lintian, where it is installed (CI installs it): any error or warning fails.
if command -v lintian >/dev/null 2>&1; then
    lintian --fail-on error,warning --display-info "$deb" >"$work/lintian.log" 2>&1 ||
        { cat "$work/lintian.log" >&2; fail "lintian finds faults in the package"; }
    # Informational remarks are mended or overridden with a reason in the package.
    ! grep -q '^I: ' "$work/lintian.log" || { cat "$work/lintian.log" >&2; fail "lintian remarks on the package"; }
fi

# Installing changes the machine: only in CI, as root.
[ "${CI:-}" = true ] && [ "$(id -u)" -eq 0 ] || exit 0
dpkg -i "$deb" >/dev/null
[ "$(/usr/bin/lumivara-cli msg 1982 --lang en)" = Projects ] || fail "the installed program does not run"
# The triggers of the MIME database and of the menu's cache registered the type.
grep -q "application/x-lumivara-project:\*\.cqvz" /usr/share/mime/globs2 || fail "the project type is not registered"
if command -v update-desktop-database >/dev/null 2>&1; then
    grep -q "application/x-lumivara-project=org.lumivara.lumivara.desktop" /usr/share/applications/mimeinfo.cache ||
        fail "the menu entry does not open projects"
fi
dpkg -r lumivara >/dev/null
[ ! -e /usr/lib/lumivara ] && [ ! -e /usr/bin/lumivara-cli ] || fail "removing the package left files behind"
