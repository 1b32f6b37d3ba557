#!/usr/bin/env bash
# Window-level test of Orvane.exe under Wine on an X screen: the main dialog comes up with the
# disclaimer over it; ACCEPT closes the disclaimer and leaves the focus on Select Files (Space
# then opens the file dialog instead of ending the program); the system menu's About item opens
# the About box; three example orders are picked through the open-file dialog (which starts in
# the folder of Nexwin4.ini), Delete removes the selected one, and Convert gives the other two,
# byte for byte, as orvane-convert.exe makes them; the completion message opens its details, and
# its "Save Report..." writes the CSV report that orvane-convert.exe --report writes for the
# same files, and the report link under the bar opens the report again; Enter in the data-file
# box keeps the dialog open; Esc ends the program.
#
# Run by scripts/test-windows.sh with ORVANE_BUILD_DIR, ORVANE_WINE_RUN and DISPLAY set. Run by
# hand without a DISPLAY, it starts an Xvfb screen of its own (xvfb-run). Screenshots of each
# step land in $ORVANE_BUILD_DIR/window-test/ (ORVANE_SCREENSHOTS=0 leaves them out; they need
# ImageMagick's import).
source "$(dirname "$0")/window_test_env.bash"

app_pid=""
cleanup() {
    [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null || true
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    shot "failure"
    exit 1
}
shot() {
    [[ ${ORVANE_SCREENSHOTS:-1} == 0 ]] || import -window root "$shots/$1.png" 2>/dev/null || true
}
# Waits up to $2 seconds (default 60) for a visible window titled exactly $1; prints its id.
wait_window() {
    local id
    for _ in $(seq $((${2:-60} * 4))); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1) || true
        if [[ -n $id ]]; then
            echo "$id"
            return 0
        fi
        sleep 0.25
    done
    return 1
}
wait_gone() {
    for _ in $(seq $((${2:-30} * 4))); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.25
    done
    return 1
}
key_to() {
    local window=$1
    shift
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
    sleep 0.3
    xdotool key --clearmodifiers "$@"
}

# The orders, in a folder of drive C:, which the preferences name; the outputs of
# orvane-convert.exe, for comparison, in a folder of their own.
drive_c=$build/wine-prefix/drive_c
"$wine_run" cmd /c exit 0 >/dev/null 2>&1 # makes the prefix when it is new
orders=$drive_c/orvane-window-test
expected=$drive_c/orvane-window-expected
rm -rf "$orders" "$expected"
mkdir -p "$orders" "$expected" "$drive_c/winnt"
cp "$repo"/examples/*.sif "$repo"/examples/*.Sif "$repo"/examples/*.SIF "$orders/"
cp "$orders"/* "$expected/"
printf '[User Preferences]\r\nFiles Directory=C:\\orvane-window-test\r\n' >"$drive_c/winnt/Nexwin4.ini"
(cd "$expected" && "$wine_run" "$build/bin/orvane-convert.exe" --quiet \
    harbor-dental.sif lakeside-conference.Sif northgate-level3.SIF >/dev/null)

"$wine_run" "$build/bin/Orvane.exe" >/dev/null 2>&1 &
app_pid=$!

main=$(wait_window "Kestova Orvane" 90) || fail "the main dialog did not appear"
disclaimer=$(wait_window "DISCLAIMER" 30) || fail "the disclaimer did not appear"
sleep 1
shot "1-disclaimer"
echo "ok: main dialog and disclaimer are up"

key_to "$disclaimer" Return
wait_gone "DISCLAIMER" || fail "ACCEPT did not close the disclaimer"
sleep 0.5
shot "2-main"
echo "ok: ACCEPT closed the disclaimer"

# Space presses the focused button: Select Files, not Close.
key_to "$main" space
open=$(wait_window "Open SIF" 30) || fail "Space after ACCEPT did not press Select Files"
xdotool windowfocus --sync "$open" 2>/dev/null || true
xdotool key Escape
wait_gone "Open SIF" || fail "Esc did not close the file dialog"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended"
echo "ok: the focus is on Select Files after ACCEPT"

# The system menu (Alt+Space), its last item "&About Orvane...".
key_to "$main" alt+space
sleep 0.7
xdotool key --clearmodifiers Up Return
about=$(wait_window "About Orvane" 15) || fail "the system menu's About item opened no About box"
sleep 0.5
shot "3-about"
key_to "$about" Return
wait_gone "About Orvane" || fail "OK did not close the About box"
echo "ok: the system menu opens the About box"

key_to "$main" alt+s
open=$(wait_window "Open SIF" 30) || fail "Select Files opened no file dialog"
sleep 1
shot "4-open"
xdotool windowfocus --sync "$open" 2>/dev/null || true
xdotool type --delay 20 '"harbor-dental.sif" "lakeside-conference.Sif" "northgate-level3.SIF"'
xdotool key Return
wait_gone "Open SIF" || fail "the file dialog did not take the three orders"
sleep 0.5
shot "5-listed"

# From Select Files, the fourth tab stop is the list: Home selects its first entry, Delete
# removes it.
key_to "$main" Tab Tab Tab Tab Home Delete
sleep 0.5
shot "6-deleted"

key_to "$main" alt+c
done_box=$(wait_window "Conversion Complete" 60) || fail "Convert reported no completion"
shot "7-converted"
key_to "$done_box" alt+d
sleep 0.7
shot "8-details"
key_to "$done_box" alt+s
wait_gone "Conversion Complete" || fail "Save Report did not close the completion message"
save=$(wait_window "Save Report" 30) || fail "Save Report opened no save dialog"
sleep 1
shot "9-save"
xdotool windowfocus --sync "$save" 2>/dev/null || true
xdotool key Return # the name offered, beside the orders
wait_gone "Save Report" || fail "the save dialog did not take the offered name"
echo "ok: Convert reported completion with the details and Save Report"

converted=()
missing=()
for source in harbor-dental.sif lakeside-conference.Sif northgate-level3.SIF; do
    stem=${source%.*}
    name="${stem^^}(Converted).SIF"
    if [[ -f $orders/$name ]]; then
        cmp -s "$orders/$name" "$expected/$name" ||
            fail "$name differs from what orvane-convert.exe makes"
        converted+=("C:\\orvane-window-test\\$source")
    else
        missing+=("$source")
    fi
done
[[ ${#missing[@]} == 1 ]] || fail "Delete removed ${#missing[@]} entries instead of one"
echo "ok: Delete removed ${missing[0]}; the dialog wrote the other two as orvane-convert.exe does"

report="$orders/Orvane report.csv"
[[ -s $report ]] || fail "Save Report wrote no report"
"$wine_run" "$build/bin/orvane-convert.exe" --quiet --report 'C:\orvane-window-test\cli.csv' \
    "${converted[@]}" >/dev/null
diff <(sort "$report") <(sort "$orders/cli.csv") >&2 ||
    fail "the saved report is not the one orvane-convert.exe --report writes"
echo "ok: Save Report wrote the report that orvane-convert.exe --report writes"

# The report link under the bar, at (134, 241) to (272, 251) of the template's 279 x 318
# dialog units, opens the last run's report again.
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove --window "$main" $((WIDTH * 150 / 279)) $((HEIGHT * 246 / 318)) click 1
report_box=$(wait_window "Conversion Report" 15) || fail "the report link opened no report"
key_to "$report_box" Return
wait_gone "Conversion Report" || fail "OK did not close the report"
echo "ok: the report link opens the last run's report"

# Enter in the data-file box's edit field takes the typed table and keeps the dialog open. The
# box lies at (183, 6) to (242, 18) of the template's 279 x 318 dialog units: a click at
# (200, 12) lands in its edit field.
xdotool mousemove --window "$main" $((WIDTH * 200 / 279)) $((HEIGHT * 12 / 318)) click 1
sleep 0.5
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 'Data.txt'
xdotool key --clearmodifiers Return
sleep 1
kill -0 "$app_pid" 2>/dev/null || fail "Enter in the data-file box ended the program"
wait_window "Kestova Orvane" 5 >/dev/null || fail "Enter in the data-file box closed the dialog"
shot "10-data-file-entered"
echo "ok: Enter in the data-file box keeps the dialog open"

key_to "$main" Escape
for _ in $(seq 40); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.25
done
kill -0 "$app_pid" 2>/dev/null && fail "Esc did not end the program"
app_pid=""
echo "ok: Esc ended the program"
