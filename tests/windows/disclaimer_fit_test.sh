#!/usr/bin/env bash
# Window-level test of Orvane.exe under Wine: on a work area lower than the disclaimer (600
# pixels, made by a window manager that keeps the lower part of the screen for itself, as a
# taskbar does), the disclaimer fits into the work area, with its title bar and ACCEPT on it, and
# Enter (ACCEPT, the default button) closes it.
#
# Run by scripts/test-windows.sh with ORVANE_BUILD_DIR, ORVANE_WINE_RUN and DISPLAY set, after
# the other window tests: it starts openbox on the screen and stops it again. Run by hand
# without a DISPLAY, it starts an Xvfb screen of its own (xvfb-run). The screenshot lands in
# $ORVANE_BUILD_DIR/window-test/.
source "$(dirname "$0")/window_test_env.bash"
wineserver=$(sed -n 's/^ORVANE_WINESERVER:FILEPATH=//p' "$build/CMakeCache.txt")
work_bottom=600

config=$(mktemp)
app_pid=""
wm_pid=""
# Wine learns the work area when its first program starts: the prefix's server is stopped before
# and after, so that this test and the ones after it each see their own screen.
stop_wine() {
    WINEPREFIX="$build/wine-prefix" "${wineserver:-wineserver}" -k 2>/dev/null || true
}
cleanup() {
    [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null || true
    [[ -n $wm_pid ]] && kill "$wm_pid" 2>/dev/null || true
    stop_wine
    rm -f "$config"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    import -window root "$shots/disclaimer-fit-failure.png" 2>/dev/null || true
    exit 1
}

stop_wine
screen_height=$(xdpyinfo | sed -n 's/^ *dimensions: *[0-9]*x\([0-9]*\) pixels.*/\1/p')
cat >"$config" <<XML
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <margins><top>0</top><bottom>$((screen_height - work_bottom))</bottom><left>0</left><right>0</right></margins>
</openbox_config>
XML
openbox --config-file "$config" >"$shots/openbox.log" 2>&1 &
wm_pid=$!
# No pipe into grep -q: with pipefail, xprop cut off by grep's early exit would count as failed.
work_area=""
for _ in $(seq 120); do
    work_area=$(xprop -root _NET_WORKAREA 2>&1) || true
    grep -q ", $work_bottom" <<<"$work_area" && break
    sleep 0.25
done
grep -q ", $work_bottom" <<<"$work_area" ||
    fail "openbox set no work area of $work_bottom rows on a screen of ${screen_height:-?} rows" \
        "($work_area; openbox $(kill -0 "$wm_pid" 2>/dev/null && echo running || echo ended):" \
        "$(cat "$shots/openbox.log"))"

"$wine_run" "$build/bin/Orvane.exe" >/dev/null 2>&1 &
app_pid=$!
disclaimer=""
for _ in $(seq 360); do
    disclaimer=$(xdotool search --onlyvisible --name '^DISCLAIMER$' 2>/dev/null | head -n1) || true
    [[ -n $disclaimer ]] && break
    sleep 0.25
done
[[ -n $disclaimer ]] || fail "the disclaimer did not appear"
sleep 1.5
import -window root "$shots/disclaimer-fit.png" 2>/dev/null || true

# xwininfo, not xdotool: under a window manager that reparents, xdotool counts the frame twice.
info=$(xwininfo -id "$disclaimer")
Y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
HEIGHT=$(sed -n 's/^ *Height: *//p' <<<"$info")
((Y >= 0 && Y + HEIGHT <= work_bottom)) ||
    fail "the disclaimer spans rows $Y to $((Y + HEIGHT)), beyond the work area's $work_bottom"
echo "ok: the disclaimer fits into a work area of $work_bottom rows ($HEIGHT rows high)"

xdotool windowactivate --sync "$disclaimer" 2>/dev/null || xdotool windowfocus --sync "$disclaimer"
sleep 0.3
xdotool key --clearmodifiers Return
for _ in $(seq 40); do
    xdotool search --onlyvisible --name '^DISCLAIMER$' >/dev/null 2>&1 || break
    sleep 0.25
done
xdotool search --onlyvisible --name '^DISCLAIMER$' >/dev/null 2>&1 && fail "ACCEPT did not close it"
echo "ok: ACCEPT closes the fitted disclaimer"
