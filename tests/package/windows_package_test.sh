#!/usr/bin/env bash
# Tests the Windows packages under Wine, in a Wine prefix of their own:
# - the portable zip holds the programs, DATA.txt and README.txt in one folder, and its
#   orvane-convert.exe converts the example orders with the table beside it exactly as the
#   Linux build does (tests/cli/expected);
# - the installer, run silently, installs the same into C:\Program Files\Orvane, with
#   Start-menu shortcuts for all users and an uninstall entry; the installed program converts
#   the examples the same way; the silent uninstall removes all of it.
# windows_package_test.sh ZIP INSTALLER BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/../.."

zip=$1
installer=$2
build=$3
run="$PWD/$build/wine-run"
work="$PWD/$build/package/test"
export ORVANE_WINEPREFIX="$work/wine-prefix"
rm -rf "$work"
mkdir -p "$work"

stop_wine() {
    local wineserver
    wineserver=$(sed -n 's/^ORVANE_WINESERVER:FILEPATH=//p' "$build/CMakeCache.txt")
    WINEPREFIX="$ORVANE_WINEPREFIX" "${wineserver:-wineserver}" -k 2>/dev/null || true
}
trap stop_wine EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

sources=(harbor-dental.sif lakeside-conference.Sif northgate-level3.SIF)
outputs=("HARBOR-DENTAL(Converted).SIF" "LAKESIDE-CONFERENCE(Converted).SIF"
         "NORTHGATE-LEVEL3(Converted).SIF")

# convert_examples PROGRAM FOLDER: converts copies of the examples in FOLDER with PROGRAM (a
# Unix or a Windows path) and its default table, and compares with the Linux build's results.
convert_examples() {
    local program=$1 folder=$2 output
    mkdir -p "$folder"
    for source in "${sources[@]}"; do
        cp "examples/$source" "$folder/"
    done
    (cd "$folder" && "$run" "$program" --verbose "${sources[@]}" >printed.txt) ||
        fail "$program did not convert the examples"
    cmp "$folder/printed.txt" tests/cli/expected/verbose-output.txt ||
        fail "$program printed other lines than the Linux build"
    for output in "${outputs[@]}"; do
        cmp "$folder/$output" "tests/cli/expected/$output" ||
            fail "$program wrote another $output than the Linux build"
    done
}

expected_files() {
    local folder=$1
    (cd "$folder" && find . -type f | sed 's|^\./||' | sort)
}

echo "Portable zip: $zip"
mkdir -p "$work/zip"
unzip -q "$zip" -d "$work/zip"
folder=$(find "$work/zip" -mindepth 1 -maxdepth 1 -type d)
[[ $(find "$work/zip" -mindepth 1 -maxdepth 1 | wc -l) == 1 ]] || fail "the zip is not one folder"
for file in orvane-convert.exe DATA.txt README.txt; do
    [[ -f $folder/$file ]] || fail "the zip has no $file"
done
cmp "$folder/DATA.txt" examples/DATA.txt || fail "the zip's DATA.txt is not the table"
contents=$(expected_files "$folder")
convert_examples "$folder/orvane-convert.exe" "$work/zip-run"
echo "  unpacked and converted the examples: ok"

echo "Installer: $installer"
"$run" "$installer" /S || fail "the silent installation failed"
prefix_c="$ORVANE_WINEPREFIX/drive_c"
installed="$prefix_c/Program Files/Orvane"
menu="$prefix_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Orvane"
[[ $(expected_files "$installed" | grep -v '^Uninstall.exe$') == "$contents" ]] ||
    fail "the installed files differ from the zip's: $(expected_files "$installed" | xargs)"
[[ -f $installed/Uninstall.exe ]] || fail "no uninstaller"
[[ -f "$menu/Orvane command line.lnk" && -f "$menu/Uninstall Orvane.lnk" ]] ||
    fail "no Start-menu shortcuts for all users in $menu"
if [[ -f $installed/Orvane.exe && ! -f $menu/Orvane.lnk ]]; then
    fail "no Start-menu shortcut for Orvane.exe"
fi
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvane'
"$run" reg query "$key" /v DisplayVersion 2>/dev/null | grep -q "$(
    sed -n 's/^project(Orvane VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)" ||
    fail "no uninstall entry with the version"
convert_examples 'C:\Program Files\Orvane\orvane-convert.exe' "$work/installed-run"
echo "  installed silently, shortcuts and uninstall entry, converted the examples: ok"

# The uninstaller copies itself away and runs from there: wait for it to finish.
"$run" 'C:\Program Files\Orvane\Uninstall.exe' /S || fail "the silent uninstallation failed"
for _ in $(seq 60); do
    [[ -e $installed || -e $menu ]] || break
    sleep 0.5
done
[[ ! -e $installed ]] || fail "the uninstaller left $(expected_files "$installed" | xargs)"
[[ ! -e $menu ]] || fail "the uninstaller left the Start-menu folder"
if "$run" reg query "$key" >/dev/null 2>&1; then
    fail "the uninstaller left the uninstall entry"
fi
echo "  uninstalled silently: ok"
