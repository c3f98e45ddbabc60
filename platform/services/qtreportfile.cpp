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
    const int fd = fs.open(name.constData(), O_WRONLY | O_CLOEXEC, 0);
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

// Replacing through a symbolic link replaces what it points to and keeps
// the link the user made.
QString resolvedTarget(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < MaxLinkDepth && info.isSymLink(); ++depth) {
        info.setFile(info.symLinkTarget());
    }
    return info.isSymLink() ? path : info.absoluteFilePath();
}

// A folder that will not take a new file, while the report in it may still
// be writable: a user who may write the file but not the folder.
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
    const int flags = existed ? O_WRONLY | O_CLOEXEC : O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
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
    const QString target = resolvedTarget(path);
    const QByteArray targetName = QFile::encodeName(target);
    struct stat existing {};
    const bool exists = fs.stat(targetName.constData(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode)) {
        return failedWith(EISDIR);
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

    bool touched = false;
    error = exists && fs.fchmod(fd, mode) != 0 ? errno : 0;
    if (error == 0) {
        error = writeAll(fs, fd, bytes, touched);
    }
    error = syncAndClose(fs, fd, error);
    if (error == 0 && fs.rename(temporary.constData(), targetName.constData()) != 0) {
        error = errno;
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
    if (!exists) {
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
    const QByteArray name = QFile::encodeName(path);
    bool created = false;
    int fd = fs.open(name.constData(), O_WRONLY | O_APPEND | O_CLOEXEC, 0);
    if (fd < 0 && errno == ENOENT) {
        fd = fs.open(name.constData(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        created = fd >= 0;
    }
    if (fd < 0 && errno == EEXIST) {
        // Created meanwhile, or a link to a file yet to be made, which only
        // a plain create follows. Either way not ours to remove.
        fd = fs.open(name.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    }
    if (fd < 0) {
        return failedWith(errno);
    }
    struct stat opened {};
    int error = fs.fstat(fd, &opened) == 0 ? 0 : errno;
    const off_t before = opened.st_size;
    bool touched = false;
    if (error == 0) {
        error = writeAll(fs, fd, bytes, touched);
    }
    error = syncAndClose(fs, fd, error);
    if (error == 0 && created) {
        // A new file's name is on the disk only once its folder is.
        error = syncFolder(fs, QFileInfo(path).absolutePath());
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
