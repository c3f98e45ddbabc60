// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// own
#include "platform/services/reportfileservice.h"

// Qt
#include <QString>

namespace orvessa {

// The report file's name. It has no folder, so it lands in whatever the
// working directory is when the user saves.
inline const QString ReportFileName = QStringLiteral("Orvessa Tarot.txt");

struct SaveOutcome {
    bool ok = true;
    QString path;   // the file's full path, in the platform's notation
    QString reason; // the system's words for what failed; empty when ok
    // Failed, yet the file holds this report; the disk did not confirm it.
    bool unconfirmed = false;
};

// Writes the report to the report file in the current working directory,
// added after its content or in its place. Nothing is lost when this
// fails: the file is left as it was, unless the outcome is `unconfirmed`.
SaveOutcome saveReport(ReportFileService &files, const QString &report,
                       ReportFileService::Mode mode);

// What the user is told when saving failed. The report has gone to the
// clipboard by then, so the text says where the reading is.
QString saveFailedMessage(const SaveOutcome &outcome);
QString saveFailedTitle();

} // namespace orvessa
