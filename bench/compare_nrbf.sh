#!/bin/sh
# The save codec beside BinaryFormatter under Mono, on the same files, in one run: decoding and
# encoding the 36-record list file and a boxed date-time. Ours is timed by Google Benchmark
# (median of five runs, many calls in its process), BinaryFormatter by the peer's bench-decode
# and bench-encode (many calls in its process, after a warm-up). Prints each pair and how many
# times faster ours is.
# Usage: bench/compare_nrbf.sh [BUILD_DIR] [MONO_ITERATIONS]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
iterations=${2:-20000}
corpus="$here/../fuzz/corpus/nrbf"
peer="$build/tests/peer/mono/Assembly-CSharp.exe"

ours=$("$build/bench/NrbfBench" --benchmark_filter='^BM_(Decode|Encode)(ActionList|DateTime)$' \
    --benchmark_format=csv --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2>/dev/null)

# One line of the table: what is measured, our benchmark, the peer's command and file.
row() {
    ours_ns=$(printf '%s\n' "$ours" | awk -F, -v name="\"$2_median\"" '$1 == name { print $3 }')
    mono_s=$(mono "$peer" "$3" "$corpus/$4" "$iterations")
    awk -v what="$1" -v ours="$ours_ns" -v mono="$mono_s" 'BEGIN {
        printf "%-28s ours %8.0f ns   BinaryFormatter %8.0f ns   %5.0f times faster\n",
               what, ours, mono * 1e9, mono * 1e9 / ours
    }'
}

row "decode list (36 records)" BM_DecodeActionList bench-decode list-36.bin
row "encode list (36 records)" BM_EncodeActionList bench-encode list-36.bin
row "decode date-time" BM_DecodeDateTime bench-decode date-kind-2.bin
row "encode date-time" BM_EncodeDateTime bench-encode date-kind-2.bin
