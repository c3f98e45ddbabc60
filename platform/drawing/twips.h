// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt
#include <QRect>

namespace orvessa {

// Lengths are twips, 1/1440 inch. A logical pixel at 96 dpi is 15 twips;
// other screens follow their logical dpi, so the layout keeps its physical
// proportions.
inline constexpr double TwipsPerInch = 1440.0;
double twipsPerPixelX();
double twipsPerPixelY();

// Logical pixels for a length in twips, rounded to the nearest pixel.
int twipsToPixelsX(double twips);
int twipsToPixelsY(double twips);

// The pixel rectangle of a twips rectangle. Edges are rounded rather than
// sizes, so neighbouring controls never open a gap or overlap by rounding.
QRect twipsToPixelRect(double left, double top, double width, double height);

} // namespace orvessa
