// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/forms/drawingsurface.h"
#include "platform/forms/twips.h"

// Qt
#include <QGuiApplication>
#include <QTest>

using namespace orvessa;

namespace {

QImage solid(const QSize &size, const QColor &colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A background picture with a pattern, so that a tile drawn at the wrong
// place or size shows.
QImage checkered()
{
    QImage image(60, 50, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, ((x / 5 + y / 5) % 2 == 0) ? qRgb(250, 200, 0) : qRgb(0, 40, 90));
        }
    }
    return image;
}

// Paints a solid colour over the logical rectangle, in twips as the window
// paints.
void paintBlock(DrawingSurface &surface, const QRect &logical, const QColor &colour)
{
    surface.paintPicture(solid(logical.size(), colour), logical.x() * twipsPerPixelX(),
                         logical.y() * twipsPerPixelY(), logical.width() * twipsPerPixelX(),
                         logical.height() * twipsPerPixelY());
}

} // namespace

// The drawing surface on its own: it keeps its pixels across sizes, so what
// it shows after any run of sizes must be what a fresh surface at the last
// size would show with the same painting.
class TestDrawingSurface : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void areaGainedShowsTheBackgroundNeverWhatAShrinkCutOff_data();
    void areaGainedShowsTheBackgroundNeverWhatAShrinkCutOff();
    void drawShowsExactlyWhatTheSurfaceShows_data();
    void drawShowsExactlyWhatTheSurfaceShows();
    void imageTakenEarlierKeepsWhatItShowed();
    void colourWithAlphaCoversWhatWasPainted();
};

void TestDrawingSurface::areaGainedShowsTheBackgroundNeverWhatAShrinkCutOff_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("withPicture");
    QTest::addColumn<QSize>("last");

    // 120x100 grows within what a 100x80 surface holds in reserve; 260x240
    // goes beyond it.
    QTest::newRow("colour, within") << qreal(1.0) << false << QSize(120, 100);
    QTest::newRow("picture, within") << qreal(1.0) << true << QSize(120, 100);
    QTest::newRow("picture, beyond") << qreal(1.0) << true << QSize(260, 240);
    QTest::newRow("picture, within, ratio 2") << qreal(2.0) << true << QSize(120, 100);
    QTest::newRow("picture, beyond, ratio 1.5") << qreal(1.5) << true << QSize(260, 240);
}

void TestDrawingSurface::areaGainedShowsTheBackgroundNeverWhatAShrinkCutOff()
{
    QFETCH(qreal, ratio);
    QFETCH(bool, withPicture);
    QFETCH(QSize, last);

    const auto background = [&](DrawingSurface &surface) {
        surface.setBackColor(QColor(200, 30, 30));
        if (withPicture) {
            surface.setPicture(checkered());
        }
    };
    DrawingSurface surface;
    surface.resize(QSize(100, 80), ratio);
    background(surface);
    paintBlock(surface, QRect(0, 0, 100, 80), Qt::blue);
    // Narrower and lower, then wider but still low, then the last size: the
    // blue outside 40x30 was cut off and must not come back.
    surface.resize(QSize(40, 30), ratio);
    surface.resize(QSize(90, 20), ratio);
    paintBlock(surface, QRect(70, 5, 20, 10), Qt::green);
    surface.resize(last, ratio);

    DrawingSurface expected;
    expected.resize(last, ratio);
    background(expected);
    paintBlock(expected, QRect(0, 0, 40, 20), Qt::blue);
    paintBlock(expected, QRect(70, 5, 20, 10), Qt::green);

    const QImage shown = surface.image();
    QCOMPARE(shown.size(), expected.image().size());
    QCOMPARE(shown.devicePixelRatio(), ratio);
    QCOMPARE(shown, expected.image());
}

// A surface may hold more pixels than it shows, and draws itself in parts;
// the window must get exactly what the surface shows, nothing beyond it,
// under a clip with a hole as a window with controls over it has.
void TestDrawingSurface::drawShowsExactlyWhatTheSurfaceShows_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("painted");

    QTest::newRow("colour alone") << qreal(1.0) << false;
    QTest::newRow("painted") << qreal(1.0) << true;
    QTest::newRow("colour alone, ratio 2") << qreal(2.0) << false;
    QTest::newRow("painted, ratio 2") << qreal(2.0) << true;
    QTest::newRow("painted, ratio 3") << qreal(3.0) << true;
    QTest::newRow("painted, ratio 1.5") << qreal(1.5) << true;
}

void TestDrawingSurface::drawShowsExactlyWhatTheSurfaceShows()
{
    QFETCH(qreal, ratio);
    QFETCH(bool, painted);

    DrawingSurface surface;
    surface.resize(QSize(100, 150), ratio);
    surface.setBackColor(QColor(0, 128, 64));
    if (painted) {
        surface.paintPicture(checkered(), 15 * twipsPerPixelX(), 0, 80 * twipsPerPixelX(),
                             150 * twipsPerPixelY());
    }
    surface.resize(QSize(70, 130), ratio);

    const auto window = [&] {
        QImage image(QSize(120, 170) * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::black);
        return image;
    };
    const QRegion clip = QRegion(0, 0, 120, 170) - QRegion(30, 40, 10, 10);
    QImage drawn = window();
    {
        QPainter painter(&drawn);
        painter.setClipRegion(clip);
        surface.draw(painter, QPoint(5, 7));
    }
    QImage expected = window();
    {
        QPainter painter(&expected);
        painter.setClipRegion(clip);
        painter.drawImage(QPoint(5, 7), surface.image());
    }
    QCOMPARE(drawn, expected);
}

// An image taken from the surface is a picture of that moment: painting,
// shrinking or outgrowing the surface afterwards leaves it as it was.
void TestDrawingSurface::imageTakenEarlierKeepsWhatItShowed()
{
    DrawingSurface surface;
    surface.resize(QSize(100, 80), 1.0);
    surface.resize(QSize(60, 50), 1.0);
    paintBlock(surface, QRect(0, 0, 60, 50), Qt::blue);
    const QImage before = surface.image();
    QCOMPARE(before.size(), QSize(60, 50));

    paintBlock(surface, QRect(0, 0, 60, 50), Qt::green);
    surface.resize(QSize(400, 300), 1.0);
    paintBlock(surface, QRect(0, 0, 400, 300), Qt::red);

    QCOMPARE(before, solid(QSize(60, 50), Qt::blue));
    QCOMPARE(surface.image(), solid(QSize(400, 300), Qt::red));
}

// A surface's pixels are opaque: a colour given with alpha replaces what was
// painted, in its own red, green and blue, and never blends with it.
void TestDrawingSurface::colourWithAlphaCoversWhatWasPainted()
{
    DrawingSurface surface;
    surface.resize(QSize(40, 30), 1.0);
    paintBlock(surface, QRect(0, 0, 40, 30), Qt::blue);
    surface.setBackColor(QColor(255, 0, 0, 100));
    surface.resize(QSize(60, 50), 1.0);
    QCOMPARE(surface.image(), solid(QSize(60, 50), QColor(255, 0, 0)));
}

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    TestDrawingSurface test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_drawingsurface.moc"
