// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "orvessa/version.h"
#include "platform/services/qtclipboard.h"
#include "platform/services/qtmessagebox.h"
#include "platform/services/qtreportfile.h"
#include "platform/services/services.h"
#include "platform/services/systemclock.h"
#include "platform/services/systemrandom.h"
#include "platform/windowing/displayplatform.h"
#include "window/cardsf.h"

// Qt
#include <QApplication>

// Builds the concrete services on the stack, passes their addresses to the window through one
// Services struct, then runs the event loop and returns its exit code. Locals are destroyed in
// reverse order, so the window goes before the services it was given, and the application object
// goes last.
int main(int argc, char *argv[])
{
    // Runs before QApplication is constructed, because Qt loads its platform plugin there.
    orvessa::preferX11Platform();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvessa Tarot"));
    QApplication::setApplicationVersion(QLatin1String(orvessa::OrvessaVersion));
    QApplication::setDesktopFileName(QStringLiteral("example.orvessa.Tarot"));

    orvessa::SystemRandom random;
    orvessa::SystemClock clock;
    orvessa::QtMessageBox messages;
    orvessa::QtClipboard clipboard;
    orvessa::QtReportFile reportFile;
    orvessa::Services services;
    services.random = &random;
    services.clock = &clock;
    services.messages = &messages;
    services.clipboard = &clipboard;
    services.reportFile = &reportFile;

    orvessa::CardsF window(services);
    // The message service exists before the window does, so it gets its parent only now.
    messages.setParent(&window);
    window.show();
    return app.exec();
}
