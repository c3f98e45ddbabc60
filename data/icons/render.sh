#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the desktop icons in hicolor/ from the program icon's vector
# source (assets/src/icon.svg, with the shared emblem pasted in), the same
# drawing the 32 x 32 window icon is made from. Run it after changing either
# source and commit what it writes; the build only installs these files.
# Needs rsvg-convert (`bash scripts/install-deps.sh art`).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
src="$here/../../assets/src"
id=example.orvessa.Tarot

mkdir -p "$here/hicolor/scalable/apps"
svg="$here/hicolor/scalable/apps/$id.svg"
python3 - "$src/icon.svg" "$src/emblem.svg" "$svg" <<'PY'
import re, sys
icon, emblem = (open(p, encoding="utf-8").read() for p in sys.argv[1:3])
out = sys.argv[3]
emblem = re.sub(r"^<\?xml[^>]*\?>\s*", "", emblem)
# The icon's own licence lines head the output; the emblem's would repeat
# them in the middle of it.
emblem = re.sub(r"^<!-- SPDX-[^>]*-->\s*", "", emblem, flags=re.M)
if "@EMBLEM@" not in icon:
    sys.exit("icon.svg: no @EMBLEM@ to replace")
# The scalable icon draws at any size: drop the 32-pixel size the window
# icon is rendered at and keep the view box.
icon = icon.replace('width="32" height="32" ', "", 1)
open(out, "w", encoding="utf-8").write(icon.replace("@EMBLEM@", emblem))
PY

for size in 32 48 64 128 256; do
    mkdir -p "$here/hicolor/${size}x${size}/apps"
    rsvg-convert --width "$size" --height "$size" --format png \
        --output "$here/hicolor/${size}x${size}/apps/$id.png" "$svg"
done
