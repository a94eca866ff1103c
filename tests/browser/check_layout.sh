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

. "$source_dir/tests/browser/needs.sh"
need_commands node chromium pdftotext pdfinfo
need_puppeteer "$source_dir"
skip_if_anything_missing

rm -rf "$work"
mkdir -p "$work"
# The bounds -1..1 give every kind of point, the zero polynomial and long
# solution lines.
printf 'j\n-1\n1\n' | "$generator" >"$work/bank.txt"
"$worksheet" --alle --titel 'Übung' -o "$work/sheet.html" "$work/bank.txt"
# Functions of degree 3 and 4, divided by the Horner scheme: long brackets.
"$worksheet" --grad=3,4 -n 16 --zufall=20261215 --teile=alle -o "$work/brackets.html"
node "$source_dir/tests/browser/check_layout.mjs" "$work/sheet.html" "$work" "$work/brackets.html" \
    "$source_dir/node_modules/axe-core/axe.min.js"
