// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt
#include <QString>

namespace orvessa {

// The texts of the Help menu. The demonstration's texts are indexed by slot
// (0 Past, 1 Present, 2 Future).
QString demonstrationCaption(int slot);
QString demonstrationQuotation(int slot);

// The instructions, fourteen lines broken with NL, an empty line after the
// fourth and after the ninth, and no break after the last.
QString instructionsText(const QString &NL);
QString instructionsTitle();

// Five lines about the program, joined by CR LF with nothing after the last.
QString aboutText();
QString aboutTitle();

} // namespace orvessa
