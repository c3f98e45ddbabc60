// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/controls/sunkenborder.h"

// Qt
#include <QPainter>
#include <qdrawutil.h>

// std
#include <array>
#include <cmath>

namespace orvessa {

namespace {

struct Edge {
    QRect rect;
    QPalette::ColorRole role;
};

// The panel's edges in the order they are filled, later ones over earlier
// ones at the corners; the inner ring only where there is room for it.
int panelEdges(int x, int y, int w, int h, std::array<Edge, 8> &edges)
{
    if (w < 2 || h < 2) {
        return 0;
    }
    // The outer ring: dark along the top and left, light along the bottom
    // and right.
    edges[0] = {QRect(x, y, 1, h - 1), QPalette::Dark};
    edges[1] = {QRect(x, y, w - 1, 1), QPalette::Dark};
    edges[2] = {QRect(x, y + h - 1, w, 1), QPalette::Light};
    edges[3] = {QRect(x + w - 1, y, 1, h), QPalette::Light};
    if (w <= 4 || h <= 4) {
        return 4;
    }
    // The inner ring: shadow, then midlight.
    edges[4] = {QRect(x + 1, y + 1, 1, h - 3), QPalette::Shadow};
    edges[5] = {QRect(x + 1, y + 1, w - 3, 1), QPalette::Shadow};
    edges[6] = {QRect(x + 1, y + h - 2, w - 2, 1), QPalette::Midlight};
    edges[7] = {QRect(x + w - 2, y + 1, 1, h - 2), QPalette::Midlight};
    return 8;
}

} // namespace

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
    std::array<Edge, 8> edges;
    const int count = panelEdges(rect.x() * scale, rect.y() * scale, rect.width() * scale,
                                 rect.height() * scale, edges);
    if (count == 0 || rect.width() < 2 || rect.height() < 2) {
        return;
    }
    painter.save();
    if (scale != 1) {
        painter.scale(1.0 / scale, 1.0 / scale);
    }
    for (int i = 0; i < count; ++i) {
        painter.fillRect(edges[static_cast<std::size_t>(i)].rect,
                         palette.color(edges[static_cast<std::size_t>(i)].role));
    }
    painter.restore();
}

bool sunkenBorderWritable(const QPalette &palette)
{
    for (QPalette::ColorRole role :
         {QPalette::Dark, QPalette::Light, QPalette::Shadow, QPalette::Midlight}) {
        if (palette.color(role).alpha() != 255) {
            return false;
        }
    }
    return true;
}

void writeSunkenBorder(QImage &image, const QPalette &palette)
{
    std::array<Edge, 8> edges;
    const int count = panelEdges(0, 0, image.width(), image.height(), edges);
    for (int i = 0; i < count; ++i) {
        const Edge &edge = edges[static_cast<std::size_t>(i)];
        // An opaque fill in 32-bit RGB stores the colour itself.
        const QRgb value = palette.color(edge.role).rgb();
        for (int y = edge.rect.top(); y <= edge.rect.bottom(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = edge.rect.left(); x <= edge.rect.right(); ++x) {
                line[x] = value;
            }
        }
    }
}

} // namespace orvessa
