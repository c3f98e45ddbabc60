// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/forms/sizeowner.h"

// Qt
#include <QTest>

using namespace orvessa;

Q_DECLARE_METATYPE(orvessa::WindowManagerState)
Q_DECLARE_METATYPE(orvessa::SizeExchange)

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

SizeExchange exchange(QSize asked, QSize confirmed, bool pending = false)
{
    SizeExchange e;
    e.asked = asked;
    e.confirmed = confirmed;
    e.requestPending = pending;
    return e;
}

} // namespace

class TestSizeOwner : public QObject {
    Q_OBJECT
private slots:
    void windowManagerOwnsTheSidesItImposes_data();
    void windowManagerOwnsTheSidesItImposes();
};

void TestSizeOwner::windowManagerOwnsTheSidesItImposes_data()
{
    QTest::addColumn<WindowManagerState>("state");
    QTest::addColumn<SizeExchange>("exchange");
    QTest::addColumn<bool>("width");
    QTest::addColumn<bool>("height");

    const QSize asked(611, 384);
    const SizeExchange granted = exchange(asked, asked);
    QTest::newRow("floating, size granted") << states(false, false) << granted << false << false;
    QTest::newRow("nothing asked yet") << states(false, false) << SizeExchange() << false << false;
    // Snapped to a screen half: the height is the window manager's, the
    // width still the program's, so the columns can stay whole.
    QTest::newRow("maximized vertically") << states(true, false) << granted << false << true;
    QTest::newRow("maximized horizontally") << states(false, true) << granted << true << false;
    QTest::newRow("maximized both ways") << states(true, true) << granted << true << true;
    QTest::newRow("full screen") << states(false, false, true) << granted << true << true;
    QTest::newRow("snapped to an edge")
        << states(false, false, false, true) << granted << true << true;
    // A tiling window manager sets no state but answers with its tile.
    QTest::newRow("refused by a tiling manager")
        << states(false, false) << exchange(asked, QSize(1596, 1180)) << true << true;
    QTest::newRow("refused one way only")
        << states(false, false) << exchange(asked, QSize(611, 1175)) << true << true;
    QTest::newRow("refused while maximized vertically")
        << states(true, false) << exchange(QSize(713, 1175), QSize(611, 1175)) << true << true;
    // Not refusals: an answer still to come (a drag the window manager
    // reported before it had the request), and a pixel of rounding.
    QTest::newRow("answer still to come")
        << states(false, false) << exchange(asked, QSize(1596, 1180), true) << false << false;
    QTest::newRow("rounded by a pixel each way")
        << states(false, false) << exchange(asked, QSize(612, 383)) << false << false;
    QTest::newRow("two pixels off")
        << states(false, false) << exchange(asked, QSize(613, 384)) << true << true;
}

void TestSizeOwner::windowManagerOwnsTheSidesItImposes()
{
    QFETCH(WindowManagerState, state);
    QFETCH(SizeExchange, exchange);
    QFETCH(bool, width);
    QFETCH(bool, height);

    const SizeOwnership sides = windowManagerSides(state, exchange);
    QCOMPARE(sides.width, width);
    QCOMPARE(sides.height, height);
}

QTEST_APPLESS_MAIN(TestSizeOwner)
#include "tst_sizeowner.moc"
