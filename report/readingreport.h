// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// own
#include "reading/cardinfo.h"

// Qt
#include <QByteArray>
#include <QString>

// std
#include <array>

namespace orvessa {

// What one slot of the main window shows, as its controls hold it.
struct SlotTexts {
    QString number;
    QString name;
    QString orientation;
    QString meaning;
};

// Everything the report is made of, gathered at the moment of saving.
struct ReportFields {
    QString caption;
    QString date;
    QString time;
    std::array<SlotTexts, SlotCount> slotTexts;
};

// The 18 lines of the reading report, every one ended by CR LF. This is
// the text the clipboard receives.
QString readingReport(const ReportFields &fields);

// The report as the file receives it: one more line break after the last
// line, in UTF-8 without a byte-order mark.
QByteArray reportFileBytes(const QString &report);

} // namespace orvessa
