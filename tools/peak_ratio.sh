#!/bin/sh
# The peak frames against their floor, for both loads (every table full, and
# the busiest frames of whole autopilot games): each frame's tick and the
# replay of its own drawing calls taken in turns in one run. Prints the
# median and 99th percentile over the frames of each, in microseconds, and
# of the ratio between a tick and its floor (each frame's median pair).
# usage: tools/peak_ratio.sh [BUILD_DIR]   (default build/release)
set -eu
build=${1:-build/release}
"$build/bench/vt_bench" --benchmark_filter=Peak --benchmark_format=json 2>/dev/null | python3 -c '
import json, sys
for run in json.load(sys.stdin)["benchmarks"]:
    name = run["name"].split("/")[0].replace("BM_Peak", "")
    if run.get("error_occurred"):
        sys.exit("%s: %s" % (name, run["error_message"]))
    print("%s: %d frames, drawing calls a frame %.0f (most %.0f)" % (name, run["frames"], run["calls_mean"], run["calls_most"]))
    for part, unit in (("tick", "us"), ("floor", "us"), ("ratio", "")):
        print("  %-6s median %8.2f %-2s  p99 %8.2f %s" % (part, run[part + "_median"], unit, run[part + "_p99"], unit))
'
