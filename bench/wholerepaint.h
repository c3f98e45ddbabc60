// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace orvessa::bench {

// Repaints every widget of the window once, as a window painted afresh.
// QWidget::repaint() of a top-level window repaints only what no opaque
// child covers; the program's client area and slots are opaque, so on its
// own it repaints little more than the menu bar.
void repaintWhole(QWidget &window);

} // namespace orvessa::bench
