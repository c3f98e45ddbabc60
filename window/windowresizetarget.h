// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// own
#include "window/resizeengine.h"

namespace orvessa {

class CardsF;

// The main window as its resize passes see it: its outer size, its 18 slot
// controls in design order, its slot fonts and its three slots.
class WindowResizeTarget : public ResizeTarget {
public:
    explicit WindowResizeTarget(CardsF &window) : m_window(window) {}

    float outerWidth() const override;
    float outerHeight() const override;
    void setOuterWidth(double twips) override;
    void setOuterHeight(double twips) override;
    double keptOuterWidth() const override;
    double unscaledHeight() const override;
    void scaleSlotControls(double widthRatio, float heightRatio, float layoutRatio) override;
    void scaleFonts() override;
    void renderSlots() override;

private:
    CardsF &m_window;
};

} // namespace orvessa
