#!/usr/bin/env bash
# Screenshot of the dialog with its disclaimer on a 1280 x 720 screen (docs/disclaimer-1280x720.png).
set -euo pipefail
cd "$(dirname "$0")/.."
tests/window/run_on_xvfb.sh 1280x720 bash -c '
    HOME=$(mktemp -d) build/bin/Orvane &
    program=$!
    xdotool search --sync --name "^DISCLAIMER$" >/dev/null
    sleep 1
    import -window root docs/disclaimer-1280x720.png
    kill "$program"
'
