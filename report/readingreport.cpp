// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "report/readingreport.h"

// own
#include "platform/linebreak.h"

// Qt
#include <QStringList>

namespace orvessa {

namespace {

const QString NL = QLatin1String(LineBreak);

} // namespace

QString readingReport(const ReportFields &fields)
{
    const auto cardLine = [&fields](const QString &heading, int index) {
        const SlotTexts &s = fields.slotTexts[index];
        return heading + s.number + QLatin1Char(' ') + s.name + QLatin1Char(' ') + s.orientation;
    };

    // The headings differ on purpose: "Present:" and "Future:" run straight
    // into the card number, and the date follows its colon directly.
    const QStringList lines = {
        fields.caption,
        QString(),
        QStringLiteral("Reading for date:") + fields.date + QLatin1Char(' ') + fields.time,
        QString(),
        cardLine(QStringLiteral("Past: "), 0),
        cardLine(QStringLiteral("Present:"), 1),
        cardLine(QStringLiteral("Future:"), 2),
        QString(),
        QStringLiteral("Past: ") + fields.slotTexts[0].meaning,
        QStringLiteral("Present: ") + fields.slotTexts[1].meaning,
        QStringLiteral("Future: ") + fields.slotTexts[2].meaning,
        QString(),
        QStringLiteral("Personal notes:"),
        QString(),
        QString(),
        QString(),
        QStringLiteral("**************"),
        QString(),
    };

    QString report;
    for (const QString &line : lines) {
        report += line + NL;
    }
    return report;
}

QByteArray reportFileBytes(const QString &report)
{
    return (report + NL).toUtf8();
}

} // namespace orvessa
