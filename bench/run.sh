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

. bench/pairs.sh
program_into_pipe() { "$program" <"$work/wide" | cat >/dev/null; }
transport_into_pipe() { "$transport" "$bank_bytes" | cat >/dev/null; }
time_pairs "$runs" program_into_pipe transport_into_pipe "program into a pipe" \
    "transport limit" "throughput ratio (program / transport)"

for range in narrow wide; do
    kib=$( { /usr/bin/time -f %M "$program" <"$work/$range" >/dev/null; } 2>&1 )
    echo "peak resident memory, $(sed -n 2p "$work/$range")..$(sed -n 3p "$work/$range"): $kib KiB"
done

build/bench/bench/analysis_benchmark
