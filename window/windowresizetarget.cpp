// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "window/windowresizetarget.h"
#include "window/cardsf.h"

// std
#include <algorithm>

namespace orvessa {

namespace {

// The slot controls come first in the window's design order: six arrays of
// one control per slot. Nothing after them (the menus) is ever scaled.
constexpr std::size_t SlotControlCount = 6 * SlotCount;

} // namespace

float WindowResizeTarget::outerWidth() const
{
    return m_window.outerWidth();
}

float WindowResizeTarget::outerHeight() const
{
    return m_window.outerHeight();
}

void WindowResizeTarget::setOuterWidth(double twips)
{
    m_window.setOuterWidth(twips);
}

void WindowResizeTarget::setOuterHeight(double twips)
{
    m_window.setOuterHeight(twips);
}

double WindowResizeTarget::keptOuterWidth() const
{
    return m_window.outerSize().keptWidth();
}

void WindowResizeTarget::scaleSlotControls(double widthRatio, float heightRatio)
{
    const auto &controls = m_window.controls();
    const std::size_t count = std::min(SlotControlCount, controls.size());
    for (std::size_t i = 0; i < count; ++i) {
        scaleControlGeometry(*controls[i], widthRatio, heightRatio);
    }
}

void WindowResizeTarget::scaleFonts()
{
    m_window.ScaleFonts();
}

void WindowResizeTarget::renderSlots()
{
    for (int i = 0; i < SlotCount; ++i) {
        m_window.ShowCard(i);
    }
}

} // namespace orvessa
