// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// std
#include <sys/stat.h>
#include <sys/types.h>

namespace orvessa {

// The few system calls the report file is written with, behind one seam so
// that a failing disk can be played in tests: root is not stopped by
// permission bits, and a disk that fails on fsync or close cannot be made
// on demand. Each call keeps its POSIX contract: -1 with errno set on
// failure. Paths are bytes, as the system has them; a relative one is
// taken from the working folder.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    virtual int open(const char *path, int flags, mode_t mode) = 0;
    virtual ssize_t read(int fd, void *data, size_t size) = 0;
    virtual ssize_t write(int fd, const void *data, size_t size) = 0;
    virtual off_t lseek(int fd, off_t offset, int whence) = 0;
    // fcntl(2) with an int argument: F_GETFL, F_SETFL, F_DUPFD_CLOEXEC.
    virtual int fcntl(int fd, int command, int argument) = 0;
    virtual int fsync(int fd) = 0;
    virtual int close(int fd) = 0;
    virtual int ftruncate(int fd, off_t length) = 0;
    virtual int fchmod(int fd, mode_t mode) = 0;
    virtual int fstat(int fd, struct stat *info) = 0;
    virtual int stat(const char *path, struct stat *info) = 0;
    virtual int lstat(const char *path, struct stat *info) = 0;
    virtual ssize_t readlink(const char *path, char *target, size_t size) = 0;
    // access(2) with the effective ids, the ones a write is checked with.
    virtual int access(const char *path, int mode) = 0;
    virtual int rename(const char *from, const char *to) = 0;
    virtual int unlink(const char *path) = 0;
};

} // namespace orvessa
