// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/drawing/twips.h"

// Qt
#include <QGuiApplication>
#include <QScreen>

// std
#include <cmath>

namespace orvessa {

namespace {

// Converts twips to logical pixels using the primary screen's logical dpi, which is read afresh at
// every call. Without a screen, or with a dpi that is not positive, 96 dpi applies, giving 15
// twips per pixel.
constexpr double DefaultDpi = 96.0;

double screenDpi(bool horizontal)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen) {
        return DefaultDpi;
    }
    const double dpi = horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
    return dpi > 0 ? dpi : DefaultDpi;
}

} // namespace

double twipsPerPixelX()
{
    return TwipsPerInch / screenDpi(true);
}

double twipsPerPixelY()
{
    return TwipsPerInch / screenDpi(false);
}

int twipsToPixelsX(double twips)
{
    return static_cast<int>(std::lround(twips / twipsPerPixelX()));
}

int twipsToPixelsY(double twips)
{
    return static_cast<int>(std::lround(twips / twipsPerPixelY()));
}

QRect twipsToPixelRect(double left, double top, double width, double height)
{
    const int x0 = twipsToPixelsX(left);
    const int y0 = twipsToPixelsY(top);
    // At 15 twips per pixel, left 20 and width 20 give edges 1 and 3, so two pixels, though 20
    // twips alone round to one.
    const int x1 = twipsToPixelsX(left + width);
    const int y1 = twipsToPixelsY(top + height);
    return QRect(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

} // namespace orvessa
