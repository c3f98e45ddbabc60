// own
#include "support/testwindow.h"

// Qt
#include <QTest>

using namespace orvessa;

class TestMainWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startsFaceDown();
};

void TestMainWindow::startsFaceDown()
{
    test::TestWindow t;
    QCOMPARE(t.window->windowTitle(), QStringLiteral("Orvessa Tarot - v2.0"));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
