// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/controls/sunkenborder.h"

// Qt
#include <QPainter>
#include <qdrawutil.h>

// std
#include <cmath>

namespace orvessa {

// Drawn as lines, the panel goes through the painter's line stroking for
// each of its eight edges, which costs far more than filling the same
// pixels; a window drag repaints every slot's border at each step.
void drawSunkenBorder(QPainter &painter, const QRect &rect, const QPalette &palette)
{
    // Qt draws the panel one device pixel deep per ring whatever the pixel
    // ratio, with its own rounding of the edges at fractional ratios; there
    // the panel is left to Qt.
    const qreal ratio = painter.device()->devicePixelRatio();
    if (ratio != std::floor(ratio)) {
        qDrawWinPanel(&painter, rect, palette, true, nullptr);
        return;
    }
    const int scale = static_cast<int>(ratio);
    const int x = rect.x() * scale;
    const int y = rect.y() * scale;
    const int w = rect.width() * scale;
    const int h = rect.height() * scale;
    if (rect.width() < 2 || rect.height() < 2) {
        return;
    }
    painter.save();
    if (scale != 1) {
        painter.scale(1.0 / scale, 1.0 / scale);
    }
    // The outer ring: dark along the top and left, light along the bottom
    // and right.
    const QColor dark = palette.dark().color();
    painter.fillRect(QRect(x, y, 1, h - 1), dark);
    painter.fillRect(QRect(x, y, w - 1, 1), dark);
    const QColor light = palette.light().color();
    painter.fillRect(QRect(x, y + h - 1, w, 1), light);
    painter.fillRect(QRect(x + w - 1, y, 1, h), light);
    if (w > 4 && h > 4) {
        // The inner ring: shadow, then midlight.
        const QColor shadow = palette.shadow().color();
        painter.fillRect(QRect(x + 1, y + 1, 1, h - 3), shadow);
        painter.fillRect(QRect(x + 1, y + 1, w - 3, 1), shadow);
        const QColor midlight = palette.midlight().color();
        painter.fillRect(QRect(x + 1, y + h - 2, w - 2, 1), midlight);
        painter.fillRect(QRect(x + w - 2, y + 1, 1, h - 2), midlight);
    }
    painter.restore();
}

} // namespace orvessa
