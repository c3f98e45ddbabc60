// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// own
#include "raster.h"

// std
#include <string>

// Renders SVG text with librsvg onto an opaque picture of a fixed size.
class SvgRenderer {
public:
    enum class Backdrop { White, Transparent };

    // Throws std::runtime_error when the text is not valid SVG. `what` names
    // the source in the message.
    static Raster render(const std::string &svg, int width, int height, const std::string &what,
                         Backdrop backdrop = Backdrop::White);
};
