#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the project needs and that are missing.
# Usage: install-deps.sh [build|test|bench|package|art|debian13|all] ...  (groups may be combined)
set -euo pipefail

build_pkgs=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools
            libgl-dev libxcb1-dev fonts-liberation2)
# What the tests need beyond the build: a real desktop for the end-to-end
# run (X server, window managers floating and tiling, a Wayland compositor
# with XWayland, input, screenshots, clipboard, the
# accessibility bus), the validators for the desktop files, reuse, which
# checks that every file names its licence, and what the style check needs
# to parse every source: the benchmarks' and the art tool's libraries and
# valgrind's headers (only to parse; neither is built for the tests).
test_pkgs=(xvfb openbox xdotool x11-utils imagemagick xclip dbus-daemon dbus-bin
           at-spi2-core python3 python3-pyatspi desktop-file-utils appstream reuse
           clang-format clang-tidy libbenchmark-dev valgrind
           librsvg2-dev libcairo2-dev libfontconfig-dev libimagequant-dev libgif-dev
           i3-wm xfwm4 wmctrl weston xwayland
           mutter kwin-x11 kwin-style-breeze)
# GNOME on Wayland: mutter's own remote-desktop input, reached over D-Bus
# from Python.
test_pkgs+=(python3-gi)
# libXtst, whose RECORD client lets the window manager traces hold the
# program's own size requests.
test_pkgs+=(libxtst6)
# KWin's keys go through a global shortcuts daemon: KWin 5's (Debian 12)
# comes with kwin-x11, KWin 6's (Debian 13) is a package of its own.
release=$(. /etc/os-release && echo "${VERSION_ID:-99}")
if [ "${release%%.*}" -ge 13 ]; then
    test_pkgs+=(kglobalacceld)
fi
# useradd, for the end-to-end run as an ordinary user.
test_pkgs+=(passwd)
# strace, which slows the program's flushes to disk down for a save caught
# in the middle by a signal.
test_pkgs+=(strace)
# Orca, the screen reader, and Speech Dispatcher, which it speaks through;
# the tests give it no voice and no sound device.
test_pkgs+=(orca speech-dispatcher)
# The benchmarks count instructions under callgrind and measure a real
# window on a private X server that openbox manages, resized with xdotool.
bench_pkgs=(libbenchmark-dev valgrind python3 xvfb openbox xdotool x11-utils)
# CPack's Debian generator works out the package's dependencies with
# dpkg-shlibdeps and stops without file(1); lintian judges the result, in
# the test suite as well.
package_pkgs=(file dpkg-dev lintian)
# A Debian 13 tree to run the tests in (scripts/test-debian13.sh): the tool
# that makes it, the keys its packages are signed with, and ip, which brings
# up the loopback of the network the tests run in there.
debian13_pkgs=(debootstrap debian-archive-keyring git iproute2)
art_pkgs=(librsvg2-dev libcairo2-dev libfontconfig-dev libimagequant-dev libgif-dev fonts-ebgaramond
          librsvg2-bin)

want=()
[ $# -eq 0 ] && set -- build
for group in "$@"; do
    case "$group" in
    build) want+=("${build_pkgs[@]}") ;;
    test) want+=("${build_pkgs[@]}" "${test_pkgs[@]}" "${package_pkgs[@]}") ;;
    bench) want+=("${build_pkgs[@]}" "${bench_pkgs[@]}") ;;
    package) want+=("${build_pkgs[@]}" "${package_pkgs[@]}") ;;
    art) want+=("${build_pkgs[@]}" "${art_pkgs[@]}") ;;
    debian13) want+=("${debian13_pkgs[@]}") ;;
    all) want+=("${build_pkgs[@]}" "${test_pkgs[@]}" "${bench_pkgs[@]}" "${package_pkgs[@]}"
                "${art_pkgs[@]}") ;;
    *) echo "install-deps: unknown group '$group'" >&2; exit 2 ;;
    esac
done

find_missing() {
    missing=()
    for pkg in "${want[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    # Drop duplicates while keeping the order.
    mapfile -t missing < <(printf '%s\n' "${missing[@]}" | awk 'NF && !seen[$0]++')
}

find_missing
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

# Two of our own runs at once (CI sets up Debian 12 while it makes the
# Debian 13 tree) take turns here instead of one failing on apt's lock;
# whatever the first installed, the second need not. Anything else holding
# apt's locks (a desktop's unattended upgrades) is waited for as well: dpkg's
# by apt itself, the package lists' (which apt does not wait for) by trying
# the update again.
lockdir=/run/lock
[ -d "$lockdir" ] && [ -w "$lockdir" ] || lockdir=${TMPDIR:-/tmp}
lock=$lockdir/orvessa-tarot-install-deps.lock
# Open to all, so that a user's run after root's can take it too.
(umask 000 && : >>"$lock") 2>/dev/null || true
if [ -r "$lock" ]; then
    exec 9<"$lock"
    flock 9
fi
find_missing
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "install-deps: installing ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
apt_wait=(-o DPkg::Lock::Timeout=900)
for attempt in 1 2 3 4 5 6; do
    "${sudo[@]}" apt-get "${apt_wait[@]}" update -qq && break
    if [ "$attempt" -eq 6 ]; then
        exit 1
    fi
    echo "install-deps: apt-get update failed; trying again in 30 s" >&2
    sleep 30
done
"${sudo[@]}" apt-get "${apt_wait[@]}" install -y -qq --no-install-recommends "${missing[@]}"
