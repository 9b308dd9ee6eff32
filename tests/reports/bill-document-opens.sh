#!/bin/sh
# The demo project's bill document opens in a word processor in every
# language, with its pictures: run by CTest only where soffice is installed
# (the picture count where pdfimages is), and its articles' tables marked to
# repeat their headings on every page.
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
# The articles' tables carry their heading rows as RTF repeats them on every
# page (\trhdr): LibreOffice 7.4 does not take that from RTF (a plain table of
# 90 rows converts without its heading on page 2), so the PDF is not checked
# for it; each level's heading row must be marked all the same.
levels=$(grep -ac 'Subtotal' "$work/bill_en.rtf" || true)
marked=$(grep -ao 'trhdr' "$work/bill_en.rtf" | wc -l)
if [ "$levels" -lt 3 ] || [ "$marked" -ne "$levels" ]; then
    echo "bill_en.rtf marks $marked heading rows for $levels levels" >&2
    exit 1
fi
