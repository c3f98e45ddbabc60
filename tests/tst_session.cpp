// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "reading/readingsession.h"
#include "support/dealscript.h"
#include "support/fakes.h"
#include "support/scriptedrandom.h"

// Qt
#include <QTest>

using namespace orvessa;

// The reading without a window: what a slot shows follows the reading and
// the switch handed to that very call, never one remembered from an earlier
// call.
class TestSession : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void slotShowsNothingUntilTurnedAndStaysTurned();
    void reversalIsReadAtEveryViewNotAtTheDeal();
    void duplicatesAreReadWhenTheDealRuns();
    void dealReseedsFromTheClockAndTurnsEverySlotFaceDown();
};

// Catches a turn that flips a face-up card back, and a face-down view that
// gives its card away.
void TestSession::slotShowsNothingUntilTurnedAndStaysTurned()
{
    test::ScriptedRandom random(test::dealScript({1, 1, 1}, {3, 0, 21}));
    test::FixedClock clock;
    ReadingSession session(random, clock);
    session.loadCards();
    session.deal(true);

    const SlotView down = session.view(0, true);
    QVERIFY(!down.faceUp);
    QVERIFY(down.number.isEmpty() && down.name.isEmpty() && down.orientation.isEmpty());
    QVERIFY(down.meaning.isEmpty());

    session.turn(0);
    session.turn(0);
    const SlotView up = session.view(0, true);
    QVERIFY(up.faceUp);
    QCOMPARE(up.number, QStringLiteral("3"));
    QCOMPARE(up.name, QStringLiteral("THE EMPRESS"));
    QCOMPARE(up.meaning, session.cards()[3].Meaning[Upright][0]);
    QVERIFY(!session.view(1, true).faceUp);
}

// Catches a session that decides the orientation once, at the deal or at
// the turn, instead of from the switch at each rendering.
void TestSession::reversalIsReadAtEveryViewNotAtTheDeal()
{
    test::ScriptedRandom random(test::dealScript({0, 1, 1}, {13, 2, 7}));
    test::FixedClock clock;
    ReadingSession session(random, clock);
    session.loadCards();
    session.deal(true);
    session.turn(0);
    QVERIFY(!session.view(0, false).reversed);
    QCOMPARE(session.view(0, false).orientation, QString());

    const SlotView reversed = session.view(0, true);
    QVERIFY(reversed.reversed);
    QCOMPARE(reversed.orientation, QStringLiteral("Reversed"));
    QCOMPARE(reversed.meaning, session.cards()[13].Meaning[Reversed][0]);

    const SlotView upright = session.view(0, false);
    QVERIFY(!upright.reversed);
    QCOMPARE(upright.meaning, session.cards()[13].Meaning[Upright][0]);
}

// Catches a session that keeps the Duplicate switch of an earlier deal.
void TestSession::duplicatesAreReadWhenTheDealRuns()
{
    test::ScriptedRandom random({0.5});
    test::FixedClock clock;
    ReadingSession session(random, clock);
    session.deal(true);
    QCOMPARE(session.state().Drawn[0], session.state().Drawn[1]);

    session.deal(false);
    const auto &drawn = session.state().Drawn;
    QVERIFY(drawn[0] != drawn[1] && drawn[1] != drawn[2] && drawn[0] != drawn[2]);
}

void TestSession::dealReseedsFromTheClockAndTurnsEverySlotFaceDown()
{
    test::ScriptedRandom random({0.5});
    test::FixedClock clock;
    ReadingSession session(random, clock);
    session.deal(true);
    for (int i = 0; i < SlotCount; ++i) {
        session.turn(i);
    }
    clock.moment = QDateTime(QDate(2026, 12, 22), QTime(0, 1, 2, 500));
    session.deal(true);
    QCOMPARE(random.seeds().back(), 62.5f);
    QCOMPARE(random.draws(), 88);
    for (int i = 0; i < SlotCount; ++i) {
        QVERIFY(!session.view(i, true).faceUp);
    }
}

QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
