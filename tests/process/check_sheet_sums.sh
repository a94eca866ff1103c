#!/usr/bin/env bash
# Makes each sheet named in a list of SHA-256 sums and option sets and
# compares its bytes with the sum. BANK in the options stands for the
# generator's default bank.
# Usage: check_sheet_sums.sh AUFGABENBLATT AUFGABENGENERATOR SUMS
set -euo pipefail
sheet_program=$1
generator=$2
sums=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sums=$(realpath "$sums")
sheet_program=$(realpath "$sheet_program")
printf 'n\n' | "$generator" >"$work/bank.txt"
# From within, so that the bank's name, which the sheet names in the
# command that makes it again, is the same on every machine.
cd "$work"
failed=0
while read -r sum options; do
    [[ -z $sum || $sum == \#* ]] && continue
    read -r -a words <<<"${options//BANK/bank.txt}"
    actual=$("$sheet_program" "${words[@]}" | sha256sum | cut -d' ' -f1)
    if [[ $actual != "$sum" ]]; then
        echo "changed: aufgabenblatt $options" >&2
        failed=1
    fi
done <"$sums"
exit $failed
