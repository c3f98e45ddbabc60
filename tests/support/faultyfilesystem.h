// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// own
#include "platform/services/posixfilesystem.h"

// std
#include <cerrno>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace orvessa::test {

// A disk that fails on demand, in front of the real one. Only the calls of
// the service it is given to pass through it, so the tests' own files and
// Qt's are never touched. A failing call fails as the system's would: -1
// and errno, and a failing close still releases the descriptor.
class FaultyFileSystem : public PosixFileSystem {
public:
    enum class Fault {
        None,
        EveryWrite,   // no byte reaches any file
        WritePartWay, // the first write stops half-way, the next one fails, later ones work
        Close,        // every close
        Sync,         // every flush of a file to disk
        FolderSync,   // every flush of a folder to disk
    };

    Fault fault = Fault::None;
    // A folder the user may not change: no file can be created, renamed or
    // removed in it, while the files already there may still be written.
    bool refuseFolderChanges = false;
    // Files the user may not write: the ones already there refuse to be
    // opened for writing, and access() says so.
    bool readOnlyFiles = false;
    // Set: every rename fails with it, while new files may still be made,
    // as in a sticky folder (EPERM).
    int renameError = 0;
    // The fault strikes only once a rename has been tried: it spares the
    // temporary file and hits what comes after.
    bool faultAfterRename = false;
    int error = EIO;
    // Set: every ftruncate fails with it, an undo's too.
    int truncateError = 0;
    // Runs before each open with its path: a file swapped for another kind
    // between the save's look at it and its open.
    std::function<void(const char *path)> beforeOpen;
    // Runs once, as the fault first strikes: someone renaming files in the
    // folder after the save failed and before it is undone.
    std::function<void()> onFault;
    // Every path the service asked to open, in order.
    std::vector<std::string> opened;

    int open(const char *path, int flags, mode_t mode) override;
    ssize_t write(int fd, const void *data, size_t size) override;
    int fsync(int fd) override;
    int close(int fd) override;
    int ftruncate(int fd, off_t length) override;
    int access(const char *path, int mode) override;
    int rename(const char *from, const char *to) override;
    int unlink(const char *path) override;

    int renames() const { return m_renames; }

private:
    int fail(int errorNumber);
    // A call that the fault makes fail.
    int strike();
    Fault activeFault() const;

    std::set<int> m_folders; // descriptors open on folders
    int m_writes = 0;
    int m_renames = 0;
    bool m_struck = false;
};

} // namespace orvessa::test
