// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// own
#include "platform/services/clipboardservice.h"

namespace orvessa {

class QtClipboard : public ClipboardService {
public:
    void setText(const QString &text) override;
};

} // namespace orvessa
