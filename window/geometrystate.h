// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt
#include <QtGlobal>

namespace orvessa {

// The main window's geometry as the resize rules keep it. The start size
// (xlock, ylock) and the width minus height kept by every resize (XYdiff)
// are fixed at load; the others follow each resize pass. LayoutYsize is the
// outer height the cards and their meanings were last laid out for (the
// start height until the first pass), MeaningFontRatio the meaning boxes'
// font factor of the latest pass.
struct GeometryState {
    double xlock = 0;
    qint16 ylock = 0;
    qint16 XYdiff = 0;
    double WinXsize = 0;
    qint16 WinYsize = 0;
    double OldWinXsize = 0;
    qint16 OldWinYsize = 0;
    float FontRatio = 0;
    double LayoutYsize = 0;
    float MeaningFontRatio = 0;
};

} // namespace orvessa
