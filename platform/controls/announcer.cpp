// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/controls/announcer.h"

// Qt
#include <QAccessibleWidget>

namespace orvessa {

namespace {

QAccessibleInterface *announcerFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(Announcer::staticMetaObject.className())) {
        if (auto *announcer = qobject_cast<Announcer *>(object)) {
            return new QAccessibleWidget(announcer, QAccessible::Notification);
        }
    }
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget *parent) : QWidget(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(announcerFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void Announcer::announce(const QString &message, const QString &details)
{
    // Only a notification that comes to show is read: hide it first, in
    // case the previous message still stands.
    hide();
    setAccessibleName(message);
    setAccessibleDescription(details);
    show();
}

} // namespace orvessa
