// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/drawing/drawingsurface.h"
#include "platform/drawing/twips.h"

// Qt
#include <QGuiApplication>
#include <QTest>

// std
#include <functional>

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

// What a window shows of the surface: drawn at an offset under a clip with
// a hole, as a window with controls over it paints it.
QImage inWindow(qreal ratio, const std::function<void(QPainter &)> &paint)
{
    QImage image(QSize(140, 190) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setClipRegion(QRegion(0, 0, 140, 190) - QRegion(30, 40, 10, 10));
    paint(painter);
    return image;
}

using Step = std::function<void(DrawingSurface &)>;
using Steps = std::vector<Step>;

} // namespace

Q_DECLARE_METATYPE(Steps)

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
    void paintingsShowAsIfEachWereMadeAtOnce_data();
    void paintingsShowAsIfEachWereMadeAtOnce();
    void imageTakenEarlierKeepsWhatItShowed();
    void colourWithAlphaCoversWhatWasPainted();
};

void TestDrawingSurface::areaGainedShowsTheBackgroundNeverWhatAShrinkCutOff_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("withPicture");
    QTest::addColumn<QSize>("last");
    // Painted after the last size, over part or all of the area gained.
    QTest::addColumn<QRect>("paintedOver");

    // 120x100 grows within what a 100x80 surface holds in reserve; 260x240
    // goes beyond it.
    QTest::newRow("colour, within") << qreal(1.0) << false << QSize(120, 100) << QRect();
    QTest::newRow("picture, within") << qreal(1.0) << true << QSize(120, 100) << QRect();
    QTest::newRow("picture, beyond") << qreal(1.0) << true << QSize(260, 240) << QRect();
    QTest::newRow("picture, within, ratio 2") << qreal(2.0) << true << QSize(120, 100) << QRect();
    QTest::newRow("picture, beyond, ratio 1.5") << qreal(1.5) << true << QSize(260, 240) << QRect();
    QTest::newRow("picture, within, gain partly painted over")
        << qreal(1.0) << true << QSize(120, 100) << QRect(10, 25, 105, 60);
    QTest::newRow("colour, within, gain all painted over")
        << qreal(1.0) << false << QSize(120, 100) << QRect(0, 0, 120, 100);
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
    QFETCH(QRect, paintedOver);
    if (!paintedOver.isNull()) {
        paintBlock(surface, paintedOver, Qt::yellow);
    }

    DrawingSurface expected;
    expected.resize(last, ratio);
    background(expected);
    paintBlock(expected, QRect(0, 0, 40, 20), Qt::blue);
    paintBlock(expected, QRect(70, 5, 20, 10), Qt::green);
    if (!paintedOver.isNull()) {
        paintBlock(expected, paintedOver, Qt::yellow);
    }

    const QImage shown = surface.image();
    QCOMPARE(shown.size(), expected.image().size());
    QCOMPARE(shown.devicePixelRatio(), ratio);
    QCOMPARE(shown, expected.image());
}

// A surface may hold more pixels than it shows, is drawn as a fill while it
// shows its colour alone, and straight from a painting that covers it all:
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

// A surface that is read after every step shows each painting as it is
// made; one that is drawn or read only at the end must show the same,
// whichever paintings hide, cut or outlast the others meanwhile.
void TestDrawingSurface::paintingsShowAsIfEachWereMadeAtOnce_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<Steps>("steps");

    const auto block = [](const QRect &logical, const QColor &colour) {
        return [=](DrawingSurface &surface) { paintBlock(surface, logical, colour); };
    };
    const auto resize = [](const QSize &size) {
        return [=](DrawingSurface &surface) { surface.resize(size, surface.devicePixelRatio()); };
    };
    const auto run = [](std::initializer_list<Step> steps) { return Steps(steps); };
    // A picture that is not one colour, mirrored both ways, beyond the
    // surface on every side.
    const Step turned = [](DrawingSurface &surface) {
        surface.paintPicture(checkered(), 110 * twipsPerPixelX(), 95 * twipsPerPixelY(),
                             -120 * twipsPerPixelX(), -100 * twipsPerPixelY());
    };

    for (const qreal ratio : {1.0, 2.0, 1.5}) {
        const QByteArray at = QByteArray(", ratio ") + QByteArray::number(ratio);
        QTest::newRow("covered whole" + at)
            << ratio << run({block({0, 0, 100, 80}, Qt::blue), block({0, 0, 100, 80}, Qt::green)});
        QTest::newRow("covered in part" + at)
            << ratio << run({block({0, 0, 100, 80}, Qt::blue), block({10, 10, 50, 90}, Qt::green)});
        QTest::newRow("small, then larger over part of it" + at)
            << ratio << run({block({60, 40, 30, 30}, Qt::blue), block({0, 0, 80, 60}, Qt::green)});
        QTest::newRow("turned, beyond every side, then shrunk" + at)
            << ratio << run({turned, resize({70, 50})});
        QTest::newRow("turned, beyond every side, then shrunk and grown" + at)
            << ratio << run({turned, resize({70, 50}), resize({130, 110})});
        QTest::newRow("shrunk, painted within, grown" + at)
            << ratio
            << run({block({0, 0, 100, 80}, Qt::blue), resize({60, 40}),
                    block({0, 0, 60, 40}, Qt::green), block({50, 0, 10, 40}, Qt::red),
                    resize({90, 70})});
        QTest::newRow("grown beyond what it holds" + at)
            << ratio << run({turned, block({20, 20, 20, 20}, Qt::blue), resize({300, 260})});
        QTest::newRow("new colour" + at)
            << ratio
            << run({turned, [](DrawingSurface &surface) { surface.setBackColor(Qt::yellow); },
                    block({10, 10, 20, 20}, Qt::blue), resize({110, 90})});
        QTest::newRow("new background picture" + at)
            << ratio
            << run({turned, [](DrawingSurface &surface) { surface.setPicture(checkered()); },
                    resize({120, 95})});
        QTest::newRow("another pixel ratio" + at)
            << ratio
            << run({turned, block({20, 20, 20, 20}, Qt::blue),
                    [](DrawingSurface &surface) { surface.resize(QSize(100, 80), 3.0); }});
    }
    // Tiles, as a textured window is painted: more than are ever held back.
    Steps tiles;
    for (int i = 0; i < 40; ++i) {
        tiles.push_back(
            block(QRect((i % 8) * 13, (i / 8) * 17, 13, 17), QColor::fromHsv(i * 9, 200, 200)));
    }
    tiles.push_back(resize({90, 60}));
    tiles.push_back(block({5, 5, 30, 30}, Qt::white));
    QTest::newRow("many tiles") << 1.0 << tiles;
}

void TestDrawingSurface::paintingsShowAsIfEachWereMadeAtOnce()
{
    QFETCH(qreal, ratio);
    QFETCH(Steps, steps);

    const auto start = [ratio](DrawingSurface &surface) {
        surface.resize(QSize(100, 80), ratio);
        surface.setBackColor(QColor(200, 30, 30));
    };
    DrawingSurface atOnce;
    start(atOnce);
    DrawingSurface atTheEnd;
    start(atTheEnd);
    for (const Step &step : steps) {
        step(atOnce);
        // Read back, so that the step is in the pixels before the next.
        atOnce.image();
        step(atTheEnd);
    }

    const QImage expected = atOnce.image();
    // Drawn first: drawing must not need the pixels to be made.
    const auto drawAtTheEnd = [&](QPainter &p) { atTheEnd.draw(p, {5, 7}); };
    const QImage drawn = inWindow(atTheEnd.devicePixelRatio(), drawAtTheEnd);
    QCOMPARE(drawn, inWindow(expected.devicePixelRatio(),
                             [&](QPainter &p) { p.drawImage(QPoint(5, 7), expected); }));
    QCOMPARE(atTheEnd.image(), expected);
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
