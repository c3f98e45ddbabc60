// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "orvessa/version.h"
#include "platform/services/endsignals.h"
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

namespace {

// The program from start to end; `endedBy` gets the signal that ended it,
// if one did.
int run(int argc, char *argv[], int &endedBy)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvessa Tarot"));
    QApplication::setApplicationVersion(QLatin1String(orvessa::OrvessaVersion));
    QApplication::setDesktopFileName(QStringLiteral("example.orvessa.Tarot"));

    // A signal ends the program as closing its window does: Qt's quit
    // closes every window, a message box included, and leaves the event
    // loop. The signal is read only between events, so a save under way
    // has finished by then.
    orvessa::EndSignals endSignals;
    QObject::connect(&endSignals, &orvessa::EndSignals::arrived, &app, &QCoreApplication::quit);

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
    messages.setParent(&window);
    window.show();
    const int status = app.exec();
    endedBy = endSignals.received();
    return status;
}

} // namespace

int main(int argc, char *argv[])
{
    orvessa::preferX11Platform();
    int endedBy = 0;
    const int status = run(argc, argv, endedBy);
    // Only once everything is closed and freed: the signal's own action
    // then ends the process, so its starter sees which signal ended it.
    return endedBy != 0 ? orvessa::EndSignals::endBy(endedBy) : status;
}
