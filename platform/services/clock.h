// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt
#include <QDateTime>
#include <QString>

namespace orvessa {

// The time of day, handed in so that tests can fix it.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

// The user's locale's short forms for a date and for a time of day.
QString dateText(const QDateTime &moment);
QString timeText(const QDateTime &moment);

} // namespace orvessa
