// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Prepares fontconfig before anything draws text.
class FontSetup {
public:
    // EB Garamond sets old-style figures by default, in which a lone "0"
    // (The Fool's number) reads as a small letter o beside the Roman
    // numerals. librsvg ignores font-feature-settings, but Pango takes the
    // features fontconfig attaches to a font, so lining figures are asked
    // for there. Throws std::runtime_error if fontconfig refuses or EB
    // Garamond is not installed.
    static void apply();
};
