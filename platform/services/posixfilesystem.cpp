// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/services/posixfilesystem.h"

// std
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace orvessa {

// Passes every call straight to the system and returns its result unchanged, so short counts,
// EINTR and errno are left for the caller to handle.
int PosixFileSystem::open(const char *path, int flags, mode_t mode)
{
    // The mode matters only when the flags create a file, and the umask trims it: 0666 under 022
    // gives 0644.
    return ::open(path, flags, mode);
}

ssize_t PosixFileSystem::read(int fd, void *data, size_t size)
{
    // Without the leading colons this would call itself forever.
    return ::read(fd, data, size);
}

ssize_t PosixFileSystem::write(int fd, const void *data, size_t size)
{
    return ::write(fd, data, size);
}

off_t PosixFileSystem::lseek(int fd, off_t offset, int whence)
{
    return ::lseek(fd, offset, whence);
}

int PosixFileSystem::fcntl(int fd, int command, int argument)
{
    return ::fcntl(fd, command, argument);
}

int PosixFileSystem::fsync(int fd)
{
    return ::fsync(fd);
}

int PosixFileSystem::close(int fd)
{
    return ::close(fd);
}

int PosixFileSystem::ftruncate(int fd, off_t length)
{
    return ::ftruncate(fd, length);
}

int PosixFileSystem::fchmod(int fd, mode_t mode)
{
    return ::fchmod(fd, mode);
}

int PosixFileSystem::fstat(int fd, struct stat *info)
{
    return ::fstat(fd, info);
}

int PosixFileSystem::stat(const char *path, struct stat *info)
{
    return ::stat(path, info);
}

int PosixFileSystem::lstat(const char *path, struct stat *info)
{
    return ::lstat(path, info);
}

ssize_t PosixFileSystem::readlink(const char *path, char *target, size_t size)
{
    // No terminating null is written, and a result equal to size may be a truncated target.
    return ::readlink(path, target, size);
}

int PosixFileSystem::access(const char *path, int mode)
{
    // Plain access() would test the real ids instead.
    return ::faccessat(AT_FDCWD, path, mode, AT_EACCESS);
}

int PosixFileSystem::rename(const char *from, const char *to)
{
    // Fails with EXDEV across file systems; an existing target is replaced atomically.
    return std::rename(from, to);
}

int PosixFileSystem::unlink(const char *path)
{
    return ::unlink(path);
}

} // namespace orvessa
