// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "report/savetxt.h"
#include "support/dealscript.h"
#include "support/savetxtview.h"
#include "support/testwindow.h"
#include "window/deck.h"

// Qt
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// std
#include <functional>

using namespace orvessa;

namespace {

const QColor StartGreen(0, 192, 0);

const QStringList Captions = {QStringLiteral("Past Influences"),
                              QStringLiteral("Present Influences"),
                              QStringLiteral("Future Influences")};

const QStringList Quotations = {
    QStringLiteral("As we walk through life, one foot is always in the past as the other "
                   "reaches toward the future"),
    QStringLiteral("If the doors and windows of perception were opened, the world would appear "
                   "in a very different way."),
    QStringLiteral("As we push so hard into the future, it's easy to overlook that the future "
                   "is also pulling us on."),
};

// What a slot shows when the picture is its background picture: the
// picture at its own size from the top-left corner, cut off at the slot's
// edges, the slot's colour where the slot is larger.
QString pictureMismatch(PictureBox &slot, const Picture &picture)
{
    const QImage shown = slot.surface().image().convertToFormat(QImage::Format_RGB32);
    const QImage source = picture.drawingFor(1.0).convertToFormat(QImage::Format_RGB32);
    if (shown.size() != slot.surface().logicalSize()) {
        return QStringLiteral("unexpected device pixel ratio");
    }
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb want =
                x < source.width() && y < source.height() ? source.pixel(x, y) : StartGreen.rgb();
            if (shown.pixel(x, y) != want) {
                return QStringLiteral("at %1,%2: %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(QColor(shown.pixel(x, y)).name(), QColor(want).name());
            }
        }
    }
    return QString();
}

struct Fonts {
    std::vector<double> stored;
    std::vector<qreal> realised;
    bool operator==(const Fonts &) const = default;
};

Fonts fontsOf(const CardsF &w)
{
    Fonts fonts;
    for (Control *control : w.controls()) {
        fonts.stored.push_back(control->fontSize());
        fonts.realised.push_back(control->widget()->font().pointSizeF());
    }
    return fonts;
}

// A message box that looks at the window at the moment it is shown.
class WatchingMessageBox : public MessageBoxService {
public:
    std::function<void()> onShow;
    void show(const QString &, const QString &) override { onShow(); }
};

} // namespace

class TestHelp : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void instructionsTextIsExact();
    void demonstrationFillsTheSlotsAndLeavesTheReading_data();
    void demonstrationFillsTheSlotsAndLeavesTheReading();
    void demonstrationPicturesShowAtTheirOwnSize_data();
    void demonstrationPicturesShowAtTheirOwnSize();
    void demonstrationStandsBehindTheInstructions();
    void clickingASlotRestoresOnlyThatSlot();
    void savingAfterTheDemonstrationReportsWhatItLeft();
    void repeatedDemonstrationsLeaveTheFontsAsTheResizeSetThem();
    void aboutBoxHasFiveLines();
};

// Catches a missing or extra empty line, a line break other than CR LF, a
// break after the last line, a changed word (the typo "delt" included) and
// the wrong title.
void TestHelp::instructionsTextIsExact()
{
    test::TestWindow t;
    test::CardsFView(*t.window).showInstructions();
    QCOMPARE(t.messages.shown.size(), std::size_t(1));
    const QString expected =
        QStringLiteral("Click on 'New Reading' under the File menu.\r\n"
                       "Click on the back of any card to flip it over.\r\n"
                       "Meanings will appear below.\r\n"
                       "Click on 'New Reading' under File menu to begin again.\r\n"
                       "\r\n"
                       "Options available in this release include reversals.\r\n"
                       "Click on the 'Reversal' under the Options menu to turn\r\n"
                       "this feature on and off. A check indicates that some cards\r\n"
                       "may appear reversed along with their appropriate changed\r\n"
                       "meanings. No check ensures all cards are delt upright.\r\n"
                       "\r\n"
                       "Duplicate cards are a possibility under this program.\r\n"
                       "Multiples of the same card indicate a very strong influence\r\n"
                       "in your life. Make special note if the card is reversed in\r\n"
                       "one position, and upright in another. This may indicate a\r\n"
                       "strengthening or weakening of this influence.");
    QCOMPARE(t.messages.shown[0].text, expected);
    QCOMPARE(t.messages.shown[0].text.split(QStringLiteral("\r\n")).size(), 16);
    QCOMPARE(t.messages.shown[0].title, QStringLiteral("Instructions for Tarot by Orvessa"));
}

void TestHelp::demonstrationFillsTheSlotsAndLeavesTheReading_data()
{
    QTest::addColumn<QList<int>>("turned");
    QTest::newRow("right after start-up: no quotation shows") << QList<int>{};
    QTest::newRow("after the Past card was turned: only its box shows") << QList<int>{0};
    QTest::newRow("Past and Future turned") << QList<int>{0, 2};
}

// Catches a demonstration that changes the boxes' visibility, leaves a
// number or a "Reversed" behind, touches the headings, or changes the
// reading itself.
void TestHelp::demonstrationFillsTheSlotsAndLeavesTheReading()
{
    QFETCH(QList<int>, turned);

    test::TestWindow t(test::dealScript({0, 1, 0}, {8, 19, 8}));
    CardsF &w = *t.window;
    test::CardsFView v(w);
    for (int slot : turned) {
        v.turnSlot(slot);
    }
    const ReadingState reading = v.reading();

    v.showInstructions();

    const QStringList headings = {QStringLiteral("Past"), QStringLiteral("Present"),
                                  QStringLiteral("Future")};
    for (int i = 0; i < SlotCount; ++i) {
        QCOMPARE(v.nameLabel(i)->caption(), Captions[i]);
        QVERIFY(v.numberLabel(i)->caption().isEmpty());
        QVERIFY(v.orientationLabel(i)->caption().isEmpty());
        QCOMPARE(v.heading(i)->caption(), headings[i]);
        QCOMPARE(v.meaningBox(i)->text(), Quotations[i]);
        QCOMPARE(v.meaningBox(i)->isHidden(), !turned.contains(i));
    }
    QCOMPARE(v.reading().Drawn, reading.Drawn);
    QCOMPARE(v.reading().UprightDraw, reading.UprightDraw);
    QCOMPARE(v.reading().FaceUp, reading.FaceUp);
}

void TestHelp::demonstrationPicturesShowAtTheirOwnSize_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::newRow("slots as loaded, smaller than the pictures: cut off") << 0.0 << 0.0;
    QTest::newRow("slots larger than the pictures: their green shows") << 3600.0 << 4200.0;
}

// Catches a picture stretched to the slot (as a face is painted), placed
// anywhere but the top-left corner, or drawn over what was painted before
// instead of in its place.
void TestHelp::demonstrationPicturesShowAtTheirOwnSize()
{
    QFETCH(double, width);
    QFETCH(double, height);

    test::TestWindow t;
    CardsF &w = *t.window;
    test::CardsFView v(w);
    for (int i = 0; i < SlotCount; ++i) {
        if (width > 0) {
            v.slot(i)->setWidthTwips(width);
            v.slot(i)->setHeightTwips(height);
        }
        v.turnSlot(i); // a face painted over the whole slot
    }
    v.showInstructions();

    const Deck &deck = Deck::instance();
    const Picture *pictures[SlotCount] = {&deck.CardBack(), &deck.CardPitch(), &deck.CardBack()};
    for (int i = 0; i < SlotCount; ++i) {
        const QString bad = pictureMismatch(*v.slot(i), *pictures[i]);
        QVERIFY2(bad.isEmpty(), qPrintable(QStringLiteral("slot %1 ").arg(i) + bad));
    }
}

// The slots change before the box is shown, so the user reads the
// instructions with the demonstration behind them.
void TestHelp::demonstrationStandsBehindTheInstructions()
{
    test::ScriptedRandom random({0.5});
    test::FixedClock clock;
    test::RecordingClipboard clipboard;
    WatchingMessageBox box;
    Services services;
    services.random = &random;
    services.clock = &clock;
    services.messages = &box;
    services.clipboard = &clipboard;
    CardsF w(services);
    test::CardsFView v(w);
    v.turnSlot(1);

    int shown = 0;
    box.onShow = [&] {
        ++shown;
        for (int i = 0; i < SlotCount; ++i) {
            QCOMPARE(v.nameLabel(i)->caption(), Captions[i]);
            QCOMPARE(v.meaningBox(i)->text(), Quotations[i]);
        }
        QVERIFY(v.numberLabel(1)->caption().isEmpty());
        QVERIFY(pictureMismatch(*v.slot(1), Deck::instance().CardPitch()).isEmpty());
    };
    v.showInstructions();
    QCOMPARE(shown, 1);
}

// Catches a demonstration that writes into the reading, so that a turned
// card would come back as anything but itself, and one that clears all
// three slots' demonstration on the first click.
void TestHelp::clickingASlotRestoresOnlyThatSlot()
{
    const std::vector<double> script = test::dealScript({0, 1, 1}, {16, 3, 21});
    test::TestWindow t(script);
    CardsF &w = *t.window;
    test::CardsFView v(w);
    v.showInstructions();
    v.turnSlot(0);

    // The same slot in a window that never saw the demonstration.
    test::TestWindow twin(script);
    test::CardsFView(*twin.window).turnSlot(0);
    const test::CardsFView plainWindow(*twin.window);

    QCOMPARE(v.numberLabel(0)->caption(), QStringLiteral("16"));
    QCOMPARE(v.nameLabel(0)->caption(), plainWindow.nameLabel(0)->caption());
    QCOMPARE(v.orientationLabel(0)->caption(), QStringLiteral("Reversed"));
    QCOMPARE(v.meaningBox(0)->text(), plainWindow.meaningBox(0)->text());
    QVERIFY(!v.meaningBox(0)->isHidden());
    QCOMPARE(v.slot(0)->surface().image(), plainWindow.slot(0)->surface().image());

    const Deck &deck = Deck::instance();
    const Picture *pictures[SlotCount] = {nullptr, &deck.CardPitch(), &deck.CardBack()};
    for (int i = 1; i < SlotCount; ++i) {
        QCOMPARE(v.nameLabel(i)->caption(), Captions[i]);
        QCOMPARE(v.meaningBox(i)->text(), Quotations[i]);
        QVERIFY(v.meaningBox(i)->isHidden());
        QVERIFY(pictureMismatch(*v.slot(i), *pictures[i]).isEmpty());
    }
}

// The report reads the labels and boxes as they stand, so it prints the
// demonstration, not the reading underneath (the hidden boxes' quotations
// included).
void TestHelp::savingAfterTheDemonstrationReportsWhatItLeft()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString saved = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));

    test::TestWindow t(test::dealScript({0, 1, 1}, {16, 3, 21}));
    CardsF &w = *t.window;
    test::CardsFView v(w);
    v.turnSlot(0);
    v.showInstructions();
    v.saveAsText();
    test::SaveTXTView(w).press(1);

    const QStringList lines = t.clipboard.text.split(QStringLiteral("\r\n"));
    QFile file(QStringLiteral("Orvessa Tarot.txt"));
    const bool opened = file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    QDir::setCurrent(saved);
    QVERIFY(opened);
    QCOMPARE(bytes, (t.clipboard.text + QStringLiteral("\r\n")).toUtf8());

    QCOMPARE(lines.mid(4, 3), (QStringList{QStringLiteral("Past:  Past Influences "),
                                           QStringLiteral("Present: Present Influences "),
                                           QStringLiteral("Future: Future Influences ")}));
    QCOMPARE(lines.mid(8, 3), (QStringList{QStringLiteral("Past: ") + Quotations[0],
                                           QStringLiteral("Present: ") + Quotations[1],
                                           QStringLiteral("Future: ") + Quotations[2]}));
}

// Each demonstration used to scale the fonts by the latest resize's factor
// once more, so after a resize that left that factor other than 1 they grew
// with every use of the help. A drag that lands exactly on a locked size
// (10065 x 7005 twips outer from the start size) raises no nested pass and
// leaves the factor at 17070 / 15330.
void TestHelp::repeatedDemonstrationsLeaveTheFontsAsTheResizeSetThem()
{
    test::TestWindow t;
    CardsF &w = *t.window;
    test::CardsFView v(w);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QMargins frame = w.frameExtents();
    w.resize(671 - frame.left() - frame.right(), 467 - frame.top() - frame.bottom());
    QCOMPARE(w.outerWidth(), 10065.f);
    QCOMPARE(w.outerHeight(), 7005.f);
    QVERIFY2(v.geometry().FontRatio != 1.f,
             "the resize must leave a factor other than 1 for this test to mean anything");

    const Fonts before = fontsOf(w);
    for (int use = 0; use < 3; ++use) {
        v.showInstructions();
        QVERIFY2(fontsOf(w) == before, qPrintable(QStringLiteral("after use %1").arg(use + 1)));
    }
}

// The wording is the program's own; what is fixed is five lines in this
// order, joined by CR LF, and the title. The addresses stay under a
// reserved example domain.
void TestHelp::aboutBoxHasFiveLines()
{
    test::TestWindow t;
    test::CardsFView(*t.window).showAbout();
    QCOMPARE(t.messages.shown.size(), std::size_t(1));
    QCOMPARE(t.messages.shown[0].title, QStringLiteral("About Tarot by Orvessa"));
    const QString text = t.messages.shown[0].text;
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 5);
    for (const QString &line : lines) {
        QVERIFY2(!line.isEmpty() && !line.contains(QLatin1Char('\r')) &&
                     !line.contains(QLatin1Char('\n')),
                 qPrintable(text));
    }
    const QRegularExpression year(QStringLiteral("\\b(19|20)\\d\\d\\b"));
    // The rights notice names both licences the program is under.
    QVERIFY(lines[0].contains(QStringLiteral("GNU GPL 3 or later")));
    QVERIFY(lines[0].contains(QStringLiteral("CC BY-SA 4.0")));
    QVERIFY(lines[1].contains(QStringLiteral("Tarot by Orvessa")));
    QVERIFY(lines[1].contains(QStringLiteral("2.0")));
    QVERIFY(lines[1].contains(year));
    QVERIFY(lines[2].contains(QStringLiteral("artwork"), Qt::CaseInsensitive));
    QVERIFY(lines[2].contains(year));
    QCOMPARE(lines[3], QStringLiteral("https://www.orvessa.example"));
    QCOMPARE(lines[4], QStringLiteral("cards@orvessa.example"));
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
