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
    // The part of the outer height in twips that keeps its size whatever the
    // window's: the frame above and below the client area, and the menu bar.
    virtual double unscaledHeight() const { return 0; }

    // Multiplies left and width of every slot control by the width ratio;
    // the captions' top and height by the height ratio; each card slot and
    // its meaning box as scaleCardAndMeaning does.
    virtual void scaleSlotControls(double widthRatio, float heightRatio, float layoutRatio) = 0;
    // Multiplies the caption fonts by the state's FontRatio and the meaning
    // boxes' by its MeaningFontRatio.
    virtual void scaleFonts() = 0;
    // Paints the three slots again at their present size.
    virtual void renderSlots() = 0;
};

// The outer height the card slots and the meaning boxes are laid out for
// when the window's outer height is `height`: that height itself, unless the
// frame and the menu bar (`unscaledHeight`) leave less room below the
// captions than the layout was drawn with; then the height at which the
// outer height alone would leave them as little. The captions above the
// cards always scale with the outer height, since their headings keep their
// font whatever the size and would otherwise run into the lines below them.
double layoutHeightFor(const GeometryState &state, double height, double unscaledHeight);
// The meaning boxes' font at a width and layout height, against the start.
double meaningFontScale(const GeometryState &state, double width, double layoutHeight);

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

// A card slot and the meaning box under it scaled as a pass scales them:
// the slot's top, just below the captions, by the height ratio as theirs;
// the slot's height, the distance from its top to the box's and the box's
// height by the layout ratio.
template <typename Slot, typename Box>
void scaleCardAndMeaning(Slot &slot, Box &box, double widthRatio, float heightRatio,
                         float layoutRatio)
{
    const double heightFactor = heightRatio;
    const double layoutFactor = layoutRatio;
    const double slotTop = slot.topTwips() * heightFactor;
    box.setGeometryTwips(box.leftTwips() * widthRatio,
                         slotTop + (box.topTwips() - slot.topTwips()) * layoutFactor,
                         box.widthTwips() * widthRatio, box.heightTwips() * layoutFactor);
    slot.setGeometryTwips(slot.leftTwips() * widthRatio, slotTop, slot.widthTwips() * widthRatio,
                          slot.heightTwips() * layoutFactor);
}

} // namespace orvessa
