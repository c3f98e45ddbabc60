// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt
#include <QtGlobal>

// std
#include <algorithm>
#include <cmath>
#include <limits>

namespace orvessa {

// A real stored into a 16-bit integer rounds to nearest with ties to even,
// as banker's rounding does: 4908.5 becomes 4908, 4909.5 becomes 4910.
// Values beyond the 16-bit range saturate instead of wrapping.
inline qint16 toInt16(double value)
{
    const double rounded = std::nearbyint(value);
    const double lo = std::numeric_limits<qint16>::min();
    const double hi = std::numeric_limits<qint16>::max();
    return static_cast<qint16>(std::clamp(rounded, lo, hi));
}

// The integer part of a random product, as the deal takes it.
inline int floorToInt(double value)
{
    return static_cast<int>(std::floor(value));
}

} // namespace orvessa
