#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Deal readings as plain text, for reading the meaning texts aloud.

Usage: deal-readings.py SEED [COUNT]

Deals COUNT (default 30) readings of three cards, Past, Present and Future,
each card drawn from all 22 as the program does by default (so a card may
come up twice) and reversed at even odds. The texts are taken from the
catalogue's source, so they are never written out a second time.
"""

import codecs
import pathlib
import random
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
POSITIONS = ("Past", "Present", "Future")


def literals(source):
    """The string literals of a C++ fragment, adjacent ones joined."""
    joined = []
    previous_end = None
    for match in re.finditer(r'"((?:[^"\\]|\\.)*)"', source):
        text = codecs.decode(match.group(1), "unicode_escape")
        if previous_end is not None and not source[previous_end : match.start()].strip():
            joined[-1] += text
        else:
            joined.append(text)
        previous_end = match.end()
    return joined


def catalogue():
    names_source = (ROOT / "reading" / "cardnames.h").read_text(encoding="utf-8")
    names = literals(names_source[names_source.index("CardNames{") :])[:22]
    texts_source = (ROOT / "reading" / "catalogue.cpp").read_text(encoding="utf-8")
    table = texts_source[texts_source.index("CardTexts[CardCount] = {") :]
    texts = literals(table[: table.index("\n};")])
    if len(names) != 22 or len(texts) != 22 * 6:
        sys.exit("deal-readings: cannot find the 22 names and their 132 texts")
    # Each card's entry holds its upright texts first, then its reversed ones.
    return [(names[i], texts[6 * i : 6 * i + 3], texts[6 * i + 3 : 6 * i + 6]) for i in range(22)]


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__.strip().splitlines()[2])
    seed = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) == 3 else 30
    cards = catalogue()
    chance = random.Random(seed)
    for reading in range(1, count + 1):
        print(f"Reading {reading}")
        for position, heading in enumerate(POSITIONS):
            name, upright, reversed_ = chance.choice(cards)
            if chance.random() < 0.5:
                print(f"{heading}: {name}: {upright[position]}")
            else:
                print(f"{heading}: {name}, reversed: {reversed_[position]}")
        print()


if __name__ == "__main__":
    main()
