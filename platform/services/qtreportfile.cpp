// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/services/qtreportfile.h"

// Qt
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

// std
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

// QSaveFile is not used for Replace: its commit() flushes and closes the
// temporary file without looking at either result, then renames it over the
// report. After a failing disk's EIO there, nobody knows what reached the
// disk, yet the earlier report is gone and the save is reported as done.
// The few calls below check every step instead.

namespace orvessa {

namespace {

using Outcome = ReportFileService::Outcome;

// Symbolic links nest at most this deep before the system gives up too.
constexpr int MaxLinkDepth = 40;
// Names taken already, by chance, before the temporary file gives up.
constexpr int TemporaryNameAttempts = 100;

Outcome failedWith(int error)
{
    return {false, QString::fromLocal8Bit(std::strerror(error))};
}

// 0, or the errno of the write that failed. A short write carries no error;
// the write of the rest then gets the system's reason (a full disk, a size
// limit). `touched` tells whether any byte reached the file.
int writeAll(FileSystem &fs, int fd, const QByteArray &bytes, bool &touched)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t written = fs.write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0) {
            return errno;
        }
        if (written == 0) {
            return EIO; // a file that takes nothing and says nothing
        }
        touched = true;
        done += written;
    }
    return 0;
}

// Ends a write on the descriptor: flushed to disk and closed when nothing
// has failed so far (`error` 0), only closed otherwise, since a failed
// write needs no flush. Returns the first failure. The descriptor is gone
// whatever close() says, so it is never closed twice.
int syncAndClose(FileSystem &fs, int fd, int error = 0)
{
    if (error != 0) {
        fs.close(fd);
        return error;
    }
    error = fs.fsync(fd) == 0 ? 0 : errno;
    if (fs.close(fd) != 0 && error == 0) {
        error = errno;
    }
    return error;
}

// Undoing a failed save, on a disk that has just failed: the bytes and the
// length are checked, the flush and the close are not, since nothing more
// could be done about them and the user is being told of the failure anyway.
bool putBack(FileSystem &fs, const QByteArray &name, const QByteArray *earlier, off_t length)
{
    const int fd = fs.open(name.constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    bool touched = false;
    const bool restored =
        (!earlier || writeAll(fs, fd, *earlier, touched) == 0) && fs.ftruncate(fd, length) == 0;
    fs.fsync(fd);
    fs.close(fd);
    return restored;
}

void removeCreated(FileSystem &fs, const QByteArray &name, Outcome &failed)
{
    if (fs.unlink(name.constData()) != 0) {
        failed.reason += QStringLiteral("; the unfinished file could not be removed");
    }
}

// Where the report's symbolic links lead, or why they are not followed.
struct Resolved {
    QString target; // the file at the end of the links, absolute
    int error = 0;
    bool planted = false; // stopped at a link that someone else planted
};

// A link made by another user in a folder that anyone may write and that
// keeps each entry to its owner (sticky, like /tmp) is not followed: it
// could lead to a file of ours, which a save would then overwrite. The
// system's fs.protected_symlinks refuses such links to the calls that
// follow them itself; links resolved here get the same rule. The folder's
// owner could change the folder anyway, so a link of theirs is followed.
int plantedLink(FileSystem &fs, const QString &link, const struct stat &linkInfo)
{
    struct stat folder = {};
    if (fs.stat(QFile::encodeName(QFileInfo(link).absolutePath()).constData(), &folder) != 0) {
        return errno;
    }
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    const bool planted =
        shared && linkInfo.st_uid != ::geteuid() && linkInfo.st_uid != folder.st_uid;
    return planted ? EACCES : 0;
}

// Saving through a symbolic link writes what it points to and keeps the
// link the user made, so each link on the way is followed here, checked,
// and the file at its end opened without following anything more.
Resolved resolveLinks(FileSystem &fs, const QString &path)
{
    QString current = path;
    for (int depth = 0; depth <= MaxLinkDepth; ++depth) {
        struct stat info = {};
        if (fs.lstat(QFile::encodeName(current).constData(), &info) != 0 ||
            !S_ISLNK(info.st_mode)) {
            // Not a link, or nothing there yet: the save itself tells.
            return {QFileInfo(current).absoluteFilePath()};
        }
        if (const int error = plantedLink(fs, current, info); error != 0) {
            return {{}, error, error == EACCES};
        }
        current = QFileInfo(current).symLinkTarget();
        if (current.isEmpty()) {
            return {{}, EIO}; // gone or changed since it was looked at
        }
    }
    return {{}, ELOOP};
}

Outcome notFollowed(const Resolved &resolved)
{
    Outcome failed = failedWith(resolved.error);
    if (resolved.planted) {
        failed.reason += QStringLiteral("; the file is a link that another user made in a shared "
                                        "folder, and it is not followed");
    }
    return failed;
}

// A folder that will not take a new file, or not let one take the report's
// name, while the report in it may still be writable: a user who may write
// the file but not the folder, a sticky folder.
bool refusedByFolder(int error)
{
    return error == EACCES || error == EPERM;
}

// Makes the rename durable too. 0, or the errno of a flush that failed.
int syncFolder(FileSystem &fs, const QString &folder)
{
    const int fd =
        fs.open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) {
        // A folder the user may write but not read cannot be opened to
        // flush; the report itself is on the disk by now.
        return refusedByFolder(errno) ? 0 : errno;
    }
    const int error = syncAndClose(fs, fd);
    // Some file systems cannot flush a folder and say so with EINVAL.
    return error == EINVAL ? 0 : error;
}

Outcome writeInPlace(FileSystem &fs, const QString &target, const QByteArray &bytes)
{
    // Read first, so that a write that fails part-way can be undone.
    QFile earlierFile(target);
    const bool existed = earlierFile.exists();
    QByteArray earlier;
    if (existed) {
        if (!earlierFile.open(QIODevice::ReadOnly)) {
            return {false, earlierFile.errorString()};
        }
        earlier = earlierFile.readAll();
        if (earlierFile.error() != QFileDevice::NoError) {
            return {false, earlierFile.errorString()};
        }
        earlierFile.close();
    }

    const QByteArray name = QFile::encodeName(target);
    const int flags =
        existed ? O_WRONLY | O_NOFOLLOW | O_CLOEXEC : O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
    const int fd = fs.open(name.constData(), flags, 0666);
    if (fd < 0) {
        return failedWith(errno);
    }
    bool touched = false;
    int error = writeAll(fs, fd, bytes, touched);
    if (error == 0) {
        touched = true; // the cut may have happened in part
        if (fs.ftruncate(fd, off_t(bytes.size())) != 0) {
            error = errno;
        }
    }
    error = syncAndClose(fs, fd, error);
    if (error == 0 && !existed) {
        error = syncFolder(fs, QFileInfo(target).absolutePath());
    }
    if (error == 0) {
        return {};
    }
    Outcome failed = failedWith(error);
    if (!existed) {
        removeCreated(fs, name, failed);
    } else if (touched && !putBack(fs, name, &earlier, off_t(earlier.size()))) {
        failed.reason += QStringLiteral("; the earlier content of the file could not be put back");
    }
    return failed;
}

Outcome replace(FileSystem &fs, const QString &path, const QByteArray &bytes)
{
    const Resolved resolved = resolveLinks(fs, path);
    if (resolved.error != 0) {
        return notFollowed(resolved);
    }
    const QString &target = resolved.target;
    const QByteArray targetName = QFile::encodeName(target);
    struct stat existing = {};
    const bool exists = fs.stat(targetName.constData(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode)) {
        return failedWith(EISDIR);
    }
    // A rename needs only the folder's leave, so it would replace a report
    // that the user made read-only to keep it, or someone else's. Only a
    // report that may be written is replaced, as Append would.
    if (exists && fs.access(targetName.constData(), W_OK) != 0) {
        return failedWith(errno);
    }
    // Someone else's report, writable for us, is theirs still once written:
    // a rename would hand the report to us, as a file of ours.
    if (exists && existing.st_uid != ::geteuid()) {
        return writeInPlace(fs, target, bytes);
    }
    // The new report keeps the earlier one's permissions, a new one gets
    // the umask's; the temporary file is never open to more than that.
    const mode_t mode = exists ? existing.st_mode & 0777 : 0666;

    QByteArray temporary;
    int fd = -1;
    int error = EEXIST;
    for (int attempt = 0; attempt < TemporaryNameAttempts && error == EEXIST; ++attempt) {
        temporary =
            targetName + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        fd = fs.open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        error = fd < 0 ? errno : 0;
    }
    if (fd < 0) {
        return refusedByFolder(error) ? writeInPlace(fs, target, bytes) : failedWith(error);
    }

    // A report whose group the user changed would lose it to the folder's
    // or the user's own through the rename.
    struct stat made = {};
    error = fs.fstat(fd, &made) == 0 ? 0 : errno;
    if (error == 0 && exists && made.st_gid != existing.st_gid) {
        fs.close(fd);
        fs.unlink(temporary.constData());
        return writeInPlace(fs, target, bytes);
    }
    bool touched = false;
    if (error == 0 && exists && fs.fchmod(fd, mode) != 0) {
        error = errno;
    }
    if (error == 0) {
        error = writeAll(fs, fd, bytes, touched);
    }
    error = syncAndClose(fs, fd, error);
    if (error == 0 && fs.rename(temporary.constData(), targetName.constData()) != 0) {
        error = errno;
        fs.unlink(temporary.constData());
        // A folder that takes new files but will not let this one take the
        // report's name: a sticky folder, or a file system without renames.
        // The report itself may be writable all the same.
        if (refusedByFolder(error)) {
            return writeInPlace(fs, target, bytes);
        }
        return failedWith(error);
    }
    if (error != 0) {
        fs.unlink(temporary.constData());
        return failedWith(error);
    }
    // The new report has taken the earlier one's place by now. A folder that
    // fails to flush leaves that unsure on the disk, so the user is told,
    // and a report that was not there before is taken away again.
    error = syncFolder(fs, QFileInfo(target).absolutePath());
    if (error == 0) {
        return {};
    }
    Outcome failed = failedWith(error);
    if (exists) {
        failed.unconfirmed = true;
    } else {
        removeCreated(fs, targetName, failed);
    }
    return failed;
}

Outcome append(FileSystem &fs, const QString &path, const QByteArray &bytes)
{
    // QSaveFile cannot append: it always starts a new file. Appending goes
    // to the file itself, so a failure has to undo what reached it. The
    // file is opened without creating it first, so that a failure removes
    // only a file this save created, never one that appeared meanwhile.
    const Resolved resolved = resolveLinks(fs, path);
    if (resolved.error != 0) {
        return notFollowed(resolved);
    }
    const QByteArray name = QFile::encodeName(resolved.target);
    bool created = false;
    int fd = fs.open(name.constData(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0);
    if (fd < 0 && errno == ENOENT) {
        fd = fs.open(name.constData(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        created = fd >= 0;
    }
    if (fd < 0 && errno == EEXIST) {
        // Created meanwhile: not ours to remove.
        fd = fs.open(name.constData(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0);
    }
    if (fd < 0) {
        return failedWith(errno);
    }
    struct stat opened = {};
    int error = fs.fstat(fd, &opened) == 0 ? 0 : errno;
    const off_t before = opened.st_size;
    bool touched = false;
    if (error == 0) {
        error = writeAll(fs, fd, bytes, touched);
    }
    error = syncAndClose(fs, fd, error);
    if (error == 0 && created) {
        // A new file's name is on the disk only once its folder is.
        error = syncFolder(fs, QFileInfo(resolved.target).absolutePath());
    }
    if (error == 0) {
        return {};
    }
    Outcome failed = failedWith(error);
    if (created) {
        removeCreated(fs, name, failed);
    } else if (touched && !putBack(fs, name, nullptr, before)) {
        failed.reason += QStringLiteral("; the file could not be restored to its previous length");
    }
    return failed;
}

} // namespace

ReportFileService::Outcome QtReportFile::write(const QString &path, const QByteArray &bytes,
                                               Mode mode)
{
    return mode == Mode::Append ? append(*m_files, path, bytes) : replace(*m_files, path, bytes);
}

} // namespace orvessa
