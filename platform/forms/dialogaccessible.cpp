// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/forms/dialogaccessible.h"

namespace orvessa {

namespace {

// A dynamic property rather than a class name: the windows that want this
// live above this layer, which cannot name them.
constexpr char ReadAsDialog[] = "orvessaReadAsDialog";

QAccessibleInterface *dialogFactory(const QString &, QObject *object)
{
    // Qt asks once for each class of the object's hierarchy, most derived
    // first; the first answer wins, so the marked window never reaches
    // the plain widget's interface.
    if (object->isWidgetType() && object->property(ReadAsDialog).toBool()) {
        return new DialogAccessible(static_cast<QWidget *>(object));
    }
    return nullptr;
}

} // namespace

DialogAccessible::DialogAccessible(QWidget *window) : QAccessibleWidget(window, QAccessible::Dialog)
{}

void DialogAccessible::announce(QWidget *window)
{
    static const bool installed = [] {
        QAccessible::installFactory(dialogFactory);
        return true;
    }();
    Q_UNUSED(installed);
    window->setProperty(ReadAsDialog, true);
}

} // namespace orvessa
