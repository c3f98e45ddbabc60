// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// own
#include "platform/services/randomsource.h"

// std
#include <random>

namespace orvessa {

class SystemRandom : public RandomSource {
public:
    void seed(float value) override;
    double next() override;

private:
    std::mt19937_64 m_engine;
};

} // namespace orvessa
