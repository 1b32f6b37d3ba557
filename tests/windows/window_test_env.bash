# The setting every window test of Orvane.exe starts from; sourced, not run. Without a DISPLAY,
# the test runs again on an Xvfb screen of its own (xvfb-run). Sets repo, build (the Windows
# build tree, $ORVANE_BUILD_DIR), wine_run ($ORVANE_WINE_RUN) and shots, the folder for
# screenshots.
set -euo pipefail
if [[ -z ${DISPLAY:-} ]]; then
    exec xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -nolisten tcp" "$0" "$@"
fi
repo=$(cd "$(dirname "$0")/../.." && pwd)
build=${ORVANE_BUILD_DIR:-$repo/build-windows}
wine_run=${ORVANE_WINE_RUN:-$build/wine-run}
shots=$build/window-test
mkdir -p "$shots"
