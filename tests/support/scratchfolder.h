// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt
#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace orvessa::test {

// A fresh, empty folder made the working directory for as long as it
// lives, since the report file is named relative to the working directory;
// the earlier working directory comes back when it goes.
//
// Given a name, the working directory is a folder of that name inside the
// fresh one, made from the name's bytes as they are: a name that is not
// UTF-8 does not survive a QString, so the tests name files relative to
// the working directory, and path() is only what Qt shows of it.
class ScratchFolder {
public:
    explicit ScratchFolder(const QByteArray &name = {});
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;

    // False when the folder could not be made or entered.
    bool isReady() const { return m_ready; }
    QString path() const;
    // A file's full path, as Qt spells it: only for an ordinary name.
    QString filePath(const QString &name) const { return QDir(path()).filePath(name); }
    // The path a message box shows for a file here.
    QString nativePath(const QString &name) const;
    // Every name in a folder, the working directory unless told, hidden
    // ones too, sorted. `folder` is bytes, relative to the working directory.
    QStringList entries(const QByteArray &folder = ".") const;

private:
    QString m_savedCwd;
    QByteArray m_name;
    QTemporaryDir m_dir;
    bool m_ready = false;
};

// What a file holds: its bytes, or a null array when it is missing or
// cannot be read. The name is bytes, as the system has it: it need not be
// UTF-8.
QByteArray contentOf(const QByteArray &name);
QByteArray contentOf(const QString &path);
// Writes a file for a test to find, failing the test when it cannot.
void putFile(const QByteArray &name, const QByteArray &bytes);
void putFile(const QString &path, const QByteArray &bytes);

} // namespace orvessa::test
