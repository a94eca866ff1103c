#!/usr/bin/env bash
# Lays out a worksheet in headless Chromium at a phone's and a tablet's width
# and prints it (tests/browser/check_layout.mjs says what is checked).
#
# Usage: check_layout.sh GENERATOR WORKSHEET SCRATCH_FOLDER
# Needs Node.js, the npm packages of package.json (npm ci), chromium and
# poppler-utils; without them the check is skipped (exit 77), unless
# AUFGABEN_REQUIRE_BROWSER=1, as in CI, where that is a failure.
set -euo pipefail
generator=$1
worksheet=$2
work=$3
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

missing=
for tool in node chromium pdftotext pdfinfo; do
    command -v "$tool" >/dev/null || missing+=" $tool"
done
[[ -d $source_dir/node_modules/puppeteer-core ]] || missing+=" puppeteer-core (npm ci)"
if [[ -n $missing ]]; then
    if [[ ${AUFGABEN_REQUIRE_BROWSER:-0} == 1 ]]; then
        echo "missing:$missing" >&2
        exit 1
    fi
    echo "skipped, missing:$missing" >&2
    exit 77
fi

rm -rf "$work"
mkdir -p "$work"
# The bounds -1..1 give every kind of point, the zero polynomial and long
# solution lines.
printf 'j\n-1\n1\n' | "$generator" >"$work/bank.txt"
"$worksheet" --alle --titel 'Übung' -o "$work/sheet.html" "$work/bank.txt"
node "$source_dir/tests/browser/check_layout.mjs" "$work/sheet.html" "$work"
