#!/usr/bin/env bash
# Builds and runs every benchmark, and then the real window's (window_bench.sh). Options go to Google Benchmark: try
# --benchmark_filter=Dragging. `bench.sh window [WxH...]` runs only the window's.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/scripts/setup.sh

[ "${1:-}" != window ] || { shift; exec tools/scripts/window_bench.sh "$@"; }
install_game_packages
build release mosaria-benchmarks
benchmarks=build/release/bin/mosaria-benchmarks
[ $# -eq 0 ] || exec "$benchmarks" "$@"

# Each in a process of its own, because some measure a first start or the process's peak memory.
for name in $("$benchmarks" --benchmark_list_tests | cut -d/ -f1 | uniq); do
    "$benchmarks" --benchmark_filter="^$name(/|\$)" 2>/dev/null | grep "^$name"
done
tools/scripts/window_bench.sh
