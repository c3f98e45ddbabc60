// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// own
#include "platform/services/randomsource.h"

// std
#include <vector>

namespace orvessa::test {

// Hands out a fixed list of values, in order, and records every seed and
// every draw, so that a test can pin the exact sequence a deal consumes.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<double> values = {}) : m_values(std::move(values)) {}

    void seed(float value) override { m_seeds.push_back(value); }
    double next() override;

    const std::vector<float> &seeds() const { return m_seeds; }
    int draws() const { return m_draws; }

private:
    std::vector<double> m_values;
    std::vector<float> m_seeds;
    int m_draws = 0;
};

} // namespace orvessa::test
