// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The line break of every text the program composes (message boxes, the
// save dialog's label, the report): carriage return and line feed, as the
// report file has always been written.
namespace orvessa {

inline constexpr char LineBreak[] = "\r\n";

} // namespace orvessa
