#!/usr/bin/env bash
# Makes the Windows packages of Orvane from the Windows cross build, in build-windows/package/:
#   Orvane-<version>-win64.zip         portable: unpack anywhere and run
#   Orvane-<version>-win64-setup.exe   NSIS installer: 64-bit, Unicode, for all users
# They hold what the build installs (Orvane.exe and orvane-convert.exe, each with an install
# rule), DATA.txt beside the programs and a short README. Both are then tested under Wine (tests/package/windows_package_test.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh windows
scripts/install-deps.sh package

build=build-windows
cmake --preset windows >/dev/null
cmake --build --preset windows -j"$(nproc)"

version=$(sed -n 's/^project(Orvane VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name="Orvane-$version-win64"
out="$build/package"
stage="$out/$name"
rm -rf "$out"
mkdir -p "$stage"

cmake --install "$build" --prefix "$stage" --strip >/dev/null
sed "s/@VERSION@/$version/" packaging/windows/README.txt | sed 's/$/\r/' >"$stage/README.txt"
# A program that the build made but did not install would be missing from the packages.
for program in "$build"/bin/Orvane.exe "$build"/bin/orvane-convert.exe; do
    if [[ -f $program && ! -f $stage/$(basename "$program") ]]; then
        echo "$(basename "$program") was built but has no install rule" >&2
        exit 1
    fi
done

(cd "$out" && zip -q -9 -r -X "$name.zip" "$name")

# The uninstaller removes exactly the files that were installed.
files="$out/installed-files.nsh"
(cd "$stage" && find . -type f | sed 's|^\./||; s|/|\\|g' | sort) |
    sed 's|^\(.*\)$|Delete "$INSTDIR\\\1"|' >"$files"
makensis -V2 -DVERSION="$version" -DSTAGE="$PWD/$stage" -DOUTFILE="$PWD/$out/$name-setup.exe" \
    -DFILES="$PWD/$files" packaging/windows/orvane.nsi

tests/package/windows_package_test.sh "$out/$name.zip" "$out/$name-setup.exe" "$build"

echo
echo "Packages:"
for package in "$out/$name.zip" "$out/$name-setup.exe"; do
    printf '  %s  %s bytes\n' "$package" "$(stat -c %s "$package")"
done
