// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "support/faultyfilesystem.h"

// std
#include <fcntl.h>
#include <unistd.h>

namespace orvessa::test {

// Passes file calls on to the real system, or fails them with -1 and errno as the public switches
// ask. The enum's faults go through activeFault and strike, which can run the onFault hook; the
// refusals for folders, read-only files, renames and truncation call fail directly and leave the
// hook alone. Descriptors opened with O_DIRECTORY are remembered, so that fsync can tell a folder
// from a file.
int FaultyFileSystem::fail(int errorNumber)
{
    errno = errorNumber;
    return -1;
}

int FaultyFileSystem::strike()
{
    // Marked before the hook runs, so a fault met inside the hook does not run it again. errno is
    // set afterwards, as the hook's own calls could change it.
    if (!m_struck && onFault) {
        m_struck = true;
        onFault();
    }
    return fail(error);
}

FaultyFileSystem::Fault FaultyFileSystem::activeFault() const
{
    return faultAfterRename && m_renames == 0 ? Fault::None : fault;
}

int FaultyFileSystem::open(const char *path, int flags, mode_t mode)
{
    opened.emplace_back(path);
    if (beforeOpen) {
        beforeOpen(path);
    }
    // Asked before the real open, since O_CREAT would make the file and hide that it was new.
    const bool exists = ::access(path, F_OK) == 0;
    if (refuseFolderChanges && (flags & O_CREAT) && !exists) {
        return fail(EACCES);
    }
    if (readOnlyFiles && (flags & O_ACCMODE) != O_RDONLY && exists) {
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
    const Fault active = activeFault();
    // Writes made while no fault is active are not counted. With WritePartWay, a first write of
    // 100 bytes passes on 50, the second fails and the third goes through whole.
    const int writes = active == Fault::None ? m_writes : ++m_writes;
    if (active == Fault::EveryWrite || (active == Fault::WritePartWay && writes == 2)) {
        return strike();
    }
    if (active == Fault::WritePartWay && writes == 1 && size > 1) {
        size /= 2;
    }
    return PosixFileSystem::write(fd, data, size);
}

int FaultyFileSystem::fsync(int fd)
{
    const bool folder = m_folders.count(fd) > 0;
    const Fault active = activeFault();
    if ((active == Fault::Sync && !folder) || (active == Fault::FolderSync && folder)) {
        return strike();
    }
    return PosixFileSystem::fsync(fd);
}

int FaultyFileSystem::close(int fd)
{
    // Forgotten first, because the system may give the same number to a file opened next.
    m_folders.erase(fd);
    const int result = PosixFileSystem::close(fd);
    if (activeFault() == Fault::Close && result == 0) {
        return strike();
    }
    return result;
}

int FaultyFileSystem::ftruncate(int fd, off_t length)
{
    return truncateError != 0 ? fail(truncateError) : PosixFileSystem::ftruncate(fd, length);
}

int FaultyFileSystem::access(const char *path, int mode)
{
    if (readOnlyFiles && (mode & W_OK) && ::access(path, F_OK) == 0) {
        return fail(EACCES);
    }
    return PosixFileSystem::access(path, mode);
}

int FaultyFileSystem::rename(const char *from, const char *to)
{
    // Counted before any refusal, so a failed rename also lets a faultAfterRename fault begin.
    ++m_renames;
    if (refuseFolderChanges) {
        return fail(EACCES);
    }
    return renameError != 0 ? fail(renameError) : PosixFileSystem::rename(from, to);
}

int FaultyFileSystem::unlink(const char *path)
{
    return refuseFolderChanges ? fail(EACCES) : PosixFileSystem::unlink(path);
}

} // namespace orvessa::test
