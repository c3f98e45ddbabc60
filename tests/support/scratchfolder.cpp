// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "support/scratchfolder.h"

// Qt
#include <QDir>
#include <QFile>
#include <QTest>

// std
#include <dirent.h>
#include <ftw.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvessa::test {

namespace {

int removeEntry(const char *path, const struct stat *, int, struct FTW *)
{
    return ::remove(path);
}

} // namespace

ScratchFolder::ScratchFolder(const QByteArray &name) : m_savedCwd(QDir::currentPath()), m_name(name)
{
    if (!m_dir.isValid() || !QDir::setCurrent(m_dir.path())) {
        return;
    }
    m_ready = name.isEmpty() || (::mkdir(name.constData(), 0777) == 0 && ::chdir(name) == 0);
}

ScratchFolder::~ScratchFolder()
{
    QDir::setCurrent(m_savedCwd);
    // QTemporaryDir removes by QString paths, which miss a name that is
    // not UTF-8: the named folder goes here, its contents first.
    if (!m_name.isEmpty() && m_dir.isValid()) {
        const QByteArray named = QFile::encodeName(m_dir.path()) + '/' + m_name;
        ::nftw(named.constData(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
    }
}

QString ScratchFolder::path() const
{
    return QDir::currentPath();
}

QString ScratchFolder::nativePath(const QString &name) const
{
    return QDir::toNativeSeparators(QDir::current().absoluteFilePath(name));
}

QStringList ScratchFolder::entries() const
{
    // Read from the system as bytes: Qt's listing starts from the folder's
    // full path, which a name that is not UTF-8 does not survive.
    QStringList names;
    DIR *folder = ::opendir(".");
    if (!folder) {
        return {QStringLiteral("(the working directory cannot be read)")};
    }
    while (const dirent *entry = ::readdir(folder)) {
        const QByteArray name = entry->d_name;
        if (name != "." && name != "..") {
            names << QFile::decodeName(name);
        }
    }
    ::closedir(folder);
    names.sort();
    return names;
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
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace orvessa::test
