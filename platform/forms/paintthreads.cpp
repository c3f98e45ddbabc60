// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/forms/paintthreads.h"

// Qt
#include <QThreadPool>

namespace orvessa {

// Qt's raster engine cuts large image copies and conversions into strips of
// about 64 K pixels, hands each strip to the global thread pool and waits
// for them all. The program paints on its one GUI thread, and puts nothing
// else in that pool, so the strips gain no parallel work worth having: the
// surfaces it copies are under a megabyte, and waking a thread per strip
// costs more than the copy itself, at every pass of a window drag. One
// worker takes the strips in turn with a single wake-up.
void limitPaintThreads()
{
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}

} // namespace orvessa
