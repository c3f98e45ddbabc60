// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "window/windowresizetarget.h"
#include "platform/controls/label.h"
#include "platform/controls/picturebox.h"
#include "platform/controls/textbox.h"
#include "platform/drawing/twips.h"
#include "window/cardsf.h"

namespace orvessa {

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

double WindowResizeTarget::unscaledHeight() const
{
    // Whatever of the window the client area does not take: the frame as
    // the window manager draws it now, and the menu bar.
    const double outer = m_window.outerSize().asItStands.height();
    // The outer height is already in twips, the client area's in pixels, hence the conversion. At
    // 15 twips a pixel, 9000 twips outside and 550 pixels inside leave 750.
    return outer - m_window.clientArea()->height() * twipsPerPixelY();
}

void WindowResizeTarget::scaleSlotControls(double widthRatio, float heightRatio, float layoutRatio)
{
    for (int i = 0; i < SlotCount; ++i) {
        // Slot and box go together because the box's new top builds on the slot's. With tops 1080
        // and 4080, height ratio 0.8 and layout ratio 0.7, they move to 864 and 864 + 3000 * 0.7 =
        // 2964.
        scaleCardAndMeaning(*m_window.CardUse[i], *m_window.Cdescript[i], widthRatio, heightRatio,
                            layoutRatio);
    }
    // The captions take no layout ratio: they follow the height ratio, as the slots' tops do, so
    // they keep clear of the cards.
    for (const auto *captions :
         {&m_window.Cname, &m_window.Corient, &m_window.Cnum, &m_window.Ctense}) {
        for (Label *label : *captions) {
            scaleControlGeometry(*label, widthRatio, heightRatio);
        }
    }
}

// No ratios are passed here; resizePass stores both font ratios in the state first.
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
