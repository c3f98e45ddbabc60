// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/services/qtreportfile.h"

// Qt
#include <QFile>
#include <QRandomGenerator>

// std
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <unistd.h>
#include <utility>

// Every situation a save meets, the route it takes and what the user is
// told. Each route is one function below, chosen by `append()` or
// `replace()`; "refused" is a save turned down before anything is opened
// or made. A save that goes through tells nothing, and the dialog hides.
// Any other outcome tells the system's reason, or the words quoted, and
// leaves the report and its folder as they were, but for the row marked (u).
//
// Situation                          Append              Replace              Told
// ---------------------------------  ------------------  -------------------  --------------------
// a new report: nothing at its name  createReport        replaceByRename      nothing
// a report the user may write        appendToReport      replaceByRename,     nothing
//                                                        keeping its mode
// one the user may not write         appendToReport,     refused: access()    "Permission denied"
//                                    whose open fails
// someone else's, writable for us    appendToReport      replaceInPlace, so   nothing
//                                                        it stays theirs
//   ... but not readable for us      appendToReport      replaceInPlace,      Append: nothing;
//                                                        whose open fails     Replace: "Permission
//                                                                             denied"
// the user's, in a group of its own  appendToReport      replaceByRename      nothing
//                                                        gives way to
//                                                        replaceInPlace
// a refused rename (sticky folder)   appendToReport      as the row above     nothing
// a temporary file the folder        appendToReport      as the row above     nothing
//   refuses (it takes no new file)
//   ... and no report yet            createReport,       replaceByRename      "Permission denied"
//                                    whose open fails    gives way to
//                                                        createReport, whose
//                                                        open fails
// a file appearing at the name       createReport gives  replaceByRename's    nothing; where
//   after it was looked for          way to              rename goes over     createReport finds
//                                    appendToReport      it; where the        it: "File exists"
//                                                        folder refused the
//                                                        temporary file or
//                                                        the rename,
//                                                        createReport's open
//                                                        finds it
// a link, but for a planted one      the row of the file at its end, reached link by link; the
//                                    link stays a link
// a planted link: another user's,    refused             refused              "Permission denied;
//   in a sticky folder anyone may                                             the file is a link
//   write                                                                     that another user
//                                                                             made ..."
// links nested too deep, or a loop   refused             refused              "Too many levels of
//                                                                             symbolic links"
// a link that went, or changed for   refused             refused              "Input/output
//   a longer one or for no link,                                              error"
//   between its lstat and readlink
// a folder where the report should   refused             refused              "Is a directory"
//   be, or a link to one
// a report name that is not a        refused, never      refused, never       "It is a named pipe,
//   regular file: a named pipe, a    opened              opened               not a regular file"
//   device, a socket, or a link to                                            (a device, a socket;
//   one                                                                       "a link to ...")
//   ... swapped for one after it     appendToReport:     replaceInPlace: the  the same; Append
//   was looked at                    the open neither    same;                to a pipe nobody
//                                    waits nor follows,  replaceByRename      reads: "No such
//                                    and what it opened  opens nothing        device or address";
//                                    is refused          there, and its       replaceByRename:
//                                                        rename puts the      nothing
//                                                        report in the place
//                                                        of what came
// a working folder whose name is     every row above: names are bytes, and    the path, with a
//   not UTF-8                        relative ones are taken from the         "\uFFFD" for each
//                                    working folder by the system             byte it cannot show
// a write, a file's flush or its     appendToReport cuts replaceByRename      the reason: "Input/
//   close fails (a failing disk)     the file back;      removes the          output error"
//                                    createReport        temporary file;
//                                    removes it          replaceInPlace puts
//                                                        the earlier bytes
//                                                        back
// a folder that fails to flush       appendToReport      replaceByRename:     nothing, where no
//                                    needs no flush;     the new report       folder changed;
//                                    createReport        stays (u), a new     else "Input/output
//                                    removes the file    one goes             error"
// the report renamed, and another    appendToReport cuts replaceInPlace puts  the reason; where
//   file put at its name, as a       the report back     the earlier bytes    the file this save
//   failed save is undone            through the         back through the     made is not at its
//                                    descriptor it       descriptor it wrote  name any more: "; the
//                                    wrote with;         with;                unfinished file
//                                    createReport        replaceByRename      could not be
//                                    removes its file    removes the          removed"
//                                    only while the      temporary file only
//                                    name leads to it    while its name
//                                                        leads to it
// SIGTERM, SIGHUP or SIGINT during   the save runs to its end, its undo       as the row the save
//   a save (the session ends, the    included, before the event loop reads    took; the program
//   terminal closes, Ctrl+C)         the signal (endsignals.h); a call that   then ends
//                                    it interrupts carries on
//
// (u) The new report has taken the earlier one's place, which cannot be
//     undone: the message says "The reading was written to the file" and
//     that the disk did not confirm it, not that the file was left as it was.
//
// A report that may be written but not read fails so wherever Replace
// writes in place, not only someone else's.
//
// An undo that fails too adds its own words to the reason ("; the earlier
// content of the file could not be put back", and the like).
//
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
// Every open of a file that is there already. Links were followed one by
// one before, so none is followed now; and should the file have turned
// into a named pipe or a device meanwhile, the open neither waits for a
// partner nor takes a terminal for the program's own.
constexpr int OpenExistingFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
// A file this save makes. O_EXCL follows no link and opens nothing that is
// there, so a new file is always a regular one.
constexpr int CreateFlags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;

Outcome failedWith(int error)
{
    return {false, QString::fromLocal8Bit(std::strerror(error))};
}

// The report's name followed through its links. Names stay bytes, and a
// relative one stays relative to the working folder, whose own name is
// never spelt out: no byte of it has to come back whole from a QString.
struct Target {
    QByteArray name; // the file at the end of the links
    bool exists = false;
    struct stat info = {}; // what is there: valid only when it exists
    bool throughLink = false;
    int error = 0;        // why the links are not followed
    bool planted = false; // stopped at a link that someone else planted
};

// The folder a name is in: "." for a bare name.
QByteArray folderOf(const QByteArray &name)
{
    const qsizetype slash = name.lastIndexOf('/');
    if (slash < 0) {
        return QByteArrayLiteral(".");
    }
    return slash == 0 ? QByteArrayLiteral("/") : name.left(slash);
}

// A link made by another user in a folder that anyone may write and that
// keeps each entry to its owner (sticky, like /tmp) is not followed: it
// could lead to a file of ours, which a save would then overwrite. The
// system's fs.protected_symlinks refuses such links to the calls that
// follow them itself; links resolved here get the same rule. The folder's
// owner could change the folder anyway, so a link of theirs is followed.
// 0 for a link that may be followed, else the errno to refuse it with:
// EACCES and `planted` set for a planted link, or why its folder could not
// be looked at, `planted` left false.
int linkRefused(FileSystem &fs, const QByteArray &link, const struct stat &linkInfo, bool &planted)
{
    planted = false;
    struct stat folder = {};
    if (fs.stat(folderOf(link).constData(), &folder) != 0) {
        return errno;
    }
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    planted = shared && linkInfo.st_uid != ::geteuid() && linkInfo.st_uid != folder.st_uid;
    return planted ? EACCES : 0;
}

// Where a link leads, taken from the link's own folder as the system takes
// it; empty when the link went or changed since it was looked at.
QByteArray linkTarget(FileSystem &fs, const QByteArray &link, const struct stat &linkInfo)
{
    // The system's own links (under /proc) give their size as 0.
    QByteArray target(qsizetype(linkInfo.st_size > 0 ? linkInfo.st_size : PATH_MAX) + 1,
                      Qt::Uninitialized);
    const ssize_t length = fs.readlink(link.constData(), target.data(), size_t(target.size()));
    if (length <= 0 || length >= target.size()) {
        return {};
    }
    target.truncate(length);
    if (target.startsWith('/')) {
        return target;
    }
    const QByteArray folder = folderOf(link);
    return folder == "." ? target : folder + '/' + target;
}

// Saving through a symbolic link writes what it points to and keeps the
// link the user made, so each link on the way is followed here, checked,
// and the file at its end opened without following anything more.
Target lookUp(FileSystem &fs, const QByteArray &name)
{
    Target target{name};
    for (int depth = 0; depth <= MaxLinkDepth; ++depth) {
        if (fs.lstat(target.name.constData(), &target.info) != 0) {
            // Nothing there yet, or nothing the user may look at: the save
            // itself tells.
            return target;
        }
        if (!S_ISLNK(target.info.st_mode)) {
            target.exists = true;
            return target;
        }
        if (const int error = linkRefused(fs, target.name, target.info, target.planted);
            error != 0) {
            target.error = error;
            return target;
        }
        target.name = linkTarget(fs, target.name, target.info);
        if (target.name.isEmpty()) {
            target.error = EIO;
            return target;
        }
        target.throughLink = true;
    }
    target.error = ELOOP;
    return target;
}

// Only a regular file is ever written. A named pipe would hold the save
// until someone reads it, a device takes the bytes somewhere else, and
// neither keeps a report.
Outcome notRegular(mode_t mode, bool throughLink)
{
    if (S_ISDIR(mode)) {
        return failedWith(EISDIR);
    }
    const QString kind = S_ISFIFO(mode)                   ? QStringLiteral("a named pipe")
                         : S_ISCHR(mode) || S_ISBLK(mode) ? QStringLiteral("a device")
                         : S_ISSOCK(mode)                 ? QStringLiteral("a socket")
                                                          : QStringLiteral("a special file");
    return {false, throughLink
                       ? QStringLiteral("It is a link to %1, not to a regular file").arg(kind)
                       : QStringLiteral("It is %1, not a regular file").arg(kind)};
}

// The refusals that come before anything is opened: links that are not
// followed, and a name that is taken by anything but a regular file.
std::optional<Outcome> refusedAtOnce(const Target &target)
{
    if (target.error != 0) {
        Outcome failed = failedWith(target.error);
        if (target.planted) {
            failed.reason += QStringLiteral("; the file is a link that another user made in a "
                                            "shared folder, and it is not followed");
        }
        return failed;
    }
    if (target.exists && !S_ISREG(target.info.st_mode)) {
        return notRegular(target.info.st_mode, target.throughLink);
    }
    return std::nullopt;
}

// A descriptor on the regular file that is there already, or -1 with
// `failed` saying why. `accessMode` is O_WRONLY | O_APPEND or O_RDWR. What
// was opened is looked at again, since the file may have been swapped
// since it was first looked at; the writes then wait for the disk as
// usual, which not every file system does for a non-blocking descriptor.
// `spare` gets a second descriptor on the same file, for the undo of a
// failed write: a close that fails releases its descriptor all the same,
// and by then the report's name may lead to another file.
int openExisting(FileSystem &fs, const QByteArray &name, int accessMode, struct stat &opened,
                 int &spare, Outcome &failed)
{
    const int fd = fs.open(name.constData(), accessMode | OpenExistingFlags, 0);
    if (fd < 0) {
        failed = failedWith(errno);
        return -1;
    }
    // The reason is taken before the close, which may change errno.
    const auto refuse = [&](Outcome reason) {
        fs.close(fd);
        failed = std::move(reason);
        return -1;
    };
    if (fs.fstat(fd, &opened) != 0) {
        return refuse(failedWith(errno));
    }
    if (!S_ISREG(opened.st_mode)) {
        return refuse(notRegular(opened.st_mode, false));
    }
    const int flags = fs.fcntl(fd, F_GETFL, 0);
    if (flags < 0 || fs.fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        return refuse(failedWith(errno));
    }
    spare = fs.fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (spare < 0) {
        return refuse(failedWith(errno));
    }
    return fd;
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

// 0, or the errno of the read that failed; `bytes` gets what the file holds.
int readAll(FileSystem &fs, int fd, QByteArray &bytes)
{
    char chunk[16384];
    for (;;) {
        const ssize_t got = fs.read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return errno;
        }
        if (got == 0) {
            return 0;
        }
        bytes.append(chunk, qsizetype(got));
    }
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

// A folder that will not take a new file, or not let one take the report's
// name, while the report in it may still be writable: a user who may write
// the file but not the folder, a sticky folder.
bool refusedByFolder(int error)
{
    return error == EACCES || error == EPERM;
}

// Makes a new name or a rename in the folder durable too. 0, or the errno
// of a flush that failed.
int syncFolder(FileSystem &fs, const QByteArray &file)
{
    const int fd = fs.open(folderOf(file).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) {
        // A folder the user may write but not read cannot be opened to
        // flush; the report itself is on the disk by now.
        return refusedByFolder(errno) ? 0 : errno;
    }
    const int error = syncAndClose(fs, fd);
    // Some file systems cannot flush a folder and say so with EINVAL.
    return error == EINVAL ? 0 : error;
}

// Undoes a failed write in place, on a disk that has just failed, through
// the spare descriptor of the file that was written, and closes it. Never
// by the report's name: someone may have renamed the report meanwhile and
// given its name to another file, which the undo would cut or overwrite.
// The earlier bytes (when given) and the length are checked; the flush and
// the close are not, since nothing more could be done about them and the
// user is being told of the failure anyway. Nothing to undo where no byte
// reached the file (`touched` false).
bool putBack(FileSystem &fs, int spare, bool touched, const QByteArray *earlier, off_t length)
{
    bool restored = true;
    if (touched) {
        bool rewritten = false;
        restored = (!earlier || (fs.lseek(spare, 0, SEEK_SET) == 0 &&
                                 writeAll(fs, spare, *earlier, rewritten) == 0)) &&
                   fs.ftruncate(spare, length) == 0;
        fs.fsync(spare);
    }
    fs.close(spare);
    return restored;
}

// Removes a file this save made (`made`, as fstat() saw it), once the save
// failed: only while its name still leads to it. A file that someone
// renamed meanwhile stays where they put it, and one that has taken its
// name is not this save's to remove. False when the file stays.
bool removeMade(FileSystem &fs, const QByteArray &name, const struct stat &made)
{
    struct stat there = {};
    return fs.lstat(name.constData(), &there) == 0 && there.st_dev == made.st_dev &&
           there.st_ino == made.st_ino && fs.unlink(name.constData()) == 0;
}

void removeCreated(FileSystem &fs, const QByteArray &name, const struct stat &made, Outcome &failed)
{
    if (!removeMade(fs, name, made)) {
        failed.reason += QStringLiteral("; the unfinished file could not be removed");
    }
}

// The writers, one a route of the table.

// Makes the report, as Append and as a Replace that could not rename do.
// Empty when a file of its name appeared since it was looked for: that one
// is not this save's to remove.
std::optional<Outcome> createReport(FileSystem &fs, const Target &target, const QByteArray &bytes)
{
    const int fd = fs.open(target.name.constData(), CreateFlags, 0666);
    if (fd < 0 && errno == EEXIST) {
        return std::nullopt;
    }
    if (fd < 0) {
        return failedWith(errno);
    }
    // What was made, to know it again should it have to be removed.
    struct stat made = {};
    int error = fs.fstat(fd, &made) == 0 ? 0 : errno;
    bool touched = false;
    if (error == 0) {
        error = writeAll(fs, fd, bytes, touched);
    }
    error = syncAndClose(fs, fd, error);
    if (error == 0) {
        // A new file's name is on the disk only once its folder is.
        error = syncFolder(fs, target.name);
    }
    if (error == 0) {
        return Outcome{};
    }
    Outcome failed = failedWith(error);
    removeCreated(fs, target.name, made, failed);
    return failed;
}

// Adds the report after what the file holds; a failure cuts the file back
// to its earlier length. Appending changes no folder, so none is flushed.
Outcome appendToReport(FileSystem &fs, const Target &target, const QByteArray &bytes)
{
    struct stat opened = {};
    int spare = -1;
    Outcome failed;
    const int fd = openExisting(fs, target.name, O_WRONLY | O_APPEND, opened, spare, failed);
    if (fd < 0) {
        return failed;
    }
    bool touched = false;
    const int error = syncAndClose(fs, fd, writeAll(fs, fd, bytes, touched));
    if (error == 0) {
        fs.close(spare);
        return {};
    }
    failed = failedWith(error);
    if (!putBack(fs, spare, touched, nullptr, opened.st_size)) {
        failed.reason += QStringLiteral("; the file could not be restored to its previous length");
    }
    return failed;
}

// Writes the report over an existing one in place, with the earlier bytes
// kept in memory and put back should that write fail: for a report whose
// owner or group a rename would change, or whose folder will not have the
// rename. The file is opened once, for reading and writing, so what is
// written is the file that was read.
Outcome replaceInPlace(FileSystem &fs, const Target &target, const QByteArray &bytes)
{
    struct stat opened = {};
    int spare = -1;
    Outcome failed;
    const int fd = openExisting(fs, target.name, O_RDWR, opened, spare, failed);
    if (fd < 0) {
        return failed;
    }
    // Read first, so that a write that fails part-way can be undone.
    QByteArray earlier;
    int error = readAll(fs, fd, earlier);
    if (error == 0 && fs.lseek(fd, 0, SEEK_SET) != 0) {
        error = errno;
    }
    if (error != 0) {
        fs.close(fd);
        fs.close(spare);
        return failedWith(error);
    }
    bool touched = false;
    error = writeAll(fs, fd, bytes, touched);
    if (error == 0) {
        touched = true; // the cut may have happened in part
        if (fs.ftruncate(fd, off_t(bytes.size())) != 0) {
            error = errno;
        }
    }
    error = syncAndClose(fs, fd, error);
    if (error == 0) {
        fs.close(spare);
        return {};
    }
    failed = failedWith(error);
    if (!putBack(fs, spare, touched, &earlier, off_t(earlier.size()))) {
        failed.reason += QStringLiteral("; the earlier content of the file could not be put back");
    }
    return failed;
}

// Writes a temporary file beside the report, flushes and closes it, renames
// it over the report and flushes the folder, so the earlier report stays
// whole until the new one is safe. Empty when the folder will not have it:
// no temporary file, or no rename to the report's name, or a report whose
// group the rename would lose; the temporary file is gone again by then.
std::optional<Outcome> replaceByRename(FileSystem &fs, const Target &target,
                                       const QByteArray &bytes)
{
    // The new report keeps the earlier one's permissions, a new one gets
    // the umask's; the temporary file is never open to more than that.
    const mode_t mode = target.exists ? target.info.st_mode & 0777 : 0666;

    QByteArray temporary;
    int fd = -1;
    int error = EEXIST;
    for (int attempt = 0; attempt < TemporaryNameAttempts && error == EEXIST; ++attempt) {
        temporary =
            target.name + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        fd = fs.open(temporary.constData(), CreateFlags, mode);
        error = fd < 0 ? errno : 0;
    }
    if (fd < 0) {
        return refusedByFolder(error) ? std::nullopt : std::optional(failedWith(error));
    }

    // A report whose group the user changed would lose it to the folder's
    // or the user's own through the rename.
    struct stat made = {};
    error = fs.fstat(fd, &made) == 0 ? 0 : errno;
    if (error == 0 && target.exists && made.st_gid != target.info.st_gid) {
        fs.close(fd);
        removeMade(fs, temporary, made);
        return std::nullopt;
    }
    bool touched = false;
    if (error == 0 && target.exists && fs.fchmod(fd, mode) != 0) {
        error = errno;
    }
    if (error == 0) {
        error = writeAll(fs, fd, bytes, touched);
    }
    error = syncAndClose(fs, fd, error);
    if (error == 0 && fs.rename(temporary.constData(), target.name.constData()) != 0) {
        error = errno;
        // A folder that takes new files but will not let this one take the
        // report's name: a sticky folder, or a file system without renames.
        // The report itself may be writable all the same.
        if (refusedByFolder(error)) {
            removeMade(fs, temporary, made);
            return std::nullopt;
        }
    }
    if (error != 0) {
        Outcome failed = failedWith(error);
        removeCreated(fs, temporary, made, failed);
        return failed;
    }
    // The new report has taken the earlier one's place by now. A folder that
    // fails to flush leaves that unsure on the disk, so the user is told,
    // and a report that was not there before is taken away again.
    error = syncFolder(fs, target.name);
    if (error == 0) {
        return Outcome{};
    }
    Outcome failed = failedWith(error);
    if (target.exists) {
        failed.unconfirmed = true;
    } else {
        removeCreated(fs, target.name, made, failed);
    }
    return failed;
}

// The choosers: which route a situation takes.

Outcome append(FileSystem &fs, const QByteArray &name, const QByteArray &bytes)
{
    // QSaveFile cannot append: it always starts a new file. Appending goes
    // to the file itself, so a failure has to undo what reached it. A new
    // file is made only where none is, so that a failure removes only a
    // file this save created, never one that appeared meanwhile.
    const Target target = lookUp(fs, name);
    if (std::optional<Outcome> refused = refusedAtOnce(target)) {
        return *refused;
    }
    if (!target.exists) {
        if (std::optional<Outcome> created = createReport(fs, target, bytes)) {
            return *created;
        }
    }
    return appendToReport(fs, target, bytes);
}

Outcome replace(FileSystem &fs, const QByteArray &name, const QByteArray &bytes)
{
    const Target target = lookUp(fs, name);
    if (std::optional<Outcome> refused = refusedAtOnce(target)) {
        return *refused;
    }
    if (target.exists) {
        // A rename needs only the folder's leave, so it would replace a
        // report that the user made read-only to keep it, or someone
        // else's. Only a report that may be written is replaced, as
        // Append would.
        if (fs.access(target.name.constData(), W_OK) != 0) {
            return failedWith(errno);
        }
        // Someone else's report, writable for us, is theirs still once
        // written: a rename would hand the report to us, as a file of ours.
        if (target.info.st_uid != ::geteuid()) {
            return replaceInPlace(fs, target, bytes);
        }
    }
    if (std::optional<Outcome> renamed = replaceByRename(fs, target, bytes)) {
        return *renamed;
    }
    if (target.exists) {
        return replaceInPlace(fs, target, bytes);
    }
    // A folder that takes no new file takes no new report either; the
    // system says so.
    return createReport(fs, target, bytes).value_or(failedWith(EEXIST));
}

} // namespace

ReportFileService::Outcome QtReportFile::write(const QString &path, const QByteArray &bytes,
                                               Mode mode)
{
    const QByteArray name = QFile::encodeName(path);
    return mode == Mode::Append ? append(*m_files, name, bytes) : replace(*m_files, name, bytes);
}

} // namespace orvessa
