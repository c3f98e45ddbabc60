#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
# SPDX-License-Identifier: GPL-3.0-or-later
# One style over the whole tree: clang-format for layout, clang-tidy for
# what layout cannot see (naming, braces), and the folders' layering.
# Usage: check-style.sh BUILD_DIR, where BUILD_DIR is a built tree with
# compile_commands.json. The benchmarks
# and the art tool are not built there, so their compile commands come from
# configuring them on the side; clang-tidy only needs those to parse.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "$1" && pwd)"
cd "$root"

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run --Werror "${sources[@]}"

side="$build/style"
cmake -S "$root" -B "$side/bench" -G Ninja -DORVESSA_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake -S "$root/tools/artgen" -B "$side/artgen" -G Ninja -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null

status=0

# Each folder of the program includes only itself and what is below it,
# as its library links only the libraries below it: window/ -> report/ ->
# reading/ -> platform/, and in platform/ windowing/ -> controls/ ->
# drawing/ -> basics/, with services/ beside them. The linker sees only what
# is compiled, so an include of a header-only part upward would pass
# unseen. The reading engine links nothing of the platform: it may take
# only header-only rules and the interfaces of the random source and the
# clock.
declare -A allowed=(
    [platform/basics]="platform/basics/"
    [platform/services]="platform/services/ platform/basics/"
    [platform/drawing]="platform/drawing/ platform/basics/"
    [platform/controls]="platform/controls/ platform/drawing/ platform/basics/"
    [platform/windowing]="platform/windowing/ platform/controls/ platform/drawing/ platform/basics/"
    [reading]="reading/ platform/basics/ platform/services/randomsource.h platform/services/clock.h"
    [report]="report/ reading/ platform/services/ platform/controls/ platform/drawing/ platform/basics/"
    [window]="window/ report/ reading/ platform/ orvessa/"
)
for folder in "${!allowed[@]}"; do
    while IFS=: read -r file line text; do
        included="${text#*\"}"
        included="${included%%\"*}"
        permitted=0
        for prefix in ${allowed[$folder]}; do
            [[ "$included" == "$prefix"* ]] && permitted=1
        done
        if ((!permitted)); then
            echo "$file:$line: $folder/ may not include $included: $text"
            status=1
        fi
    done < <(git grep -n -E '^#include "[^"]*/' -- "$folder/")
done

tidy() {
    local database="$1" pattern="$2"
    run-clang-tidy -quiet -p "$database" -j "$(nproc)" "$pattern" >"$side/tidy.log" 2>&1 || true
    # run-clang-tidy's own exit status does not tell a finding from a file
    # it could not parse, so read what clang-tidy said.
    if grep -E '(warning|error):' "$side/tidy.log" | grep -v 'warnings generated'; then
        status=1
    fi
}
tidy "$build" "^$root/(main\\.cpp|platform/|reading/|report/|window/|tests/|tools/pixels/)"
tidy "$side/bench" "^$root/bench/"
tidy "$side/artgen" "^$root/tools/artgen/"
exit $status
