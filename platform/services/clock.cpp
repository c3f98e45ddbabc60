// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/services/clock.h"

// Qt
#include <QLocale>

namespace orvessa {

QString dateText(const QDateTime &moment)
{
    return QLocale::system().toString(moment.date(), QLocale::ShortFormat);
}

QString timeText(const QDateTime &moment)
{
    return QLocale::system().toString(moment.time(), QLocale::ShortFormat);
}

} // namespace orvessa
