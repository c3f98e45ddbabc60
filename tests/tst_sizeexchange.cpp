// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/windowing/sizeexchange.h"
#include "support/cardsfview.h"
#include "support/scriptedwindowsystem.h"
#include "support/testwindow.h"

// Qt
#include <QTest>

// std
#include <memory>
#include <optional>

using namespace orvessa;

namespace {

// Long enough for the window's quiet moment, and for the give-back wait.
constexpr int QuietWaitMs = 180;
constexpr int GiveBackWaitMs = 260;
constexpr int XYdiff = 3060;
const QSize Start(613, 409);

// The main window, shown, with a window manager played by the test.
struct Fixture {
    test::TestWindow t;
    CardsF &w = *t.window;
    test::ScriptedWindowSystem *wm = nullptr;

    Fixture()
    {
        auto system = std::make_unique<test::ScriptedWindowSystem>(&w);
        wm = system.get();
        w.useWindowSystem(std::move(system));
    }

    bool show()
    {
        w.show();
        return QTest::qWaitForWindowExposed(&w);
    }

    const GeometryState &geometry() const { return test::CardsFView(w).geometry(); }
};

} // namespace

class TestSizeExchange : public QObject {
    Q_OBJECT
private slots:
    void aPassAtTheWindowsSizeAsksNothing();
    void aDragIsAskedForOnceTheButtonIsLetGo();
    void aDragWhoseButtonIsHiddenIsAskedForAtGrowingIntervals();
    void aRefusalAskedTwiceIsKeptForGood();
    void aLateReportIsNotLaidOut();
    void aFrameIsTakenAsItsRouteSays_data();
    void aFrameIsTakenAsItsRouteSays();
    void aSideGivenBackGetsTheProgramsSize();
    void aSizeHandedOverWithoutBordersIsReadInTheFrameShown_data();
    void aSizeHandedOverWithoutBordersIsReadInTheFrameShown();
    void itsWaitsEndOnlyWhenItsClockSaysSo();
    void theGeometryRouteIsLookedAfterByTheExchange();
};

void TestSizeExchange::aPassAtTheWindowsSizeAsksNothing()
{
    Fixture f;
    QVERIFY(f.show());
    QTest::qWait(QuietWaitMs);
    QCOMPARE(f.w.size(), Start);
    QVERIFY(f.wm->requests.empty());
    // The server is asked about the button only where the answer decides.
    QCOMPARE(f.wm->buttonQuestions, 0);
    QCOMPARE(f.w.sizeExchange().phase(), SizeNegotiation::Phase::Idle);
}

void TestSizeExchange::aDragIsAskedForOnceTheButtonIsLetGo()
{
    Fixture f;
    QVERIFY(f.show());
    f.wm->buttonHeld = true;
    for (int step = 1; step <= 5; ++step) {
        f.wm->configure(Start + QSize(10 * step, 3 * step));
        QCoreApplication::processEvents();
    }
    QTest::qWait(QuietWaitMs);
    // Every step ran its passes, but nothing is asked while the window
    // manager holds the frame.
    QVERIFY(f.w.resizePasses() > 5);
    QVERIFY(f.wm->requests.empty());
    QCOMPARE(f.w.sizeExchange().phase(), SizeNegotiation::Phase::Dragging);

    f.wm->buttonHeld = false;
    QTest::qWait(QuietWaitMs);
    // Once the button is up the settled size is asked for; a window
    // manager slow to answer is asked for the same size once more.
    QVERIFY(!f.wm->requests.empty());
    QVERIFY(f.wm->requests.size() <= 2);
    QCOMPARE(f.wm->requests.back(), f.wm->requests.front());
    const GeometryState &g = f.geometry();
    QCOMPARE(g.WinXsize, XYdiff + g.WinYsize);
    QCOMPARE(f.w.size(), f.wm->requests.front());
    const std::size_t asked = f.wm->requests.size();
    f.wm->configure(f.wm->requests.front());
    QTest::qWait(QuietWaitMs);
    QCOMPARE(f.w.sizeExchange().phase(), SizeNegotiation::Phase::Idle);
    QCOMPARE(f.wm->requests.size(), asked);
}

// Under GNOME on Wayland the compositor's grab hides the button from
// XWayland, and a window manager that grants a request and puts its drag's
// size straight back was asked again at once, hundreds of times a second.
void TestSizeExchange::aDragWhoseButtonIsHiddenIsAskedForAtGrowingIntervals()
{
    Fixture f;
    f.wm->buttonsHidden = true;
    QVERIFY(f.show());
    const QSize dragged = Start + QSize(60, 40);
    f.wm->buttonHeld = true;
    f.wm->overruleWith = dragged;
    f.wm->configure(dragged);
    QTest::qWait(4 * SizeExchange::LongestQuietMs);
    // At once, then after quiet moments of 240, 480 and 480 ms or so.
    QVERIFY2(f.wm->requests.size() <= 6, qPrintable(QString::number(f.wm->requests.size())));
    QCOMPARE(f.w.size(), dragged);

    // Let go: the next request is granted and stays.
    f.wm->buttonHeld = false;
    f.wm->overruleWith.reset();
    f.wm->answer = [](const QSize &asked) { return asked; };
    QTest::qWait(SizeExchange::LongestQuietMs + QuietWaitMs);
    const GeometryState &g = f.geometry();
    QCOMPARE(g.WinXsize, XYdiff + g.WinYsize);
    QCOMPARE(f.w.size(), f.wm->requests.back());
    const std::size_t asked = f.wm->requests.size();
    QTest::qWait(SizeExchange::LongestQuietMs + QuietWaitMs);
    QCOMPARE(f.wm->requests.size(), asked);
    QCOMPARE(f.w.sizeExchange().phase(), SizeNegotiation::Phase::Idle);
    QCOMPARE(f.w.sizeExchange().quietMs(), SizeExchange::QuietMs);
}

void TestSizeExchange::aRefusalAskedTwiceIsKeptForGood()
{
    Fixture f;
    QVERIFY(f.show());
    // A tiling window manager answers every request with its tile.
    const QSize tile(796, 1180);
    f.wm->answer = [tile](const QSize &) { return tile; };
    f.wm->configure(tile);
    QVERIFY(QTest::qWaitFor([&] { return f.w.sizeExchange().refusedForGood(); }, 2000));
    QTest::qWait(QuietWaitMs);

    QCOMPARE(f.w.size(), tile);
    QCOMPARE(f.wm->requests.size(), std::size_t(2));
    QCOMPARE(f.w.outerSize().windowManagerOwns, (SizeOwnership{true, true}));
    // Laid out for the width it keeps, and asked no more.
    QVERIFY(f.geometry().WinXsize <= f.w.outerSize().keptWidth());
    QVERIFY(!f.w.sizeExchange().awaitingAnswer());
}

void TestSizeExchange::aLateReportIsNotLaidOut()
{
    Fixture f;
    QVERIFY(f.show());
    f.w.setOuterHeight(7005);
    QCOMPARE(f.wm->requests.size(), std::size_t(1));
    QVERIFY(f.w.sizeExchange().awaitingAnswer());
    const int passes = f.w.resizePasses();
    // A configure event the server made before it had the request: the
    // size it carries is stale, the answer is on its way.
    f.wm->configure(Start, /*afterRequest=*/false);
    QCOMPARE(f.w.resizePasses(), passes);
    f.wm->configure(f.wm->requests.front());
    QCOMPARE(f.w.sizeExchange().phase(), SizeNegotiation::Phase::Idle);
    QCOMPARE(f.geometry().WinYsize, qint16(7005));
}

void TestSizeExchange::aFrameIsTakenAsItsRouteSays_data()
{
    QTest::addColumn<bool>("announced");
    // An announced frame comes while the window manager is still taking
    // the window in: it is taken once quiet.
    QTest::newRow("announced") << true;
    // One read from the geometry is the frame the window has now.
    QTest::newRow("read from the geometry") << false;
}

void TestSizeExchange::aFrameIsTakenAsItsRouteSays()
{
    QFETCH(bool, announced);
    Fixture f;
    f.wm->frameAnnounced = announced;
    f.wm->everyConfigure = announced;
    QVERIFY(f.show());
    const QSizeF asked = f.w.outerSize().asked;
    const QMargins frame(1, 20, 1, 5);
    f.wm->announceFrame(frame);
    f.wm->lookAtFrame();
    QCOMPARE(f.wm->requests.empty(), announced);
    QTest::qWait(QuietWaitMs);

    // The outer size stays; the window gives the frame its room.
    QCOMPARE(f.w.frameExtents(), frame);
    QCOMPARE(f.wm->requests.size(), std::size_t(1));
    QCOMPARE(f.wm->requests.front(), Start - QSize(2, 25));
    QCOMPARE(f.w.outerSize().asked, asked);
    QCOMPARE(f.w.outerSize().asItStands, asked);
}

void TestSizeExchange::aSideGivenBackGetsTheProgramsSize()
{
    Fixture f;
    QVERIFY(f.show());
    f.wm->answer = [](const QSize &asked) { return asked; };
    WindowManagerState state;
    state.maximizedVertically = true;
    f.wm->setState(state);
    f.wm->configure(QSize(Start.width(), 1000));
    QTest::qWait(QuietWaitMs);
    QCOMPARE(f.w.outerSize().windowManagerOwns, (SizeOwnership{false, true}));
    // The width is still the program's: it asks for one to go with the
    // height it is given, and asks nothing of the height.
    QCOMPARE(f.wm->requests.size(), std::size_t(1));
    QCOMPARE(f.wm->requests.front().height(), 1000);
    QVERIFY(!f.w.sizeExchange().awaitingAnswer());

    // Given back, and the window manager leaves the size as it is: the
    // window asks for its own, as after a drag, once the window manager
    // has had its moment to put back a size of its own.
    f.wm->setState({});
    QTest::qWait(QuietWaitMs / 2);
    QCOMPARE(f.wm->requests.size(), std::size_t(1));
    QTest::qWait(GiveBackWaitMs);
    QCOMPARE(f.wm->requests.size(), std::size_t(2));
    const GeometryState &g = f.geometry();
    QCOMPARE(g.WinXsize, XYdiff + g.WinYsize);
    QVERIFY(f.wm->requests.back().height() < 1000);
}

void TestSizeExchange::aSizeHandedOverWithoutBordersIsReadInTheFrameShown_data()
{
    QTest::addColumn<bool>("sizedForFrame");
    // Mutter sizes the window for the frame it puts back; a request it
    // took for the bare window before would have come out short by it.
    QTest::newRow("sized for the frame put back") << true;
    // One that leaves the size it handed over gets the window's own.
    QTest::newRow("size left as handed over") << false;
}

void TestSizeExchange::aSizeHandedOverWithoutBordersIsReadInTheFrameShown()
{
    // Mutter 48 leaving full screen: it hands over the outer size the
    // window had, as the window's own, while it shows no borders yet, and
    // puts them back after. Read with the borders to come, that size was
    // a taller window, and the lock made it wider too. Nor is the window's
    // own size asked for before the borders are back: mutter could take
    // the request for the bare window and put them inside the size granted.
    QFETCH(bool, sizedForFrame);
    Fixture f;
    const QMargins frame(0, 39, 0, 0);
    f.wm->announceFrame(frame);
    QVERIFY(f.show());
    f.wm->answer = [](const QSize &asked) { return asked; };
    QVERIFY(QTest::qWaitFor([&] { return f.w.size() == Start - QSize(0, 39); }, 2000));
    QTest::qWait(QuietWaitMs);
    const QSize own = f.w.size();

    WindowManagerState state;
    state.fullScreen = true;
    f.wm->setState(state);
    f.wm->announceFrame(QMargins());
    f.wm->configure(QSize(1600, 1200));
    QTest::qWait(QuietWaitMs);
    const std::size_t asked = f.wm->requests.size();

    f.wm->setState({});
    f.wm->configure(Start);
    QTest::qWait(10);
    QCOMPARE(f.wm->requests.size(), asked);
    f.wm->announceFrame(frame);
    if (sizedForFrame) {
        f.wm->configure(own);
    }
    QTest::qWait(2 * QuietWaitMs + GiveBackWaitMs);
    QCOMPARE(f.w.size(), own);
    QCOMPARE(f.wm->requests.size(), asked + (sizedForFrame ? 0 : 1));
    if (!sizedForFrame) {
        QCOMPARE(f.wm->requests.back(), own);
    }
    QCOMPARE(f.w.outerSize().asItStands, f.w.outerSize().asked);
    QVERIFY(!f.w.sizeExchange().awaitingAnswer());
}

// The exchange alone, its clock moved by hand: a wait ends when the time
// told reaches it, not a moment before, and each ended wait is handled
// once, in its own call.
void TestSizeExchange::itsWaitsEndOnlyWhenItsClockSaysSo()
{
    SizeExchange exchange;
    bool held = true;
    const SizeExchange::ButtonQuery button = [&] { return held; };
    const SizeOwnership none;
    exchange.shown(Start);
    QVERIFY(!exchange.nextWaitEndsIn());

    // A step of a drag, and the pass it runs settling on a locked size:
    // drawn again and quiet are both due a moment later.
    const QSize dragged = Start + QSize(20, 10);
    exchange.configured(dragged, /*afterRequest=*/true, button);
    exchange.settled(dragged + QSize(0, 10), dragged, none, button);
    QCOMPARE(exchange.nextWaitEndsIn(), std::optional<qint64>(SizeExchange::QuietMs));
    exchange.timePassed(SizeExchange::QuietMs - 1);
    QCOMPARE(exchange.nextWaitEndsIn(), std::optional<qint64>(1));
    const SizeExchange::Actions early = exchange.waitEnded(dragged, button, none);
    QVERIFY(!early.repaint && !early.ask);

    exchange.timePassed(1);
    QVERIFY(exchange.waitEnded(dragged, button, none).repaint);
    // The button is still held: the drag goes on, and is waited out again.
    QCOMPARE(exchange.nextWaitEndsIn(), std::optional<qint64>(0));
    QVERIFY(!exchange.waitEnded(dragged, button, none).ask);
    QCOMPARE(exchange.phase(), SizeNegotiation::Phase::Dragging);
    QCOMPARE(exchange.nextWaitEndsIn(), std::optional<qint64>(SizeExchange::QuietMs));

    // Let go: the size the drag settled on is asked for once it is quiet.
    held = false;
    exchange.timePassed(SizeExchange::QuietMs);
    QCOMPARE(exchange.waitEnded(dragged, button, none).ask, std::optional(dragged + QSize(0, 10)));
    QCOMPARE(exchange.phase(), SizeNegotiation::Phase::Asked);
}

// Where the platform reports only the size the window stands at, the
// report of the program's own request is no answer, and the frame is
// looked for until the window manager has drawn one, for a while.
void TestSizeExchange::theGeometryRouteIsLookedAfterByTheExchange()
{
    SizeExchange exchange;
    const SizeExchange::ButtonQuery noButton = [] { return false; };
    const SizeOwnership none;
    exchange.hearFrom({/*everyConfigure=*/false, /*frameAnnounced=*/false, /*buttonsSeen=*/false});
    QVERIFY(exchange.shown(Start).lookAtFrame);
    QVERIFY(exchange.moved().lookAtFrame);

    int looks = 0;
    for (; looks < 2 * SizeExchange::FrameLookLimit; ++looks) {
        exchange.frameReported(QMargins());
        const std::optional<qint64> next = exchange.nextWaitEndsIn();
        if (!next) {
            break;
        }
        QCOMPARE(*next, qint64(SizeExchange::FrameLookMs));
        exchange.timePassed(*next);
        QVERIFY(exchange.waitEnded(Start, noButton, none).lookAtFrame);
    }
    QCOMPARE(looks, SizeExchange::FrameLookLimit);

    // The window asks, and the platform reports the request as it goes.
    const QSize asked = Start + QSize(30, 30);
    exchange.settled(asked, Start, none, noButton);
    QCOMPARE(exchange.phase(), SizeNegotiation::Phase::Asked);
    exchange.configured(asked, /*afterRequest=*/false, noButton);
    QCOMPARE(exchange.phase(), SizeNegotiation::Phase::Asked);
    exchange.configured(asked, /*afterRequest=*/true, noButton);
    QCOMPARE(exchange.phase(), SizeNegotiation::Phase::Idle);
}

QTEST_MAIN(TestSizeExchange)
#include "tst_sizeexchange.moc"
