// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt
#include <QDateTime>

namespace orvessa {

// Seconds since midnight with their fraction, as the deal reseeds with.
inline float secondsSinceMidnight(const QDateTime &moment)
{
    return static_cast<float>(moment.time().msecsSinceStartOfDay() / 1000.0);
}

} // namespace orvessa
