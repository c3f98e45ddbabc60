// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/controls/picturebox.h"
#include "platform/controls/sunkenborder.h"
#include "platform/drawing/twips.h"

// Qt
#include <QApplication>
#include <QPainter>
#include <QTest>
#include <qdrawutil.h>

using namespace orvessa;

namespace {

// Distinct colours, so that a ring in the wrong colour shows.
QPalette distinctPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Dark, QColor(10, 20, 30));
    palette.setColor(QPalette::Light, QColor(240, 230, 220));
    palette.setColor(QPalette::Shadow, QColor(90, 0, 0));
    palette.setColor(QPalette::Midlight, QColor(0, 120, 0));
    return palette;
}

} // namespace

// The slots' border is filled rather than stroked; it must stay the panel
// Qt draws, pixel for pixel, at every size a slot can take. Written straight
// into a framed picture, and a slot painted from that picture in one copy,
// it must show what filling it over the drawn picture shows.
class TestSunkenBorder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void matchesQtsPanel_data();
    void matchesQtsPanel();
    void writtenMatchesDrawn_data();
    void writtenMatchesDrawn();
    void framedSlotShowsWhatItsSurfaceAndBorderShow_data();
    void framedSlotShowsWhatItsSurfaceAndBorderShow();
};

void TestSunkenBorder::matchesQtsPanel_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<qreal>("ratio");

    QTest::newRow("slot") << QRect(0, 0, 181, 213) << qreal(1.0);
    QTest::newRow("offset") << QRect(3, 5, 40, 30) << qreal(1.0);
    // Too small for the inner ring, then too small for anything.
    QTest::newRow("4x4") << QRect(0, 0, 4, 4) << qreal(1.0);
    QTest::newRow("5x3") << QRect(0, 0, 5, 3) << qreal(1.0);
    QTest::newRow("1x9") << QRect(0, 0, 1, 9) << qreal(1.0);
    QTest::newRow("ratio 2") << QRect(0, 0, 181, 213) << qreal(2.0);
    QTest::newRow("ratio 3, offset") << QRect(2, 1, 30, 20) << qreal(3.0);
    QTest::newRow("ratio 2, 2x3") << QRect(1, 1, 2, 3) << qreal(2.0);
    QTest::newRow("ratio 2, 1x9") << QRect(0, 0, 1, 9) << qreal(2.0);
}

void TestSunkenBorder::matchesQtsPanel()
{
    QFETCH(QRect, rect);
    QFETCH(qreal, ratio);

    const QPalette palette = distinctPalette();
    const auto canvas = [&] {
        QImage image(QSize(rect.right() + 4, rect.bottom() + 4) * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        return image;
    };
    QImage expected = canvas();
    {
        QPainter painter(&expected);
        qDrawWinPanel(&painter, rect, palette, true, nullptr);
    }
    QImage drawn = canvas();
    {
        QPainter painter(&drawn);
        drawSunkenBorder(painter, rect, palette);
    }
    QCOMPARE(drawn, expected);
}

void TestSunkenBorder::writtenMatchesDrawn_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("slot") << QSize(176, 211);
    QTest::newRow("5x5") << QSize(5, 5);
    // Too small for the inner ring, then too small for anything.
    QTest::newRow("4x9") << QSize(4, 9);
    QTest::newRow("1x9") << QSize(1, 9);
}

void TestSunkenBorder::writtenMatchesDrawn()
{
    QFETCH(QSize, size);
    const QPalette palette = distinctPalette();
    QImage drawn(size, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QImage written = drawn;
    {
        QPainter painter(&drawn);
        drawSunkenBorder(painter, drawn.rect(), palette);
    }
    QVERIFY(sunkenBorderWritable(palette));
    writeSunkenBorder(written, palette);
    QCOMPARE(written, drawn);
}

void TestSunkenBorder::framedSlotShowsWhatItsSurfaceAndBorderShow_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("turned");
    // Pixels of the picture beyond the surface's right and bottom edges.
    QTest::addColumn<int>("overhang");
    QTest::newRow("slot") << QSize(176, 211) << false << 0;
    // As the window paints a slot: over the whole box, border included.
    QTest::newRow("as the window paints") << QSize(176, 211) << false << 4;
    QTest::newRow("turned") << QSize(175, 211) << true << 4;
    QTest::newRow("small") << QSize(9, 7) << false << 0;
}

// The same slot painted from its framed picture, then, once its surface
// has put the picture into its pixels, drawn and bordered apart.
void TestSunkenBorder::framedSlotShowsWhatItsSurfaceAndBorderShow()
{
    QFETCH(QSize, size);
    QFETCH(bool, turned);
    QFETCH(int, overhang);

    QImage picture(40, 60, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            picture.setPixel(x, y, qRgb(x * 6, y * 4, (x * y) % 256));
        }
    }
    QWidget window;
    PictureBox box(&window, 2);
    box.setPalette(distinctPalette());
    box.setGeometryTwips(0, 0, size.width() * twipsPerPixelX(), size.height() * twipsPerPixelY());
    const double w = (size.width() - 4 + overhang) * twipsPerPixelX();
    const double h = (size.height() - 4 + overhang) * twipsPerPixelY();
    if (turned) {
        box.paintPicture(picture, w, h, -w, -h);
    } else {
        box.paintPicture(picture, 0, 0, w, h);
    }
    QVERIFY(box.drawsFramedPicture());
    const QImage framed = box.grab().toImage();
    // Framed once, and shown again from what was framed.
    QCOMPARE(box.grab().toImage(), framed);

    QVERIFY(!box.surface().image().isNull());
    QVERIFY(!box.drawsFramedPicture());
    QCOMPARE(box.grab().toImage(), framed);
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestSunkenBorder test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sunkenborder.moc"
