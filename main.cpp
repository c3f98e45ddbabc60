// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/displayplatform.h"
#include "platform/qtclipboard.h"
#include "platform/qtmessagebox.h"
#include "platform/qtreportfile.h"
#include "platform/systemclock.h"
#include "platform/systemrandom.h"
#include "window/cardsf.h"
#include "window/services.h"

// Qt
#include <QApplication>

int main(int argc, char *argv[])
{
    orvessa::preferX11Platform();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvessa Tarot"));
    QApplication::setApplicationVersion(QStringLiteral("2.0"));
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
    messages.setParent(&window);
    window.show();
    return app.exec();
}
