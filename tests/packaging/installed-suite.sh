#!/bin/sh
# The installed suite runs read-only for any user: install into a temporary
# prefix, take away every write permission, and as an unprivileged user (when
# run as root) copy the demo into the user's projects folder, run the
# command-line tool on the copy and open it in the window (offscreen).
#   installed-suite.sh BUILD_DIR WITH_WINDOW(ON|OFF)
set -eu
build=$1 with_window=$2
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
chmod 755 "$work"
prefix=$work/usr
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "$*" >&2; exit 1; }
programs=lumivara-cli
[ "$with_window" = ON ] && programs="$programs lumivara"
for program in $programs; do
    [ -L "$prefix/bin/$program" ] || fail "bin/$program is not a symbolic link"
    [ "$(readlink -f "$prefix/bin/$program")" = "$prefix/lib/lumivara/$program" ] ||
        fail "bin/$program does not lead to lib/lumivara/$program"
done
# The build tree's suite folder collects what runs write there: none of it
# may reach the installed suite.
for stray in drive1.int ultimi.txt archivio.dat; do
    [ ! -e "$prefix/lib/lumivara/$stray" ] || fail "the install carries the build tree's $stray"
done
chmod -R a-w "$prefix"

home=$work/home
mkdir -p "$home"
as_user=""
if [ "$(id -u)" -eq 0 ]; then
    chown -R nobody "$home"
    as_user="setpriv --reuid=nobody --regid=nogroup --clear-groups"
fi
run() {
    env -i PATH="$prefix/bin:/usr/bin:/bin" HOME="$home" LANG=en_US.UTF-8 QT_QPA_PLATFORM=offscreen \
        TMPDIR="$home" $as_user "$@"
}

projects=$home/.local/share/Lumivara/$(run lumivara-cli msg 1982)
project=$projects/demo.CQVZ
if [ "$with_window" = ON ]; then
    # The window's first start copies the demo into the user's projects
    # folder; it keeps running, so it is given a few seconds, then ended.
    status=0
    run timeout 10 lumivara >"$work/first.log" 2>&1 || status=$?
    [ "$status" -eq 124 ] || { cat "$work/first.log" >&2; fail "the window ended by itself (status $status)"; }
    [ -w "$project" ] || fail "the window made no writable copy of the demo in $projects"
else
    run mkdir -p "$projects"
    run cp "$prefix/lib/lumivara/projects/demo.CQVZ" "$project"
    run chmod u+w "$project"
fi

run lumivara-cli calc "$project" --json >"$work/calc.json" 2>"$work/calc.log" ||
    { cat "$work/calc.log" >&2; fail "calc failed on the copy"; }
grep -q '"circuits"' "$work/calc.json" || fail "calc printed no circuits"
run lumivara-cli report "$project" --lang en >"$work/report.log" 2>&1 ||
    { cat "$work/report.log" >&2; fail "report failed on the copy"; }
[ -s "$projects/demo_RT.rtf" ] || fail "no report beside the copy"

if [ "$with_window" = ON ]; then
    # Opened from the command line, as a double click does; the recent
    # projects list shows the open.
    status=0
    run timeout 10 lumivara "$project" >"$work/window.log" 2>&1 || status=$?
    [ "$status" -eq 124 ] || { cat "$work/window.log" >&2; fail "the window ended by itself (status $status)"; }
    grep -qs "demo.CQVZ" "$home/.local/share/Lumivara/ultimi.txt" ||
        fail "the window did not open the copy (not in the recent projects)"
fi
