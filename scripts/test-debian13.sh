#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs `make test` on a fresh Debian 13 (trixie), as a new user there would:
# in a minimal tree holding only make, git and their certificates, on a clean
# clone of the commit checked out here (uncommitted changes are not in it).
#
# The base tree is made once with debootstrap and kept; every run works on a
# throwaway copy of it. The .deb files the runs download are kept beside it
# so that the next run need not fetch them again.
#
# Usage: test-debian13.sh [make target ...]   (default: test; needs root)
# ORVESSA_DEBIAN13_CACHE chooses where the base and the downloads are kept.
set -euo pipefail

if [ "$(id -u)" -ne 0 ]; then
    echo "test-debian13: debootstrap, chroot and mounts need root" >&2
    exit 2
fi

repo=$(cd "$(dirname "$0")/.." && pwd)
bash "$repo/scripts/install-deps.sh" debian13

cache=${ORVESSA_DEBIAN13_CACHE:-/var/cache/orvessa-tarot/debian13}
base=$cache/base
archives=$cache/archives
mkdir -p "$cache" "$archives/partial"
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(test)

# The mirror is the one this machine already uses, read from its own sources
# files, so that the tree reaches what the host reaches: deb822 stanzas
# (debian.sources) or one-line entries (sources.list, as the installer of
# Debian 12 writes them).
host_uri() {
    local files=() f
    for f in /etc/apt/sources.list.d/debian.sources /etc/apt/sources.list; do
        [ -r "$f" ] && files+=("$f")
    done
    [ ${#files[@]} -eq 0 ] && return 0
    awk -v want="$1" '
        /^URIs:/ { uri = $2 }
        /^Suites:/ { for (i = 2; i <= NF; i++) if ($i ~ want) found = uri }
        /^deb[ \t]/ {
            i = 2
            if ($i ~ /^\[/) { while (i < NF && $i !~ /\]$/) i++; i++ }
            if ($(i + 1) ~ want) found = $i
        }
        END { if (found) print found }' "${files[@]}"
}

make_base() {
    local uri security tmp
    uri=$(host_uri '^[a-z]+$')
    security=$(host_uri '-security$')
    if [ -z "$uri" ]; then
        echo "test-debian13: no Debian mirror in the host's apt sources" >&2
        exit 2
    fi
    tmp=$cache/base.new
    rm -rf --one-file-system "$tmp"
    echo "test-debian13: making the Debian 13 base in $base from $uri"
    debootstrap --variant=minbase --include=make,git,ca-certificates trixie "$tmp" "$uri"
    rm -f "$tmp/etc/apt/sources.list"
    {
        printf 'Types: deb\nURIs: %s\nSuites: trixie trixie-updates\nComponents: main\n' "$uri"
        printf 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg\n'
        if [ -n "$security" ]; then
            printf '\nTypes: deb\nURIs: %s\nSuites: trixie-security\nComponents: main\n' "$security"
            printf 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg\n'
        fi
    } >"$tmp/etc/apt/sources.list.d/debian.sources"
    # The downloads are kept on purpose: the archives folder is the cache.
    rm -f "$tmp/etc/apt/apt.conf.d/docker-clean"
    rm -rf "$tmp/var/cache/apt/archives"/*.deb
    mv "$tmp" "$base"
}

# Two runs at once share the base: the first one makes it.
exec 9>"$cache/lock"
flock 9
[ -d "$base" ] || make_base
flock -u 9

tree=$(mktemp -d "$cache/run.XXXXXX")
mounts=(proc dev dev/pts dev/shm sys var/cache/apt/archives)
# findmnt writes a blank in a mount point as \x20.
tree_listed=${tree// /\\x20}

# Every process whose root is the tree: the D-Bus and AT-SPI daemons a test
# starts outlive it.
tree_pids() {
    local p root
    for p in /proc/[0-9]*; do
        root=$(readlink "$p/root" 2>/dev/null) || continue
        case "$root" in
        "$tree" | "$tree"/*) echo "${p#/proc/}" ;;
        esac
    done
}

cleanup() {
    local pids i m
    # A TERM now would end the cleanup half-way and leave the tree mounted.
    trap '' INT TERM
    for i in 1 2 3 4 5 6 7 8 9 10; do
        mapfile -t pids < <(tree_pids)
        [ ${#pids[@]} -eq 0 ] && break
        if [ "$i" -lt 5 ]; then kill -TERM "${pids[@]}" 2>/dev/null || true
        else kill -KILL "${pids[@]}" 2>/dev/null || true
        fi
        sleep 1
    done
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
        m=$tree/${mounts[i]}
        if findmnt -rn --mountpoint "$m" >/dev/null; then
            umount -R "$m" || umount -R -l "$m" || true
        fi
    done
    # Never remove a tree with anything still mounted inside: /dev bound in
    # would take the host's device nodes with it.
    if findmnt -rn -o TARGET | grep -qF -- "$tree_listed"; then
        echo "test-debian13: mounts left under $tree; not removing it" >&2
        findmnt -rn -o TARGET | grep -F -- "$tree_listed" >&2
        return
    fi
    rm -rf --one-file-system "$tree"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

cp -a "$base/." "$tree/"
cp /etc/resolv.conf "$tree/etc/resolv.conf"
git clone -q --no-hardlinks "$repo" "$tree/src"
git -C "$tree/src" checkout -q --detach "$(git -C "$repo" rev-parse HEAD)"

# Where the host's mounts are shared (systemd makes them so), a bind of
# /dev or /sys would join their peer group: a mount made in the tree would
# show on the host too, and its unmount come back. As slaves they still see
# the host's, and the host sees nothing of theirs. /dev/shm is a tmpfs of
# the tree's own, so nothing left there outlives the run.
mount -t proc proc "$tree/proc"
mount --bind /dev "$tree/dev"
mount --make-rslave "$tree/dev"
mount --bind /dev/pts "$tree/dev/pts"
mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$tree/dev/shm"
mount --bind /sys "$tree/sys"
mount --make-rslave "$tree/sys"
mount --bind "$archives" "$tree/var/cache/apt/archives"

in_tree=(chroot "$tree" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root)
inside() {
    "${in_tree[@]}" sh -c "cd /src && $1"
}

# The packages come over the network; the tests then run in a network of
# their own. X servers and D-Bus buses listen on abstract sockets, which are
# per network namespace: the tree's displays and buses cannot meet the
# host's, whatever numbers both choose. They see only their own processes
# too: `orca --replace` ends every Orca of its user that it finds, and the
# host may be running the suite's Orca test at the same time.
#
# Two runs at once share the downloads, whose folder apt locks without
# waiting: they take turns at the install. Nothing in the tree keeps the
# lock open.
flock 9
inside "bash scripts/install-deps.sh test" 9>&-
flock -u 9
# In the background, so that a TERM is acted on at once: the trap then ends
# everything in the tree.
unshare --net --ipc --pid --fork --mount -- \
    sh -c 'ip link set lo up && mount -t proc proc "$0/proc" && exec "$@"' "$tree" \
    "${in_tree[@]}" sh -c "cd /src && make ${targets[*]}" 9>&- &
status=0
wait $! || status=$?
echo "test-debian13: make ${targets[*]} in Debian 13 exited with $status after ${SECONDS} s"
# Traces recorded in the tree are Debian 13's: they come back to the
# checkout, to be looked over and committed.
if [[ " ${targets[*]} " == *" traces "* ]]; then
    cp -v "$tree"/src/tests/traces/*-debian13.trace "$repo/tests/traces/" || true
fi
# The tree goes with the run: a failed run's test logs, screenshots and
# screen reader logs are kept beside the checkout to look at.
kept=$repo/build-debian13
rm -rf "$kept"
if [ "$status" -ne 0 ]; then
    for build in build-test build-san; do
        for part in Testing/Temporary tests/e2e; do
            [ -d "$tree/src/$build/$part" ] || continue
            mkdir -p "$kept/$build/$part"
            cp -a "$tree/src/$build/$part/." "$kept/$build/$part/" || true
        done
    done
    [ -d "$kept" ] && echo "test-debian13: the failed run's test output is kept in build-debian13/"
fi
exit "$status"
