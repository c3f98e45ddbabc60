// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt
#include <QPalette>
#include <QRect>

class QPainter;

namespace orvessa {

// The classic sunken border, two pixels deep along the inside of the
// rectangle, in the palette's dark, light, shadow and midlight colours: the
// panel qDrawWinPanel draws, in four rectangles per ring rather than lines.
void drawSunkenBorder(QPainter &painter, const QRect &rect, const QPalette &palette);

} // namespace orvessa
