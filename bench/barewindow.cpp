// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "bench/barewindow.h"

#include "platform/controls/designfont.h"

// Qt
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

namespace orvessa::bench {

// Builds the menus from entries that carry no handler, so they cost their construction and drawing
// but do nothing when picked. addHeadings works on the same window and only sets its central
// widget, so either can be called first. Neither shows the window; that is left to the caller.
// Call it once for a window, as a second call would append the menus again.
void addBareMenus(QMainWindow &window)
{
    QMenuBar *bar = window.menuBar();
    QMenu *file = bar->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("New Reading"));
    file->addSeparator();
    file->addAction(QStringLiteral("Save as TXT"));
    QMenu *options = bar->addMenu(QStringLiteral("Options"));
    for (const char *caption : {"Reversal", "Duplicate", "Mouse Pointer"}) {
        QAction *entry = options->addAction(QString::fromLatin1(caption));
        entry->setCheckable(true);
        entry->setChecked(true);
    }
    QMenu *background = options->addMenu(QStringLiteral("Background"));
    for (const char *caption : {"Red", "Green", "Yellow", "Blue", "Magenta", "Cyan", "White", "",
                                "Fire", "Grass", "Sand", "Sky", "Water"}) {
        // An empty caption is no entry but marks where the separator goes.
        if (*caption) {
            background->addAction(QString::fromLatin1(caption));
        } else {
            background->addSeparator();
        }
    }
    options->addSeparator();
    options->addAction(QStringLiteral("Save Options"))->setEnabled(false);
    QMenu *help = bar->addMenu(QStringLiteral("Help"));
    help->addAction(QStringLiteral("Instructions"));
    help->addAction(QStringLiteral("About"));
    // The size the program's window first shows at: 9195 x 6135 twips, as
    // its frame is still unknown then.
    window.resize(613, 409);
}

void addHeadings(QMainWindow &window)
{
    auto *area = new QWidget(&window);
    QFont font(designFontFamily(QStringLiteral("Arial")));
    font.setBold(true);
    font.setPointSizeF(12);
    int left = 8;
    for (const char *heading : {"Past", "Present", "Future"}) {
        auto *label = new QLabel(QString::fromLatin1(heading), area);
        label->setFont(font);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // No layout manages the labels, so they stay put when the window is resized. They start at
        // 8, 208 and 408, which leaves 23 pixels between them.
        label->setGeometry(left, 8, 177, 17);
        left += 200;
    }
    window.setCentralWidget(area);
}

} // namespace orvessa::bench
