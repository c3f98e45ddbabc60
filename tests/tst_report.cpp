// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/drawing/twips.h"
#include "platform/services/clock.h"
#include "report/savetxt.h"
#include "support/dealscript.h"
#include "support/savetxtview.h"
#include "support/scratchfolder.h"
#include "support/testwindow.h"

// Qt
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLocale>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// std
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <optional>
#include <sys/resource.h>

using namespace orvessa;

namespace {

using test::contentOf;
using test::putFile;

// Plays a user saving a reading: the tests open the save dialog from the main window, press its
// buttons through the view helpers, then compare the text file, the clipboard and the messages
// with what they expect. The expected bytes come from one builder that takes its date and time
// from a fixed clock. Each test works in a fresh folder that is set up before it and dropped after
// it. Failed saves are provoked with real obstacles, a folder at the file's name or a lowered
// file-size limit of the process. The remaining tests cover the dialog's layout, lifetime, keys
// and effect on quitting.
const QString FileName = QStringLiteral("Orvessa Tarot.txt");

// The report the tests expect, in the file's bytes: lines 1 to 18 with
// CR LF, date and time of the stand-in clock in the locale's short forms.
QByteArray report(const QByteArray &past, const QByteArray &present, const QByteArray &future,
                  const QByteArray &pastMeaning, const QByteArray &presentMeaning,
                  const QByteArray &futureMeaning)
{
    // The moment comes from a clock of its own, so the result matches only a window whose clock
    // stands at the same moment.
    const test::FixedClock clock;
    const QLocale locale = QLocale::system();
    const QByteArray when = locale.toString(clock.moment.date(), QLocale::ShortFormat).toUtf8() +
                            ' ' +
                            locale.toString(clock.moment.time(), QLocale::ShortFormat).toUtf8();
    const QByteArrayList lines = {
        "Orvessa Tarot - v2.0",
        "",
        "Reading for date:" + when,
        "",
        past,
        present,
        future,
        "",
        pastMeaning,
        presentMeaning,
        futureMeaning,
        "",
        "Personal notes:",
        "",
        "",
        "",
        "**************",
        "",
    };
    return lines.join("\r\n") + "\r\n";
}

// The report with no card turned. The blanks count: card lines have three after "Past:" and two
// after the other labels, meaning lines have one. A turned card fills the gaps, so "Past:   "
// becomes "Past: 2 THE HIGH PRIESTESS ", still with a blank at its end when upright.
QByteArray startupReport()
{
    return report("Past:   ", "Present:  ", "Future:  ", "Past: ", "Present: ", "Future: ");
}

const QByteArray PriestessLine = "Past: 2 THE HIGH PRIESTESS ";
// The three escaped bytes are the right single quotation mark, U+2019, in UTF-8. Spelling them out
// keeps the expected value independent of the source file's encoding.
const QByteArray PriestessMeaning =
    "Past: You trusted what you couldn\xE2\x80\x99"
    "t yet explain. Half the scroll was hidden. What you read of it was "
    "enough.";

// Lowers the file-size limit of this process for one scope. With SIGXFSZ
// ignored, a write across the limit comes back short and the next one fails
// with EFBIG, whoever runs the test: the limit binds root as well. Only the
// soft limit moves, so it can always be put back. Nothing may be printed
// while it holds, in case the output goes to a file.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // The signal is ignored before the limit goes down. The other way round, a write between
        // the two steps could raise SIGXFSZ, whose default action ends the process.
        struct sigaction ignore = {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, &m_savedAction);
        rlimit lowered = m_saved;
        // A soft limit above the hard one is refused by setrlimit(), hence the smaller of the two:
        // asking for 45 bytes under a hard limit of 20 gives 20. The unlimited case is handled
        // apart, so nothing depends on how RLIM_INFINITY compares with ordinary numbers.
        lowered.rlim_cur =
            m_saved.rlim_max == RLIM_INFINITY ? bytes : std::min(bytes, m_saved.rlim_max);
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    // Undoes the constructor in reverse: the limit goes up first, and only then does the signal
    // get its earlier action back, so the low limit never meets the default action.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        sigaction(SIGXFSZ, &m_savedAction, nullptr);
    }
    // A copy would put the saved limit and signal action back a second time, when its own scope
    // ends, whatever had been set since.
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_saved{};
    struct sigaction m_savedAction = {};
};

// A clock that moves on by a second each time it is read, starting just
// before midnight on New Year's Eve.
class SteppingClock : public Clock {
public:
    QDateTime start = QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59, 500));
    // Mutable because now() is const yet has to count. Tests also read it to learn how often the
    // clock was asked.
    mutable int reads = 0;
    // The count goes up after use: the first reading is 23:59:59.500 on 31 December, the second
    // 00:00:00.500 on 1 January. Code that takes the date from one reading and the time from the
    // next therefore gives a visibly wrong pair.
    QDateTime now() const override { return start.addSecs(reads++); }
};

} // namespace

// Qt Test finds its tests among the private slots, so a test declared elsewhere in the class is
// not run. A slot with a partner ending in _data runs once for each row of that table, with init()
// and cleanup() around every row, so rows share no folder.
class TestReport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void savesWhatTheWindowShows_data();
    void savesWhatTheWindowShows();
    void dateAndTimeComeFromOneReadingOfTheClock();
    void failedSaveKeepsTheOldFileAndTellsTheUser_data();
    void failedSaveKeepsTheOldFileAndTellsTheUser();

    void dialogStartsAsDesigned();
    void oneDialogHiddenByItsButtonsDestroyedByItsCloseBox();
    void enterAndEscapeDoNotPressAButton();
    void dialogNeverKeepsTheProgramRunning_data();
    void dialogNeverKeepsTheProgramRunning();

private:
    // Valid only between init() and cleanup(), as it dereferences the optional folder.
    QString filePath() const { return m_dir->filePath(FileName); }

    // Every test saves into a fresh folder of its own, made the working
    // directory, as the report file is named relative to it.
    std::optional<test::ScratchFolder> m_dir;
};

void TestReport::init()
{
    m_dir.emplace();
    // A check that fails in init() keeps the test function from running, so the tests may take the
    // folder for granted.
    QVERIFY(m_dir->isReady());
}

void TestReport::cleanup()
{
    m_dir.reset();
}

void TestReport::savesWhatTheWindowShows_data()
{
    QTest::addColumn<QList<int>>("flags");
    QTest::addColumn<QList<int>>("cards");
    QTest::addColumn<QByteArray>("before"); // null: no file
    // "save" opens the dialog, "new" starts a new reading and "turn N" turns the card in slot N,
    // counted from 0. Other words name a button of the dialog, so a "save" has to come before each
    // of them.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QByteArray>("after"); // null: no file
    QTest::addColumn<QByteArray>("clipboard");

    const QList<int> upright = {1, 1, 1};
    const QList<int> reversed = {0, 0, 0};
    // Dealt to slots 0, 1 and 2 in this order: "turn 0" shows 2 THE HIGH PRIESTESS, "turn 1" shows
    // 3 THE EMPRESS and "turn 2" shows 0 THE FOOL.
    const QList<int> cards = {2, 3, 0};
    const QByteArray startup = startupReport();
    const QByteArray priestess =
        report(PriestessLine, "Present:  ", "Future:  ", PriestessMeaning, "Present: ", "Future: ");
    // After a new reading the card line is back to its start-up form while the meaning line still
    // carries the earlier card's text.
    const QByteArray turnedThenDealt =
        report("Past:   ", "Present:  ", "Future:  ", PriestessMeaning, "Present: ", "Future: ");
    const QByteArray empress =
        report("Past:   ", "Present:3 THE EMPRESS Reversed", "Future:  ", "Past: ",
               "Present: Infertility. The frittering away of resources. A loss.", "Future: ");
    const QByteArray fool =
        report("Past:   ", "Present:  ", "Future:0 THE FOOL ", "Past: ", "Present: ",
               "Future: Soon you will stand at the brink, a white rose in hand. Step off lightly, "
               "and let the road rise to meet you.");
    const QByteArray old = "An earlier reading\r\n\r\n";

    QTest::newRow("right after start-up, Append creates the file")
        << upright << cards << QByteArray() << QStringList{"save", "append"} << startup + "\r\n"
        << startup;
    QTest::newRow("Replace creates a missing file too")
        << upright << cards << QByteArray() << QStringList{"save", "replace"} << startup + "\r\n"
        << startup;
    QTest::newRow("upright card ends its line with a blank; UTF-8 apostrophe")
        << upright << cards << QByteArray() << QStringList{"turn 0", "save", "append"}
        << priestess + "\r\n"
        << priestess;
    QTest::newRow("reversed card ends its line with Reversed")
        << reversed << cards << QByteArray() << QStringList{"turn 1", "save", "append"}
        << empress + "\r\n"
        << empress;
    QTest::newRow("a turned card's meaning stays through New Reading")
        << upright << cards << QByteArray() << QStringList{"turn 0", "new", "save", "append"}
        << turnedThenDealt + "\r\n"
        << turnedThenDealt;
    // Fixes the moment at which the report is taken: when the button is pressed, not when the
    // dialog opens.
    QTest::newRow("a card turned while the dialog is open is reported")
        << upright << cards << QByteArray() << QStringList{"save", "turn 2", "append"}
        << fool + "\r\n"
        << fool;
    QTest::newRow("Append adds after what the file holds")
        << upright << cards << old << QStringList{"save", "append"} << old + startup + "\r\n"
        << startup;
    // The file gathers both reports, while the clipboard is expected to hold just the last one.
    QTest::newRow("two appends follow one another directly")
        << upright << cards << QByteArray() << QStringList{"save", "append", "save", "append"}
        << startup + "\r\n" + startup + "\r\n"
        << startup;
    QTest::newRow("Replace after several appends leaves one report")
        << upright << cards << old
        << QStringList{"save", "append", "save", "append", "turn 0", "save", "replace"}
        << priestess + "\r\n"
        << priestess;
    QTest::newRow("Cancel touches neither file nor clipboard")
        << upright << cards << old << QStringList{"turn 0", "save", "cancel"} << old
        << QByteArray();
    QTest::newRow("Cancel on a missing file creates none")
        << upright << cards << QByteArray() << QStringList{"save", "cancel"} << QByteArray()
        << QByteArray();
}

void TestReport::savesWhatTheWindowShows()
{
    QFETCH(QList<int>, flags);
    QFETCH(QList<int>, cards);
    QFETCH(QByteArray, before);
    QFETCH(QStringList, steps);
    QFETCH(QByteArray, after);
    QFETCH(QByteArray, clipboard);

    if (!before.isNull()) {
        putFile(filePath(), before);
    }
    test::TestWindow t(
        test::dealScript({flags[0], flags[1], flags[2]}, {cards[0], cards[1], cards[2]}));
    CardsF &w = *t.window;
    test::CardsFView v(w);
    // The position in this list is the button's index in the dialog, so the order must stay
    // Append, Replace, Cancel.
    const QStringList buttons = {QStringLiteral("append"), QStringLiteral("replace"),
                                 QStringLiteral("cancel")};
    for (const QString &step : steps) {
        if (step == QLatin1String("save")) {
            v.saveAsText();
        } else if (step == QLatin1String("new")) {
            v.newReading();
        } else if (step.startsWith(QLatin1String("turn "))) {
            // "turn " has five characters, so mid(5) leaves the slot number: "turn 2" gives 2.
            v.turnSlot(step.mid(5).toInt());
        } else {
            test::SaveTXTView d(w);
            SaveTXT *dialog = d.dialog();
            // A failed QVERIFY returns from the test, so a row that names a button without opening
            // the dialog first stops here, before the pointer is used.
            QVERIFY(dialog);
            QVERIFY(dialog->isVisible());
            d.button(buttons.indexOf(step))->click();
            QVERIFY(dialog->isHidden());
        }
    }

    // QCOMPARE takes a null and an empty byte array as equal, so the content check alone could not
    // tell a missing file from an empty one. This existence check does.
    QCOMPARE(QFileInfo::exists(filePath()), !after.isNull());
    QCOMPARE(contentOf(filePath()), after);
    QVERIFY(t.messages.shown.empty());
    // A null column asks for more than empty text: the clipboard must not have been set even once.
    if (clipboard.isNull()) {
        QCOMPARE(t.clipboard.sets, 0);
    } else {
        // Lines 1 to 18: the file's last report without the extra line break.
        QCOMPARE(t.clipboard.text.toUtf8(), clipboard);
    }
}

void TestReport::dateAndTimeComeFromOneReadingOfTheClock()
{
    test::TestWindow t;
    SteppingClock clock;
    // The window from the test stand already has its clock, so a second window is built from a
    // copy of its services with the clock exchanged. The clock is declared before that window and
    // so outlives it.
    Services services = t.services();
    services.clock = &clock;
    CardsF w(services);
    test::CardsFView v(w);

    v.saveAsText();
    // Opening the window and the dialog may read the clock too. The count so far is exactly the
    // offset in seconds that the next reading will return, which gives the expected moment of the
    // press without consuming a reading.
    const int readsBefore = clock.reads;
    const QDateTime pressed = clock.start.addSecs(readsBefore);
    test::SaveTXTView(w).press(0);
    QCOMPARE(clock.reads, readsBefore + 1);

    // The press straddles midnight: date and time must both be the year's
    // last second, never the new year's date with the old year's time.
    const QLocale locale = QLocale::system();
    const QString expected = QStringLiteral("Reading for date:") +
                             locale.toString(pressed.date(), QLocale::ShortFormat) +
                             QLatin1Char(' ') +
                             locale.toString(pressed.time(), QLocale::ShortFormat);
    // Index 2 is the report's third line. value() gives an empty string when there are fewer
    // lines, so a short text fails the comparison instead of an index check.
    QCOMPARE(t.clipboard.text.split(QStringLiteral("\r\n")).value(2), expected);
}

void TestReport::failedSaveKeepsTheOldFileAndTellsTheUser_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<int>("button");
    QTest::addColumn<QByteArray>("before"); // null: no file

    const QByteArray old = "An earlier reading\r\nwith my notes\r\n";
    const QString directory = QStringLiteral("directory");
    const QString limit = QStringLiteral("size limit");
    // The number is the button, 0 for Append and 1 for Replace. The folder rows have no earlier
    // content, as the name is taken by a folder and not by a file.
    QTest::newRow("a folder in the file's place, Append") << directory << 0 << QByteArray();
    QTest::newRow("a folder in the file's place, Replace") << directory << 1 << QByteArray();
    QTest::newRow("size limit cuts Append short") << limit << 0 << old;
    QTest::newRow("size limit cuts Replace short") << limit << 1 << old;
    QTest::newRow("size limit, Append to a missing file") << limit << 0 << QByteArray();
    QTest::newRow("size limit, Replace on a missing file") << limit << 1 << QByteArray();
}

void TestReport::failedSaveKeepsTheOldFileAndTellsTheUser()
{
    QFETCH(QString, obstacle);
    QFETCH(int, button);
    QFETCH(QByteArray, before);

    const bool directory = obstacle == QLatin1String("directory");
    QDir here(m_dir->path());
    if (directory) {
        QVERIFY(here.mkdir(FileName));
        // With a file inside, the folder cannot be removed by a plain rmdir, and the file's
        // content later shows that the failed save left it alone.
        putFile(here.filePath(FileName + QStringLiteral("/inside.txt")), "kept");
    } else if (!before.isNull()) {
        putFile(filePath(), before);
    }
    const QStringList entriesBefore = m_dir->entries();

    test::TestWindow t;
    CardsF &w = *t.window;
    test::CardsFView v(w);
    v.saveAsText();
    test::SaveTXTView d(w);
    SaveTXT *dialog = d.dialog();
    QVERIFY(dialog);
    if (directory) {
        d.button(button)->click();
    } else {
        // A few bytes past what the file holds: the write starts and then
        // comes back short.
        const FileSizeLimit limit(rlim_t(before.size() + 10));
        // The earlier reading is 35 bytes long, which makes the limit 45; without a file it is 10.
        // Either is far less than a report needs. The guard ends with this block, so the limit is
        // back up before the checks below can print.
        d.button(button)->click();
    }

    // Nothing lost: the old content, the folder's listing (no temporary file
    // left behind) and the reading, which went to the clipboard.
    QCOMPARE(m_dir->entries(), entriesBefore);
    if (directory) {
        QVERIFY(QFileInfo(filePath()).isDir());
        QCOMPARE(contentOf(here.filePath(FileName + QStringLiteral("/inside.txt"))),
                 QByteArray("kept"));
    } else {
        QCOMPARE(QFileInfo::exists(filePath()), !before.isNull());
        QCOMPARE(contentOf(filePath()), before);
    }
    // The clipboard gets the report although the file could not be written. No card was turned, so
    // it is the start-up report.
    QCOMPARE(t.clipboard.text.toUtf8(), startupReport());

    // The user is told once, with the full path and the system's reason,
    // and the dialog stays for another try.
    QCOMPARE(int(t.messages.shown.size()), 1);
    // The message is checked by line: 0 the headline, 1 the path, 3 the reason.
    const QStringList lines = t.messages.shown[0].text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.value(0), QStringLiteral("The reading could not be saved to the file"));
    QCOMPARE(lines.value(1), m_dir->nativePath(FileName));
    QVERIFY(QFileInfo(lines.value(1)).isAbsolute());
    const QString reason = lines.value(3);
    if (directory) {
        QVERIFY2(!reason.isEmpty() && reason != QLatin1String("Unknown error"), qPrintable(reason));
    } else {
        // Going over the size limit has one known error, so its exact text is required. For the
        // folder, any real system message is accepted above.
        QCOMPARE(reason, QString::fromLocal8Bit(std::strerror(EFBIG)));
    }
    QVERIFY(t.messages.shown[0].text.contains(QLatin1String("copied to the Clipboard")));
    QVERIFY(dialog->isVisible());

    // Once the obstacle is gone, the same press saves.
    if (directory) {
        QVERIFY(QDir(filePath()).removeRecursively());
    }
    d.button(button)->click();
    QVERIFY(dialog->isHidden());
    QCOMPARE(int(t.messages.shown.size()), 1);
    // Only Append to an earlier file keeps something in front of the new report. In the Append row
    // without a file, before is null and adds nothing.
    const QByteArray kept = button == 0 && !directory ? before : QByteArray();
    QCOMPARE(contentOf(filePath()), kept + startupReport() + "\r\n");
}

void TestReport::dialogStartsAsDesigned()
{
    test::TestWindow t;
    CardsF &w = *t.window;
    test::CardsFView v(w);
    // The dialog does not exist until the first save asks for it.
    QVERIFY(!test::SaveTXTView(w).dialog());
    v.saveAsText();
    test::SaveTXTView d(w);
    SaveTXT *dialog = d.dialog();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());

    QCOMPARE(dialog->windowTitle(), QStringLiteral("Save as Text File"));
    QCOMPARE(d.explanation()->caption(),
             QStringLiteral("This will save the current reading to the 'Orvessa Tarot.TXT' Text "
                            "File in the current directory (where this program is).\r\n\r\n"
                            "You can either APPEND (add on to) or REPLACE the current file.\r\n"
                            "\r\nThe text will also be copied to the Clipboard and can be pasted "
                            "using the 'paste' command in any program.\r\n"));
    QVERIFY(d.explanation()->wordWrap());
    // Whatever the desktop's font, none of the text is cut off.
    const QRect needed = QFontMetrics(d.explanation()->font())
                             .boundingRect(QRect(0, 0, d.explanation()->width(), 10000),
                                           Qt::TextWordWrap, d.explanation()->caption());
    // The text was measured at the label's own width in a rectangle 10000 pixels high, so only the
    // width forces line breaks and the height found is what the wrapped text really needs.
    QVERIFY(needed.height() <= d.explanation()->height());

    // A fixed-size tool window of the main window: no taskbar entry, a
    // close box, no minimise or maximise box, and modeless.
    const QSize client(twipsToPixelsX(3165), twipsToPixelsY(3180));
    // Equal size, minimum and maximum are what stop the user from resizing it. A twip is 1/1440
    // inch, so at 96 pixels an inch 15 twips make a pixel and the client area is 211 by 212
    // pixels.
    QCOMPARE(dialog->size(), client);
    QCOMPARE(dialog->minimumSize(), client);
    QCOMPARE(dialog->maximumSize(), client);
    QCOMPARE(dialog->parentWidget(), &w);
    QCOMPARE(dialog->windowType(), Qt::Tool);
    const Qt::WindowFlags flags = dialog->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(dialog->windowModality(), Qt::NonModal);
    QVERIFY(!dialog->testAttribute(Qt::WA_QuitOnClose));
    // At its own place on the screen, not centred over the main window,
    // and there again when shown after a button hid it.
    const QPoint place(twipsToPixelsX(4545), twipsToPixelsY(2025));
    QCOMPARE(dialog->pos(), place);

    QCOMPARE(d.explanation()->leftTwips(), 120.0);
    QCOMPARE(d.explanation()->topTwips(), 120.0);
    QCOMPARE(d.explanation()->widthTwips(), 2895.0);
    QCOMPARE(d.explanation()->heightTwips(), 2295.0);
    const QStringList captions = {QStringLiteral("Append"), QStringLiteral("Replace"),
                                  QStringLiteral("Cancel")};
    // The buttons start at 0, 1080 and 2160 twips. At 975 wide they leave gaps of 105, and the
    // last one ends at 3135, inside the dialog's 3165. The geometry check ties these twips to the
    // pixels really used.
    for (int i = 0; i < 3; ++i) {
        const CommandButton *button = d.button(i);
        QCOMPARE(button->caption(), captions[i]);
        QCOMPARE(button->leftTwips(), double(1080 * i));
        QCOMPARE(button->topTwips(), 2640.0);
        QCOMPARE(button->widthTwips(), 975.0);
        QCOMPARE(button->heightTwips(), 375.0);
        QCOMPARE(button->geometry(), twipsToPixelRect(1080 * i, 2640, 975, 375));
    }
    QCOMPARE(d.button(0)->nextInFocusChain(), d.button(1));
    QCOMPARE(d.button(1)->nextInFocusChain(), d.button(2));

    // Cancel only hides the dialog, so the pointer taken earlier stays valid and must be the one
    // shown again.
    d.button(2)->click();
    v.saveAsText();
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->pos(), place);
}

void TestReport::oneDialogHiddenByItsButtonsDestroyedByItsCloseBox()
{
    test::TestWindow t;
    CardsF &w = *t.window;
    test::CardsFView v(w);
    v.saveAsText();
    // A QPointer turns null when its object is destroyed, which is how the test later sees that
    // the first dialog is really gone.
    QPointer<SaveTXT> first = test::SaveTXTView(w).dialog();
    v.saveAsText();
    QCOMPARE(test::SaveTXTView(w).dialog(), first.data());
    QCOMPARE(w.findChildren<SaveTXT *>().size(), 1);

    // Each button hides the dialog and keeps it for the next use.
    for (int button = 0; button < 3; ++button) {
        // The dialog is shown again at the end of each round, so it is open when the close box is
        // tried below.
        test::SaveTXTView(w).button(button)->click();
        QVERIFY(first && first->isHidden());
        v.saveAsText();
        QCOMPARE(test::SaveTXTView(w).dialog(), first.data());
        QVERIFY(first->isVisible());
    }
    // Taken after the loop, because its Append and Replace rounds wrote the file and set the
    // clipboard.
    const QByteArray saved = contentOf(filePath());
    const int sets = t.clipboard.sets;

    // The close box destroys it, writing nothing; the next use creates a
    // fresh one even before the old one is gone.
    QVERIFY(first->close());
    QVERIFY(!test::SaveTXTView(w).dialog());
    v.saveAsText();
    QPointer<SaveTXT> second = test::SaveTXTView(w).dialog();
    // The first dialog still awaits its deletion here, so a different address proves a new object
    // and not reused memory.
    QVERIFY(second && second != first);
    QVERIFY(second->isVisible());
    QCOMPARE(second->windowTitle(), QStringLiteral("Save as Text File"));
    // No event loop runs in this test, so deletions put off with deleteLater() would stay pending.
    // Delivering them by hand destroys the first dialog, and the checks below make sure that the
    // second survives it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    QVERIFY(second);
    QCOMPARE(w.findChildren<SaveTXT *>().size(), 1);
    QCOMPARE(contentOf(filePath()), saved);
    QCOMPARE(t.clipboard.sets, sets);
}

void TestReport::enterAndEscapeDoNotPressAButton()
{
    test::TestWindow t;
    CardsF &w = *t.window;
    test::CardsFView v(w);
    v.saveAsText();
    test::SaveTXTView d(w);
    SaveTXT *dialog = d.dialog();
    for (CommandButton *button : d.buttons()) {
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            QTest::keyClick(button, key);
        }
    }
    // Together these checks rule out all three buttons: any of them would have hidden the dialog,
    // and Append or Replace would also have set the clipboard and made the file.
    QVERIFY(dialog->isVisible());
    QCOMPARE(t.clipboard.sets, 0);
    QVERIFY(!QFileInfo::exists(filePath()));

    // The keys do reach the buttons: Space presses one.
    QTest::keyClick(d.button(0), Qt::Key_Space);
    QVERIFY(dialog->isHidden());
    QVERIFY(QFileInfo::exists(filePath()));
}

void TestReport::dialogNeverKeepsTheProgramRunning_data()
{
    QTest::addColumn<bool>("hidden");
    QTest::newRow("dialog open") << false;
    QTest::newRow("dialog hidden") << true;
}

void TestReport::dialogNeverKeepsTheProgramRunning()
{
    QFETCH(bool, hidden);
    test::TestWindow t;
    CardsF &w = *t.window;
    test::CardsFView v(w);
    w.show();
    v.saveAsText();
    if (hidden) {
        test::SaveTXTView(w).press(2);
    }

    bool stuck = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // Without this, a dialog that kept the program alive would leave exec() running for good.
    // After five seconds the watchdog ends the loop with code 1, so the test fails instead of
    // hanging.
    connect(&watchdog, &QTimer::timeout, qApp, [&stuck] {
        stuck = true;
        QCoreApplication::exit(1);
    });
    watchdog.start(5000);
    // The close is queued so that it happens inside the running loop. A quit requested before
    // exec() starts would have no effect on it.
    QTimer::singleShot(0, &w, [&w] { w.close(); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!stuck);
}

// The test class has Q_OBJECT and is declared in a source file, so moc's output has to be included
// after it for the program to link.
QTEST_MAIN(TestReport)
#include "tst_report.moc"
