// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// own
#include "window/geometrystate.h"

namespace orvessa {

// The window as one resize pass sees it. The main window is one such
// target; tests drive the rules through a fake that keeps exact values.
class ResizeTarget {
public:
    virtual ~ResizeTarget() = default;

    // The outer size in twips, single precision as the window keeps it.
    virtual float outerWidth() const = 0;
    virtual float outerHeight() const = 0;
    // Giving the window a width or height it does not have yet runs the
    // next pass at once, nested, before the call returns; giving it the
    // value it already has does nothing.
    virtual void setOuterWidth(double twips) = 0;
    virtual void setOuterHeight(double twips) = 0;
    // The outer width in twips where the window manager keeps the window's
    // width and the program may not change it; 0 where the width is the
    // program's.
    virtual double keptOuterWidth() const { return 0; }

    // Multiplies left and width of every slot control, in design order, by
    // the width ratio, and top and height by the height ratio.
    virtual void scaleSlotControls(double widthRatio, float heightRatio) = 0;
    // Multiplies the scaled slot fonts by the state's FontRatio.
    virtual void scaleFonts() = 0;
    // Paints the three slots again at their present size.
    virtual void renderSlots() = 0;
};

// One pass of the resize rules: confine the window's size to its limits,
// lock width minus height, scale the fonts and the slot controls by new over
// previous size, apply the size (which may run further passes, nested, on
// the same state) and render the slots. Where the window manager keeps the
// width, the height alone decides, and the layout is no wider than the
// window: a window it maximizes vertically at a width narrower than the
// locked one shows every column whole.
void resizePass(GeometryState &state, ResizeTarget &target);

// One slot control scaled as a pass scales it: each of its four values read
// as it stands and the double-precision product written back. Each product
// reads only its own value, so the four are written in one go, and a control
// lays itself out once instead of four times.
template <typename Control>
void scaleControlGeometry(Control &control, double widthRatio, float heightRatio)
{
    const double heightFactor = heightRatio;
    control.setGeometryTwips(control.leftTwips() * widthRatio, control.topTwips() * heightFactor,
                             control.widthTwips() * widthRatio,
                             control.heightTwips() * heightFactor);
}

} // namespace orvessa
