// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// own
#include "platform/services/messageboxservice.h"

// Qt
#include <QPointer>
#include <QWidget>

namespace orvessa {

class QtMessageBox : public MessageBoxService {
public:
    void setParent(QWidget *parent) { m_parent = parent; }
    void show(const QString &text, const QString &title) override;

private:
    QPointer<QWidget> m_parent;
};

} // namespace orvessa
