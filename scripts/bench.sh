#!/usr/bin/env bash
# Builds the engine in Release and runs the benchmarks of bench/run_bench.py: throughput
# against a plain copy, a batch of small files, loading tables, memory by input shape, and time
# against input size beside the conversion as first designed. Figures and the plot land in
# build-release/bench-results/ (see bench/README.md). Needs some 4 GB of free memory (tmpfs)
# and 1 GB of free disk space.
#   scripts/bench.sh [--quick]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DORVANE_BUILD_GUI=OFF \
    -DORVANE_BUILD_TESTS=OFF -DORVANE_BUILD_BENCH=ON >/dev/null
cmake --build build-release -j2 --target orvane-convert sif_gen baseline_convert convert_bench
# The inputs lie in memory (tmpfs) where there is one, so that both the copy and the engine
# measure their own work and the engine's fsync costs nothing; the throughput is measured once
# more on disk, fsync included. ORVANE_BENCH_MEMORY and ORVANE_BENCH_DISK choose the folders.
memory_dir="${ORVANE_BENCH_MEMORY:-/dev/shm}"
[[ -d "$memory_dir" && -w "$memory_dir" ]] || memory_dir="${TMPDIR:-/tmp}"
work="$memory_dir/orvane-bench-$$"
disk="${ORVANE_BENCH_DISK:-${TMPDIR:-/tmp}}/orvane-bench-disk-$$"
trap 'rm -rf "$work" "$disk"' EXIT
status=0
python3 bench/run_bench.py build-release/bin build-release/bench "$work" \
    build-release/bench-results "$@" || status=$?
python3 bench/run_bench.py build-release/bin build-release/bench "$disk" \
    build-release/bench-results --sections throughput "$@" || status=$?
exit "$status"
