// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace orvessa::test {

// A fresh, empty folder made the working directory for as long as it
// lives, since the report file is named relative to the working directory;
// the earlier working directory comes back when it goes.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;

    // False when the folder could not be made or entered.
    bool isReady() const { return m_ready; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    // The path a message box shows for a file here.
    QString nativePath(const QString &name) const;

private:
    QString m_savedCwd;
    QTemporaryDir m_dir;
    bool m_ready = false;
};

// What a file holds: its bytes, or a null array when it is missing.
QByteArray contentOf(const QString &path);
// Writes a file for a test to find, failing the test when it cannot.
void putFile(const QString &path, const QByteArray &bytes);

} // namespace orvessa::test
