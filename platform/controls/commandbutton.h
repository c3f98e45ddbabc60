// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// own
#include "platform/controls/control.h"

// Qt
#include <QPushButton>

namespace orvessa {

// A push button placed in twips. It answers the mouse and the Space key
// only: neither Enter nor Escape presses it, wherever it is placed.
class CommandButton : public QPushButton, public Control {
    Q_OBJECT
public:
    explicit CommandButton(QWidget *parent);

    QString caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }
};

} // namespace orvessa
