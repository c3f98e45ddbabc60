// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "window/resizeengine.h"
#include "platform/basics/rounding.h"
#include "window/openingslot.h"

// std
#include <algorithm>

namespace orvessa {

namespace {

// A window may shrink to 0.8 of its start size and grow to 1 / 0.8 of it.
constexpr double Limit = 0.8;

// Width minus height, kept by every pass. The start size bounds the height
// between 0.8 and 1.25 of its start value, so the sum stays far inside
// 16 bits.
qint16 widthForHeight(qint16 XYdiff, qint16 height)
{
    return static_cast<qint16>(XYdiff + height);
}

// The layout was drawn for a window whose frame and menu bar take 750 twips
// (50 pixels) of its start height; the client area below them holds the
// captions, the card slots and under each card four lines of meaning, with
// some 7 pixels to spare. Window managers draw frames of 25 to 40 pixels
// and more above a menu bar of about 22, and none of it shrinks with the
// window: were the cards and their meanings scaled by the outer height
// alone, every meaning's last line would fall below the window's bottom at
// the smallest size under all of them, and at the start size under the
// thickest frames.
constexpr double DesignUnscaledHeight = 750;

} // namespace

double layoutHeightFor(const GeometryState &g, double height, double unscaledHeight)
{
    const double captions = SlotTop * (height / g.ylock);
    const double designBelowCaptions = g.ylock - DesignUnscaledHeight - SlotTop;
    const double belowCaptions = height - unscaledHeight - captions;
    return std::min(height, g.ylock * (belowCaptions / designBelowCaptions));
}

double meaningFontScale(const GeometryState &g, double width, double layoutHeight)
{
    return std::min(width / g.xlock, layoutHeight / g.ylock);
}

void resizePass(GeometryState &g, ResizeTarget &target)
{
    // The size the window has now.
    g.WinXsize = target.outerWidth();
    g.WinYsize = toInt16(target.outerHeight());

    // Confine it to the limits. A value on a limit stays as it is.
    if (g.WinXsize < g.xlock * Limit) {
        g.WinXsize = g.xlock * Limit;
    }
    if (g.WinYsize < g.ylock * Limit) {
        g.WinYsize = toInt16(g.ylock * Limit);
    }
    if (g.WinXsize > g.xlock / Limit) {
        g.WinXsize = g.xlock / Limit;
    }
    if (g.WinYsize > g.ylock / Limit) {
        g.WinYsize = toInt16(g.ylock / Limit);
    }

    // Lock width minus height. The height decides unless it is the one
    // the previous pass applied; then the width decides. The height that
    // follows a width is not confined again here; if it changes the window,
    // the nested pass that applying it raises confines it.
    // A width the window manager keeps is not the user's to decide by, and
    // no column may lie beyond it.
    const double keptWidth = target.keptOuterWidth();
    if (g.OldWinXsize == g.WinXsize) {
        g.WinXsize = widthForHeight(g.XYdiff, g.WinYsize);
    }
    if (g.WinYsize == g.OldWinYsize && keptWidth <= 0) {
        g.WinYsize = toInt16(g.WinXsize - g.XYdiff);
    }
    g.WinXsize = widthForHeight(g.XYdiff, g.WinYsize);
    if (keptWidth > 0 && g.WinXsize > keptWidth) {
        g.WinXsize = keptWidth;
    }

    // New over previous size. The cards and their meanings are laid out
    // for what the client area leaves them below the captions
    // (layoutHeightFor); the meanings' font follows the lesser of the
    // change of width and of that height, so that a meaning wraps into no
    // more lines than at the start size and its lines grow no taller than
    // the box they are in.
    const double layoutHeight = layoutHeightFor(g, g.WinYsize, target.unscaledHeight());
    const double widthRatio = g.WinXsize / g.OldWinXsize;
    const float heightRatio = static_cast<float>(static_cast<double>(g.WinYsize) / g.OldWinYsize);
    const float layoutRatio = static_cast<float>(layoutHeight / g.LayoutYsize);
    g.FontRatio = static_cast<float>((g.WinXsize + g.WinYsize) / (g.OldWinXsize + g.OldWinYsize));
    g.MeaningFontRatio = static_cast<float>(meaningFontScale(g, g.WinXsize, layoutHeight) /
                                            meaningFontScale(g, g.OldWinXsize, g.LayoutYsize));

    target.scaleFonts();
    target.scaleSlotControls(widthRatio, heightRatio, layoutRatio);

    // What this pass applies.
    g.OldWinXsize = g.WinXsize;
    g.OldWinYsize = g.WinYsize;
    g.LayoutYsize = layoutHeight;

    // Each assignment that changes the size runs a nested pass on the
    // same state before it returns, so the height applied is whatever the
    // nested passes of the width assignment left.
    target.setOuterWidth(g.WinXsize);
    target.setOuterHeight(g.WinYsize);

    target.renderSlots();
}

} // namespace orvessa
