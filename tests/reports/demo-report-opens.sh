#!/bin/sh
# The demo project's technical report opens in a word processor and lays out
# into pages, each room's heading on the page of its circuit table: run by
# CTest only where soffice is installed (the page check where pdftotext is).
#   demo-report-opens.sh LUMIVARA_CLI PROJECT_JSON SOFFICE
set -eu
cli=$1 json=$2 soffice=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"
"$cli" new "$work/demo.CQVZ" >/dev/null
"$cli" import "$json" "$work/demo.CQVZ" >/dev/null
for lang in it en es fr de pt; do
    "$cli" report "$work/demo.CQVZ" -o "$work/report_$lang.rtf" --lang "$lang" >/dev/null 2>&1
    "$soffice" -env:UserInstallation="file://$work/office" --headless --convert-to pdf \
        --outdir "$work" "$work/report_$lang.rtf" >/dev/null 2>&1
    size=$(wc -c <"$work/report_$lang.pdf")
    if [ "$size" -lt 20000 ]; then
        echo "report_$lang.pdf has only $size bytes" >&2
        exit 1
    fi
done
if command -v pdftotext >/dev/null 2>&1; then
    pdftotext "$work/report_en.pdf" "$work/report_en.txt"
    awk 'BEGIN { RS = "\f" }
         { rooms = gsub(/Room [0-9]+ - /, "&"); tables = gsub(/Supply water temperature:/, "&")
           if (rooms != tables) { printf "page %d: %d room headings, %d circuit tables\n", NR, rooms, tables; apart = 1 } }
         END { exit apart }' "$work/report_en.txt" >&2
fi
