#!/usr/bin/env bash
# Speed and memory of the worksheet program, measured on this machine:
#  1. reading and checking the exercise bank of the bounds -100 and 100
#     (about 700 MB) and writing 12 random exercises, against `wc -l` on the
#     same file; runs alternate, 5 pairs by default, and the medians and the
#     median of the pairwise ratios are shown;
#  2. the sheet straight from the bounds -100 and 100 (--grenzen), against
#     the generator writing that bank to /dev/null;
#  3. a class test of built exercises (two versions, three exercises, the
#     whole discussion), plain and with roots, against the program only
#     printing its version (the cost of starting it);
#  4. the first message of a sheet of about 1 GB (--grenzen=-30,30 --alle
#     --teile=alle), which tells its size before writing it;
#  5. peak resident memory for that bank, the default bank (-5..5) and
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
# The pools of built exercises come from a table: the class test costs
# little more than starting the program.
class_test() { "$worksheet" --grad=3,4 -n 3 --gruppen=2 --teile=alle --klassenarbeit --zufall=1 >/dev/null; }
class_test_roots() { "$worksheet" --grad=3,4 -n 3 --gruppen=2 --teile=alle --klassenarbeit --zufall=1 \
    --werte=wurzeln >/dev/null; }
version() { "$worksheet" --version >/dev/null; }
time_pairs "$runs" class_test version "class test of built exercises" "aufgabenblatt --version" "ratio"
time_pairs "$runs" class_test_roots version "the same --werte=wurzeln" "aufgabenblatt --version" "ratio"

# A huge sheet is told before it is written.
start=$(date +%s%N)
"$worksheet" --grenzen=-30,30 --alle --teile=alle -o /dev/null 2>&1 | {
    read -r first
    echo "first message of a 1 GB sheet after $(( ($(date +%s%N) - start) / 1000000 )) ms: $first"
    cat >/dev/null
}

kib=$( { /usr/bin/time -f %M "$worksheet" --grenzen=-100,100 -n 12 --zufall=1 >/dev/null; } 2>&1 )
echo "peak resident memory, --grenzen=-100,100: $kib KiB"

for bank in default wide; do
    kib=$( { /usr/bin/time -f %M "$worksheet" -n 12 --zufall=1 "$work/$bank.txt" >/dev/null; } 2>&1 )
    echo "peak resident memory, $bank bank: $kib KiB"
done
