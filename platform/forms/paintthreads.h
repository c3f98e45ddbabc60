// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace orvessa {

// Keeps the painting Qt spreads over its global thread pool on a single
// worker. Call once, after the application object is made.
void limitPaintThreads();

} // namespace orvessa
