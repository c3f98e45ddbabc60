// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/qtreportfile.h"

// Qt
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace orvessa {

namespace {

ReportFileService::Outcome failed(const QString &reason)
{
    return {false, reason};
}

// Unbuffered, so that every short write shows here. A buffered device
// reports a short write while flushing without the system's reason, and
// QSaveFile then commits the truncated file as if all were well. The first
// short write carries no error; the next attempt gets the system's reason.
bool writeAll(QFileDevice &file, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            return false;
        }
        done += written;
    }
    return true;
}

ReportFileService::Outcome replace(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // Without the fallback, a folder that refuses a temporary file fails
    // the save instead of truncating the old file first.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return failed(file.errorString());
    }
    if (!writeAll(file, bytes)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return failed(reason); // the destructor removes the temporary file
    }
    if (!file.commit()) {
        return failed(file.errorString());
    }
    return {};
}

ReportFileService::Outcome append(const QString &path, const QByteArray &bytes)
{
    // QSaveFile cannot append: it always starts a new file. Appending goes
    // to the file itself, so a failure has to undo what reached it.
    const bool existed = QFileInfo::exists(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        return failed(file.errorString());
    }
    const qint64 before = file.size();
    const bool written = writeAll(file, bytes);
    QString reason = file.errorString();
    // Closing can still fail (a quota or a network file system reports late);
    // then too the report may be in the file in part, so it is undone.
    if (written) {
        file.close();
        if (file.error() == QFileDevice::NoError) {
            return {};
        }
        reason = file.errorString();
    }
    if (!existed) {
        file.close();
        file.remove();
    } else if (!QFile::resize(path, before)) {
        reason += QStringLiteral("; the file could not be restored to its previous length");
    }
    return failed(reason);
}

} // namespace

ReportFileService::Outcome QtReportFile::write(const QString &path, const QByteArray &bytes,
                                               Mode mode)
{
    return mode == Mode::Append ? append(path, bytes) : replace(path, bytes);
}

} // namespace orvessa
