#!/usr/bin/env bash
# Prints a worksheet to PDF in a real browser (headless Chromium) and checks
# the printed text: every function, derivative and solution line of the sheet
# is there, umlauts included, and the solutions start on a page of their own;
# then a sheet in two versions with every part: each version begins its pages.
#
# Usage: check_sheet_pdf.sh GENERATOR WORKSHEET SCRATCH_FOLDER
# Without chromium or poppler-utils the check is skipped (exit 77), unless
# AUFGABEN_REQUIRE_BROWSER=1, as in CI, where that is a failure.
set -euo pipefail
generator=$1
worksheet=$2
work=$3

. "$(dirname "$0")/needs.sh"
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
need_commands chromium pdftotext pdfinfo
skip_if_anything_missing

# Prints $work/NAME.html to $work/NAME.pdf, with a fresh profile and no
# network: the sheet needs none.
print_to_pdf() {
    chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
        --disable-background-networking --disable-component-update --disable-sync \
        --user-data-dir="$work/profile" --no-pdf-header-footer \
        --print-to-pdf="$work/$1.pdf" "file://$work/$1.html" >"$work/chromium.log" 2>&1 || {
        cat "$work/chromium.log" >&2
        exit 1
    }
}

rm -rf "$work"
mkdir -p "$work"
# The bounds -1..1 give a sample with every kind of point and the zero
# polynomial.
printf 'j\n-1\n1\n' | "$generator" >"$work/bank.txt"
"$worksheet" --alle --titel 'Übung: Kurven & Graphen' -o "$work/sheet.html" "$work/bank.txt"
# The lines as shown (without what only screen readers reach), and without
# the spans that only steer where a line wraps.
python3 "$source_dir/tests/browser/shown_only.py" "$work/sheet.html" >"$work/shown.html"
sed 's#<span class="\(formel\|intervall\)">\([^<]*\(<sub>[^<]*</sub>[^<]*\)*\)</span>#\2#g' \
    "$work/shown.html" >"$work/lines.html"

print_to_pdf sheet

pages=$(pdfinfo "$work/sheet.pdf" | awk '/^Pages:/ { print $2 }')
size=$(pdfinfo "$work/sheet.pdf" | awk -F': *' '/^Page size:/ { print $2 }')
echo "pages: $pages, page size: $size"
[[ $size == *"(A4)"* ]] || { echo "not printed on A4: $size" >&2; exit 1; }

# All whitespace as single blanks, so that wrapped lines still match.
flat() { tr -s '[:space:]' ' '; }
# Wrapped lines may lose the blank at the break: the texts are compared
# without any whitespace, and without the graph's numbers, axis names and
# labels, which the PDF's text may place between the lines beside it.
graph_text='^[[:space:]]*$|^[−0-9,. ]+$|^[xy]$|^[NHTSW](, [NHTSW])*\('
pdftotext -enc UTF-8 "$work/sheet.pdf" - | grep -vE "$graph_text" | tr -d '[:space:]' >"$work/all.txt"

unescape() { sed 's/&lt;/</g; s/&gt;/>/g; s/&quot;/"/g; s/&#39;/'"'"'/g; s/&amp;/\&/g'; }
failures=0
expect() { # text, what it is
    if ! grep -qF -- "$(tr -d '[:space:]' <<<"$1")" "$work/all.txt"; then
        echo "not in the PDF: $2: $1" >&2
        failures=$((failures + 1))
    fi
}
expect "Übung: Kurven & Graphen" "the escaped title"
expect "Lösungen" "the heading of the solutions"
expect "Vorzeichenwechsel von f′ prüfen" "a decision by the sign change"
count=0
while IFS= read -r line; do
    expect "$line" "a function"
    count=$((count + 1))
done < <(grep -o '<p class="funktion">[^<]*</p>' "$work/lines.html" | sed 's/<[^>]*>//g' | sort -u)
while IFS= read -r line; do
    expect "$line" "a solution line"
done < <(grep -o '<li>[^<]*</li>' "$work/lines.html" | sed 's/<[^>]*>//g' | unescape | sort -u)
derivatives=0
while IFS= read -r line; do
    expect "$line" "a derivative"
    derivatives=$((derivatives + 1))
done < <(grep -oE '^f(′|″|‴)\(x\) = [^<]*' "$work/lines.html" | sort -u)
echo "derivatives checked: $derivatives"
((derivatives > 5)) || { echo "too few derivatives in the sample" >&2; exit 1; }
echo "functions checked: $count"
((count > 5)) || { echo "too few functions in the sample" >&2; exit 1; }

# The page where the solutions begin starts with their heading, and the page
# before it holds no solution.
first_solution_page=0
for ((page = 1; page <= pages; page++)); do
    pdftotext -enc UTF-8 -f "$page" -l "$page" "$work/sheet.pdf" - | flat >"$work/page.txt"
    if grep -qF "Lösungen" "$work/page.txt"; then
        first_solution_page=$page
        break
    fi
done
if ((first_solution_page < 2)); then
    echo "the solutions do not start on a later page (page $first_solution_page)" >&2
    exit 1
fi
if [[ $(sed 's/^ *//' "$work/page.txt") != "Übung: Kurven & Graphen – Lösungen "* ]]; then
    echo "page $first_solution_page does not begin with the solutions" >&2
    exit 1
fi
pdftotext -enc UTF-8 -f $((first_solution_page - 1)) -l $((first_solution_page - 1)) \
    "$work/sheet.pdf" - | flat >"$work/before.txt"
if grep -qE "Hochpunkt|Tiefpunkt|Wendepunkt;" "$work/before.txt"; then
    echo "page $((first_solution_page - 1)) holds solution text" >&2
    exit 1
fi
echo "solutions start on page $first_solution_page of $pages"

# Two versions of a sheet with every part: each version's exercises and each
# version's solutions begin a page of their own, and the new sections print.
printf 'j\n-4\n4\n' | "$generator" >"$work/bank4.txt"
"$worksheet" --teile=alle --gruppen=2 --zufall=3 -n 4 -o "$work/groups.html" "$work/bank4.txt"
print_to_pdf groups
group_pages=$(pdfinfo "$work/groups.pdf" | awk '/^Pages:/ { print $2 }')
starts=()
for ((page = 1; page <= group_pages; page++)); do
    pdftotext -enc UTF-8 -f "$page" -l "$page" "$work/groups.pdf" - | grep -vE "$graph_text" \
        >"$work/group_page.txt"
    first_line=$(head -n 1 "$work/group_page.txt" | sed 's/^ *//')
    for heading in "Kurvendiskussion – Gruppe A" "Kurvendiskussion – Gruppe B" \
        "Kurvendiskussion – Lösungen – Gruppe A" "Kurvendiskussion – Lösungen – Gruppe B"; do
        [[ $first_line == "$heading"* ]] && starts+=("$page:$heading")
    done
    # Every printed page names its version and its number at its foot.
    foot=$(tail -n 2 "$work/group_page.txt" | sed 's/^ *//; s/ *$//' | paste -sd '|')
    if ! grep -qE -- "^Kurvendiskussion – (Lösungen – )?Gruppe [AB]\|Seite $page von $group_pages\$" \
        <<<"$foot"; then
        echo "page $page of the versions has the foot \"$foot\"" >&2
        failures=$((failures + 1))
    fi
done
echo "version pages: ${starts[*]}"
for heading in "Kurvendiskussion – Gruppe A" "Kurvendiskussion – Gruppe B" \
    "Kurvendiskussion – Lösungen – Gruppe A" "Kurvendiskussion – Lösungen – Gruppe B"; do
    grep -qF -- ":$heading" <<<"$(printf '%s\n' "${starts[@]}")" ||
        { echo "no page begins with: $heading" >&2; failures=$((failures + 1)); }
done
pdftotext -enc UTF-8 "$work/groups.pdf" - | tr -d '[:space:]' >"$work/groups.txt"
for section in "Definitionsbereich" "Symmetrie" "Verhaltenfürx→±∞" "Schnittpunkt mit der y-Achse" \
    "Monotonie" "Krümmung" "streng monoton" "gekrümmt auf" "D = ℝ" \
    "Bestimmen Sie für die folgenden Funktionen den Definitionsbereich, das Verhalten"; do
    grep -qF -- "$(tr -d '[:space:]' <<<"$section")" "$work/groups.txt" ||
        { echo "not in the PDF of the versions: $section" >&2; failures=$((failures + 1)); }
done

# A class test of built functions with every part, where whole solutions
# are about a page long: no page ends with a heading (of a version, an
# exercise or a part), so no heading stands alone at the foot of a page.
"$worksheet" --grad=3,4 -n 12 --gruppen=2 --teile=alle --zufall=20261215 -o "$work/test.html"
print_to_pdf test
test_pages=$(pdfinfo "$work/test.pdf" | awk '/^Pages:/ { print $2 }')
headings='^(Kurvendiskussion – Gruppe [AB]|Kurvendiskussion – Lösungen – Gruppe [AB]|Aufgabe [0-9]+|'
headings+='Ableitungen|Symmetrie|Verhalten für x → ±∞|Nullstellen|Extrempunkte|Wendepunkte|Monotonie|Krümmung)$'
for ((page = 1; page <= test_pages; page++)); do
    # The page's text without the graph's numbers and labels, and without
    # its foot (the version, then the page's number).
    last=$(pdftotext -enc UTF-8 -f "$page" -l "$page" "$work/test.pdf" - |
        grep -vE "$graph_text" | head -n -2 | tail -n 1 |
        sed 's/^ *//; s/ *$//')
    if grep -qE -- "$headings" <<<"$last"; then
        echo "page $page of the class test ends with the heading \"$last\"" >&2
        failures=$((failures + 1))
    fi
done
echo "class test: $test_pages pages, none ending with a heading"

# A shifted sheet: the expanded functions and the division by the Horner
# scheme print.
"$worksheet" --verschieben=2 --zufall=5 -n 3 -o "$work/shifted.html" "$work/bank4.txt"
print_to_pdf shifted
pdftotext -enc UTF-8 "$work/shifted.pdf" - | tr -d '[:space:]' >"$work/shifted.txt"
shifted_functions=0
while IFS= read -r line; do
    grep -qF -- "$(tr -d '[:space:]' <<<"$line")" "$work/shifted.txt" ||
        { echo "not in the PDF of the shifted sheet: $line" >&2; failures=$((failures + 1)); }
    shifted_functions=$((shifted_functions + 1))
done < <(python3 "$source_dir/tests/browser/shown_only.py" "$work/shifted.html" |
    grep -o '<p class="funktion">[^<]*</p>' | sed 's/<[^>]*>//g' | sort -u)
((shifted_functions == 3)) || { echo "expected 3 shifted functions" >&2; failures=$((failures + 1)); }
for text in "Polynomdivision durch" "mit dem Horner" "Nullstelle raten unter den Teilern von"; do
    grep -qF -- "$(tr -d '[:space:]' <<<"$text")" "$work/shifted.txt" ||
        { echo "not in the PDF of the shifted sheet: $text" >&2; failures=$((failures + 1)); }
done
# A division line: "… = (x − h) · (…)" with the quotient.
sed 's/<span[^>]*>//g; s/<\/span>//g' "$work/shifted.html" |
    grep -oE '[^>]* = \(x [−+] [0-9]+\) · \([^<]*\)' | head -n 1 >"$work/division.txt"
[[ -s $work/division.txt ]] && grep -qF -- "$(tr -d '[:space:]' <"$work/division.txt")" "$work/shifted.txt" ||
    { echo "no division in the PDF of the shifted sheet" >&2; failures=$((failures + 1)); }
echo "shifted sheet: $shifted_functions functions, division $(cat "$work/division.txt")"

# A students' sheet that asks for a sketch prints the sub-task and an empty
# grid with its scale: the tick values, and neither curve nor point.
"$worksheet" --aufgabe=w-form:nullstellen,graph --aufgabe=3:graph --klassenarbeit --nur=aufgaben \
    --zufall=4 -o "$work/sketch.html"
print_to_pdf sketch
pdftotext -enc UTF-8 "$work/sketch.pdf" - >"$work/sketch.txt"
grep -qF "b) Skizzieren Sie den Graphen von f. (3 P.)" "$work/sketch.txt" ||
    { echo "not in the PDF of the sketch: its sub-task" >&2; failures=$((failures + 1)); }
ticks=$(grep -cE '^[−0-9,]+$' "$work/sketch.txt" || true)
grids=$(grep -o '<svg class="sketch"' "$work/sketch.html" | wc -l)
curves=$(grep -cE 'class="(curve|point|label)"' "$work/sketch.html" || true)
echo "sketch: $grids grids, $ticks tick values printed, $curves curves or points"
((grids == 2 && ticks >= 10 && curves == 0)) ||
    { echo "the sketch's grids are not empty grids with a scale" >&2; failures=$((failures + 1)); }
((failures == 0))
