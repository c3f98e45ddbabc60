// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/controls/designfont.h"

// Qt
#include <QFontDatabase>

namespace orvessa {

QString designFontFamily(const QString &family, const QStringList &installed)
{
    const QString arial = QStringLiteral("Arial");
    const QString substitute = QStringLiteral("Liberation Sans");
    if (family.compare(arial, Qt::CaseInsensitive) == 0 &&
        !installed.contains(arial, Qt::CaseInsensitive) &&
        installed.contains(substitute, Qt::CaseInsensitive)) {
        return substitute;
    }
    return family;
}

QString designFontFamily(const QString &family)
{
    // The list of families, not QFontDatabase::hasFamily(): that asks
    // fontconfig to resolve the name, the very cost this avoids.
    static const QStringList installed = QFontDatabase::families();
    return designFontFamily(family, installed);
}

} // namespace orvessa
