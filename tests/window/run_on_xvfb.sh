#!/usr/bin/env bash
# run_on_xvfb.sh WIDTHxHEIGHT PROGRAM [ARGS...]: runs PROGRAM on a fresh Xvfb screen of that
# size under the openbox window manager, as a user's desktop would run it; ends both afterwards.
set -euo pipefail
size=$1
shift

workdir=$(mktemp -d)
server_pid=""
wm_pid=""
cleanup() {
    [[ -n $wm_pid ]] && kill "$wm_pid" 2>/dev/null || true
    [[ -n $server_pid ]] && kill "$server_pid" 2>/dev/null || true
    rm -rf "$workdir"
}
trap cleanup EXIT

# -displayfd picks a free display number, so that parallel runs do not collide.
mkfifo "$workdir/display"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$workdir/display" 2>"$workdir/xvfb.log" &
server_pid=$!
read -r display_number <"$workdir/display"
export DISPLAY=":$display_number"

openbox --sm-disable >"$workdir/openbox.log" 2>&1 &
wm_pid=$!
# The window manager is up once it owns the screen's manager selection.
for _ in $(seq 1 100); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
        break
    fi
    sleep 0.05
done

export QT_QPA_PLATFORM=xcb
"$@"
