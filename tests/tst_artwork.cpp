// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks the pictures built into the program byte for byte against the form
// each one must have: the card faces, back and demonstration card with
// their finer versions, the five background textures and the icon. What
// they show is left to the eye.

// Qt
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTest>

// std
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

QByteArray embedded(const QString &name)
{
    QFile file(QStringLiteral(":/pictures/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

unsigned u8(const QByteArray &bytes, qsizetype at)
{
    return static_cast<unsigned char>(bytes.at(at));
}

unsigned u16(const QByteArray &bytes, qsizetype at)
{
    return u8(bytes, at) | u8(bytes, at + 1) << 8;
}

std::uint32_t u32(const QByteArray &bytes, qsizetype at)
{
    return u16(bytes, at) | static_cast<std::uint32_t>(u16(bytes, at + 2)) << 16;
}

int distinctColours(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            colours.insert(image.pixel(x, y));
        }
    }
    return static_cast<int>(colours.size());
}

// Mean colour difference between two columns (or rows) of a picture.
double lineStep(const QImage &image, bool columns, int a, int b)
{
    const int length = columns ? image.height() : image.width();
    double sum = 0;
    for (int i = 0; i < length; ++i) {
        const QRgb p = columns ? image.pixel(a, i) : image.pixel(i, a);
        const QRgb q = columns ? image.pixel(b, i) : image.pixel(i, b);
        sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
               std::abs(qBlue(p) - qBlue(q));
    }
    return sum / length;
}

struct Seam {
    double wrap;  // step from the last column (row) to the first
    double fence; // the largest step between neighbours that is not an outlier
};

// A tiled picture shows a seam when the step across its wrap-around edge
// stands out from the steps between its own neighbouring lines. "Stands
// out" is Tukey's outlier fence (upper quartile plus 1.5 interquartile
// ranges): a grainy texture's steps vary from line to line, and the edge
// may land anywhere among them, but not beyond them.
Seam seam(const QImage &image, bool columns)
{
    const int count = columns ? image.width() : image.height();
    std::vector<double> steps;
    for (int i = 0; i + 1 < count; ++i) {
        steps.push_back(lineStep(image, columns, i, i + 1));
    }
    std::sort(steps.begin(), steps.end());
    const double lower = steps[steps.size() / 4];
    const double upper = steps[steps.size() * 3 / 4];
    return {lineStep(image, columns, count - 1, 0), upper + 1.5 * (upper - lower)};
}

} // namespace

class TestArtwork : public QObject {
    Q_OBJECT

private slots:
    void gifFormat_data();
    void gifFormat();
    void finerPictureFormat_data();
    void finerPictureFormat();
    void texturesTileWithoutSeam_data();
    void texturesTileWithoutSeam();
    void seamMeasureCatchesAnEdge();
    void cardBackIsSymmetric();
    void iconFormat();
};

void TestArtwork::gifFormat_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("tableSize");
    QTest::addColumn<int>("maxColours");

    struct Row {
        const char *name;
        int width, height, tableSize, maxColours;
    };
    const Row rows[] = {
        {"card00.gif", 200, 240, 256, 184},   {"card01.gif", 200, 240, 128, 92},
        {"card02.gif", 200, 240, 32, 19},     {"card03.gif", 200, 240, 256, 256},
        {"card04.gif", 200, 240, 256, 256},   {"card05.gif", 200, 240, 16, 16},
        {"card06.gif", 200, 240, 256, 197},   {"card07.gif", 200, 240, 256, 256},
        {"card08.gif", 200, 240, 256, 225},   {"card09.gif", 200, 240, 256, 256},
        {"card10.gif", 200, 240, 256, 247},   {"card11.gif", 200, 240, 256, 148},
        {"card12.gif", 200, 240, 256, 253},   {"card13.gif", 200, 240, 64, 48},
        {"card14.gif", 200, 240, 128, 119},   {"card15.gif", 200, 240, 256, 215},
        {"card16.gif", 200, 240, 256, 241},   {"card17.gif", 200, 240, 256, 216},
        {"card18.gif", 200, 240, 256, 181},   {"card19.gif", 200, 240, 256, 213},
        {"card20.gif", 200, 240, 256, 218},   {"card21.gif", 200, 240, 256, 256},
        {"cardback.gif", 200, 240, 256, 139}, {"cardpitch.gif", 200, 240, 8, 6},
        {"fire.gif", 106, 79, 16, 15},        {"grass.gif", 106, 79, 8, 8},
        {"sand.gif", 106, 79, 16, 10},        {"sky.gif", 106, 79, 16, 10},
        {"water.gif", 106, 79, 16, 15},
    };
    for (const Row &r : rows) {
        QTest::newRow(r.name) << QString::fromLatin1(r.name) << r.width << r.height << r.tableSize
                              << r.maxColours;
    }
}

void TestArtwork::gifFormat()
{
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, tableSize);
    QFETCH(int, maxColours);

    const QByteArray gif = embedded(name);
    QVERIFY2(!gif.isEmpty(), "picture missing from the resources");
    QVERIFY(gif.size() > 13);
    QCOMPARE(gif.left(6), QByteArray("GIF89a"));

    // Logical screen descriptor: size, then a global table of the given size.
    QCOMPARE(int(u16(gif, 6)), width);
    QCOMPARE(int(u16(gif, 8)), height);
    const unsigned screenFlags = u8(gif, 10);
    QVERIFY2(screenFlags & 0x80, "no global colour table");
    QCOMPARE(2 << (screenFlags & 0x07), tableSize);

    // Block stream: exactly one image, then the trailer, nothing else.
    qsizetype at = 13 + 3 * tableSize;
    QVERIFY(at < gif.size());
    QCOMPARE(u8(gif, at), 0x2Cu); // an extension block (0x21) here would fail too
    QVERIFY(at + 10 < gif.size());
    QCOMPARE(u16(gif, at + 1), 0u);
    QCOMPARE(u16(gif, at + 3), 0u);
    QCOMPARE(int(u16(gif, at + 5)), width);
    QCOMPARE(int(u16(gif, at + 7)), height);
    const unsigned imageFlags = u8(gif, at + 9);
    QVERIFY2(!(imageFlags & 0x80), "local colour table");
    QVERIFY2(!(imageFlags & 0x40), "interlaced");
    at += 10;
    at += 1; // LZW minimum code size
    while (at < gif.size() && u8(gif, at) != 0) {
        at += 1 + u8(gif, at);
    }
    QVERIFY2(at < gif.size(), "image data runs past the end");
    at += 1; // block terminator
    QVERIFY(at < gif.size());
    QCOMPARE(u8(gif, at), 0x3Bu); // a second image or an extension would show here
    QCOMPARE(at + 1, gif.size());

    const QImage image = QImage::fromData(gif, "GIF");
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(width, height));
    QVERIFY(!image.hasAlphaChannel());
    QVERIFY2(distinctColours(image) <= maxColours,
             qPrintable(QStringLiteral("%1 colours used").arg(distinctColours(image))));
}

void TestArtwork::finerPictureFormat_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("picture");

    // Every card picture, the back and the demonstration card have one.
    for (int card = 0; card < 22; ++card) {
        const QString stem = QStringLiteral("card%1").arg(card, 2, 10, QLatin1Char('0'));
        QTest::newRow(qPrintable(stem)) << stem + QStringLiteral("@2x.png") << stem + ".gif";
    }
    QTest::newRow("cardback") << QStringLiteral("cardback@2x.png")
                              << QStringLiteral("cardback.gif");
    QTest::newRow("cardpitch") << QStringLiteral("cardpitch@2x.png")
                               << QStringLiteral("cardpitch.gif");
}

// The finer picture is an opaque true-colour PNG at twice the size of its
// picture, and shows the same drawing: one built from the wrong source, or
// committed without the other, would show as soon as the screen changes.
void TestArtwork::finerPictureFormat()
{
    QFETCH(QString, name);
    QFETCH(QString, picture);

    const QByteArray png = embedded(name);
    QVERIFY2(!png.isEmpty(), "picture missing from the resources");
    QVERIFY(png.size() > 33);
    QCOMPARE(png.left(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
    QCOMPARE(png.mid(12, 4), QByteArray("IHDR"));
    const auto u32be = [&](qsizetype at) {
        return u8(png, at) << 24 | u8(png, at + 1) << 16 | u8(png, at + 2) << 8 | u8(png, at + 3);
    };
    QCOMPARE(u32be(16), 400u);
    QCOMPARE(u32be(20), 480u);
    QCOMPARE(u8(png, 24), 8u); // bits per channel
    QCOMPARE(u8(png, 25), 2u); // RGB: no palette, no alpha
    QCOMPARE(u8(png, 28), 0u); // not interlaced

    const QImage finer = QImage::fromData(png, "PNG");
    QVERIFY(!finer.isNull());
    QCOMPARE(finer.size(), QSize(400, 480));
    QVERIFY(!finer.hasAlphaChannel());

    const QImage small =
        QImage::fromData(embedded(picture), "GIF").convertToFormat(QImage::Format_RGB32);
    QVERIFY(!small.isNull());
    const QImage reduced =
        finer.convertToFormat(QImage::Format_RGB32)
            .scaled(small.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Mean difference per channel: a few steps for the same drawing (edges
    // and the small picture's palette), several tens for another picture.
    double sum = 0;
    for (int y = 0; y < small.height(); ++y) {
        for (int x = 0; x < small.width(); ++x) {
            const QRgb p = small.pixel(x, y);
            const QRgb q = reduced.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    }
    const double mean = sum / (3.0 * small.width() * small.height());
    QVERIFY2(mean < 15, qPrintable(QStringLiteral("differs by %1 per channel").arg(mean)));
}

void TestArtwork::texturesTileWithoutSeam_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("companion");

    // The plain colour the meaning boxes show over each texture.
    QTest::newRow("fire") << QStringLiteral("fire.gif") << QColor(255, 119, 138);
    QTest::newRow("grass") << QStringLiteral("grass.gif") << QColor(105, 170, 133);
    QTest::newRow("sand") << QStringLiteral("sand.gif") << QColor(214, 190, 167);
    QTest::newRow("sky") << QStringLiteral("sky.gif") << QColor(187, 195, 217);
    QTest::newRow("water") << QStringLiteral("water.gif") << QColor(139, 215, 231);
}

void TestArtwork::texturesTileWithoutSeam()
{
    QFETCH(QString, name);
    QFETCH(QColor, companion);

    const QImage image = QImage::fromData(embedded(name), "GIF");
    QVERIFY(!image.isNull());

    for (bool columns : {true, false}) {
        const Seam s = seam(image, columns);
        QVERIFY2(s.wrap <= s.fence,
                 qPrintable(QStringLiteral("%1 seam: step %2 across the edge, at most %3 inside")
                                .arg(columns ? "vertical" : "horizontal")
                                .arg(s.wrap)
                                .arg(s.fence)));
    }

    // The companion colour must read as a tone of the texture.
    double sum[3] = {};
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            sum[0] += qRed(p);
            sum[1] += qGreen(p);
            sum[2] += qBlue(p);
        }
    }
    const double n = double(image.width()) * image.height();
    const double distance = std::hypot(sum[0] / n - companion.red(), sum[1] / n - companion.green(),
                                       sum[2] / n - companion.blue());
    QVERIFY2(distance <= 24, qPrintable(QStringLiteral("mean colour %1 away").arg(distance)));
}

void TestArtwork::seamMeasureCatchesAnEdge()
{
    // A ramp that restarts at each tile edge: the jump back is a seam.
    QImage ramp(106, 79, QImage::Format_RGB32);
    for (int y = 0; y < ramp.height(); ++y) {
        for (int x = 0; x < ramp.width(); ++x) {
            ramp.setPixel(x, y, qRgb(x * 2, 100, y * 3));
        }
    }
    QVERIFY(seam(ramp, true).wrap > seam(ramp, true).fence);
    QVERIFY(seam(ramp, false).wrap > seam(ramp, false).fence);
}

void TestArtwork::cardBackIsSymmetric()
{
    // The back must not give away which way up a card lies.
    const QImage back = QImage::fromData(embedded(QStringLiteral("cardback.gif")), "GIF")
                            .convertToFormat(QImage::Format_RGB32);
    QVERIFY(!back.isNull());
    QCOMPARE(back.mirrored(true, false), back);
    QCOMPARE(back.mirrored(false, true), back);
}

void TestArtwork::iconFormat()
{
    const QByteArray ico = embedded(QStringLiteral("orvessa.ico"));
    QCOMPARE(ico.size(), 766);

    // Directory: one icon image, 32 x 32, 16 colours, right after the entry.
    QCOMPARE(u16(ico, 0), 0u);
    QCOMPARE(u16(ico, 2), 1u);
    QCOMPARE(u16(ico, 4), 1u);
    QCOMPARE(u8(ico, 6), 32u);
    QCOMPARE(u8(ico, 7), 32u);
    QCOMPARE(u8(ico, 8), 16u);
    QCOMPARE(u16(ico, 12), 4u);
    QCOMPARE(u32(ico, 14), 744u);
    QCOMPARE(u32(ico, 18), 22u);

    // BITMAPINFOHEADER, its height covering the colour bitmap and the mask.
    QCOMPARE(u32(ico, 22), 40u);
    QCOMPARE(u32(ico, 26), 32u);
    QCOMPARE(u32(ico, 30), 64u);
    QCOMPARE(u16(ico, 34), 1u);
    QCOMPARE(u16(ico, 36), 4u);
    QCOMPARE(u32(ico, 38), 0u);

    const int palette[16][3] = {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                                {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
                                {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                                {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
    for (int i = 0; i < 16; ++i) {
        const qsizetype at = 62 + 4 * i; // stored blue, green, red, reserved
        QCOMPARE(int(u8(ico, at + 2)), palette[i][0]);
        QCOMPARE(int(u8(ico, at + 1)), palette[i][1]);
        QCOMPARE(int(u8(ico, at)), palette[i][2]);
    }

    constexpr qsizetype pixelsAt = 126;
    constexpr qsizetype maskAt = pixelsAt + 512;
    int clear = 0;
    QSet<unsigned> opaqueIndices;
    for (int i = 0; i < 1024; ++i) {
        const bool transparent = u8(ico, maskAt + i / 8) & (0x80u >> (i % 8));
        clear += transparent ? 1 : 0;
        const unsigned index = (u8(ico, pixelsAt + i / 2) >> (i % 2 ? 0 : 4)) & 0x0F;
        QVERIFY2(index == 0 || index == 7 || index == 8 || index == 15,
                 "a colour other than black, the two greys and white");
        if (!transparent) {
            opaqueIndices.insert(index);
        }
    }
    QCOMPARE(clear, 247);
    QCOMPARE(opaqueIndices, (QSet<unsigned>{0, 7, 8, 15}));

    // Qt itself must read it: it is the window icon and the slots' pointer.
    const QImage image = QImage::fromData(ico, "ICO");
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(32, 32));
    int decodedClear = 0;
    QSet<QRgb> decodedColours;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) == 0) {
                ++decodedClear;
            } else {
                decodedColours.insert(p | 0xFF000000u);
            }
        }
    }
    QCOMPARE(decodedClear, 247);
    QCOMPARE(decodedColours, (QSet<QRgb>{qRgb(0, 0, 0), qRgb(128, 128, 128), qRgb(192, 192, 192),
                                         qRgb(255, 255, 255)}));
}

QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
