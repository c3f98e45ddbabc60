// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// own
#include "platform/filesystem.h"
#include "platform/posixfilesystem.h"
#include "platform/reportfileservice.h"

namespace orvessa {

// The file system's report file. A save counts as done only once it is on
// the disk: every write, flush to disk and close is checked.
//
// Replacing writes a temporary file beside the report, flushes and closes
// it, renames it over the report and flushes the folder, so the earlier
// report stays whole until the new one is safe. A folder that refuses the
// temporary file (the user may write the report but not the folder) gets
// the report written in place instead, with the earlier bytes kept in
// memory and put back should that write fail.
//
// Appending writes in place, flushes to disk, and on failure cuts the file
// back to its earlier length, or removes it when this save created it.
class QtReportFile : public ReportFileService {
public:
    QtReportFile() : m_files(&m_system) {}
    explicit QtReportFile(FileSystem &files) : m_files(&files) {}
    QtReportFile(const QtReportFile &) = delete;
    QtReportFile &operator=(const QtReportFile &) = delete;

    Outcome write(const QString &path, const QByteArray &bytes, Mode mode) override;

private:
    PosixFileSystem m_system;
    FileSystem *m_files;
};

} // namespace orvessa
