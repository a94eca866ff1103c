#!/usr/bin/env bash
# Each kind of sheet as LaTeX compiles with lualatex and with pdflatex, the
# PDF's text holds every number the same sheet's HTML shows, and each graph
# draws its curve through its points.
# Usage: check_latex.sh SOURCE_DIR AUFGABENBLATT WORK_DIR
# Skipped (77) where lualatex, pdflatex or pdftotext is missing, unless
# AUFGABEN_REQUIRE_LATEX=1, as in CI.
set -euo pipefail
source_dir=$1
sheet_program=$2
work=$3
missing=
for tool in lualatex pdflatex pdftotext python3; do
    command -v "$tool" >/dev/null || missing+=" $tool"
done
if [[ -n $missing ]]; then
    if [[ ${AUFGABEN_REQUIRE_LATEX:-0} == 1 ]]; then
        echo "missing:$missing" >&2
        exit 1
    fi
    echo "skipped, missing:$missing" >&2
    exit 77
fi
rm -rf "$work"
mkdir -p "$work"
cd "$work"

sheets=(
    # A class test of two groups, every part, the functions shifted.
    "--grenzen=-30,30 -n 4 --zufall=3 --gruppen=2 --teile=alle --verschieben=4 --klassenarbeit --zeit=90 --hilfsmittel=Taschenrechner"
    # Own functions of every kind of solving, in a class test.
    "--klassenarbeit --teile=alle --funktion=x^3-3x+1 --funktion=(x-1)^2(x+2) --funktion=0.5x^4-2x^2 --funktion=x^4-1000000x^2+1 --funktion=x^4+5x^2+4 --funktion=(x^2-2)^2 --funktion=0 --funktion=2x+3"
    # Built from nice points, with roots, and the brief solutions.
    "--grad=3,4 -n 4 --zufall=5 --werte=wurzeln --teile=alle"
    "--grad=3,4 -n 4 --zufall=6 --teile=alle --kurz --klassenarbeit --notenpunkte"
    # Tasks one by one, with empty grids to sketch in, own functions as typed.
    "--aufgabe=drei-nullstellen:nullstellen,graph --aufgabe=eigene:alle,graph --aufgabe=sattelpunkt --funktion=x^3/3-x --funktion=B:0,25x^4-2x^2 --gruppen=2 --klassenarbeit --be --zufall=2"
    # The p-q formula, whose fractions have single letters and digits.
    "--formel=pq --grad=4 -n 3 --zufall=3 --teile=alle --klassenarbeit"
    "--formel=pq --funktion=x/2-x^3/3 --funktion=x^4/4-x^2 --funktion=x^2/3-1 --teile=alle"
    # Tangents: every part, beside a discussion, and an own function's givens.
    "--aufgabe=tangente:tangente,normale,wendetangente,steigung,beruehrung,von-aussen,schnittwinkel --aufgabe=3:nullstellen,extrempunkte,wendetangente,graph --aufgabe=eigene:tangente=1/2,normale,schnittwinkel --funktion=x^3-3x --funktion=B:x^2-4 --gruppen=2 --klassenarbeit --zufall=3"
    # Areas: every part, beside a discussion, an own function's givens with
    # roots of two radicands, and the brief solutions.
    "--aufgabe=flaeche:stammfunktion,integral,flaeche,flaeche-intervall,flaeche-zwischen --aufgabe=flaeche:nullstellen,extrempunkte,flaeche --aufgabe=eigene:flaeche,flaeche-intervall=-1|3,flaeche-zwischen=5x,integral=-1/2|2 --funktion=x^3-4x --funktion=B:x^4-5x^2+6 --gruppen=2 --klassenarbeit --zufall=5"
    "--aufgabe=flaeche:stammfunktion,integral,flaeche,flaeche-intervall,flaeche-zwischen --kurz --zufall=8"
    # Steckbriefe: built of every degree, one going on with its zeros, and
    # each group's own properties (written without blanks).
    "--aufgabe=steckbrief:3 --aufgabe=steckbrief:4,nullstellen --aufgabe=eigene --steckbrief=Grad3;W(0|0);H(2|4) --steckbrief=B:Grad2;S(1|3);P(0|1) --gruppen=2 --klassenarbeit --zufall=4"
    "--aufgabe=steckbrief:2 --aufgabe=steckbrief:3 --kurz --zufall=6"
)
# A title of signs LaTeX gives a meaning, and of scripts its fonts lack.
title='Test 100 % & $x_1$ #1 ~^ {a} \relax ü „ok“ مرحبا'
failed=0
n=0
for options in "${sheets[@]}"; do
    n=$((n + 1))
    read -r -a words <<<"$options"
    "$sheet_program" "${words[@]}" --titel="$title" -o "sheet$n.html"
    "$sheet_program" "${words[@]}" --titel="$title" -o "sheet$n.tex"
    # Each integral the HTML shows is one in LaTeX too, with its bounds.
    integrals=$( (grep -o '<span class="integral">' "sheet$n.html" || true) | wc -l)
    if [[ $( (grep -o '\\int_{' "sheet$n.tex" || true) | wc -l) -ne $integrals ]]; then
        echo "sheet $n ($options) sets other integrals than its HTML's $integrals" >&2
        failed=1
    fi
    # Each linear system the HTML aligns is aligned in LaTeX too.
    systems=$( (grep -o '<table class="system">' "sheet$n.html" || true) | wc -l)
    if [[ $( (grep -oF '\begin{tabular}{lr@{\,}l}' "sheet$n.tex" || true) | wc -l) -ne $systems ]]; then
        echo "sheet $n ($options) sets other linear systems than its HTML's $systems" >&2
        failed=1
    fi
    python3 "$source_dir/tests/document/latex_graphs.py" "sheet$n.tex" >/dev/null || {
        echo "a graph of sheet $n ($options) misses its points" >&2
        failed=1
    }
    for engine in lualatex pdflatex; do
        mkdir -p "$engine"
        if ! "$engine" -interaction=nonstopmode -halt-on-error -output-directory="$engine" \
            "sheet$n.tex" >"$engine/sheet$n.out" 2>&1; then
            echo "$engine fails on sheet $n ($options):" >&2
            grep -A3 '^!' "$engine/sheet$n.out" >&2 || tail -20 "$engine/sheet$n.out" >&2
            failed=1
            continue
        fi
        pdftotext -enc UTF-8 "$engine/sheet$n.pdf" "$engine/sheet$n.txt"
        if ! python3 "$source_dir/tests/document/same_numbers.py" "sheet$n.html" \
            "$engine/sheet$n.txt" >/dev/null; then
            echo "$engine: the PDF of sheet $n ($options) lacks numbers of its HTML" >&2
            python3 "$source_dir/tests/document/same_numbers.py" "sheet$n.html" \
                "$engine/sheet$n.txt" || true
            failed=1
        fi
    done
done
# Signs that TeX's ligatures or babel's shorthands would change print as
# they were typed, and so does the command that makes the sheet again.
plain_title='Klausur "Analysis" -- --- a,,b <<c>> '\''q'\'' `x !` ?` ~ ^'
"$sheet_program" --formel=pq --grad=4 -n 1 --titel="$plain_title" -o signs.tex
for engine in lualatex pdflatex; do
    if "$engine" -interaction=nonstopmode -halt-on-error -output-directory="$engine" signs.tex \
        >"$engine/signs.out" 2>&1; then
        pdftotext -enc UTF-8 "$engine/signs.pdf" "$engine/signs.txt"
        if [[ $(head -1 "$engine/signs.txt") != "$plain_title" ]] ||
            ! grep -qF -- "aufgabenblatt --formel=pq --grad=4 -n 1 '--titel=Klausur" "$engine/signs.txt"; then
            echo "$engine changes the signs of the title or the command:" >&2
            head -1 "$engine/signs.txt" >&2
            grep -A2 -F 'aufgabenblatt' "$engine/signs.txt" >&2 || true
            failed=1
        fi
    else
        echo "$engine fails on the title of signs" >&2
        failed=1
    fi
done
exit $failed
