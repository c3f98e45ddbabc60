// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "support/scratchfolder.h"

// Qt
#include <QDir>
#include <QFile>
#include <QTest>

namespace orvessa::test {

// Gives a test its own working directory and reads or writes whole files by path. The constructor
// saves the old directory before it enters the new one.
ScratchFolder::ScratchFolder() : m_savedCwd(QDir::currentPath())
{
    m_ready = m_dir.isValid() && QDir::setCurrent(m_dir.path());
}

ScratchFolder::~ScratchFolder()
{
    // Runs before m_dir is destroyed, so the process has left the folder when it is removed.
    QDir::setCurrent(m_savedCwd);
}

QString ScratchFolder::nativePath(const QString &name) const
{
    return QDir::toNativeSeparators(QDir(m_dir.path()).absoluteFilePath(name));
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QByteArray();
    }
    return file.readAll();
}

void putFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // On failure this returns from putFile() only; the calling test runs on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace orvessa::test
