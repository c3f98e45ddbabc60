// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The report file on a failing disk, in a working folder of any name and
// with anything at the report's name, pressed as the user presses the save
// dialog's buttons.
//
// The faults are played through the report file's file-system seam, not by
// a preloaded shim over the C library: the suite runs as root, whom
// permission bits do not stop, and under AddressSanitizer, which interposes
// write() and friends itself and insists on coming first among the loaded
// libraries, so a preloaded shim would fight it. The seam fails only the
// report file's own calls, never the test's or Qt's.

// own
#include "platform/services/qtreportfile.h"
#include "report/savetxt.h"
#include "support/cardsfview.h"
#include "support/faultyfilesystem.h"
#include "support/savetxtview.h"
#include "support/scratchfolder.h"
#include "support/testwindow.h"

// Qt
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// std
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace orvessa;
using Fault = test::FaultyFileSystem::Fault;

Q_DECLARE_METATYPE(Fault)

namespace {

using test::contentOf;
using test::putFile;

const QString FileName = QStringLiteral("Orvessa Tarot.txt");
constexpr int Append = 0;
constexpr int Replace = 1;

// Longer than a report, so that a Replace in place has to cut it short.
QByteArray longEarlierReport()
{
    QByteArray notes = "An earlier reading\r\nwith my notes\r\n";
    for (int line = 0; line < 60; ++line) {
        notes += "and more of them, line " + QByteArray::number(line) + "\r\n";
    }
    return notes;
}

const QByteArray ShortEarlierReport = "An earlier reading\r\n";

// The id of the user and group nobody, who owns no file of the tests.
constexpr unsigned NobodyId = 65534;

QString reasonFor(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// An old archive's folder, its name in Latin-1, as Linux allows: "déjà"
// with one byte a letter, which is no UTF-8.
const QByteArray Latin1Folder = "Lecture d\xe9j\xe0 faite";
// The same name as a message box can show it.
const QString Latin1FolderShown = QStringLiteral("Lecture d\uFFFDj\uFFFD faite");

// Ends the test process should a save hang: a save must never wait on
// what it finds at the report's name. The default action of the alarm
// ends the process, which ctest reports as a failure at once.
struct HangGuard {
    HangGuard() { ::alarm(30); }
    ~HangGuard() { ::alarm(0); }
    HangGuard(const HangGuard &) = delete;
    HangGuard &operator=(const HangGuard &) = delete;
};

// A descriptor the test holds open, closed when it goes.
struct HeldFile {
    int fd = -1;
    HeldFile() = default;
    ~HeldFile()
    {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    HeldFile(const HeldFile &) = delete;
    HeldFile &operator=(const HeldFile &) = delete;
};

// A main window whose save dialog writes through a disk that fails on
// demand, with the dialog open.
struct FaultyDisk {
    test::FaultyFileSystem disk;
    QtReportFile reportFile{disk};
    test::TestWindow stand;
    std::unique_ptr<CardsF> window;
    SaveTXT *dialog = nullptr;

    FaultyDisk()
    {
        Services services = stand.services();
        services.reportFile = &reportFile;
        window = std::make_unique<CardsF>(services);
        test::CardsFView(*window).saveAsText();
        dialog = test::SaveTXTView(*window).dialog();
    }

    // Button 0 "Append", 1 "Replace" or 2 "Cancel" of the open dialog.
    CommandButton *button(int index) const { return test::SaveTXTView(*window).button(index); }

    // The bytes a save adds: the report the clipboard took, and a line break.
    QByteArray reportBytes() const { return stand.clipboard.text.toUtf8() + "\r\n"; }
};

} // namespace

class TestReportFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void failingDiskNeverLosesTheEarlierReport_data();
    void failingDiskNeverLosesTheEarlierReport();
    void failedWriteIsUndoneOnTheFileItWrote_data();
    void failedWriteIsUndoneOnTheFileItWrote();
    void folderThatRefusesChangesStillSaves_data();
    void folderThatRefusesChangesStillSaves();
    void folderThatFailsToFlushIsReported_data();
    void folderThatFailsToFlushIsReported();
    void replaceKeepsPermissionsAndLinks();
    void linkToAFileYetToBeMadeIsFollowed_data();
    void linkToAFileYetToBeMadeIsFollowed();
    void replaceKeepsTheReportsOwner_data();
    void replaceKeepsTheReportsOwner();
    void linkInASharedFolder_data();
    void linkInASharedFolder();
    void workingFolderNamedInAnyBytes_data();
    void workingFolderNamedInAnyBytes();
    void notARegularFileIsRefusedAtOnce_data();
    void notARegularFileIsRefusedAtOnce();
    void fileSwappedForAPipeNeverHolds_data();
    void fileSwappedForAPipeNeverHolds();

private:
    // Relative, as the program names it: the working folder's own name
    // may not survive a QString.
    QString filePath() const { return FileName; }
    QString nativePath() const { return m_dir->nativePath(FileName); }

    std::optional<test::ScratchFolder> m_dir;
};

void TestReportFile::init()
{
    m_dir.emplace();
    QVERIFY(m_dir->isReady());
}

void TestReportFile::cleanup()
{
    m_dir.reset();
}

void TestReportFile::failingDiskNeverLosesTheEarlierReport_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<bool>("refuse");        // a folder that refuses new files
    QTest::addColumn<bool>("renameRefused"); // the fault comes after a refused rename
    QTest::addColumn<bool>("readOnly");      // a report the user may not write
    QTest::addColumn<int>("button");
    QTest::addColumn<QByteArray>("before"); // null: no file
    QTest::addColumn<int>("error");         // what the user is told

    const QByteArray earlier = longEarlierReport();
    const struct {
        Fault fault;
        const char *name;
    } faults[] = {
        {Fault::EveryWrite, "every write fails"},
        {Fault::WritePartWay, "a write fails part-way"},
        {Fault::Close, "close fails"},
        {Fault::Sync, "flush to disk fails"},
    };
    for (int button : {Append, Replace}) {
        const char *press = button == Append ? "Append" : "Replace";
        for (const auto &f : faults) {
            QTest::addRow("%s, %s", f.name, press)
                << f.fault << false << false << false << button << earlier << EIO;
            QTest::addRow("%s, %s, folder refuses new files", f.name, press)
                << f.fault << true << false << false << button << earlier << EIO;
        }
        QTest::addRow("a write fails part-way, %s, no earlier report", press)
            << Fault::WritePartWay << false << false << false << button << QByteArray() << EIO;
        QTest::addRow("folder refuses new files, %s, no earlier report", press)
            << Fault::None << true << false << false << button << QByteArray() << EACCES;
        // A rename needs only the folder's leave: a report the user made
        // read-only, or someone else's, is not replaced through one.
        QTest::addRow("report may not be written, %s", press)
            << Fault::None << false << false << true << button << earlier << EACCES;
        QTest::addRow("report may not be written, %s, folder refuses new files", press)
            << Fault::None << true << false << true << button << earlier << EACCES;
    }
    // A refused rename writes in place; a failure there puts the earlier
    // bytes back.
    for (const auto &f : faults) {
        QTest::addRow("rename refused, then %s, Replace", f.name)
            << f.fault << false << true << false << Replace << earlier << EIO;
    }
}

void TestReportFile::failingDiskNeverLosesTheEarlierReport()
{
    QFETCH(Fault, fault);
    QFETCH(bool, refuse);
    QFETCH(bool, renameRefused);
    QFETCH(bool, readOnly);
    QFETCH(int, button);
    QFETCH(QByteArray, before);
    QFETCH(int, error);

    if (!before.isNull()) {
        putFile(filePath(), before);
    }
    const QStringList entriesBefore = m_dir->entries();
    FaultyDisk f;
    QVERIFY(f.dialog);
    f.disk.fault = fault;
    f.disk.refuseFolderChanges = refuse;
    f.disk.readOnlyFiles = readOnly;
    f.disk.renameError = renameRefused ? EPERM : 0;
    f.disk.faultAfterRename = renameRefused;
    f.button(button)->click();
    QCOMPARE(f.disk.renames(), renameRefused ? 1 : 0);

    // The earlier report byte for byte, and no temporary file left behind.
    QCOMPARE(m_dir->entries(), entriesBefore);
    QCOMPARE(contentOf(filePath()), before);

    // The user is told once, with the path and the system's reason, and
    // nothing else: a report put back in full adds no word about it.
    QCOMPARE(int(f.stand.messages.shown.size()), 1);
    const QStringList lines = f.stand.messages.shown[0].text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.value(0), QStringLiteral("The reading could not be saved to the file"));
    QCOMPARE(lines.value(1), nativePath());
    QCOMPARE(lines.value(3), reasonFor(error));
    QVERIFY(!f.reportBytes().isEmpty());
    QVERIFY(f.dialog->isVisible());

    // The program goes on: once the disk works again, the same press saves.
    f.disk.fault = Fault::None;
    f.disk.refuseFolderChanges = false;
    f.disk.readOnlyFiles = false;
    f.disk.renameError = 0;
    f.button(button)->click();
    QVERIFY(f.dialog->isHidden());
    QCOMPARE(int(f.stand.messages.shown.size()), 1);
    const QByteArray kept = button == Append ? before : QByteArray();
    QCOMPARE(contentOf(filePath()), kept + f.reportBytes());
}

void TestReportFile::failedWriteIsUndoneOnTheFileItWrote_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QByteArray>("before"); // null: no file
    QTest::addColumn<bool>("inPlace");      // Replace, its rename refused
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<bool>("swapped");   // the report renamed, another file at its name
    QTest::addColumn<bool>("undoFails"); // the undo's cut fails too
    QTest::addColumn<QString>("told");   // what the reason says of the undo

    const QByteArray earlier = ShortEarlierReport;
    const QString none;
    // Someone renames the report as the save fails and puts another file
    // at its name: the undo must reach the report where it went, and leave
    // the other file whole.
    QTest::newRow("Append, a write fails part-way, name swapped")
        << Append << earlier << false << Fault::WritePartWay << true << false << none;
    QTest::newRow("Append, flush fails, name swapped")
        << Append << earlier << false << Fault::Sync << true << false << none;
    // The close releases its descriptor as it fails.
    QTest::newRow("Append, close fails, name swapped")
        << Append << earlier << false << Fault::Close << true << false << none;
    QTest::newRow("Replace in place, a write fails part-way, name swapped")
        << Replace << earlier << true << Fault::WritePartWay << true << false << none;
    QTest::newRow("Replace in place, close fails, name swapped")
        << Replace << earlier << true << Fault::Close << true << false << none;
    // A file the save made is removed only while its name leads to it.
    QTest::newRow("Append makes the report, a write fails part-way, name swapped")
        << Append << QByteArray() << false << Fault::WritePartWay << true << false
        << QStringLiteral("; the unfinished file could not be removed");
    // An undo that fails is told.
    QTest::newRow("Append, a write fails part-way, and so does the undo")
        << Append << earlier << false << Fault::WritePartWay << false << true
        << QStringLiteral("; the file could not be restored to its previous length");
    QTest::newRow("Replace in place, a write fails part-way, and so does the undo")
        << Replace << earlier << true << Fault::WritePartWay << false << true
        << QStringLiteral("; the earlier content of the file could not be put back");
}

void TestReportFile::failedWriteIsUndoneOnTheFileItWrote()
{
    QFETCH(int, button);
    QFETCH(QByteArray, before);
    QFETCH(bool, inPlace);
    QFETCH(Fault, fault);
    QFETCH(bool, swapped);
    QFETCH(bool, undoFails);
    QFETCH(QString, told);

    if (!before.isNull()) {
        putFile(filePath(), before);
    }
    const QString moved = QStringLiteral("moved.txt");
    // Longer than the report, so that an undo cutting it back shows.
    const QByteArray other = longEarlierReport();
    FaultyDisk f;
    f.disk.fault = fault;
    f.disk.renameError = inPlace ? EPERM : 0;
    f.disk.faultAfterRename = inPlace;
    f.disk.truncateError = undoFails ? EIO : 0;
    bool struck = false;
    f.disk.onFault = [&] {
        struck = true;
        if (swapped) {
            QVERIFY(QFile::rename(filePath(), moved));
            putFile(filePath(), other);
        }
    };
    f.button(button)->click();
    QVERIFY(struck);

    if (swapped) {
        QCOMPARE(m_dir->entries(), (QStringList{FileName, moved}));
        QCOMPARE(contentOf(filePath()), other);
        if (!before.isNull()) {
            QCOMPARE(contentOf(moved), before);
        }
    } else {
        QCOMPARE(m_dir->entries(), QStringList{FileName});
    }
    QCOMPARE(int(f.stand.messages.shown.size()), 1);
    const QStringList lines = f.stand.messages.shown[0].text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.value(0), QStringLiteral("The reading could not be saved to the file"));
    QCOMPARE(lines.value(3), reasonFor(EIO) + told);
}

void TestReportFile::folderThatRefusesChangesStillSaves_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<bool>("renameOnly"); // new files allowed, the rename refused

    QTest::newRow("Append") << Append << longEarlierReport() << false;
    QTest::newRow("Replace a longer report in place") << Replace << longEarlierReport() << false;
    QTest::newRow("Replace a shorter report in place") << Replace << ShortEarlierReport << false;
    QTest::newRow("Replace a longer report, rename refused")
        << Replace << longEarlierReport() << true;
    QTest::newRow("Replace a shorter report, rename refused")
        << Replace << ShortEarlierReport << true;
}

void TestReportFile::folderThatRefusesChangesStillSaves()
{
    QFETCH(int, button);
    QFETCH(QByteArray, before);
    QFETCH(bool, renameOnly);

    putFile(filePath(), before);
    const QStringList entriesBefore = m_dir->entries();
    FaultyDisk f;
    f.disk.refuseFolderChanges = !renameOnly;
    f.disk.renameError = renameOnly ? EPERM : 0;
    f.button(button)->click();

    // The same bytes as in any folder, and the dialog hides as always.
    QVERIFY(f.stand.messages.shown.empty());
    QVERIFY(f.dialog->isHidden());
    QCOMPARE(m_dir->entries(), entriesBefore);
    const QByteArray kept = button == Append ? before : QByteArray();
    QCOMPARE(contentOf(filePath()), kept + f.reportBytes());
}

void TestReportFile::folderThatFailsToFlushIsReported_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QByteArray>("before"); // null: no file
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("replaced"); // the new report took the earlier one's place

    // Appending to a file changes no folder, so it needs no folder flushed.
    QTest::newRow("Append to an earlier report") << Append << ShortEarlierReport << true << false;
    QTest::newRow("Append creates the file") << Append << QByteArray() << false << false;
    QTest::newRow("Replace creates the file") << Replace << QByteArray() << false << false;
    QTest::newRow("Replace an earlier report") << Replace << ShortEarlierReport << false << true;
}

void TestReportFile::folderThatFailsToFlushIsReported()
{
    QFETCH(int, button);
    QFETCH(QByteArray, before);
    QFETCH(bool, saved);
    QFETCH(bool, replaced);

    if (!before.isNull()) {
        putFile(filePath(), before);
    }
    FaultyDisk f;
    f.disk.fault = Fault::FolderSync;
    f.button(button)->click();

    QCOMPARE(f.dialog->isHidden(), saved);
    QCOMPARE(int(f.stand.messages.shown.size()), saved ? 0 : 1);
    if (!saved) {
        // A replaced report is not said to be left as it was.
        const QStringList lines = f.stand.messages.shown[0].text.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.value(0), replaced ? QStringLiteral("The reading was written to the file")
                                          : QStringLiteral("The reading could not be saved to "
                                                           "the file"));
        QCOMPARE(lines.value(1), nativePath());
        QCOMPARE(lines.value(3), reasonFor(EIO));
        QCOMPARE(lines.contains(QStringLiteral("The report file now holds this reading, but the "
                                               "disk did not confirm that it was stored.")),
                 replaced);
    }
    // Past the rename the earlier report is gone; the new one is on the
    // disk, only its name in the folder may not be.
    QByteArray after = before;
    if (saved) {
        after += f.reportBytes();
    } else if (replaced) {
        after = f.reportBytes();
    }
    QCOMPARE(contentOf(filePath()), after);
    QCOMPARE(m_dir->entries(), before.isNull() ? QStringList() : QStringList{FileName});
}

void TestReportFile::replaceKeepsPermissionsAndLinks()
{
    // Private notes stay private: the new report is no more readable than
    // the one it replaces. A link to the report stays a link.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("notes")));
    const QString real = m_dir->filePath(QStringLiteral("notes/reading.txt"));
    putFile(real, ShortEarlierReport);
    QVERIFY(::chmod(QFile::encodeName(real).constData(), 0600) == 0);
    QVERIFY(QFile::link(QStringLiteral("notes/reading.txt"), filePath()));

    FaultyDisk f;
    f.button(Replace)->click();
    QVERIFY(f.dialog->isHidden());

    QVERIFY(QFileInfo(filePath()).isSymLink());
    QCOMPARE(contentOf(real), f.reportBytes());
    struct stat info = {};
    QVERIFY(::stat(QFile::encodeName(real).constData(), &info) == 0);
    QCOMPARE(info.st_mode & 0777, mode_t(0600));
    QCOMPARE(m_dir->entries("notes"), QStringList{QStringLiteral("reading.txt")});
}

void TestReportFile::linkToAFileYetToBeMadeIsFollowed_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("Append") << Append;
    QTest::newRow("Replace") << Replace;
}

void TestReportFile::linkToAFileYetToBeMadeIsFollowed()
{
    QFETCH(int, button);
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("notes")));
    QVERIFY(QFile::link(QStringLiteral("notes/reading.txt"), filePath()));

    FaultyDisk f;
    f.button(button)->click();
    QVERIFY(f.stand.messages.shown.empty());
    QVERIFY(QFileInfo(filePath()).isSymLink());
    QCOMPARE(contentOf(m_dir->filePath(QStringLiteral("notes/reading.txt"))), f.reportBytes());
}

void TestReportFile::replaceKeepsTheReportsOwner_data()
{
    QTest::addColumn<uid_t>("owner");
    QTest::addColumn<gid_t>("group");

    // The suite runs as root, who may write anyone's report; nobody's
    // stands for another user's.
    QTest::newRow("another user's report") << uid_t(NobodyId) << gid_t(NobodyId);
    QTest::newRow("the user's report, in a group of its own") << ::geteuid() << gid_t(NobodyId);
}

void TestReportFile::replaceKeepsTheReportsOwner()
{
    // A rename would hand the report to whoever saves, with a new owner,
    // group and permissions; written in place it stays as it was made.
    QFETCH(uid_t, owner);
    QFETCH(gid_t, group);
    putFile(filePath(), longEarlierReport());
    const QByteArray name = QFile::encodeName(filePath());
    QVERIFY(::chown(name.constData(), owner, group) == 0);
    QVERIFY(::chmod(name.constData(), 0664) == 0);

    FaultyDisk f;
    f.button(Replace)->click();
    QVERIFY(f.stand.messages.shown.empty());
    QVERIFY(f.dialog->isHidden());

    QCOMPARE(contentOf(filePath()), f.reportBytes());
    QCOMPARE(m_dir->entries(), QStringList{FileName});
    // Read and written through one open: no other file can take the name
    // between the two.
    QCOMPARE(std::count(f.disk.opened.begin(), f.disk.opened.end(), name.toStdString()), 1);
    struct stat info = {};
    QVERIFY(::stat(name.constData(), &info) == 0);
    QCOMPARE(info.st_uid, owner);
    QCOMPARE(info.st_gid, group);
    QCOMPARE(info.st_mode & 07777, mode_t(0664));
}

void TestReportFile::linkInASharedFolder_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<mode_t>("folderMode");
    QTest::addColumn<bool>("linkOfAnother"); // made by someone else than the user
    QTest::addColumn<bool>("followed");

    for (int button : {Append, Replace}) {
        const char *press = button == Append ? "Append" : "Replace";
        // Like /tmp: anyone may plant a name there, pointing anywhere.
        QTest::addRow("another user's link, sticky folder anyone may write, %s", press)
            << button << mode_t(01777) << true << false;
        QTest::addRow("the user's own link, sticky folder anyone may write, %s", press)
            << button << mode_t(01777) << false << true;
        // Without the sticky bit anyone could replace the link anyway.
        QTest::addRow("another user's link, folder anyone may write, %s", press)
            << button << mode_t(0777) << true << true;
        QTest::addRow("another user's link, sticky folder only its owner writes, %s", press)
            << button << mode_t(01755) << true << true;
    }
}

void TestReportFile::linkInASharedFolder()
{
    QFETCH(int, button);
    QFETCH(mode_t, folderMode);
    QFETCH(bool, linkOfAnother);
    QFETCH(bool, followed);

    // The user's notes elsewhere, and a report link in the shared folder
    // pointing at them. The folder is the test's own, so a link of
    // another user is neither the saver's nor the folder owner's.
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QString notes = elsewhere.filePath(QStringLiteral("notes.txt"));
    putFile(notes, ShortEarlierReport);
    QVERIFY(QFile::link(notes, filePath()));
    const QByteArray link = QFile::encodeName(filePath());
    if (linkOfAnother) {
        QVERIFY(::lchown(link.constData(), NobodyId, NobodyId) == 0);
    }
    QVERIFY(::chmod(QFile::encodeName(m_dir->path()).constData(), folderMode) == 0);

    FaultyDisk f;
    f.button(button)->click();

    QVERIFY(QFileInfo(filePath()).isSymLink());
    QCOMPARE(m_dir->entries(), QStringList{FileName});
    if (followed) {
        QVERIFY(f.stand.messages.shown.empty());
        const QByteArray kept = button == Append ? ShortEarlierReport : QByteArray();
        QCOMPARE(contentOf(notes), kept + f.reportBytes());
        return;
    }
    QCOMPARE(contentOf(notes), ShortEarlierReport);
    QCOMPARE(int(f.stand.messages.shown.size()), 1);
    const QStringList lines = f.stand.messages.shown[0].text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.value(1), nativePath());
    QVERIFY2(lines.value(3).startsWith(reasonFor(EACCES)), qPrintable(lines.value(3)));
    QVERIFY2(lines.value(3).contains(QLatin1String("link that another user made")),
             qPrintable(lines.value(3)));
    QVERIFY(f.dialog->isVisible());
}

void TestReportFile::workingFolderNamedInAnyBytes_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QByteArray>("before"); // null: no file
    QTest::addColumn<bool>("throughLink");  // the report is a link into another such folder
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<bool>("renameRefused");
    QTest::addColumn<bool>("saved");

    const QByteArray earlier = longEarlierReport();
    // Every route of both buttons: a new report, an earlier one, in place,
    // through a link; and the undoing of each when the disk fails.
    for (int button : {Append, Replace}) {
        const char *press = button == Append ? "Append" : "Replace";
        QTest::addRow("%s, no earlier report", press)
            << button << QByteArray() << false << Fault::None << false << true;
        QTest::addRow("%s, an earlier report", press)
            << button << earlier << false << Fault::None << false << true;
        QTest::addRow("%s, through a link", press)
            << button << ShortEarlierReport << true << Fault::None << false << true;
        QTest::addRow("%s, a write fails part-way", press)
            << button << earlier << false << Fault::WritePartWay << false << false;
        QTest::addRow("%s, no earlier report, the folder fails to flush", press)
            << button << QByteArray() << false << Fault::FolderSync << false << false;
    }
    QTest::newRow("Replace, rename refused: in place")
        << Replace << ShortEarlierReport << false << Fault::None << true << true;
    QTest::newRow("Replace, rename refused, then a write fails part-way")
        << Replace << earlier << false << Fault::WritePartWay << true << false;
    QTest::newRow("Replace, the flush to disk fails")
        << Replace << earlier << false << Fault::Sync << false << false;
}

void TestReportFile::workingFolderNamedInAnyBytes()
{
    QFETCH(int, button);
    QFETCH(QByteArray, before);
    QFETCH(bool, throughLink);
    QFETCH(Fault, fault);
    QFETCH(bool, renameRefused);
    QFETCH(bool, saved);

    m_dir.emplace(Latin1Folder);
    QVERIFY(m_dir->isReady());
    const QByteArray link = QFile::encodeName(FileName);
    QByteArray report = link;
    if (throughLink) {
        // Notes kept in a folder of the same archive, "für später".
        const QByteArray notes = "Notizen f\xfcr sp\xe4ter";
        QVERIFY(::mkdir(notes.constData(), 0777) == 0);
        report = notes + "/reading.txt";
        QVERIFY(::symlink(report.constData(), link.constData()) == 0);
    }
    if (!before.isNull()) {
        putFile(report, before);
    }
    const QStringList entriesBefore = m_dir->entries();

    FaultyDisk f;
    f.disk.fault = fault;
    f.disk.renameError = renameRefused ? EPERM : 0;
    f.disk.faultAfterRename = renameRefused;
    f.button(button)->click();

    if (throughLink) {
        struct stat info = {};
        QVERIFY(::lstat(link.constData(), &info) == 0 && S_ISLNK(info.st_mode));
    }
    if (saved) {
        QVERIFY(f.stand.messages.shown.empty());
        QVERIFY(f.dialog->isHidden());
        const QByteArray kept = button == Append ? before : QByteArray();
        QCOMPARE(contentOf(report), kept + f.reportBytes());
        QStringList entriesAfter = entriesBefore;
        if (before.isNull()) {
            entriesAfter << FileName;
        }
        QCOMPARE(m_dir->entries(), entriesAfter);
        return;
    }
    // Undone as in any folder, and the message names the folder as far as
    // it can be shown.
    QCOMPARE(contentOf(report), before);
    QCOMPARE(m_dir->entries(), entriesBefore);
    QCOMPARE(int(f.stand.messages.shown.size()), 1);
    const QStringList lines = f.stand.messages.shown[0].text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.value(0), QStringLiteral("The reading could not be saved to the file"));
    QCOMPARE(lines.value(1), m_dir->nativePath(FileName));
    QVERIFY2(lines.value(1).endsWith(Latin1FolderShown + QLatin1Char('/') + FileName),
             qPrintable(lines.value(1)));
    QCOMPARE(lines.value(3), reasonFor(EIO));
}

void TestReportFile::notARegularFileIsRefusedAtOnce_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("kind"); // what is made at the report's name
    QTest::addColumn<QString>("reason");

    const QString pipe = QStringLiteral("It is a named pipe, not a regular file");
    const QString device = QStringLiteral("It is a device, not a regular file");
    const QString folder = reasonFor(EISDIR);
    const struct {
        const char *kind;
        QString reason;
    } kinds[] = {
        {"a named pipe", pipe},
        // Someone reads it: an open would not even wait, and the bytes
        // would go to the reader.
        {"a named pipe someone reads", pipe},
        {"a link to a named pipe", QStringLiteral("It is a link to a named pipe, not to a "
                                                  "regular file")},
        {"a device", device},
        {"a link to /dev/null", QStringLiteral("It is a link to a device, not to a regular file")},
        {"a folder", folder},
        {"a link to a folder", folder},
    };
    for (int button : {Append, Replace}) {
        for (const auto &k : kinds) {
            QTest::addRow("%s, %s", k.kind, button == Append ? "Append" : "Replace")
                << button << QString::fromLatin1(k.kind) << k.reason;
        }
    }
}

void TestReportFile::notARegularFileIsRefusedAtOnce()
{
    QFETCH(int, button);
    QFETCH(QString, kind);
    QFETCH(QString, reason);

    const QByteArray name = QFile::encodeName(FileName);
    HeldFile reader;
    if (kind.contains(QLatin1String("named pipe"))) {
        const QByteArray pipe = kind.contains(QLatin1String("link")) ? "pipe" : name;
        QVERIFY(::mkfifo(pipe.constData(), 0666) == 0);
        if (pipe != name) {
            QVERIFY(::symlink(pipe.constData(), name.constData()) == 0);
        }
        if (kind.contains(QLatin1String("reads"))) {
            reader.fd = ::open(pipe.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            QVERIFY(reader.fd >= 0);
        }
    } else if (kind == QLatin1String("a device")) {
        // The null device's numbers: should the device be opened after all,
        // it takes the bytes and says nothing.
        if (::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
            QSKIP("no device can be made here");
        }
    } else if (kind == QLatin1String("a link to /dev/null")) {
        QVERIFY(::symlink("/dev/null", name.constData()) == 0);
    } else if (kind == QLatin1String("a folder")) {
        QVERIFY(::mkdir(name.constData(), 0777) == 0);
    } else {
        QVERIFY(::mkdir("notes", 0777) == 0);
        QVERIFY(::symlink("notes", name.constData()) == 0);
    }
    const QStringList entriesBefore = m_dir->entries();

    FaultyDisk f;
    {
        const HangGuard guard;
        f.button(button)->click();
    }

    // Refused before anything was opened, let alone written or made.
    QVERIFY(f.disk.opened.empty());
    QCOMPARE(m_dir->entries(), entriesBefore);
    if (reader.fd >= 0) {
        char byte = 0;
        QCOMPARE(::read(reader.fd, &byte, 1), ssize_t(0)); // no writer ever came
    }
    QCOMPARE(int(f.stand.messages.shown.size()), 1);
    const QStringList lines = f.stand.messages.shown[0].text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.value(0), QStringLiteral("The reading could not be saved to the file"));
    QCOMPARE(lines.value(1), m_dir->nativePath(FileName));
    QCOMPARE(lines.value(3), reason);
    QVERIFY(f.dialog->isVisible());

    // The name freed, the same press saves.
    QVERIFY(::unlink(name.constData()) == 0 || ::rmdir(name.constData()) == 0);
    f.button(button)->click();
    QVERIFY(f.dialog->isHidden());
    QCOMPARE(contentOf(filePath()), f.reportBytes());
}

void TestReportFile::fileSwappedForAPipeNeverHolds_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("someoneReads");
    QTest::addColumn<QString>("reason");

    const QString pipe = QStringLiteral("It is a named pipe, not a regular file");
    // With nobody to read it, the system refuses the open itself.
    QTest::newRow("Append, nobody reads") << Append << false << reasonFor(ENXIO);
    QTest::newRow("Append, someone reads") << Append << true << pipe;
    // Someone else's report is written in place, read first.
    QTest::newRow("Replace in place, nobody reads") << Replace << false << pipe;
    QTest::newRow("Replace in place, someone reads") << Replace << true << pipe;
}

void TestReportFile::fileSwappedForAPipeNeverHolds()
{
    // The report is a regular file when the save looks at it, and a named
    // pipe by the time it is opened.
    QFETCH(int, button);
    QFETCH(bool, someoneReads);
    QFETCH(QString, reason);

    putFile(filePath(), ShortEarlierReport);
    const QByteArray name = QFile::encodeName(FileName);
    QVERIFY(::chown(name.constData(), NobodyId, NobodyId) == 0);
    QVERIFY(::chmod(name.constData(), 0666) == 0);
    HeldFile reader;
    FaultyDisk f;
    bool swapped = false;
    f.disk.beforeOpen = [&](const char *path) {
        if (swapped || name != path) {
            return;
        }
        swapped = true;
        QVERIFY(::unlink(path) == 0 && ::mkfifo(path, 0666) == 0);
        if (someoneReads) {
            reader.fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        }
    };
    {
        const HangGuard guard;
        f.button(button)->click();
    }

    QVERIFY(swapped);
    QCOMPARE(m_dir->entries(), QStringList{FileName});
    if (someoneReads) {
        QVERIFY(reader.fd >= 0);
        char byte = 0;
        QCOMPARE(::read(reader.fd, &byte, 1), ssize_t(0));
    }
    QCOMPARE(int(f.stand.messages.shown.size()), 1);
    const QStringList lines = f.stand.messages.shown[0].text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.value(3), reason);
    QVERIFY(f.dialog->isVisible());
}

QTEST_MAIN(TestReportFile)
#include "tst_reportfile.moc"
