#!/usr/bin/env bash
# Each kind of sheet as a Word file: its parts read independently (Python's
# zip, XML and zlib), its formulas Office Math, and converted to PDF by
# LibreOffice it holds every number of the same sheet's HTML (the graphs'
# numbers are pixels of their pictures there).
# Usage: check_docx.sh SOURCE_DIR AUFGABENBLATT WORK_DIR
# Skipped (77) where LibreOffice, pdftotext or Python is missing, unless
# AUFGABEN_REQUIRE_OFFICE=1, as in CI.
set -euo pipefail
source_dir=$1
sheet_program=$2
work=$3
missing=
for tool in soffice pdftotext python3; do
    command -v "$tool" >/dev/null || missing+=" $tool"
done
if [[ -n $missing ]]; then
    if [[ ${AUFGABEN_REQUIRE_OFFICE:-0} == 1 ]]; then
        echo "missing:$missing" >&2
        exit 1
    fi
    echo "skipped, missing:$missing" >&2
    exit 77
fi
rm -rf "$work"
mkdir -p "$work/profile"
cd "$work"

sheets=(
    "--grenzen=-30,30 -n 4 --zufall=3 --gruppen=2 --teile=alle --verschieben=4 --klassenarbeit --zeit=90 --hilfsmittel=Taschenrechner"
    "--klassenarbeit --teile=alle --funktion=x^3-3x+1 --funktion=(x-1)^2(x+2) --funktion=0.5x^4-2x^2 --funktion=x^4-1000000x^2+1 --funktion=x^4+5x^2+4 --funktion=(x^2-2)^2 --funktion=0 --funktion=2x+3"
    "--grad=3,4 -n 4 --zufall=5 --werte=wurzeln --teile=alle"
    "--grad=3,4 -n 4 --zufall=6 --teile=alle --kurz --klassenarbeit --notenpunkte"
    # Tasks one by one, with empty grids to sketch in, own functions as typed.
    "--aufgabe=drei-nullstellen:nullstellen,graph --aufgabe=eigene:alle,graph --aufgabe=sattelpunkt --funktion=x^3/3-x --funktion=B:0,25x^4-2x^2 --gruppen=2 --klassenarbeit --be --zufall=2"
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
title='Test & <Probe> "ü" مرحبا'
failed=0
n=0
for options in "${sheets[@]}"; do
    n=$((n + 1))
    read -r -a words <<<"$options"
    "$sheet_program" "${words[@]}" --titel="$title" -o "sheet$n.html"
    "$sheet_program" "${words[@]}" --titel="$title" -o "sheet$n.docx"
    # Each integral the HTML shows is an Office Math n-ary object in Word.
    integrals=$( (grep -o '<span class="integral">' "sheet$n.html" || true) | wc -l)
    objects=$(python3 -c 'import sys, zipfile; print(zipfile.ZipFile(sys.argv[1]).read("word/document.xml").decode().count("<m:nary>"))' "sheet$n.docx")
    if [[ $objects -ne $integrals ]]; then
        echo "the Word file of sheet $n ($options) has $objects integrals, its HTML $integrals" >&2
        failed=1
    fi
    sections=$(grep -c '^<section' "sheet$n.html")
    if ! python3 "$source_dir/tests/document/read_docx.py" "sheet$n.docx" "sheet$n.xml.txt" \
        "$title" "$sections"; then
        echo "the Word file of sheet $n ($options) is not as the format asks" >&2
        failed=1
        continue
    fi
    python3 "$source_dir/tests/document/same_numbers.py" --without-graphs "sheet$n.html" \
        "sheet$n.xml.txt" >/dev/null || {
        echo "the Word file's own text of sheet $n lacks numbers of its HTML" >&2
        failed=1
    }
    # A profile of its own, so that no other LibreOffice is asked.
    if ! soffice -env:UserInstallation="file://$work/profile" --headless --convert-to pdf \
        "sheet$n.docx" >"sheet$n.soffice.out" 2>&1 || [[ ! -s sheet$n.pdf ]]; then
        echo "LibreOffice did not convert sheet $n ($options):" >&2
        cat "sheet$n.soffice.out" >&2
        failed=1
        continue
    fi
    pdftotext -enc UTF-8 "sheet$n.pdf" "sheet$n.txt"
    if ! python3 "$source_dir/tests/document/same_numbers.py" --without-graphs "sheet$n.html" \
        "sheet$n.txt" >/dev/null; then
        echo "converted by LibreOffice, sheet $n ($options) lacks numbers of its HTML" >&2
        python3 "$source_dir/tests/document/same_numbers.py" --without-graphs "sheet$n.html" \
            "sheet$n.txt" || true
        failed=1
    fi
done

# Signs XML forbids, in the title and the aids: replaced, so that the file
# still loads.
forbidden_title=$'Probe \uFFFE \uFFFF \x01 Ende'
"$sheet_program" --grad=3 -n 1 --zufall=1 --klassenarbeit --hilfsmittel=$'Tafel \uFFFF' \
    --titel="$forbidden_title" -o forbidden.docx
if ! python3 "$source_dir/tests/document/read_docx.py" forbidden.docx forbidden.xml.txt \
    $'Probe \uFFFD \uFFFD   Ende' 2 ||
    ! soffice -env:UserInstallation="file://$work/profile" --headless --convert-to pdf \
        forbidden.docx >forbidden.soffice.out 2>&1 || [[ ! -s forbidden.pdf ]]; then
    echo "a title of signs XML forbids makes a Word file that does not load" >&2
    failed=1
fi
exit $failed
