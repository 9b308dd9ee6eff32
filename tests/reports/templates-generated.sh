#!/bin/sh
# The committed report and bill templates are what their generators write, so
# the layout check (no heading word wider than its column) holds for them.
#   templates-generated.sh PYTHON3 SOURCE_DIR
set -eu
python=$1 source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$python" "$source/scripts/report-templates.py" "$work"
diff -r "$work/WORD" "$source/suite/files/WORD" >&2
"$python" "$source/scripts/bill-templates.py" "$work"
diff -r "$work/prototypes" "$source/suite/files/prototypes" >&2
