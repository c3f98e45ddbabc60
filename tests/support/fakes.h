// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// own
#include "platform/services/clipboardservice.h"
#include "platform/services/clock.h"
#include "platform/services/messageboxservice.h"

// Qt
#include <QDateTime>
#include <QString>

// std
#include <vector>

namespace orvessa::test {

class FixedClock : public Clock {
public:
    QDateTime moment = QDateTime(QDate(2026, 12, 22), QTime(14, 30, 15, 250));
    QDateTime now() const override { return moment; }
};

class RecordingMessageBox : public MessageBoxService {
public:
    struct Shown {
        QString text;
        QString title;
    };
    std::vector<Shown> shown;
    void show(const QString &text, const QString &title) override
    {
        shown.push_back({text, title});
    }
};

class RecordingClipboard : public ClipboardService {
public:
    QString text;
    // Tells a repeated copy of the same value from none, which `text` alone cannot.
    int sets = 0;
    void setText(const QString &value) override
    {
        text = value;
        ++sets;
    }
};

} // namespace orvessa::test
