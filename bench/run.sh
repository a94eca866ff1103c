#!/usr/bin/env bash
# Batch speed of the exercise bank, measured on this machine:
#  1. throughput: the program writing the bank for the bounds -100 and 100
#     into a pipe, against a producer that only copies a prepared 1 MiB block
#     into the same pipe until it has written as many bytes (the transport
#     limit); runs alternate, and the median of the pairwise ratios is shown;
#  2. peak resident memory at the bounds -10..10 and -100..100;
#  3. the average cost of deciding one triple (Google Benchmark).
# Usage: bench/run.sh [RUNS]   (RUNS pairs, default 7)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-7}

cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null
program=build/bench/aufgabengenerator
transport=build/bench/bench/transport

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'j\n-100\n100\n' >"$work/wide"
printf 'j\n-10\n10\n' >"$work/narrow"

bank_bytes=$("$program" <"$work/wide" | wc -c)
echo "exercise bank -100..100: $bank_bytes bytes"

seconds() { # runs "$@" once and prints its wall time in seconds
    local start end
    start=$(date +%s%N)
    "$@"
    end=$(date +%s%N)
    awk -v ns=$((end - start)) 'BEGIN { printf "%.4f\n", ns / 1e9 }'
}
program_into_pipe() { "$program" <"$work/wide" | cat >/dev/null; }
transport_into_pipe() { "$transport" "$bank_bytes" | cat >/dev/null; }

program_into_pipe # warm-up
transport_into_pipe
: >"$work/times"
for ((i = 0; i < runs; i++)); do
    a=$(seconds program_into_pipe)
    b=$(seconds transport_into_pipe)
    echo "$a $b" >>"$work/times"
done
awk '
    function median(v, n,   i, j, t) {
        for (i = 2; i <= n; i++) for (j = i; j > 1 && v[j-1] > v[j]; j--) { t = v[j]; v[j] = v[j-1]; v[j-1] = t }
        return n % 2 ? v[(n+1)/2] : (v[n/2] + v[n/2+1]) / 2
    }
    { a[NR] = $1; b[NR] = $2; r[NR] = $1 / $2 }
    END {
        printf "program into a pipe: median %.3f s\n", median(a, NR)
        printf "transport limit:     median %.3f s\n", median(b, NR)
        printf "throughput ratio (program / transport), median of %d pairs: %.2f\n", NR, median(r, NR)
    }' "$work/times"

for range in narrow wide; do
    kib=$( { /usr/bin/time -f %M "$program" <"$work/$range" >/dev/null; } 2>&1 )
    echo "peak resident memory, $(sed -n 2p "$work/$range")..$(sed -n 3p "$work/$range"): $kib KiB"
done

build/bench/bench/analysis_benchmark
