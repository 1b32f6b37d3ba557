#!/usr/bin/env bash
# package_test.sh BUILD_DIR EXAMPLES_DIR: builds the Debian package from BUILD_DIR, unpacks it
# into a temporary root and converts copies of the examples with the installed programs.
set -euo pipefail
build=$1
examples=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log") ||
    { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/package/orvane_*.deb)
dpkg-deb --info "$deb" | grep -E '^ (Package|Version|Depends):'
dpkg-deb -x "$deb" "$work/root"

root=$work/root
for path in usr/bin/Orvane usr/bin/orvane-convert usr/lib/orvane/DATA.txt \
    usr/share/applications/orvane.desktop usr/share/icons/hicolor/48x48/apps/orvane.png; do
    [[ -e $root/$path ]] || { echo "missing from the package: /$path"; exit 1; }
done
grep -q '^Exec=Orvane$' "$root/usr/share/applications/orvane.desktop"

# The installed converter, through its link in bin/, finds DATA.txt beside itself.
mkdir "$work/jobs"
cp "$examples"/*.sif "$examples"/*.Sif "$examples"/*.SIF "$work/jobs/"
"$root/usr/bin/orvane-convert" "$work"/jobs/*
for source in "$work"/jobs/*; do
    case $source in *"(Converted).SIF") continue ;; esac
    name=$(basename "$source")
    upper=${name^^}
    output="$work/jobs/${upper//.SIF/(Converted).SIF}"
    [[ -s $output ]] || { echo "no converted copy: $output"; exit 1; }
done
grep -q 'PN=KD.2460.L' "$work/jobs/HARBOR-DENTAL(Converted).SIF"
echo "package installs and converts"
