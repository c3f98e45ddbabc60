// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt
#include <QString>

namespace orvessa {

// A modal message box with one OK button and no icon. Texts break lines
// with CR LF; the box returns once the user has dismissed it.
class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    virtual void show(const QString &text, const QString &title) = 0;
};

} // namespace orvessa
