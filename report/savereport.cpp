// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "report/savereport.h"
#include "platform/services/linebreak.h"
#include "report/readingreport.h"

// Qt
#include <QDir>
#include <QFileInfo>

namespace orvessa {

SaveOutcome saveReport(ReportFileService &files, const QString &report,
                       ReportFileService::Mode mode)
{
    // The file is named relative to the working directory, so it is the one
    // in force at the moment of saving, whatever the bytes of its name. The
    // full path is only for the user to read: a byte that is not UTF-8
    // shows as a replacement character there.
    const ReportFileService::Outcome written =
        files.write(ReportFileName, reportFileBytes(report), mode);
    const QString path = QFileInfo(QDir::current(), ReportFileName).absoluteFilePath();
    return {written.ok, QDir::toNativeSeparators(path), written.reason, written.unconfirmed};
}

QString saveFailedMessage(const SaveOutcome &outcome)
{
    const QString NL = QLatin1String(LineBreak);
    // A replaced report is not the one the user had any more: telling them
    // it was left as it was would send them looking for their old notes.
    if (outcome.unconfirmed) {
        return QStringLiteral("The reading was written to the file") + NL + outcome.path + NL + NL +
               outcome.reason + NL + NL +
               QStringLiteral("The report file now holds this reading, but the disk did not "
                              "confirm that it was stored.") +
               NL + NL +
               QStringLiteral("The report has also been copied to the Clipboard, and can be "
                              "pasted using the 'paste' command in any program.");
    }
    return QStringLiteral("The reading could not be saved to the file") + NL + outcome.path + NL +
           NL + outcome.reason + NL + NL +
           QStringLiteral("The report has been copied to the Clipboard instead, and can be "
                          "pasted using the 'paste' command in any program.");
}

QString saveFailedTitle()
{
    return QStringLiteral("Save as Text File");
}

} // namespace orvessa
