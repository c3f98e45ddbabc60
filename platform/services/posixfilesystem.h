// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// own
#include "platform/services/filesystem.h"

namespace orvessa {

// The system's own calls, one for one.
class PosixFileSystem : public FileSystem {
public:
    // `mode` counts only when `flags` creates a file, and the umask narrows it: 0666 under umask
    // 022 gives 0644.
    int open(const char *path, int flags, mode_t mode) override;
    ssize_t read(int fd, void *data, size_t size) override;
    ssize_t write(int fd, const void *data, size_t size) override;
    off_t lseek(int fd, off_t offset, int whence) override;
    // `argument` is an int, so commands that take a pointer, such as F_SETLK, do not fit.
    int fcntl(int fd, int command, int argument) override;
    int fsync(int fd) override;
    int close(int fd) override;
    int ftruncate(int fd, off_t length) override;
    int fchmod(int fd, mode_t mode) override;
    int fstat(int fd, struct stat *info) override;
    int stat(const char *path, struct stat *info) override;
    int lstat(const char *path, struct stat *info) override;
    // Adds no terminating null; a result equal to `size` may be a cut-off target, so linkTarget()
    // offers a byte more than the link's length.
    ssize_t readlink(const char *path, char *target, size_t size) override;
    int access(const char *path, int mode) override;
    int rename(const char *from, const char *to) override;
    int unlink(const char *path) override;
};

} // namespace orvessa
