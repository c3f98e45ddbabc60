// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/forms/menuentry.h"

namespace orvessa {

void bindClick(QAction *entry, std::function<void()> handler)
{
    // The entry is also the connection's context, so deleting it drops the connection together
    // with the captured pointer and handler.
    QObject::connect(entry, &QAction::triggered, entry,
                     [entry, handler = std::move(handler)](bool) {
                         if (entry->isCheckable()) {
                             // setChecked emits toggled, not triggered, so this does not re-enter
                             // the lambda.
                             entry->setChecked(!entry->isChecked());
                         }
                         handler();
                     });
}

} // namespace orvessa
