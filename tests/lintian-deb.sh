#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the .deb from a configured and built tree, in a folder of its own so
# that `make package`'s output stays as it is, and fails on any lintian
# error or warning.
# Usage: lintian-deb.sh CPACK CPACK_CONFIG OUT_DIR
set -eu

cpack=$1
config=$2
out=$3

rm -rf "$out"
mkdir -p "$out"
"$cpack" -G DEB --config "$config" -B "$out"
set -- "$out"/*.deb
if [ $# -ne 1 ] || [ ! -f "$1" ]; then
    echo "lintian-deb: expected one .deb in $out" >&2
    exit 1
fi
# Informational tags are shown too, for whoever reads the log, but only
# errors and warnings fail.
lintian --display-info --tag-display-limit 0 --fail-on error,warning "$1"
