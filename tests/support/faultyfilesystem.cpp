// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "support/faultyfilesystem.h"

// std
#include <fcntl.h>
#include <unistd.h>

namespace orvessa::test {

int FaultyFileSystem::fail(int errorNumber)
{
    errno = errorNumber;
    return -1;
}

int FaultyFileSystem::open(const char *path, int flags, mode_t mode)
{
    if (refuseFolderChanges && (flags & O_CREAT) && ::access(path, F_OK) != 0) {
        return fail(EACCES);
    }
    const int fd = PosixFileSystem::open(path, flags, mode);
    if (fd >= 0 && (flags & O_DIRECTORY)) {
        m_folders.insert(fd);
    }
    return fd;
}

ssize_t FaultyFileSystem::write(int fd, const void *data, size_t size)
{
    const int writes = ++m_writes;
    if (fault == Fault::EveryWrite || (fault == Fault::WritePartWay && writes == 2)) {
        return fail(error);
    }
    if (fault == Fault::WritePartWay && writes == 1 && size > 1) {
        size /= 2;
    }
    return PosixFileSystem::write(fd, data, size);
}

int FaultyFileSystem::fsync(int fd)
{
    const bool folder = m_folders.count(fd) > 0;
    if ((fault == Fault::Sync && !folder) || (fault == Fault::FolderSync && folder)) {
        return fail(error);
    }
    return PosixFileSystem::fsync(fd);
}

int FaultyFileSystem::close(int fd)
{
    m_folders.erase(fd);
    const int result = PosixFileSystem::close(fd);
    if (fault == Fault::Close && result == 0) {
        return fail(error);
    }
    return result;
}

int FaultyFileSystem::rename(const char *from, const char *to)
{
    return refuseFolderChanges ? fail(EACCES) : PosixFileSystem::rename(from, to);
}

int FaultyFileSystem::unlink(const char *path)
{
    return refuseFolderChanges ? fail(EACCES) : PosixFileSystem::unlink(path);
}

} // namespace orvessa::test
