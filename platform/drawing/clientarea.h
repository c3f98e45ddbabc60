// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// own
#include "platform/drawing/drawingsurface.h"

// Qt
#include <QWidget>

namespace orvessa {

// The client area of a form below its menu bar: the parent of the form's
// controls, drawn from a persistent surface so that what the program paints
// on the window stays when it is covered and uncovered.
class ClientArea : public QWidget {
    Q_OBJECT
public:
    explicit ClientArea(QWidget *parent);

    DrawingSurface &surface() { return m_surface; }
    const DrawingSurface &surface() const { return m_surface; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    DrawingSurface m_surface;
};

} // namespace orvessa
