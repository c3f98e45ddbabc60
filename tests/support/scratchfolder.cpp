// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "support/scratchfolder.h"

// Qt
#include <QDir>

namespace orvessa::test {

ScratchFolder::ScratchFolder() : m_savedCwd(QDir::currentPath())
{
    m_ready = m_dir.isValid() && QDir::setCurrent(m_dir.path());
}

ScratchFolder::~ScratchFolder()
{
    QDir::setCurrent(m_savedCwd);
}

QString ScratchFolder::nativePath(const QString &name) const
{
    return QDir::toNativeSeparators(QDir(m_dir.path()).absoluteFilePath(name));
}

} // namespace orvessa::test
