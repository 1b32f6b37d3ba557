#!/usr/bin/env bash
# Installs what is missing, cross-builds Orvane for 64-bit Windows into build-windows/ and runs
# the Windows tests under Wine.
#
# 1. The CTest suites (preset windows): the engine, CLI and their programs under Wine, through
#    build-windows/wine-run (a Wine prefix inside the build tree, one persistent wineserver).
#    A failing test is run once more and counts as failed only if it fails again: about one
#    Wine start-up in seventy fails on its own. Every test has a time limit.
# 2. Window-level tests of Orvane.exe, the hook for them: every script tests/windows/*.sh, run
#    one after another after the CTest suites, with
#      ORVANE_BUILD_DIR  the Windows build tree (programs in $ORVANE_BUILD_DIR/bin)
#      ORVANE_WINE_RUN   runs a Windows program under the build's Wine prefix, like CTest does
#      DISPLAY           an Xvfb screen (1280x1024, 24 bits) that the whole run shares
#    A script passes with exit status 0; it too is retried once. CTest tests labelled "window"
#    run in step 1 instead (give them RUN_SERIAL).
# 3. The zip and the installer (scripts/package-windows.sh), installed and uninstalled silently.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh windows

build=build-windows
cmake --preset windows >/dev/null
cmake --build --preset windows -j"$(nproc)"

# One screen for everything Wine starts in this run, so that its desktop process has one too.
xvfb_pid=""
cleanup() {
    # Ends the persistent wineserver of the build's prefix, and with it Wine's services.
    local wineserver
    wineserver=$(sed -n 's/^ORVANE_WINESERVER:FILEPATH=//p' "$build/CMakeCache.txt")
    WINEPREFIX="$PWD/$build/wine-prefix" "${wineserver:-wineserver}" -k 2>/dev/null || true
    if [[ -n $xvfb_pid ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
    fi
}
trap cleanup EXIT
if [[ -z ${DISPLAY:-} ]]; then
    exec 3< <(Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null & echo "pid $!")
    read -r _ xvfb_pid <&3
    read -r display <&3
    exec 3<&-
    export DISPLAY=":$display"
fi

ctest --preset windows -j"$(nproc)"

status=0
shopt -s nullglob
for script in tests/windows/*.sh; do
    echo "Window test $script"
    if ! ORVANE_BUILD_DIR="$PWD/$build" ORVANE_WINE_RUN="$PWD/$build/wine-run" "$script" &&
        ! ORVANE_BUILD_DIR="$PWD/$build" ORVANE_WINE_RUN="$PWD/$build/wine-run" "$script"; then
        echo "FAILED: $script"
        status=1
    fi
done

# The zip and the installer, installed and uninstalled silently under Wine.
echo "Windows packages"
scripts/package-windows.sh || status=1
exit $status
