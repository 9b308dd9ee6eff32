#!/bin/sh
# The demo project's technical report opens in a word processor and lays out
# into pages: run by CTest only where soffice is installed.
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
