#!/usr/bin/env bash
# Builds everything once more with AddressSanitizer and UndefinedBehaviorSanitizer (the debug
# preset, build-debug/) and runs every test suite under them, then the engine's tests under
# ThreadSanitizer. Any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset debug >/dev/null
cmake --build --preset debug -j"$(nproc)"
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
ctest --preset debug -j"$(nproc)"

# The engine reads ahead and writes behind on threads of its own: its tests once more under
# ThreadSanitizer (build-threads/), which needs an address space laid out without randomisation.
cmake --preset threads >/dev/null
cmake --build --preset threads -j"$(nproc)"
TSAN_OPTIONS="halt_on_error=1" setarch "$(uname -m)" -R build-threads/bin/convert_tests --gtest_brief=1
