#!/usr/bin/env bash
# Speed and memory of the worksheet program, measured on this machine:
#  1. reading and checking the exercise bank of the bounds -100 and 100
#     (about 700 MB) and writing 12 random exercises, against `wc -l` on the
#     same file; runs alternate, 5 pairs by default, and the medians and the
#     median of the pairwise ratios are shown;
#  2. peak resident memory for that bank and for the default bank (-5..5).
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

seconds() { # runs "$@" once, output discarded, and prints its wall time in seconds
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null
    end=$(date +%s%N)
    awk -v ns=$((end - start)) 'BEGIN { printf "%.4f\n", ns / 1e9 }'
}
sheet() { "$worksheet" -n 12 --zufall=1 "$work/wide.txt"; }
count_lines() { wc -l "$work/wide.txt"; }

sheet >/dev/null # warm-up, and the file into the page cache
count_lines >/dev/null
: >"$work/times"
for ((i = 0; i < runs; i++)); do
    a=$(seconds sheet)
    b=$(seconds count_lines)
    echo "$a $b" >>"$work/times"
done
awk '
    function median(v, n,   i, j, t) {
        for (i = 2; i <= n; i++) for (j = i; j > 1 && v[j-1] > v[j]; j--) { t = v[j]; v[j] = v[j-1]; v[j-1] = t }
        return n % 2 ? v[(n+1)/2] : (v[n/2] + v[n/2+1]) / 2
    }
    { a[NR] = $1; b[NR] = $2; r[NR] = $1 / $2 }
    END {
        printf "aufgabenblatt -n 12 --zufall: median %.3f s\n", median(a, NR)
        printf "wc -l:                        median %.3f s\n", median(b, NR)
        printf "ratio, median of %d pairs:     %.2f\n", NR, median(r, NR)
    }' "$work/times"

for bank in default wide; do
    kib=$( { /usr/bin/time -f %M "$worksheet" -n 12 --zufall=1 "$work/$bank.txt" >/dev/null; } 2>&1 )
    echo "peak resident memory, $bank bank: $kib KiB"
done
