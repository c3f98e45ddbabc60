// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// std
#include <filesystem>
#include <string>

// Assembles the SVG text of each picture from the source folder: card faces
// from the template and a subject fragment, the other pictures from their
// own files with the shared emblem pasted in.
class SourceComposer {
public:
    explicit SourceComposer(std::filesystem::path sourceDir);

    // The card template with the face's subject, number and name. Throws
    // std::runtime_error when the face's fragment is missing.
    std::string card(int face) const;

    // A picture's own source with every "@EMBLEM@" replaced by the emblem
    // document, so that `<use href="#emblem"/>` finds it.
    std::string picture(const std::string &file) const;

    static std::string readFile(const std::filesystem::path &path);

private:
    std::string emblem() const;

    std::filesystem::path m_dir;
};
