#!/usr/bin/env bash
# Builds the engine in Release and runs the benchmarks of bench/run_bench.py: throughput
# against a plain copy, a batch of small files, loading tables, memory by input shape, and time
# against input size beside the conversion as first designed. Figures and the plot land in
# build-release/bench-results/ (see bench/README.md). Needs some 4 GB of free disk space.
#   scripts/bench.sh [--quick]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DORVANE_BUILD_GUI=OFF \
    -DORVANE_BUILD_TESTS=OFF -DORVANE_BUILD_BENCH=ON >/dev/null
cmake --build build-release -j2 --target orvane-convert sif_gen baseline_convert convert_bench
work="${TMPDIR:-/tmp}/orvane-bench-$$"
trap 'rm -rf "$work"' EXIT
python3 bench/run_bench.py build-release/bin build-release/bench "$work" \
    build-release/bench-results "$@"
