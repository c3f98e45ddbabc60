// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/windowing/sizeownership.h"

// Qt
#include <QTest>

using namespace orvessa;

Q_DECLARE_METATYPE(orvessa::WindowManagerState)

namespace {

WindowManagerState states(bool vert, bool horz, bool fullScreen = false, bool tiled = false)
{
    WindowManagerState s;
    s.maximizedVertically = vert;
    s.maximizedHorizontally = horz;
    s.fullScreen = fullScreen;
    s.tiled = tiled;
    return s;
}

} // namespace

class TestSizeOwnership : public QObject {
    Q_OBJECT
private slots:
    void windowManagerOwnsTheSidesItImposes_data();
    void windowManagerOwnsTheSidesItImposes();
};

void TestSizeOwnership::windowManagerOwnsTheSidesItImposes_data()
{
    QTest::addColumn<WindowManagerState>("state");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<bool>("width");
    QTest::addColumn<bool>("height");

    QTest::newRow("floating") << states(false, false) << false << false << false;
    // Snapped to a screen half: the height is the window manager's, the
    // width still the program's, so the columns can stay whole.
    QTest::newRow("maximized vertically") << states(true, false) << false << false << true;
    QTest::newRow("maximized horizontally") << states(false, true) << false << true << false;
    QTest::newRow("maximized both ways") << states(true, true) << false << true << true;
    QTest::newRow("full screen") << states(false, false, true) << false << true << true;
    QTest::newRow("snapped to an edge")
        << states(false, false, false, true) << false << true << true;
    // A tiling window manager sets no state but answers with its tile.
    QTest::newRow("refused by a tiling manager") << states(false, false) << true << true << true;
    QTest::newRow("refused while maximized vertically")
        << states(true, false) << true << true << true;
}

void TestSizeOwnership::windowManagerOwnsTheSidesItImposes()
{
    QFETCH(WindowManagerState, state);
    QFETCH(bool, refused);
    QFETCH(bool, width);
    QFETCH(bool, height);

    const SizeOwnership sides = sizeOwnershipFor(state, refused);
    QCOMPARE(sides.width, width);
    QCOMPARE(sides.height, height);
}

QTEST_APPLESS_MAIN(TestSizeOwnership)
#include "tst_sizeownership.moc"
