// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/controls/picturebox.h"
#include "platform/drawing/drawingsurface.h"
#include "platform/drawing/twips.h"
#include "support/dealscript.h"
#include "support/testwindow.h"
#include "window/compiledpictures.h"
#include "window/deck.h"

// Qt
#include <QApplication>
#include <QTest>

using namespace orvessa;

namespace {

int share(const QImage &image, QRgb colour)
{
    int hits = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            hits += image.pixel(x, y) == colour;
        }
    }
    return 100 * hits / (image.width() * image.height());
}

// The device pixels a picture painted over the whole slot covers at two
// device pixels per logical pixel.
QSize slotDevicePixels(const PictureBox &slot)
{
    return {qRound(slot.widthTwips() * 2 / twipsPerPixelX()),
            qRound(slot.heightTwips() * 2 / twipsPerPixelY())};
}

} // namespace

// The window on a screen with twice the pixels per logical pixel: lengths
// in twips stay what they are at 96 dpi, and the drawing surfaces keep
// device pixels so that pictures stay sharp.
class TestHighDpi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void windowKeepsItsTwipsGeometry();
    void slotsDrawAtDevicePixels();
    void openingBacksAreTheirFinerPictureScaledAtBuildTime();
    void turnedCardIsPaintedFromItsFinerPicture();
    void demonstrationCardShowsItsFinerPicture();
    void surfaceKeepsWhatWasPaintedWhenThePixelRatioChanges();
};

void TestHighDpi::windowKeepsItsTwipsGeometry()
{
    test::TestWindow t;
    CardsF &w = *t.window;
    test::CardsFView v(w);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.devicePixelRatioF(), 2.0);
    QCOMPARE(twipsPerPixelX(), 15.0);

    QCOMPARE(w.outerWidth(), 9195.f);
    QCOMPARE(w.outerHeight(), 6135.f);
    const GeometryState &g = v.geometry();
    QCOMPARE(g.xlock, 9195.0);
    QCOMPARE(g.ylock, qint16(6135));
    QCOMPARE(g.XYdiff, qint16(3060));
    for (int i = 0; i < SlotCount; ++i) {
        QCOMPARE(v.slot(i)->widthTwips(), 2631.6f);
        QCOMPARE(v.slot(i)->heightTwips(), 3147.6f);
        // Logical pixels, as at 96 dpi; the screen shows twice as many.
        QCOMPARE(v.slot(i)->size(), QSize(175, 210));
    }
}

void TestHighDpi::slotsDrawAtDevicePixels()
{
    test::TestWindow t;
    CardsF &w = *t.window;
    test::CardsFView v(w);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    v.turnSlot(0);
    for (int i = 0; i < SlotCount; ++i) {
        PictureBox *slot = v.slot(i);
        const QSize inner =
            slot->size() - QSize(2 * slot->borderPixels(), 2 * slot->borderPixels());
        const QImage &surface = slot->surface().image();
        QCOMPARE(surface.devicePixelRatio(), 2.0);
        QCOMPARE(surface.size(), inner * 2);
        // Face or back, the picture covers the slot.
        QVERIFY2(share(surface, qRgb(0, 192, 0)) < 5, qPrintable(QString::number(i)));
    }
}

// The opening window shows the card back's finer picture as it was scaled
// at build time: the same pixels the surface's own scaling gives, taken as
// they are.
void TestHighDpi::openingBacksAreTheirFinerPictureScaledAtBuildTime()
{
    test::TestWindow t;
    CardsF &w = *t.window;
    test::CardsFView v(w);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QImage finer = Deck::instance().CardBack().drawingFor(2.0);
    QCOMPARE(finer.size(), QSize(400, 480));
    for (int i = 0; i < SlotCount; ++i) {
        PictureBox *slot = v.slot(i);
        const QSize drawn = slotDevicePixels(*slot);
        const DrawingSurface::ShownPart shown = slot->surface().solePicture();
        QCOMPARE(shown.picture.constBits(), CompiledOpeningFinerCardBack.bits);
        QCOMPARE(shown.picture,
                 finer.convertToFormat(QImage::Format_RGB32)
                     .scaled(drawn, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
}

// The face enlarged from 200 x 240 looks soft beside the text; a turned
// card must be its finer picture brought to the slot's device pixels.
void TestHighDpi::turnedCardIsPaintedFromItsFinerPicture()
{
    test::TestWindow t(test::dealScript({1, 1, 1}, {17, 4, 8}));
    CardsF &w = *t.window;
    test::CardsFView v(w);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    v.turnSlot(0);
    QCOMPARE(v.nameLabel(0)->caption(), QStringLiteral("THE STAR"));

    const Deck &deck = Deck::instance();
    const QImage finer = deck.Card(17).drawingFor(2.0);
    QCOMPARE(finer.size(), QSize(400, 480));

    PictureBox *slot = v.slot(0);
    const QSize drawn = slotDevicePixels(*slot);
    const auto at = [&](const QImage &picture) {
        QImage scaled = picture.convertToFormat(QImage::Format_RGB32)
                            .scaled(drawn, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return scaled.copy(QRect(QPoint(0, 0), slot->surface().image().size()));
    };
    QImage shown = slot->surface().image();
    shown.setDevicePixelRatio(1.0);
    QCOMPARE(shown, at(finer));
    QVERIFY(shown != at(deck.Card(17).drawingFor(1.0)));
}

// The Instructions demonstration sets the picture rather than painting it.
void TestHighDpi::demonstrationCardShowsItsFinerPicture()
{
    const Deck &deck = Deck::instance();
    DrawingSurface surface;
    surface.resize(QSize(200, 240), 2.0);
    surface.setPicture(deck.CardPitch());
    QImage shown = surface.image();
    shown.setDevicePixelRatio(1.0);
    const QImage finer = deck.CardPitch().drawingFor(2.0);
    QCOMPARE(finer.size(), deck.CardPitch().size() * 2);
    QCOMPARE(shown, finer.convertToFormat(QImage::Format_RGB32));

    // The same drawing handed over as a plain image has nothing finer to
    // show, and is enlarged as it is.
    surface.setPicture(deck.CardPitch().drawingFor(1.0));
    shown = surface.image();
    shown.setDevicePixelRatio(1.0);
    QVERIFY(shown != finer.convertToFormat(QImage::Format_RGB32));
}

void TestHighDpi::surfaceKeepsWhatWasPaintedWhenThePixelRatioChanges()
{
    // A window moved to a screen of another pixel ratio gets its surfaces
    // resized to the new ratio; the cards on the table must not vanish.
    DrawingSurface surface;
    surface.resize(QSize(100, 120), 1.0);
    surface.paintPicture(Deck::instance().CardBack(), 0, 0, 1500, 1800);
    const QImage before = surface.image();
    QCOMPARE(share(before, qRgb(0, 192, 0)), 0);

    surface.resize(QSize(100, 120), 2.0);
    const QImage after = surface.image();
    QCOMPARE(after.size(), QSize(200, 240));
    QCOMPARE(after.devicePixelRatio(), 2.0);
    QCOMPARE(share(after, qRgb(0, 192, 0)), 0);
    const QRgb centre = before.pixel(50, 60);
    const QRgb scaled = after.pixel(100, 120);
    QVERIFY2(qAbs(qRed(centre) - qRed(scaled)) + qAbs(qGreen(centre) - qGreen(scaled)) +
                     qAbs(qBlue(centre) - qBlue(scaled)) <
                 60,
             "the picture did not keep its place");
}

int main(int argc, char *argv[])
{
    // Read once, when the application starts.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestHighDpi test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_highdpi.moc"
