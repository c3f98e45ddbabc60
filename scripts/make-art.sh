#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates the committed pictures in assets/ from the vector sources in
# assets/src/. The generator is a separate CMake project so that building the
# program never needs the graphics libraries; run this after changing any
# source and commit the pictures it rewrites. A contact sheet of everything
# is left in build-art/ for review, and one of the finer pictures beside it.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-art"

generator=()
if command -v ninja >/dev/null 2>&1; then
  generator=(-G Ninja)
fi

cmake -S "$root/tools/artgen" -B "$build" -DCMAKE_BUILD_TYPE=Release "${generator[@]}"
cmake --build "$build"
"$build/orvessa-artgen" \
  --sources "$root/assets/src" \
  --output "$root/assets" \
  --sheet "$build/contact-sheet.png" \
  --finer-sheet "$build/contact-sheet-2x.png"
