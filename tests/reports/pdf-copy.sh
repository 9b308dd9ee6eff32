#!/bin/sh
# `report -o FILE.pdf` and `bill -o FILE.pdf` write the RTF beside the PDF under its
# name and, where LibreOffice is installed, its PDF copy; without LibreOffice it says
# so, exits 1, and the RTF is written all the same.
#   pdf-copy.sh LUMIVARA_CLI PROJECT_JSON [SOFFICE]
set -eu
cli=$1 json=$2 soffice=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"
fail() { echo "$*" >&2; exit 1; }
"$cli" new "$work/house.CQVZ" >/dev/null
"$cli" import "$json" "$work/house.CQVZ" >/dev/null

# No converter on PATH: an empty folder stands for the machine without it.
mkdir "$work/empty"
status=0
PATH="$work/empty" "$cli" report "$work/house.CQVZ" -o "$work/copy.pdf" --lang en >"$work/out.txt" 2>&1 || status=$?
[ "$status" -eq 1 ] || fail "exit status $status without LibreOffice"
grep -q "LibreOffice is not installed" "$work/out.txt" || fail "no message: $(cat "$work/out.txt")"
[ -s "$work/copy.rtf" ] || fail "the RTF was not written beside the PDF"
[ ! -e "$work/copy.pdf" ] || fail "a PDF appeared without LibreOffice"
# A copy in another language has an RTF of its own: the first stays.
cp "$work/copy.rtf" "$work/english.rtf"
PATH="$work/empty" "$cli" report "$work/house.CQVZ" -o "$work/copy_de.pdf" --lang de >/dev/null 2>&1 || true
[ -s "$work/copy_de.rtf" ] || fail "the German RTF was not written beside its PDF"
cmp -s "$work/copy.rtf" "$work/english.rtf" || fail "the German copy overwrote the English RTF"
status=0
PATH="$work/empty" "$cli" bill "$work/house.CQVZ" -o "$work/bill.pdf" --lang en >"$work/out.txt" 2>&1 || status=$?
[ "$status" -eq 1 ] || fail "bill: exit status $status without LibreOffice"
[ -s "$work/bill.rtf" ] || fail "the bill's RTF was not written"
[ ! -e "$work/bill.pdf" ] || fail "a bill PDF appeared without LibreOffice"

[ -n "$soffice" ] || exit 0
# A target folder with a space, and the converter found on PATH.
mkdir "$work/to client"
PATH="$(dirname "$soffice"):$PATH" "$cli" report "$work/house.CQVZ" -o "$work/to client/house.PDF" --lang en \
    >"$work/out.txt" 2>&1 || fail "the conversion failed: $(cat "$work/out.txt")"
[ -s "$work/to client/house.rtf" ] || fail "the RTF was not written beside the PDF"
head -c 4 "$work/to client/house.PDF" | grep -q "%PDF" || fail "the copy is no PDF"
size=$(wc -c <"$work/to client/house.PDF")
[ "$size" -gt 20000 ] || fail "the PDF has only $size bytes"
ls "$work/to client" | grep -qv "^house\.\(PDF\|rtf\)$" && fail "leftovers beside the PDF: $(ls "$work/to client")"

PATH="$(dirname "$soffice"):$PATH" "$cli" bill "$work/house.CQVZ" -o "$work/to client/bill.pdf" --lang en \
    >"$work/out.txt" 2>&1 || fail "the bill's conversion failed: $(cat "$work/out.txt")"
[ -s "$work/to client/bill.rtf" ] || fail "the bill's RTF was not written beside the PDF"
head -c 4 "$work/to client/bill.pdf" | grep -q "%PDF" || fail "the bill's copy is no PDF"
exit 0
