// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt
#include <QAction>

// std
#include <functional>

namespace orvessa {

// Binds a menu entry's click to its handler. Qt flips a checkable entry's
// mark by itself before it reports the click; the handlers own the mark
// instead, so that flip is undone first.
void bindClick(QAction *entry, std::function<void()> handler);

} // namespace orvessa
