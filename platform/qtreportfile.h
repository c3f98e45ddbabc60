// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// own
#include "platform/reportfileservice.h"

namespace orvessa {

// The file system's report file. Replacing writes a temporary file beside
// the target and renames it over the target only once every byte is on
// disk; appending writes in place and cuts the file back to its previous
// length when the write fails part-way.
class QtReportFile : public ReportFileService {
public:
    Outcome write(const QString &path, const QByteArray &bytes, Mode mode) override;
};

} // namespace orvessa
