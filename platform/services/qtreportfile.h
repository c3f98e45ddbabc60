// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// own
#include "platform/services/filesystem.h"
#include "platform/services/posixfilesystem.h"
#include "platform/services/reportfileservice.h"

namespace orvessa {

// The file system's report file. A save counts as done only once it is on
// the disk: every write, flush to disk and close is checked.
//
// Replacing writes a temporary file beside the report, flushes and closes
// it, renames it over the report and flushes the folder, so the earlier
// report stays whole until the new one is safe. Only a report the user may
// write is replaced, as only such a one is appended to. The report is
// written in place instead, with the earlier bytes kept in memory and put
// back should that write fail, where a rename would not do: a folder that
// refuses the temporary file or its rename (the user may write the report
// but not the folder, a sticky folder), or a report that belongs to
// someone else, who keeps it.
//
// Symbolic links are followed to the file they lead to, and stay links,
// except one that another user made in a folder anyone may write. Only a
// regular file is written: a named pipe, a device or a folder at the
// report's name, or at the end of its links, is refused before it is
// opened, and nothing of the save is left behind.
//
// A relative path is taken from the working folder by the system itself,
// so a folder whose name is not UTF-8 (an old archive's Latin-1 names)
// takes the report as any other does.
//
// Appending writes in place, flushes to disk, and on failure cuts the file
// back to its earlier length, or removes it when this save created it.
//
// An undo works on the file the save wrote: through a second descriptor
// on it, never through the report's name again, which someone may have
// given to another file meanwhile; a file the save made is removed only
// while its name still leads to it. An undo that fails is told.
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
