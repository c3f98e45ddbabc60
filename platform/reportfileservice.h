// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt
#include <QByteArray>
#include <QString>

namespace orvessa {

// Writes a whole text file in one go, all or nothing: when a write fails,
// the file is left as it was before, and the caller learns the system's
// reason.
class ReportFileService {
public:
    enum class Mode {
        Append,  // creates the file or adds after its content
        Replace, // creates the file or puts the bytes in place of its content
    };

    struct Outcome {
        bool ok = true;
        QString reason; // the system's words for what failed; empty when ok
    };

    virtual ~ReportFileService() = default;
    virtual Outcome write(const QString &path, const QByteArray &bytes, Mode mode) = 0;
};

} // namespace orvessa
