#!/bin/sh
# The peak-load frame against its floor: runs both benchmarks once and
# prints each one's median and 99th percentile per frame, in microseconds,
# and how many times the floor the peak frame takes.
# usage: tools/peak_ratio.sh [BUILD_DIR]   (default build/release)
set -eu
build=${1:-build/release}
"$build/bench/vt_bench" --benchmark_filter=Peak --benchmark_format=json 2>/dev/null | python3 -c '
import json, sys
runs = {b["name"].split("/")[0]: b for b in json.load(sys.stdin)["benchmarks"]}
peak, floor = runs["BM_PeakLoadTick"], runs["BM_PeakLoadFloor"]
for name, run in (("peak tick + frame", peak), ("floor", floor)):
    print("%-18s median %8.1f us   p99 %8.1f us" % (name, run["median_us"], run["p99_us"]))
print("%-18s median %8.2f      p99 %8.2f" % ("ratio", peak["median_us"] / floor["median_us"], peak["p99_us"] / floor["p99_us"]))
'
