#!/usr/bin/env bash
# Speed and memory of the worksheet program, measured on this machine:
#  1. reading and checking the exercise bank of the bounds -100 and 100
#     (about 700 MB) and writing 12 random exercises, against `wc -l` on the
#     same file; runs alternate, 5 pairs by default, and the medians and the
#     median of the pairwise ratios are shown;
#  2. the sheet straight from the bounds -100 and 100 (--grenzen), against
#     the generator writing that bank to /dev/null;
#  3. peak resident memory for that bank, the default bank (-5..5) and
#     --grenzen.
# Usage: bench/worksheet.sh [RUNS]   (needs about 1.4 GB in the temporary folder)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}

cmake --preset release >/dev/null
cmake --build --preset release >/dev/null
generator=build/release/aufgabengenerator
worksheet=build/release/aufgabenblatt

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'j\n-100\n100\n' | "$generator" >"$work/wide.txt"
printf 'n\n' | "$generator" >"$work/default.txt"
echo "exercise bank -100..100: $(wc -c <"$work/wide.txt") bytes"

. bench/pairs.sh
sheet() { "$worksheet" -n 12 --zufall=1 "$work/wide.txt" >/dev/null; }
count_lines() { wc -l "$work/wide.txt" >/dev/null; }
time_pairs "$runs" sheet count_lines "aufgabenblatt -n 12 --zufall" "wc -l" "ratio"

# A sheet straight from the bounds, against the generator only writing the
# bank that the sheet would otherwise be read from.
from_bounds() { "$worksheet" --grenzen=-100,100 -n 12 --zufall=1 >/dev/null; }
write_bank() { printf 'j\n-100\n100\n' | "$generator" >/dev/null; }
time_pairs "$runs" from_bounds write_bank "aufgabenblatt --grenzen=-100,100 -n 12 --zufall" \
    "aufgabengenerator -100..100 > /dev/null" "ratio"
kib=$( { /usr/bin/time -f %M "$worksheet" --grenzen=-100,100 -n 12 --zufall=1 >/dev/null; } 2>&1 )
echo "peak resident memory, --grenzen=-100,100: $kib KiB"

for bank in default wide; do
    kib=$( { /usr/bin/time -f %M "$worksheet" -n 12 --zufall=1 "$work/$bank.txt" >/dev/null; } 2>&1 )
    echo "peak resident memory, $bank bank: $kib KiB"
done
