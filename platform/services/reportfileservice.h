// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt
#include <QByteArray>
#include <QString>

namespace orvessa {

// Writes a whole text file in one go, all or nothing: a write counts as
// done only once it is on the disk. When it fails, the file is left as it
// was before, and the caller learns the system's reason. One failure comes
// too late for that: a Replace whose folder fails to flush after the new
// file took the old one's place. The file then holds the new bytes, and
// the write still fails, as the disk may not keep them; the outcome says
// so (`unconfirmed`).
class ReportFileService {
public:
    enum class Mode {
        Append,  // creates the file or adds after its content
        Replace, // creates the file or puts the bytes in place of its content
    };

    struct Outcome {
        bool ok = true;
        QString reason; // the system's words for what failed; empty when ok
        // Failed, yet the file holds the new bytes: only the disk's word
        // that they are stored is missing.
        bool unconfirmed = false;
    };

    virtual ~ReportFileService() = default;
    // `path` is best relative to the working folder: that folder's own name
    // then never has to pass through a QString, which would lose the bytes
    // of a name that is not UTF-8.
    virtual Outcome write(const QString &path, const QByteArray &bytes, Mode mode) = 0;
};

} // namespace orvessa
