// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/controls/announcer.h"

// Qt
#include <QAccessibleWidget>

namespace orvessa {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

Announcer::Announcer(QWidget *parent) : QWidget(parent)
{
    hide();
}

void Announcer::announce(QWidget &control, const QString &details)
{
    // Debian 13 pairs Qt 6.8 with Orca 48, which says the new name of the
    // control that has the focus by itself: told again, the name would be
    // heard twice.
    QString news = details;
    if (!control.hasFocus()) {
        news = control.accessibleName() + QStringLiteral(". ") + details;
    }
    QAccessibleAnnouncementEvent event(&control, news);
    QAccessible::updateAccessibility(&event);
}

// An announcement is heard once and kept nowhere.
void Announcer::withdraw() {}

#else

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

void Announcer::announce(QWidget &control, const QString &details)
{
    // Debian 12's Orca 43 says nothing of a name that changes under the
    // focus: the notification tells the name as well. Only a notification
    // that comes to show is read: hide it first, in case the previous news
    // still stands.
    hide();
    setAccessibleName(control.accessibleName());
    setAccessibleDescription(details);
    show();
}

void Announcer::withdraw()
{
    hide();
}

#endif

} // namespace orvessa
