// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "bench/wholerepaint.h"

// Qt
#include <QWidget>

namespace orvessa::bench {

void repaintWhole(QWidget &window)
{
    // Only the opaque ones: Qt paints a see-through widget as part of what
    // lies beneath it, and marking it as well would paint it twice.
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        if (widget->testAttribute(Qt::WA_OpaquePaintEvent) || widget->autoFillBackground()) {
            widget->update();
        }
    }
    // Paints the window and everything marked above in one pass.
    window.repaint();
}

} // namespace orvessa::bench
