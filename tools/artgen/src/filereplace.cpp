// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "filereplace.h"

// std
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

void replaceFile(const std::filesystem::path &path, const std::vector<char> &bytes)
{
    // Beside the target, so that the rename stays on one file system and
    // is a single step; hidden, so that a run killed before the rename
    // leaves nothing that looks like a picture.
    std::string name = ".";
    name += path.filename().string();
    name += ".part";
    const std::filesystem::path temporary = path.parent_path() / name;

    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Only closing shows whether the buffered bytes reached the disk.
    out.close();
    std::error_code ignored;
    if (!out) {
        std::filesystem::remove(temporary, ignored);
        throw std::runtime_error(path.string() + ": cannot write");
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, ignored);
        throw std::runtime_error(path.string() + ": cannot replace: " + error.message());
    }
}
