// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace orvessa {

// The reseedable generator the deal draws from. Tests hand in a scripted
// source; the program uses SystemRandom.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seed(float value) = 0;
    // The next value r, 0 <= r < 1, uniformly distributed.
    virtual double next() = 0;
};

} // namespace orvessa
