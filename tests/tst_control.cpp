// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/forms/label.h"
#include "platform/forms/textbox.h"

// Qt
#include <QApplication>
#include <QTest>

using namespace orvessa;

// Font sizes set on a hidden control: a text box takes them only when shown,
// and must then show the last size set, never an earlier one.
class TestControl : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void hiddenControlsShowTheLastFontSizeSet();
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

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestControl test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_control.moc"
