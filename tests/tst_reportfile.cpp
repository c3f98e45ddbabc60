// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The report file on a failing disk, pressed as the user presses the save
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
#include "support/scratchfolder.h"
#include "support/testwindow.h"

// Qt
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// std
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <sys/stat.h>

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

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

QString reasonFor(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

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
        dialog = SaveTXT::of(*window);
    }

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
    void folderThatRefusesChangesStillSaves_data();
    void folderThatRefusesChangesStillSaves();
    void folderThatFailsToFlushIsReported_data();
    void folderThatFailsToFlushIsReported();
    void replaceKeepsPermissionsAndLinks();
    void linkToAFileYetToBeMadeIsFollowed_data();
    void linkToAFileYetToBeMadeIsFollowed();

private:
    QString filePath() const { return m_dir->filePath(FileName); }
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
    QTest::addColumn<bool>("refuse"); // a folder that refuses new files
    QTest::addColumn<int>("button");
    QTest::addColumn<QByteArray>("before"); // null: no file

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
            QTest::addRow("%s, %s", f.name, press) << f.fault << false << button << earlier;
            QTest::addRow("%s, %s, folder refuses new files", f.name, press)
                << f.fault << true << button << earlier;
        }
        QTest::addRow("a write fails part-way, %s, no earlier report", press)
            << Fault::WritePartWay << false << button << QByteArray();
        QTest::addRow("folder refuses new files, %s, no earlier report", press)
            << Fault::None << true << button << QByteArray();
    }
}

void TestReportFile::failingDiskNeverLosesTheEarlierReport()
{
    QFETCH(Fault, fault);
    QFETCH(bool, refuse);
    QFETCH(int, button);
    QFETCH(QByteArray, before);

    if (!before.isNull()) {
        putFile(filePath(), before);
    }
    const QStringList entriesBefore = entries(m_dir->path());
    FaultyDisk f;
    QVERIFY(f.dialog);
    f.disk.fault = fault;
    f.disk.refuseFolderChanges = refuse;
    f.dialog->Command1[button]->click();

    // The earlier report byte for byte, and no temporary file left behind.
    QCOMPARE(entries(m_dir->path()), entriesBefore);
    QCOMPARE(contentOf(filePath()), before);

    // The user is told once, with the path and the system's reason, and
    // nothing else: a report put back in full adds no word about it.
    QCOMPARE(int(f.stand.messages.shown.size()), 1);
    const QStringList lines = f.stand.messages.shown[0].text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.value(0), QStringLiteral("The reading could not be saved to the file"));
    QCOMPARE(lines.value(1), nativePath());
    QCOMPARE(lines.value(3), reasonFor(fault == Fault::None ? EACCES : EIO));
    QVERIFY(!f.reportBytes().isEmpty());
    QVERIFY(f.dialog->isVisible());

    // The program goes on: once the disk works again, the same press saves.
    f.disk.fault = Fault::None;
    f.disk.refuseFolderChanges = false;
    f.dialog->Command1[button]->click();
    QVERIFY(f.dialog->isHidden());
    QCOMPARE(int(f.stand.messages.shown.size()), 1);
    const QByteArray kept = button == Append ? before : QByteArray();
    QCOMPARE(contentOf(filePath()), kept + f.reportBytes());
}

void TestReportFile::folderThatRefusesChangesStillSaves_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QByteArray>("before");

    QTest::newRow("Append") << Append << longEarlierReport();
    QTest::newRow("Replace a longer report in place") << Replace << longEarlierReport();
    QTest::newRow("Replace a shorter report in place") << Replace << ShortEarlierReport;
}

void TestReportFile::folderThatRefusesChangesStillSaves()
{
    QFETCH(int, button);
    QFETCH(QByteArray, before);

    putFile(filePath(), before);
    const QStringList entriesBefore = entries(m_dir->path());
    FaultyDisk f;
    f.disk.refuseFolderChanges = true;
    f.dialog->Command1[button]->click();

    // The same bytes as in any folder, and the dialog hides as always.
    QVERIFY(f.stand.messages.shown.empty());
    QVERIFY(f.dialog->isHidden());
    QCOMPARE(entries(m_dir->path()), entriesBefore);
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
    f.dialog->Command1[button]->click();

    QCOMPARE(f.dialog->isHidden(), saved);
    QCOMPARE(int(f.stand.messages.shown.size()), saved ? 0 : 1);
    if (!saved) {
        QCOMPARE(f.stand.messages.shown[0].text.split(QStringLiteral("\r\n")).value(3),
                 reasonFor(EIO));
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
    QCOMPARE(entries(m_dir->path()), before.isNull() ? QStringList() : QStringList{FileName});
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
    f.dialog->Command1[Replace]->click();
    QVERIFY(f.dialog->isHidden());

    QVERIFY(QFileInfo(filePath()).isSymLink());
    QCOMPARE(contentOf(real), f.reportBytes());
    struct stat info {};
    QVERIFY(::stat(QFile::encodeName(real).constData(), &info) == 0);
    QCOMPARE(info.st_mode & 0777, mode_t(0600));
    QCOMPARE(entries(m_dir->filePath(QStringLiteral("notes"))),
             QStringList{QStringLiteral("reading.txt")});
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
    f.dialog->Command1[button]->click();
    QVERIFY(f.stand.messages.shown.empty());
    QVERIFY(QFileInfo(filePath()).isSymLink());
    QCOMPARE(contentOf(m_dir->filePath(QStringLiteral("notes/reading.txt"))), f.reportBytes());
}

QTEST_MAIN(TestReportFile)
#include "tst_reportfile.moc"
