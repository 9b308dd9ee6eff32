#!/bin/sh
# The demo project's bill document opens in a word processor in every
# language, with its pictures: run by CTest only where soffice is installed
# (the picture count where pdfimages is).
#   bill-document-opens.sh LUMIVARA_CLI DEMO_PROJECT SOFFICE
set -eu
cli=$1 demo=$2 soffice=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"
cp "$demo" "$work/demo.CQVZ"
for lang in it en es fr de pt; do
    if ! "$cli" bill "$work/demo.CQVZ" -o "$work/bill_$lang.rtf" --lang "$lang" --attach scheda_pannello \
        >/dev/null 2>"$work/cli.err"; then
        echo "lumivara-cli bill --lang $lang failed:" >&2
        cat "$work/cli.err" >&2
        exit 1
    fi
    "$soffice" -env:UserInstallation="file://$work/office" --headless --convert-to pdf \
        --outdir "$work" "$work/bill_$lang.rtf" >/dev/null 2>&1
    if [ ! -s "$work/bill_$lang.pdf" ]; then
        echo "bill_$lang.rtf did not convert" >&2
        exit 1
    fi
done
if command -v pdfimages >/dev/null 2>&1; then
    # Letterhead on each page, heading picture, articles, the sheet: well over ten.
    pictures=$(pdfimages -list "$work/bill_it.pdf" | tail -n +3 | wc -l)
    if [ "$pictures" -lt 10 ]; then
        echo "bill_it.pdf shows only $pictures pictures" >&2
        exit 1
    fi
fi
