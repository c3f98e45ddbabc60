// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/drawing/clientarea.h"

// Qt
#include <QPainter>

namespace orvessa {

// Keeps a drawing surface at the widget's size and pixel ratio, and copies it to the screen at
// each paint event.
ClientArea::ClientArea(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_surface.resize(size(), devicePixelRatioF());
}

void ClientArea::paintEvent(QPaintEvent *)
{
    // The ratio can change without a resize event, so it is compared again before drawing.
    if (m_surface.devicePixelRatio() != devicePixelRatioF()) {
        m_surface.resize(size(), devicePixelRatioF());
    }
    QPainter painter(this);
    m_surface.draw(painter, QPoint(0, 0));
}

void ClientArea::resizeEvent(QResizeEvent *)
{
    m_surface.resize(size(), devicePixelRatioF());
}

} // namespace orvessa
