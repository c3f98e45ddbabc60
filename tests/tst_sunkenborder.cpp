// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/controls/sunkenborder.h"

// Qt
#include <QApplication>
#include <QPainter>
#include <QTest>
#include <qdrawutil.h>

using namespace orvessa;

// The slots' border is filled rather than stroked; it must stay the panel
// Qt draws, pixel for pixel, at every size a slot can take.
class TestSunkenBorder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void matchesQtsPanel_data();
    void matchesQtsPanel();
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

    // Distinct colours, so that a ring in the wrong colour shows.
    QPalette palette;
    palette.setColor(QPalette::Dark, QColor(10, 20, 30));
    palette.setColor(QPalette::Light, QColor(240, 230, 220));
    palette.setColor(QPalette::Shadow, QColor(90, 0, 0));
    palette.setColor(QPalette::Midlight, QColor(0, 120, 0));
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

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestSunkenBorder test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sunkenborder.moc"
