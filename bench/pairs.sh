# Sourced by the benchmark scripts: two commands timed in turn, A B A B ...,
# and the medians of their wall times and of the pairwise ratios A/B.

seconds() { # runs "$@" once and prints its wall time in seconds
    local start end
    start=$(date +%s%N)
    "$@"
    end=$(date +%s%N)
    awk -v ns=$((end - start)) 'BEGIN { printf "%.4f\n", ns / 1e9 }'
}

# time_pairs RUNS COMMAND_A COMMAND_B LABEL_A LABEL_B LABEL_RATIO
# (the commands are names of shell functions, each run once to warm up)
time_pairs() {
    local runs=$1 first=$2 second=$3 times
    times=$(mktemp)
    "$first" >/dev/null
    "$second" >/dev/null
    for ((i = 0; i < runs; i++)); do
        echo "$(seconds "$first") $(seconds "$second")" >>"$times"
    done
    awk -v la="$4" -v lb="$5" -v lr="$6" '
        function median(v, n,   i, j, t) {
            for (i = 2; i <= n; i++) for (j = i; j > 1 && v[j-1] > v[j]; j--) { t = v[j]; v[j] = v[j-1]; v[j-1] = t }
            return n % 2 ? v[(n+1)/2] : (v[n/2] + v[n/2+1]) / 2
        }
        { a[NR] = $1; b[NR] = $2; r[NR] = $1 / $2 }
        END {
            printf "%s: median %.3f s\n", la, median(a, NR)
            printf "%s: median %.3f s\n", lb, median(b, NR)
            printf "%s, median of %d pairs: %.2f\n", lr, NR, median(r, NR)
        }' "$times"
    rm -f "$times"
}
