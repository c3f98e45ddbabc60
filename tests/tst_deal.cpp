// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/services/systemrandom.h"
#include "reading/deal.h"
#include "support/scriptedrandom.h"

// Qt
#include <QTest>

// std
#include <algorithm>
#include <set>
#include <vector>

using namespace orvessa;
using orvessa::test::ScriptedRandom;

namespace {

// The value whose product with `range` floors to k, well inside the bucket.
double pick(int k, int range)
{
    // The added half keeps the value away from both bucket edges, where rounding could floor to a
    // neighbour: pick(1, 2) is 0.75, and 0.75 * 2 = 1.5 floors to 1.
    return (k + 0.5) / range;
}

// Flags go first and cards after them because dealReading draws in that order. With CardCount
// entries in each list the script covers one whole deal of 44 values.
std::vector<double> script(const std::vector<int> &flags, const std::vector<int> &cards)
{
    std::vector<double> values;
    for (int f : flags) {
        values.push_back(pick(f, 2));
    }
    for (int c : cards) {
        values.push_back(pick(c, CardCount));
    }
    return values;
}

} // namespace

class TestDeal : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void dealReseedsWithTheTimeOfDayAndTakesExactly44Values();
    void flagsComeFromTheFirst22DrawsInPositionOrder();
    void duplicatesAllowedGivesEachPositionItsOwnDraw();
    void exchangesRunOverTheWholeDeck_data();
    void exchangesRunOverTheWholeDeck();
    void withoutDuplicatesTheDeckStaysAPermutation();
    void dealTurnsEverySlotFaceDown();
    void systemRandomStaysBelowOneAndRepeatsForASeed();
};

void TestDeal::dealReseedsWithTheTimeOfDayAndTakesExactly44Values()
{
    for (bool duplicates : {true, false}) {
        // The last value probes the top of the range: 0.999999 * 22 is just under 22 and still
        // floors to card 21.
        ScriptedRandom random({0.25, 0.75, 0.999999});
        ReadingState state;
        dealReading(state, random, 52215.25f, duplicates);
        // Comparing with a one-element list also proves that a deal seeds only once. 52215.25 is
        // exact in a float, so no tolerance is needed.
        QCOMPARE(random.seeds(), std::vector<float>{52215.25f});
        QCOMPARE(random.draws(), 44);
    }
}

void TestDeal::flagsComeFromTheFirst22DrawsInPositionOrder()
{
    std::vector<int> flags;
    for (int i = 0; i < CardCount; ++i) {
        flags.push_back(i % 3 == 0 ? 0 : 1);
    }
    // Card 7 is scripted as 7.5 / 22, about 0.34, which read as a flag would give 0. A flag taken
    // from the card draws would therefore fail wherever 1 is expected.
    ScriptedRandom random(script(flags, std::vector<int>(CardCount, 7)));
    ReadingState state;
    dealReading(state, random, 0.f, true);
    for (int i = 0; i < CardCount; ++i) {
        QCOMPARE(state.UprightDraw[i], qint16(flags[i]));
    }
}

void TestDeal::duplicatesAllowedGivesEachPositionItsOwnDraw()
{
    // The same card may fill all three slots: every position draws afresh.
    std::vector<int> cards = {13, 13, 13, 0, 21};
    // Fills positions 5 to 21 so that the script stays one full deal long.
    cards.resize(CardCount, 4);
    ScriptedRandom random(script(std::vector<int>(CardCount, 1), cards));
    ReadingState state;
    dealReading(state, random, 0.f, true);
    QCOMPARE(state.Drawn[0], qint16(13));
    QCOMPARE(state.Drawn[1], qint16(13));
    QCOMPARE(state.Drawn[2], qint16(13));
    QCOMPARE(state.Drawn[3], qint16(0));
    QCOMPARE(state.Drawn[4], qint16(21));
}

void TestDeal::exchangesRunOverTheWholeDeck_data()
{
    QTest::addColumn<std::vector<int>>("exchanges");
    QTest::addColumn<std::vector<int>>("expectedDeck");

    std::vector<int> identity(CardCount);
    for (int i = 0; i < CardCount; ++i) {
        identity[i] = i;
    }
    QTest::newRow("every step keeps its place") << identity << identity;

    // Exchanging with position 0 at every step walks card 0 down the deck
    // and leaves the last card on top: a shuffle that drew j only from i to
    // 21 could never do this.
    std::vector<int> rotated = {21};
    for (int i = 0; i < CardCount - 1; ++i) {
        rotated.push_back(i);
    }
    // In a deck of three the steps give 0 1 2, then 1 0 2, then 2 0 1.
    QTest::newRow("always with the top") << std::vector<int>(CardCount, 0) << rotated;

    // Step 0 swaps positions 0 and 3, giving 3 1 2 0. Step 1 swaps positions 1 and 3, giving 3 0 2
    // 1. The later steps swap each position with itself.
    std::vector<int> early = identity;
    early[0] = 3;
    early[1] = 3;
    std::vector<int> deck = identity;
    deck[0] = 3;
    deck[1] = 0;
    deck[3] = 1;
    QTest::newRow("two exchanges with position 3") << early << deck;
}

void TestDeal::exchangesRunOverTheWholeDeck()
{
    QFETCH(std::vector<int>, exchanges);
    QFETCH(std::vector<int>, expectedDeck);
    // Without duplicates the second half of the script names, for each position in turn, the
    // position it is exchanged with.
    ScriptedRandom random(script(std::vector<int>(CardCount, 1), exchanges));
    ReadingState state;
    dealReading(state, random, 0.f, false);
    std::vector<int> deck(state.Drawn.begin(), state.Drawn.end());
    QCOMPARE(deck, expectedDeck);
}

void TestDeal::withoutDuplicatesTheDeckStaysAPermutation()
{
    SystemRandom random;
    // The seeds run from 0 to about 86512, just past the number of seconds in a day.
    for (int seedStep = 0; seedStep < 500; ++seedStep) {
        ReadingState state;
        dealReading(state, random, seedStep * 173.37f, false);
        // A set drops repeats, so a card dealt twice would leave fewer than CardCount entries.
        std::set<int> cards(state.Drawn.begin(), state.Drawn.end());
        QCOMPARE(int(cards.size()), CardCount);
        QVERIFY(state.Drawn[0] != state.Drawn[1] && state.Drawn[1] != state.Drawn[2] &&
                state.Drawn[0] != state.Drawn[2]);
    }
}

void TestDeal::dealTurnsEverySlotFaceDown()
{
    ScriptedRandom random({0.4});
    ReadingState state;
    // Set to nonzero first, so that the zeros checked below must come from the deal and not from a
    // fresh state.
    state.FaceUp = {-1, -1, -1};
    dealReading(state, random, 10.f, true);
    QCOMPARE(state.FaceUp[0], qint16(0));
    QCOMPARE(state.FaceUp[1], qint16(0));
    QCOMPARE(state.FaceUp[2], qint16(0));
}

void TestDeal::systemRandomStaysBelowOneAndRepeatsForASeed()
{
    SystemRandom a;
    SystemRandom b;
    a.seed(3600.5f);
    b.seed(3600.5f);
    for (int i = 0; i < 10000; ++i) {
        const double r = a.next();
        // A value of 1.0 would floor to card 22, one past the end of the deck.
        QVERIFY(r >= 0.0 && r < 1.0);
        // Drawing from both in turn also shows that each generator keeps its own sequence.
        QCOMPARE(b.next(), r);
    }
    // The seeds differ only in their fraction, so a seed cut to whole seconds would make both
    // sequences start alike.
    b.seed(3600.75f);
    a.seed(3600.5f);
    QVERIFY(a.next() != b.next());
}

QTEST_GUILESS_MAIN(TestDeal)
#include "tst_deal.moc"
