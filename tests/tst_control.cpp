// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/controls/designfont.h"
#include "platform/controls/label.h"
#include "platform/controls/textbox.h"

// Qt
#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QTest>

using namespace orvessa;

// Font sizes set on a hidden control: a text box takes them only when shown,
// and must then show the last size set, never an earlier one. A design's
// font name resolves to the face the machine would draw for it anyway.
class TestControl : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void hiddenControlsShowTheLastFontSizeSet();
    void designFontFamilyNamesOnlyAMissingArialsSubstitute_data();
    void designFontFamilyNamesOnlyAMissingArialsSubstitute();
    void designFontDrawsAsArialDid_data();
    void designFontDrawsAsArialDid();
};

void TestControl::hiddenControlsShowTheLastFontSizeSet()
{
    QWidget window;
    TextBox box(&window);
    Label label(&window);
    box.setPlainText(QStringLiteral("The Star"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    box.setFontSize(10);
    QCOMPARE(box.font().pointSizeF(), 10.0);

    box.hide();
    label.hide();
    box.setFontSize(14);
    box.setFontSize(16.5);
    label.setFontSize(16.5);
    QCOMPARE(box.fontSize(), 16.5);
    QCOMPARE(label.font().pointSizeF(), 16.5);

    box.show();
    QCOMPARE(box.font().pointSizeF(), 16.5);
    QCOMPARE(box.document()->defaultFont().pointSizeF(), 16.5);
    // Shown again with no change in between, it keeps the size.
    box.hide();
    box.show();
    QCOMPARE(box.font().pointSizeF(), 16.5);
}

void TestControl::designFontFamilyNamesOnlyAMissingArialsSubstitute_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("expected");

    const QStringList withLiberation{QStringLiteral("DejaVu Sans"),
                                     QStringLiteral("Liberation Sans")};
    QTest::newRow("Arial missing")
        << QStringLiteral("Arial") << withLiberation << QStringLiteral("Liberation Sans");
    // A machine with the real face draws with it.
    QTest::newRow("Arial installed")
        << QStringLiteral("Arial")
        << QStringList{QStringLiteral("arial"), QStringLiteral("Liberation Sans")}
        << QStringLiteral("Arial");
    // Without the substitute the choice stays with fontconfig.
    QTest::newRow("neither") << QStringLiteral("Arial")
                             << QStringList{QStringLiteral("DejaVu Sans")}
                             << QStringLiteral("Arial");
    QTest::newRow("another family")
        << QStringLiteral("Courier New") << withLiberation << QStringLiteral("Courier New");
}

void TestControl::designFontFamilyNamesOnlyAMissingArialsSubstitute()
{
    QFETCH(QString, family);
    QFETCH(QStringList, installed);
    QFETCH(QString, expected);
    QCOMPARE(designFontFamily(family, installed), expected);
}

void TestControl::designFontDrawsAsArialDid_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::newRow("heading") << 12.0 << true;
    QTest::newRow("meaning") << 9.75 << false;
    QTest::newRow("scaled meaning") << 12.1875 << false;
}

// Against a label given "Arial" as Qt resolves it unaided: the same face,
// the same metrics and the same pixels.
void TestControl::designFontDrawsAsArialDid()
{
    QFETCH(double, points);
    QFETCH(bool, bold);
    const QString text = QStringLiteral("Past \u2014 Wheel of Fortune: gain, luck, fate.");

    QWidget window;
    Label designed(&window);
    Label plain(&window);
    designed.setDesignFont(QStringLiteral("Arial"), points, bold, false);
    QFont arial(QStringLiteral("Arial"));
    arial.setBold(bold);
    arial.setPointSizeF(points);
    plain.setFont(arial);
    for (Label *label : {&designed, &plain}) {
        label->setText(text);
        label->resize(420, 40);
    }

    const QFontInfo designedInfo(designed.font());
    const QFontInfo plainInfo(plain.font());
    QCOMPARE(designedInfo.family(), plainInfo.family());
    QCOMPARE(designedInfo.styleName(), plainInfo.styleName());
    QCOMPARE(designedInfo.pixelSize(), plainInfo.pixelSize());

    const QImage designedImage = designed.grab().toImage();
    QVERIFY(designedImage == plain.grab().toImage());
    // The text was drawn at all: not every pixel is the background.
    QImage background = designedImage;
    background.fill(designedImage.pixel(0, 0));
    QVERIFY(designedImage != background);
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestControl test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_control.moc"
