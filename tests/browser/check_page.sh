#!/usr/bin/env bash
# Checks the page in headless Chromium against the native programs
# (tests/browser/check_page.mjs says what is checked).
#
# Usage: check_page.sh PAGE GENERATOR WORKSHEET SCRATCH_FOLDER
# Needs the page (cmake --workflow --preset web), Node.js, the npm packages
# of package.json (npm ci), chromium and poppler-utils; without them the
# check is skipped (exit 77), unless AUFGABEN_REQUIRE_BROWSER=1, as in CI,
# where that is a failure.
set -euo pipefail
page=$1
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

. "$source_dir/tests/browser/needs.sh"
need_commands node chromium pdftotext
need_puppeteer "$source_dir"
[[ -f $page ]] || missing+=" $page (cmake --workflow --preset web)"
skip_if_anything_missing

rm -rf "$4"
node "$source_dir/tests/browser/check_page.mjs" "$@"
