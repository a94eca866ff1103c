#!/usr/bin/env bash
# Every kind of sheet is valid HTML, by html-validate (pinned in
# package-lock.json, from npm ci) with its recommended rules; only
# prefer-tbody is left aside, as the Horner tables are rows alone.
#
# Usage: check_valid_html.sh SOURCE_DIR GENERATOR WORKSHEET SCRATCH_FOLDER
# Skipped (exit 77) without html-validate, unless AUFGABEN_REQUIRE_BROWSER=1.
set -euo pipefail
source_dir=$1
generator=$2
worksheet=$3
work=$4

. "$(dirname "$0")/needs.sh"
need_commands node
[[ -x $source_dir/node_modules/.bin/html-validate ]] || missing+=" html-validate (npm ci)"
skip_if_anything_missing

rm -rf "$work"
mkdir -p "$work"
printf 'j\n-3\n3\n' | "$generator" >"$work/bank.txt"
"$worksheet" --alle --teile=alle -o "$work/family.html" "$work/bank.txt"
"$worksheet" --kurz --alle --teile=alle -o "$work/brief.html" "$work/bank.txt"
"$worksheet" --verschieben=3 --gruppen=2 --zufall=4 -n 6 --teile=alle -o "$work/shifted.html" \
    "$work/bank.txt"
"$worksheet" --grad=3,4 --werte=wurzeln --gruppen=2 --zufall=5 -n 12 --teile=alle \
    -o "$work/built.html"
"$worksheet" --grad=3,4 --nur=loesungen --kurz --zufall=6 -n 4 -o "$work/solutions.html"
"$worksheet" --grad=4 --nur=aufgaben --zufall=7 -n 4 -o "$work/exercises.html"
"$worksheet" --grad=3,4 --klassenarbeit --zeit=45 --hilfsmittel='Formelsammlung & Lineal' \
    --gruppen=2 --zufall=8 -n 6 --teile=alle -o "$work/class-test.html"
"$worksheet" --grad=3,4 --klassenarbeit --notenpunkte --kurz --zufall=8 -n 3 \
    -o "$work/upper-school.html"
"$worksheet" --funktion='x^4 - 2x^2' --funktion='x^3 - 3x + 1' --funktion='3x(x-2)^2' \
    --funktion='x^4 + x' --teile=alle --titel='<Test> & "Titel" ‮' -o "$work/own.html"
"$worksheet" --aufgabe=w-form:nullstellen,graph --aufgabe=eigene:alle,graph --aufgabe=sattelpunkt \
    --funktion='x^3/3 - 0,5x' --funktion='B:(x-1)^2(x+2)' --klassenarbeit --be --zufall=9 \
    -o "$work/tasks.html"
"$source_dir/node_modules/.bin/html-validate" --config "$(dirname "$0")/htmlvalidate.json" \
    "$work"/*.html
echo "valid: $(cd "$work" && echo *.html)"
