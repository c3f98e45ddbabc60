// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "raster.h"

// std
#include <algorithm>
#include <cstdlib>

namespace {

// Takes its own copy, so sorting leaves the caller's steps in order. There must be at least one
// step, as the quartiles are read by index.
double outlierFence(std::vector<double> steps)
{
    std::sort(steps.begin(), steps.end());
    // Quartiles are picked without interpolation: 8 sorted steps use indexes 2 and 6, and values
    // of 2 and 4 there give a fence of 7.
    const double lower = steps[steps.size() / 4];
    const double upper = steps[steps.size() * 3 / 4];
    return upper + 1.5 * (upper - lower);
}

} // namespace

Raster::Raster(int width, int height)
    : m_width(width), m_height(height),
      m_pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0)
{}

void Raster::symmetrise()
{
    // Halves are rounded up to take in the middle line of an odd size: width 5 visits x 0 to 2,
    // and column 2 is its own mirror.
    for (int y = 0; y < (m_height + 1) / 2; ++y) {
        for (int x = 0; x < (m_width + 1) / 2; ++x) {
            std::uint8_t *corners[4] = {pixel(x, y), pixel(m_width - 1 - x, y),
                                        pixel(x, m_height - 1 - y),
                                        pixel(m_width - 1 - x, m_height - 1 - y)};
            for (int c = 0; c < 4; ++c) {
                const int sum = corners[0][c] + corners[1][c] + corners[2][c] + corners[3][c];
                // Adding 2 rounds to nearest, halves up: a sum of 42 gives 11, not 10. Alpha is
                // averaged too.
                const auto mean = static_cast<std::uint8_t>((sum + 2) / 4);
                for (std::uint8_t *p : corners) {
                    p[c] = mean;
                }
            }
        }
    }
}

Raster::Rgb Raster::averageColour() const
{
    std::array<double, 3> sum{};
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            for (int c = 0; c < 3; ++c) {
                sum[c] += pixel(x, y)[c];
            }
        }
    }
    const double n = static_cast<double>(m_width) * m_height;
    Rgb mean{};
    for (int c = 0; c < 3; ++c) {
        mean[c] = static_cast<int>(sum[c] / n + 0.5);
    }
    return mean;
}

double Raster::columnStep(int left, int right) const
{
    double sum = 0;
    for (int y = 0; y < m_height; ++y) {
        for (int c = 0; c < 3; ++c) {
            sum += std::abs(pixel(left, y)[c] - pixel(right, y)[c]);
        }
    }
    // Only the height divides the sum, so the three channels add up and a step ranges from 0 to
    // 765.
    return sum / m_height;
}

double Raster::rowStep(int top, int bottom) const
{
    double sum = 0;
    for (int x = 0; x < m_width; ++x) {
        for (int c = 0; c < 3; ++c) {
            sum += std::abs(pixel(x, top)[c] - pixel(x, bottom)[c]);
        }
    }
    return sum / m_width;
}

Raster::Seam Raster::columnSeam() const
{
    std::vector<double> steps;
    // The wrap step stays out of this list, so it cannot raise the fence it is compared with.
    for (int x = 0; x + 1 < m_width; ++x) {
        steps.push_back(columnStep(x, x + 1));
    }
    return {columnStep(m_width - 1, 0), outlierFence(steps)};
}

Raster::Seam Raster::rowSeam() const
{
    std::vector<double> steps;
    // Four rows give three inner steps; row 3 to row 0 is the wrap.
    for (int y = 0; y + 1 < m_height; ++y) {
        steps.push_back(rowStep(y, y + 1));
    }
    return {rowStep(m_height - 1, 0), outlierFence(steps)};
}
