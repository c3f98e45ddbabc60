// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt
#include <QImage>
#include <QPalette>
#include <QRect>

class QPainter;

namespace orvessa {

// The classic sunken border, two pixels deep along the inside of the
// rectangle, in the palette's dark, light, shadow and midlight colours: the
// panel qDrawWinPanel draws, in four rectangles per ring rather than lines.
void drawSunkenBorder(QPainter &painter, const QRect &rect, const QPalette &palette);

// The same panel written straight into the pixels of an image in 32-bit
// RGB, at one device pixel per logical pixel, round its whole area; the
// palette's four colours must be opaque.
void writeSunkenBorder(QImage &image, const QPalette &palette);

// Whether writeSunkenBorder can draw the panel in this palette.
bool sunkenBorderWritable(const QPalette &palette);

} // namespace orvessa
