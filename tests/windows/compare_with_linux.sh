#!/usr/bin/env bash
# Runs the Windows build under Wine and compares it with the Linux build,
# byte for byte: the same output for the same input, Windows line ends in the
# input read as Linux ones, the same errors; then checks that the .exe files
# need no DLL beyond Windows' own and that the zip package holds them.
#
# Usage: compare_with_linux.sh LINUX_BUILD_DIR WINDOWS_BUILD_DIR
set -euo pipefail
linux=$1
windows=$2
wine="$(dirname "$0")/../../packaging/run-under-wine.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

# generator: same output and status for the same input.
same_generator_run() { # name, input for Linux, input for Windows
    printf '%b' "$2" >"$work/in.linux"
    printf '%b' "$3" >"$work/in.windows"
    local linux_status=0 windows_status=0
    "$linux/aufgabengenerator" <"$work/in.linux" >"$work/out.linux" || linux_status=$?
    "$wine" "$windows/aufgabengenerator.exe" <"$work/in.windows" >"$work/out.windows" ||
        windows_status=$?
    if ! cmp -s "$work/out.linux" "$work/out.windows" || ((linux_status != windows_status)); then
        fail "generator, $1: outputs or statuses differ ($linux_status, $windows_status)"
        cmp "$work/out.linux" "$work/out.windows" | head -n 3 >&2 || true
    else
        echo "same: generator, $1 ($(wc -c <"$work/out.linux") bytes)"
    fi
}
same_generator_run "default bounds" 'n\n' 'n\n'
same_generator_run "bank -10..10" 'j\n-10\n10\n' 'j\n-10\n10\n'
same_generator_run "input ending in the upper bound" 'j\n-2\n2' 'j\n-2\n2'
same_generator_run "input ending after the answer" 'j' 'j'
same_generator_run "no input" '' ''
same_generator_run "Windows line ends" 'j\n-3\n3\n\n\n\n' 'j\r\n-3\r\n3\r\n\r\n\r\n\r\n'

# A full device: status 1 and the message, as on Linux.
status=0
"$wine" "$windows/aufgabengenerator.exe" </dev/null >/dev/full 2>"$work/err" || status=$?
if ((status != 1)) || ! grep -q '^aufgabengenerator: Schreibfehler: ' "$work/err"; then
    fail "generator into a full device: status $status, message: $(cat "$work/err")"
else
    echo "same: generator into a full device ($(cat "$work/err"))"
fi

# A reader that quits early ends the program at once, without a message.
set +o pipefail
printf 'j\n-50\n50\n' | "$wine" "$windows/aufgabengenerator.exe" 2>"$work/err" | head -c 1000 >/dev/null
status=${PIPESTATUS[1]}
set -o pipefail
if ((status == 0)) || [[ -s $work/err ]]; then
    fail "generator into a closed pipe: status $status, message: $(cat "$work/err")"
else
    echo "same: generator into a closed pipe (status $status, no message)"
fi

# worksheet: the same sheet from the same bank and start value.
printf 'j\n-3\n3\n' | "$linux/aufgabengenerator" >"$work/bank.txt"
"$linux/aufgabenblatt" -n 12 --zufall=7 --titel 'Übung' <"$work/bank.txt" >"$work/sheet.linux"
"$wine" "$windows/aufgabenblatt.exe" -n 12 --zufall=7 --titel 'Übung' <"$work/bank.txt" \
    >"$work/sheet.windows"
if cmp -s "$work/sheet.linux" "$work/sheet.windows"; then
    echo "same: worksheet ($(wc -c <"$work/sheet.linux") bytes)"
else
    fail "worksheet: the sheets differ"
fi
# Every part, two versions, shifted exercises, and the bounds instead of a
# bank: the same sheet but for the command each names in its head and under
# each heading of solutions.
options=(--teile=alle --gruppen=2 --verschieben=5 --zufall=9 -n 6)
"$linux/aufgabenblatt" "${options[@]}" "$work/bank.txt" |
    sed '/^<meta name="generator"/d; /^<p class="rahmen befehl">/d' >"$work/parts.linux"
"$wine" "$windows/aufgabenblatt.exe" "${options[@]}" --grenzen=-3,3 |
    sed '/^<meta name="generator"/d; /^<p class="rahmen befehl">/d' >"$work/parts.windows"
if cmp -s "$work/parts.linux" "$work/parts.windows"; then
    echo "same: worksheet ${options[*]}, from the bounds ($(wc -c <"$work/parts.linux") bytes)"
else
    fail "worksheet ${options[*]}: the sheets differ"
fi
# The same sheet from the same options on both.
same_sheet() { # description, options...
    local description=$1
    shift
    "$linux/aufgabenblatt" "$@" >"$work/sheet.linux"
    "$wine" "$windows/aufgabenblatt.exe" "$@" >"$work/sheet.windows"
    if cmp -s "$work/sheet.linux" "$work/sheet.windows"; then
        echo "same: worksheet $description ($(wc -c <"$work/sheet.linux") bytes)"
    else
        fail "worksheet $description: the sheets differ"
    fi
}
# Exercises built from nice points: the same pools and choice on both; as a
# class test, the same points and the graphs' labels in the same places.
for values in klassenarbeit wurzeln; do
    options=(--grad=3,4 --werte=$values --teile=alle --gruppen=2 --zufall=11 -n 8 --klassenarbeit)
    same_sheet "${options[*]}" "${options[@]}"
done
# A teacher's own functions, with numbers far beyond 64 bits among them: the
# same exact discussion, decimals and graphs on both.
same_sheet "with own functions" --teile=alle --klassenarbeit \
    '--funktion=x^4 + 74528151x^3 + 7924x^2 - 9882656x + 7' \
    '--funktion=720720x^3 + x + 963761198400' \
    '--funktion=x^2 - 170141183460469231731687303715884105727/4' \
    '--funktion=(3x - 10000000000000)^3 (x+1)' \
    '--funktion=-4x^4 - 6833/783x^3 + 82293165/367x^2 + 671x + 2359/2607'
# The same sheet as a LaTeX and a Word file: the same formulas, graphs and
# pictures, byte for byte.
for format in latex docx; do
    same_sheet "as $format" --grad=3,4 --teile=alle --gruppen=2 --zufall=11 -n 4 \
        --klassenarbeit --format=$format
done
# Wrong command lines: the same message and status, the option named as typed.
same_worksheet_complaint() { # arguments...
    local linux_status=0 windows_status=0
    "$linux/aufgabenblatt" "$@" </dev/null >/dev/null 2>"$work/err.linux" || linux_status=$?
    "$wine" "$windows/aufgabenblatt.exe" "$@" </dev/null >/dev/null 2>"$work/err.windows" ||
        windows_status=$?
    if ! cmp -s "$work/err.linux" "$work/err.windows" || ((linux_status != windows_status)) ||
        ((linux_status != 2)); then
        fail "worksheet ${*@Q}: messages or statuses differ ($linux_status, $windows_status)"
        diff "$work/err.linux" "$work/err.windows" >&2 || true
    else
        echo "same: worksheet ${*@Q} ($(head -n 1 "$work/err.linux"))"
    fi
}
same_worksheet_complaint --falsch
same_worksheet_complaint --hilfe=1
same_worksheet_complaint --alle=1
same_worksheet_complaint --nullstellen x
same_worksheet_complaint --a
same_worksheet_complaint -n 99999999999999999999
same_worksheet_complaint --titel=
same_worksheet_complaint -o ''
same_worksheet_complaint --extrempunkte=1 --extrempunkte=2
same_worksheet_complaint $'--farbe\e[31m'
status=0
"$wine" "$windows/aufgabenblatt.exe" </dev/null >/dev/null 2>"$work/err" || status=$?
((status == 1)) || fail "worksheet without input: status $status"

# No DLL beyond Windows' own.
for exe in "$windows"/aufgabengenerator.exe "$windows"/aufgabenblatt.exe; do
    dlls=$(x86_64-w64-mingw32-objdump -p "$exe" | awk '/DLL Name:/ { print $3 }' | sort -u | tr '\n' ' ')
    for dll in $dlls; do
        case ${dll,,} in
            kernel32.dll | msvcrt.dll | shell32.dll | user32.dll | advapi32.dll) ;;
            *) fail "$(basename "$exe") needs $dll" ;;
        esac
    done
    echo "DLLs of $(basename "$exe"): $dlls"
done

# The zip package.
(cd "$windows" && cpack >/dev/null)
zip=$(ls "$windows"/aufgabengenerator-*-windows-x64.zip)
listing=$(unzip -Z1 "$zip")
expected_files=(aufgabengenerator.exe aufgabenblatt.exe LIESMICH.txt LICENSE)
page=$(sed -n 's/^AUFGABEN_WEB_PAGE:FILEPATH=//p' "$windows/CMakeCache.txt")
if [[ -f $page ]]; then expected_files+=(aufgabengenerator.html); fi
for file in "${expected_files[@]}"; do
    grep -q "/$file\$" <<<"$listing" || fail "$file not in $(basename "$zip")"
done
echo "package: $(basename "$zip"): $(tr '\n' ' ' <<<"$listing")"

((failures == 0))
