// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/controls/commandbutton.h"

namespace orvessa {

CommandButton::CommandButton(QWidget *parent) : QPushButton(parent), Control(this)
{
    setAutoDefault(false);
    setDefault(false);
}

} // namespace orvessa
