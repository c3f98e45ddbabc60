// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt
#include <QString>
#include <QStringList>

namespace orvessa {

// The face a design's font name stands for among the installed families.
// The design names Arial; where Arial is missing, its metric-compatible
// substitute from Liberation is the face fontconfig would pick for it anyway,
// and the one the layout's text boxes were measured with. Naming it directly
// spares Qt asking fontconfig to sort every installed face as fallbacks for a
// family it does not know. Any other case is left to Qt and fontconfig.
QString designFontFamily(const QString &family, const QStringList &installed);

// The same, against the families installed on this machine, looked up once.
QString designFontFamily(const QString &family);

} // namespace orvessa
