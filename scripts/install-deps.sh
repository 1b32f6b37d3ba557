#!/usr/bin/env bash
# Installs the Debian packages a build needs, and only those that are missing.
#   scripts/install-deps.sh           the Linux build (Qt dialog, tests, benchmarks)
#   scripts/install-deps.sh windows   the Windows cross build and its tests under Wine
#   scripts/install-deps.sh package   packaging the Windows build (zip, NSIS installer)
set -euo pipefail

case "${1:-linux}" in
linux)
    # python3 and gnuplot-nox: scripts/bench.sh. strace: the fault-injection tests watch what
    # reaches the disk. xvfb, openbox, xdotool, x11-utils: the window tests; fonts-dejavu-extra:
    # the dialogs' font, whose metrics match the dialog templates; dpkg-dev: the Debian package
    # and its test.
    packages=(cmake g++ make pkg-config libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev
              qt6-base-dev python3 gnuplot-nox strace xvfb openbox xdotool x11-utils
              fonts-dejavu-extra dpkg-dev)
    ;;
windows)
    # googletest: sources, built for Windows within the build. xvfb, xdotool, openbox and
    # x11-utils (xprop, xwininfo, xdpyinfo): the window-level tests of Orvane.exe; imagemagick
    # (import): their screenshots of each step, to look at. util-linux: flock.
    packages=(cmake make g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 googletest
              libcli11-dev wine64 util-linux xvfb xdotool openbox x11-utils imagemagick)
    ;;
package)
    packages=(nsis zip unzip)
    ;;
*)
    echo "usage: $0 [linux|windows|package]" >&2
    exit 2
    ;;
esac

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
if ((${#missing[@]} == 0)); then
    exit 0
fi
echo "Installing missing packages: ${missing[*]}"
sudo=""
if [[ $(id -u) -ne 0 ]]; then
    sudo="sudo"
fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
