#!/bin/sh
# Decoding the 36-record list file, side by side: our codec (Google Benchmark, many decodes in
# its process) and BinaryFormatter under Mono (the peer's bench-decode, many decodes in its
# process). Prints both means and how many times faster ours is.
# Usage: bench/compare_nrbf_decode.sh [BUILD_DIR] [MONO_ITERATIONS]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
iterations=${2:-20000}
file="$here/../fuzz/corpus/nrbf/list-36.bin"
peer="$build/tests/peer/mono/Assembly-CSharp.exe"

ours_ns=$("$build/bench/NrbfBench" --benchmark_filter='^BM_DecodeActionList$' --benchmark_format=csv \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2>/dev/null |
    awk -F, '$1 == "\"BM_DecodeActionList_median\"" { print $3 }')
mono_s=$(mono "$peer" bench-decode "$file" "$iterations")

awk -v ours="$ours_ns" -v mono="$mono_s" 'BEGIN {
    printf "ours (median of 5 runs): %10.0f ns per decode\n", ours
    printf "BinaryFormatter (Mono):  %10.0f ns per decode\n", mono * 1e9
    printf "ours is %.0f times faster\n", mono * 1e9 / ours
}'
