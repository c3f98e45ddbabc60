// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "reading/readingoptions.h"
#include "reading/readingsession.h"
#include "support/dealscript.h"
#include "support/fakes.h"
#include "support/scriptedrandom.h"

// Qt
#include <QTest>

using namespace orvessa;

namespace {

// The menu's check marks as the session sees them; a test flips them
// between the session's calls as the user would.
struct SwitchBoard : ReadingOptions {
    bool reversal = true;
    bool duplicates = true;
    bool reversalAllowed() const override { return reversal; }
    bool duplicatesAllowed() const override { return duplicates; }
};

} // namespace

// The reading without a window: what a slot shows follows the reading and
// the switches as they stand at the moment it is asked, never a copy.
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
    SwitchBoard options;
    test::ScriptedRandom random(test::dealScript({1, 1, 1}, {3, 0, 21}));
    test::FixedClock clock;
    ReadingSession session(options, random, clock);
    session.loadCards();
    session.deal();

    const SlotView down = session.view(0);
    QVERIFY(!down.faceUp);
    QVERIFY(down.number.isEmpty() && down.name.isEmpty() && down.orientation.isEmpty());
    QVERIFY(down.meaning.isEmpty());

    session.turn(0);
    session.turn(0);
    const SlotView up = session.view(0);
    QVERIFY(up.faceUp);
    QCOMPARE(up.number, QStringLiteral("3"));
    QCOMPARE(up.name, QStringLiteral("THE EMPRESS"));
    QCOMPARE(up.meaning, session.cards()[3].Meaning[Upright][0]);
    QVERIFY(!session.view(1).faceUp);
}

// Catches a session that decides the orientation once, at the deal or at
// the turn, instead of from the switch at each rendering.
void TestSession::reversalIsReadAtEveryViewNotAtTheDeal()
{
    SwitchBoard options;
    options.reversal = false;
    test::ScriptedRandom random(test::dealScript({0, 1, 1}, {13, 2, 7}));
    test::FixedClock clock;
    ReadingSession session(options, random, clock);
    session.loadCards();
    session.deal();
    session.turn(0);
    QVERIFY(!session.view(0).reversed);
    QCOMPARE(session.view(0).orientation, QString());

    options.reversal = true;
    const SlotView reversed = session.view(0);
    QVERIFY(reversed.reversed);
    QCOMPARE(reversed.orientation, QStringLiteral("Reversed"));
    QCOMPARE(reversed.meaning, session.cards()[13].Meaning[Reversed][0]);
}

// Catches a session that keeps its own copy of the Duplicate switch.
void TestSession::duplicatesAreReadWhenTheDealRuns()
{
    SwitchBoard options;
    test::ScriptedRandom random({0.5});
    test::FixedClock clock;
    ReadingSession session(options, random, clock);
    session.deal();
    QCOMPARE(session.state().Drawn[0], session.state().Drawn[1]);

    options.duplicates = false;
    QCOMPARE(session.state().Drawn[0], session.state().Drawn[1]);
    session.deal();
    const auto &drawn = session.state().Drawn;
    QVERIFY(drawn[0] != drawn[1] && drawn[1] != drawn[2] && drawn[0] != drawn[2]);
}

void TestSession::dealReseedsFromTheClockAndTurnsEverySlotFaceDown()
{
    SwitchBoard options;
    test::ScriptedRandom random({0.5});
    test::FixedClock clock;
    ReadingSession session(options, random, clock);
    session.deal();
    for (int i = 0; i < SlotCount; ++i) {
        session.turn(i);
    }
    clock.moment = QDateTime(QDate(2026, 12, 22), QTime(0, 1, 2, 500));
    session.deal();
    QCOMPARE(random.seeds().back(), 62.5f);
    QCOMPARE(random.draws(), 88);
    for (int i = 0; i < SlotCount; ++i) {
        QVERIFY(!session.view(i).faceUp);
    }
}

QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
