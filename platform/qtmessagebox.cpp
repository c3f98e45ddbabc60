// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/qtmessagebox.h"
#include "platform/linebreak.h"

// Qt
#include <QAbstractButton>
#include <QIcon>
#include <QMessageBox>

namespace orvessa {

void QtMessageBox::show(const QString &text, const QString &title)
{
    // The texts are composed with CR LF; Qt's label wants bare line feeds.
    QString shown = text;
    shown.replace(QLatin1String(LineBreak), QLatin1String("\n"));
    QMessageBox box(QMessageBox::NoIcon, title, shown, QMessageBox::Ok, m_parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    // Some styles put an icon on dialog buttons; these boxes have none.
    if (QAbstractButton *ok = box.button(QMessageBox::Ok)) {
        ok->setIcon(QIcon());
    }
    box.exec();
}

} // namespace orvessa
