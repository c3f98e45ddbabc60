// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/forms/pictureboxaccessible.h"
#include "platform/forms/picturebox.h"

namespace orvessa {

namespace {

QAccessibleInterface *pictureBoxFactory(const QString &className, QObject *object)
{
    // Qt asks with each class name of the object's hierarchy in turn, most
    // derived first.
    if (className == QLatin1String(PictureBox::staticMetaObject.className())) {
        // The cast also gives the constructor its typed pointer; on a null result the factory
        // falls through and declines.
        if (auto *box = qobject_cast<PictureBox *>(object)) {
            return new PictureBoxAccessible(box);
        }
    }
    // Null leaves the object to other factories, or to the next class name up its hierarchy.
    return nullptr;
}

} // namespace

PictureBoxAccessible::PictureBoxAccessible(PictureBox *box)
    : QAccessibleWidget(box, QAccessible::Button)
{}

QStringList PictureBoxAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (widget()->isEnabled()) {
        // Press goes ahead of the inherited actions, so a client that takes the first action
        // presses the box. A disabled box does not offer it.
        names.prepend(pressAction());
    }
    return names;
}

void PictureBoxAccessible::doAction(const QString &actionName)
{
    // Enabled is checked again here, because the box may have been disabled since a client fetched
    // the action names.
    if (actionName == pressAction() && widget()->isEnabled()) {
        // The constructor takes only a PictureBox, so the static cast holds.
        emit static_cast<PictureBox *>(widget())->clicked();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QStringList PictureBoxAccessible::keyBindingsForAction(const QString &actionName) const
{
    if (actionName == pressAction()) {
        return {QStringLiteral("Space")};
    }
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

void PictureBoxAccessible::install()
{
    static const bool installed = [] {
        // A local static is initialised on the first call only, so the factory is registered once.
        QAccessible::installFactory(pictureBoxFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace orvessa
