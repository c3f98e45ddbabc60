// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// own
#include "raster.h"

// std
#include <string>
#include <vector>

// A PNG overview of every picture with its label, for people to look at:
// cards at their own size, textures tiled so a seam would show, the icon
// enlarged.
class ContactSheet {
public:
    enum class Layout { Card, Texture, Icon };

    void add(const Raster &picture, const std::string &label, Layout layout);
    // Throws std::runtime_error when the file cannot be written.
    void save(const std::string &path) const;

private:
    struct Entry {
        Raster picture;
        std::string label;
        Layout layout;
    };
    std::vector<Entry> m_entries;
};
