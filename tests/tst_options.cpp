// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/drawing/drawingsurface.h"
#include "support/dealscript.h"
#include "support/testwindow.h"
#include "window/backgrounds.h"
#include "window/deck.h"

// Qt
#include <QSignalSpy>
#include <QTest>

// std
#include <functional>

using namespace orvessa;

namespace {

const QColor StartGreen(0, 192, 0);

void showWindow(CardsF &w)
{
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
}

QAction *backgroundAction(CardsF &w, const QString &caption)
{
    const test::CardsFView v(w);
    for (QAction *entry : v.menu({"Options", "Background"})->actions()) {
        if (entry->text() == caption) {
            return entry;
        }
    }
    return nullptr;
}

void choose(CardsF &w, const QString &caption)
{
    QAction *entry = backgroundAction(w, caption);
    QVERIFY2(entry, qPrintable(caption));
    entry->trigger();
}

// The client area as the window shows it, from a grab of the whole window.
QImage clientImage(CardsF &w)
{
    const QImage window = w.grab().toImage();
    const QRect area(w.clientArea()->mapTo(&w, QPoint(0, 0)), w.clientArea()->size());
    return window.copy(area).convertToFormat(QImage::Format_RGB32);
}

// Whether the window's own surface shows at a pixel of the client area: no
// control lies over it there, or only a label, which is transparent.
bool bare(CardsF &w, QPoint at, bool throughLabels = false)
{
    for (Control *control : w.controls()) {
        QWidget *widget = control->widget();
        if (throughLabels && qobject_cast<QLabel *>(widget)) {
            continue;
        }
        if (widget->isVisible() && widget->geometry().contains(at)) {
            return false;
        }
    }
    return true;
}

using Expected = std::function<QRgb(int x, int y)>;

// Tiles at multiples of the texture's size from the top-left corner.
Expected tiled(int texture)
{
    const QImage tile = Deck::instance().BackGnd(texture).convertToFormat(QImage::Format_RGB32);
    return [tile](int x, int y) { return tile.pixel(x % tile.width(), y % tile.height()); };
}

Expected plain(const QColor &colour)
{
    return [rgb = colour.rgb()](int x, int y) {
        Q_UNUSED(x);
        Q_UNUSED(y);
        return rgb;
    };
}

// The first pixel in the rectangle that differs from the expectation, or an
// empty text when all match.
QString mismatch(const QImage &image, const QRect &rect, const Expected &expected,
                 const std::function<bool(QPoint)> &include = {})
{
    const QRect within = rect.intersected(image.rect());
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            if (include && !include(QPoint(x, y))) {
                continue;
            }
            const QRgb got = image.pixel(x, y) | 0xFF000000;
            const QRgb want = expected(x, y) | 0xFF000000;
            if (got != want) {
                return QStringLiteral("at %1,%2: %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(QColor(got).name(), QColor(want).name());
            }
        }
    }
    return QString();
}

// Resizes the shown window from outside, as a user's drag does, to the
// given outer size in twips.
void dragTo(CardsF &w, int outerWidthPixels, int outerHeightPixels)
{
    const QMargins frame = w.frameExtents();
    w.resize(outerWidthPixels - frame.left() - frame.right(),
             outerHeightPixels - frame.top() - frame.bottom());
}

} // namespace

class TestOptions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void backgroundEntriesColourWindowAndMeaningBoxes_data();
    void backgroundEntriesColourWindowAndMeaningBoxes();
    void greenLooksAsAtStartUp();
    void tilesCoverTheOuterSizeBothEndsIncluded_data();
    void tilesCoverTheOuterSizeBothEndsIncluded();
    void tilesStayThroughAResizeAndAreNotLaidAgain();
    void maximizedWindowIsTiledToTheSizeItHas();
    void switchesOnlyMoveTheirMarks_data();
    void switchesOnlyMoveTheirMarks();
    void reversalUncheckedTakesEffectWhenTheSlotIsRenderedAgain_data();
    void reversalUncheckedTakesEffectWhenTheSlotIsRenderedAgain();
    void duplicateUncheckedTakesEffectAtTheNextDeal();
    void mousePointerSwitchesAtOnce();
    void aClickMovesItsMarkOnce_data();
    void aClickMovesItsMarkOnce();
};

void TestOptions::backgroundEntriesColourWindowAndMeaningBoxes_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("texture");

    QTest::newRow("Red") << QStringLiteral("Red") << QColor(204, 51, 0) << NoTexture;
    QTest::newRow("Green") << QStringLiteral("Green") << QColor(0, 192, 0) << NoTexture;
    QTest::newRow("Yellow") << QStringLiteral("Yellow") << QColor(255, 204, 0) << NoTexture;
    QTest::newRow("Blue") << QStringLiteral("Blue") << QColor(102, 102, 255) << NoTexture;
    QTest::newRow("Magenta") << QStringLiteral("Magenta") << QColor(204, 51, 255) << NoTexture;
    QTest::newRow("Cyan") << QStringLiteral("Cyan") << QColor(153, 204, 204) << NoTexture;
    QTest::newRow("White, after Fire: no tile left")
        << QStringLiteral("White") << QColor(255, 255, 255) << NoTexture;
    QTest::newRow("Fire, after Water") << QStringLiteral("Fire") << QColor(255, 119, 138) << 0;
    QTest::newRow("Grass") << QStringLiteral("Grass") << QColor(105, 170, 133) << 1;
    QTest::newRow("Sand") << QStringLiteral("Sand") << QColor(214, 190, 167) << 2;
    QTest::newRow("Sky") << QStringLiteral("Sky") << QColor(187, 195, 217) << 3;
    QTest::newRow("Water") << QStringLiteral("Water") << QColor(139, 215, 231) << 4;
}

// Catches a colour value with its bytes swapped, a texture entry that does
// not tile (or tiles the wrong texture or at the wrong positions), tiles
// left behind by an earlier texture, a meaning box that keeps its old
// colour, and a label that paints its own background over the window.
void TestOptions::backgroundEntriesColourWindowAndMeaningBoxes()
{
    QFETCH(QString, caption);
    QFETCH(QColor, colour);
    QFETCH(int, texture);

    test::TestWindow t;
    CardsF &w = *t.window;
    test::CardsFView v(w);
    showWindow(w);
    for (int i = 0; i < SlotCount; ++i) {
        v.turnSlot(i); // shows the meaning boxes
    }
    choose(w, caption == QStringLiteral("Fire") ? QStringLiteral("Water") : QStringLiteral("Fire"));
    choose(w, caption);

    const QImage image = clientImage(w);
    const Expected window = texture == NoTexture ? plain(colour) : tiled(texture);
    const QString bad =
        mismatch(image, image.rect(), window, [&w](QPoint at) { return bare(w, at); });
    QVERIFY2(bad.isEmpty(), qPrintable(QStringLiteral("window ") + bad));

    // Around the labels' text: their boxes start well left of the centred
    // captions.
    for (const auto &array :
         {v.headings(), v.numberLabels(), v.nameLabels(), v.orientationLabels()}) {
        for (Label *label : array) {
            const QRect edge(label->geometry().topLeft(), QSize(8, label->height()));
            const QString around =
                mismatch(image, edge, window, [&w](QPoint at) { return bare(w, at, true); });
            QVERIFY2(around.isEmpty(), qPrintable(label->text() + QLatin1Char(' ') + around));
        }
    }

    for (int i = 0; i < SlotCount; ++i) {
        // The box's left margin, before its text starts.
        const QRect box = v.meaningBox(i)->geometry();
        const QString inBox =
            mismatch(image, QRect(box.topLeft(), QSize(3, box.height())), plain(colour));
        QVERIFY2(inBox.isEmpty(), qPrintable(QStringLiteral("meaning box ") + inBox));
        QCOMPARE(v.meaningBox(i)->backColor(), colour);
        QCOMPARE(v.slot(i)->backColor(), StartGreen);
    }
    QCOMPARE(w.fillColour(), colour);

    for (QAction *entry : v.menu({"Options", "Background"})->actions()) {
        QVERIFY2(!entry->isChecked(), qPrintable(entry->text()));
    }
    QVERIFY(!v.entry({"Options", "Save Options"})->isEnabled());
}

void TestOptions::greenLooksAsAtStartUp()
{
    test::TestWindow t;
    CardsF &w = *t.window;
    test::CardsFView v(w);
    showWindow(w);
    const QImage start = clientImage(w);
    choose(w, QStringLiteral("Sky"));
    QVERIFY(clientImage(w) != start);
    choose(w, QStringLiteral("Green"));
    QCOMPARE(clientImage(w), start);
}

void TestOptions::tilesCoverTheOuterSizeBothEndsIncluded_data()
{
    QTest::addColumn<float>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<QList<double>>("columns");
    QTest::addColumn<QList<double>>("rows");

    const QList<double> sixColumns = {0, 1590, 3180, 4770, 6360, 7950};
    const QList<double> sixRows = {0, 1185, 2370, 3555, 4740, 5925};
    QTest::newRow("start size 9195 x 6135: 36 tiles") << 9195.f << 6135.0 << sixColumns << sixRows;
    QTest::newRow("width 9540, an exact multiple: a seventh column on it")
        << 9540.f << 6135.0 << (QList<double>(sixColumns) << 9540) << sixRows;
    QTest::newRow("height 5925, an exact multiple: its last row on it")
        << 9195.f << 5925.0 << sixColumns << sixRows;
    QTest::newRow("height 2369.5 rounds to even 2370, which takes a third row")
        << 1000.f << 2369.5 << QList<double>{0} << QList<double>{0, 1185, 2370};
    QTest::newRow("height 2370.5 rounds to even 2370 as well")
        << 1000.f << 2370.5 << QList<double>{0} << QList<double>{0, 1185, 2370};
    QTest::newRow("smaller than a tile: one tile")
        << 1000.f << 1000.0 << QList<double>{0} << QList<double>{0};

    // A maximized window on a tall screen: a 16-bit row counter would pass
    // 32767 here.
    QList<double> tallRows;
    for (int row = 0; row * 1185 <= 40000; ++row) {
        tallRows << row * 1185.0;
    }
    QTest::newRow("height 40000, past the 16-bit range")
        << 1000.f << 40000.0 << QList<double>{0} << tallRows;
    QList<double> edgeRows;
    for (int row = 0; row * 1185 <= 32767; ++row) {
        edgeRows << row * 1185.0;
    }
    QTest::newRow("height 32767, the last row within 16 bits")
        << 1000.f << 32767.0 << QList<double>{0} << edgeRows;
}

// Catches an exclusive end (a missing last column or row), bounds taken
// from anything but the given size, rows before columns, and a row counter
// that overflows on a very tall window.
void TestOptions::tilesCoverTheOuterSizeBothEndsIncluded()
{
    QFETCH(float, width);
    QFETCH(double, height);
    QFETCH(QList<double>, columns);
    QFETCH(QList<double>, rows);

    QList<QPointF> expected;
    for (double x : columns) {
        for (double y : rows) {
            expected << QPointF(x, y);
        }
    }
    const std::vector<QPointF> positions = tilePositions(width, height, 1590.f, 1185.0);
    QCOMPARE(QList<QPointF>(positions.begin(), positions.end()), expected);
}

// The surface keeps what was painted: a resize neither clears the tiles nor
// lays them again, so the part the window gains shows the plain colour.
// Hiding and showing the window again brings back the same picture.
void TestOptions::tilesStayThroughAResizeAndAreNotLaidAgain()
{
    test::TestWindow t;
    CardsF &w = *t.window;
    test::CardsFView v(w);
    showWindow(w);
    choose(w, QStringLiteral("Fire"));
    const QSize before = w.clientArea()->size();

    // A locked size within the limits: 10065 x 7005 twips outer.
    dragTo(w, 671, 467);
    QVERIFY(w.clientArea()->width() > before.width());
    QVERIFY(w.clientArea()->height() > before.height());

    const Expected fire = tiled(0);
    const Expected tone = plain(QColor(255, 119, 138));
    const Expected expected = [&](int x, int y) {
        return x < before.width() && y < before.height() ? fire(x, y) : tone(x, y);
    };
    const QImage image = clientImage(w);
    const QString bad =
        mismatch(image, image.rect(), expected, [&w](QPoint at) { return bare(w, at); });
    QVERIFY2(bad.isEmpty(), qPrintable(bad));

    w.hide();
    showWindow(w);
    QCOMPARE(clientImage(w), image);
}

// A maximized window keeps the size the window manager gave it, larger
// than the one its resize handler settles on: the tiles fill all of it.
void TestOptions::maximizedWindowIsTiledToTheSizeItHas()
{
    test::TestWindow t;
    CardsF &w = *t.window;
    test::CardsFView v(w);
    showWindow(w);
    const QSize normal = w.size();
    w.showMaximized();
    QVERIFY(QTest::qWaitFor([&] { return w.size() != normal; }));
    QVERIFY(w.outerSize().onScreen().width() > w.outerWidth());
    QVERIFY(w.outerSize().onScreen().height() > w.outerHeight());

    choose(w, QStringLiteral("Water"));
    const QImage image = clientImage(w);
    const QString bad =
        mismatch(image, image.rect(), tiled(4), [&w](QPoint at) { return bare(w, at); });
    QVERIFY2(bad.isEmpty(), qPrintable(bad));
}

void TestOptions::switchesOnlyMoveTheirMarks_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("Reversal") << QStringLiteral("Reversal");
    QTest::newRow("Duplicate") << QStringLiteral("Duplicate");
}

// Catches a switch that repaints a slot, deals or turns a card, or that
// leaves its mark where it was.
void TestOptions::switchesOnlyMoveTheirMarks()
{
    QFETCH(QString, entry);

    test::TestWindow t(test::dealScript({0, 0, 1}, {5, 5, 20}));
    CardsF &w = *t.window;
    test::CardsFView v(w);
    v.turnSlot(0);
    QAction *action = entry == QStringLiteral("Reversal") ? v.entry({"Options", "Reversal"})
                                                          : v.entry({"Options", "Duplicate"});
    const ReadingState reading = v.reading();
    std::array<QImage, SlotCount> surfaces;
    std::array<QString, SlotCount> orientations;
    for (int i = 0; i < SlotCount; ++i) {
        surfaces[i] = v.slot(i)->surface().image();
        orientations[i] = v.orientationLabel(i)->caption();
    }
    const int draws = t.random.draws();

    for (bool mark : {false, true}) {
        action->trigger();
        QCOMPARE(action->isChecked(), mark);
        QCOMPARE(v.reading().Drawn, reading.Drawn);
        QCOMPARE(v.reading().UprightDraw, reading.UprightDraw);
        QCOMPARE(v.reading().FaceUp, reading.FaceUp);
        QCOMPARE(t.random.draws(), draws);
        for (int i = 0; i < SlotCount; ++i) {
            QCOMPARE(v.slot(i)->surface().image(), surfaces[i]);
            QCOMPARE(v.orientationLabel(i)->caption(), orientations[i]);
        }
    }
}

void TestOptions::reversalUncheckedTakesEffectWhenTheSlotIsRenderedAgain_data()
{
    QTest::addColumn<bool>("byResize");
    QTest::newRow("a click on the slot") << false;
    QTest::newRow("a resize, which renders every slot") << true;
}

void TestOptions::reversalUncheckedTakesEffectWhenTheSlotIsRenderedAgain()
{
    QFETCH(bool, byResize);

    test::TestWindow t(test::dealScript({0, 1, 1}, {13, 2, 7}));
    CardsF &w = *t.window;
    test::CardsFView v(w);
    showWindow(w);
    v.turnSlot(0);
    QCOMPARE(v.orientationLabel(0)->caption(), QStringLiteral("Reversed"));
    const QImage reversed = v.slot(0)->surface().image();

    v.entry({"Options", "Reversal"})->trigger();
    QVERIFY(!v.entry({"Options", "Reversal"})->isChecked());
    QCOMPARE(v.orientationLabel(0)->caption(), QStringLiteral("Reversed"));
    QCOMPARE(v.meaningBox(0)->text(), v.cards()[13].Meaning[Reversed][0]);
    QCOMPARE(v.slot(0)->surface().image(), reversed);

    if (byResize) {
        dragTo(w, 671, 467);
    } else {
        v.turnSlot(0);
    }
    QVERIFY(v.orientationLabel(0)->caption().isEmpty());
    QCOMPARE(v.meaningBox(0)->text(), v.cards()[13].Meaning[Upright][0]);
    PictureBox *slot = v.slot(0);
    DrawingSurface upright;
    upright.resize(slot->surface().logicalSize(), slot->surface().image().devicePixelRatio());
    upright.paintPicture(Deck::instance().Card(13), 0, 0, slot->widthTwips(), slot->heightTwips());
    QCOMPARE(slot->surface().image(), upright.image());
}

void TestOptions::duplicateUncheckedTakesEffectAtTheNextDeal()
{
    test::TestWindow t(test::dealScript({1, 1, 1}, {6, 6, 6}));
    CardsF &w = *t.window;
    test::CardsFView v(w);
    v.turnSlot(1);
    v.entry({"Options", "Duplicate"})->trigger();
    QVERIFY(!v.entry({"Options", "Duplicate"})->isChecked());
    QCOMPARE(v.reading().Drawn[0], qint16(6));
    QCOMPARE(v.reading().Drawn[1], qint16(6));
    QCOMPARE(v.reading().Drawn[2], qint16(6));
    QCOMPARE(v.nameLabel(1)->caption(), v.cards()[6].Name);

    // The same script again: with duplicates allowed it would deal 6, 6, 6.
    v.newReading();
    const auto &drawn = v.reading().Drawn;
    QVERIFY(drawn[0] != drawn[1] && drawn[1] != drawn[2] && drawn[0] != drawn[2]);
}

// Catches a pointer set from the mark as it was before the click, a slot
// left out, and a pointer that changes only after the mouse moves.
void TestOptions::mousePointerSwitchesAtOnce()
{
    test::TestWindow t;
    CardsF &w = *t.window;
    test::CardsFView v(w);
    const QImage icon = QPixmap::fromImage(Deck::instance().icon()).toImage();
    for (bool checked : {false, true, false}) {
        v.entry({"Options", "Mouse Pointer"})->trigger();
        QCOMPARE(v.entry({"Options", "Mouse Pointer"})->isChecked(), checked);
        for (PictureBox *slot : v.cardSlots()) {
            QCOMPARE(slot->mousePointer(),
                     checked ? PictureBox::CustomPointer : PictureBox::DefaultPointer);
            QCOMPARE(slot->testAttribute(Qt::WA_SetCursor), checked);
            if (checked) {
                QCOMPARE(slot->cursor().shape(), Qt::BitmapCursor);
                QCOMPARE(slot->cursor().pixmap().toImage(), icon);
            } else {
                QCOMPARE(slot->cursor().shape(), Qt::ArrowCursor);
            }
        }
        QVERIFY(!w.clientArea()->testAttribute(Qt::WA_SetCursor));
    }
}

void TestOptions::aClickMovesItsMarkOnce_data()
{
    QTest::addColumn<QString>("caption");
    QTest::newRow("Reversal") << QStringLiteral("Reversal");
    QTest::newRow("Duplicate") << QStringLiteral("Duplicate");
    QTest::newRow("Mouse Pointer") << QStringLiteral("Mouse Pointer");
}

// Catches a click whose mark is moved by Qt and then moved again by the
// program, which ends where a single flip would but tells everyone who
// watches the mark (a screen reader among them) of every step.
void TestOptions::aClickMovesItsMarkOnce()
{
    QFETCH(QString, caption);

    test::TestWindow t;
    test::CardsFView v(*t.window);
    QAction *action = v.entry({"Options", caption});
    QSignalSpy moves(action, &QAction::toggled);
    for (bool mark : {false, true}) {
        moves.clear();
        action->trigger();
        QCOMPARE(action->isChecked(), mark);
        QCOMPARE(moves.count(), 1);
        QCOMPARE(moves.first().first().toBool(), mark);
    }
}

QTEST_MAIN(TestOptions)
#include "tst_options.moc"
