// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// std
#include <filesystem>
#include <vector>

// Writes `bytes` to a temporary file beside `path` and renames it over
// `path`, so that a failure part-way leaves the old file as it was rather
// than cut short. Throws std::runtime_error on failure, after removing the
// temporary file.
void replaceFile(const std::filesystem::path &path, const std::vector<char> &bytes);
