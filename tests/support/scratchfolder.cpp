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
#include <fcntl.h>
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

QStringList ScratchFolder::entries(const QByteArray &folder) const
{
    // Read from the system as bytes: Qt's listing starts from the folder's
    // full path, which a name that is not UTF-8 does not survive.
    QStringList names;
    DIR *listing = ::opendir(folder.constData());
    if (!listing) {
        return {QStringLiteral("(the folder %1 cannot be read)").arg(QFile::decodeName(folder))};
    }
    while (const dirent *entry = ::readdir(listing)) {
        const QByteArray name = entry->d_name;
        if (name != "." && name != "..") {
            names << QFile::decodeName(name);
        }
    }
    ::closedir(listing);
    names.sort();
    return names;
}

QByteArray contentOf(const QByteArray &name)
{
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return QByteArray();
    }
    // Empty but not null: the file is there.
    QByteArray bytes("");
    char chunk[4096];
    ssize_t got = 0;
    while ((got = ::read(fd, chunk, sizeof chunk)) > 0) {
        bytes.append(chunk, qsizetype(got));
    }
    ::close(fd);
    return got < 0 ? QByteArray() : bytes;
}

QByteArray contentOf(const QString &path)
{
    return contentOf(QFile::encodeName(path));
}

void putFile(const QByteArray &name, const QByteArray &bytes)
{
    // Made as Qt makes a file: readable and writable for all the umask allows.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    QVERIFY(fd >= 0);
    const bool whole = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    QVERIFY(::close(fd) == 0);
    QVERIFY(whole);
}

void putFile(const QString &path, const QByteArray &bytes)
{
    putFile(QFile::encodeName(path), bytes);
}

} // namespace orvessa::test
