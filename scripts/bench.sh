#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks in Release and prints their table.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

"$root/scripts/install-deps.sh" build bench
cmake -S "$root" -B "$root/build-bench" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DTAMRELO_BUILD_TESTS=OFF -DTAMRELO_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$root/build-bench" --target tamrelo_bench
# The median of three runs, as a single run on a shared machine can be far off.
"$root/build-bench/bench/tamrelo_bench" --benchmark_repetitions=3 \
    --benchmark_report_aggregates_only=true "$@"
