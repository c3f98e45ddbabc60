// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// std
#include <array>
#include <string_view>

// Plain C++ with no Qt, so that the art tool letters the pictures with the
// very names the program shows.
namespace orvessa {

inline constexpr int CardCount = 22;

// The cards of the Major Arcana by number, as a slot's name label shows them.
inline constexpr std::array<std::string_view, CardCount> CardNames{"THE FOOL",
                                                                   "THE MAGICIAN",
                                                                   "THE HIGH PRIESTESS",
                                                                   "THE EMPRESS",
                                                                   "THE EMPEROR",
                                                                   "THE HIEROPHANT",
                                                                   "THE LOVERS",
                                                                   "THE CHARIOT",
                                                                   "STRENGTH",
                                                                   "THE HERMIT",
                                                                   "THE WHEEL OF FORTUNE",
                                                                   "JUSTICE",
                                                                   "THE HANGED MAN",
                                                                   "DEATH",
                                                                   "TEMPERANCE",
                                                                   "THE DEVIL",
                                                                   "THE TOWER",
                                                                   "THE STAR",
                                                                   "THE MOON",
                                                                   "THE SUN",
                                                                   "JUDGEMENT",
                                                                   "THE WORLD"};

} // namespace orvessa
