// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/windowing/sizenegotiation.h"

// Qt
#include <QTest>

// std
#include <vector>

using namespace orvessa;

namespace {

using Phase = SizeNegotiation::Phase;

// What one scripted event does to the negotiation, and what it must answer.
enum class Kind {
    // The resize passes settled on the size.
    Settle,
    // The window manager configured the window to the size, after it had
    // the latest request, or before.
    Configure,
    // Handed to configured() with false as its second argument. The window still takes the size,
    // but the negotiation must not count it as an answer.
    ConfigureEarly,
    // Nothing happened for a quiet moment.
    Quiet,
    // The window manager gave back a side it owned by its state.
    GiveBack,
};

// Folds both kinds of result into one column: the steps returned by settled() and quiet(), and the
// refused and rounded flags of the verdict from configured().
enum class Outcome { Nothing, Ask, Wait, Rounded, Refused };

// The events of a script run against one negotiation, so the phase expected after one event is
// also where the next begins. Changing an event in the middle can change what every later one
// should expect.
struct Event {
    Kind kind;
    // The target for a settle, the window's new size for a configure. Quiet and give-back events
    // carry an invalid QSize that is not read.
    QSize size;
    bool held;
    // The phase after the event, not before it.
    Phase phase;
    Outcome outcome;
};

using Script = std::vector<Event>;

// The window's size before the first event of each script. Settling on it therefore has nothing to
// ask for.
const QSize Start(611, 384);
// 42 pixels larger than Start on both sides, so well past the one pixel that counts as rounding.
const QSize Settled(653, 426);
// 943 pixels wider and 754 taller than Settled, so it can never be taken for a rounded grant.
const QSize Tile(1596, 1180);

Event settle(QSize target, bool held, Phase phase, Outcome outcome)
{
    return {Kind::Settle, target, held, phase, outcome};
}

Event configure(QSize size, bool held, Phase phase, Outcome outcome)
{
    return {Kind::Configure, size, held, phase, outcome};
}

// Takes no outcome because an early report must never produce one.
Event early(QSize size, Phase phase)
{
    return {Kind::ConfigureEarly, size, false, phase, Outcome::Nothing};
}

Event quiet(bool held, Phase phase, Outcome outcome)
{
    return {Kind::Quiet, QSize(), held, phase, outcome};
}

Event giveBack(Phase phase)
{
    return {Kind::GiveBack, QSize(), false, phase, Outcome::Nothing};
}

// There is no default case, so a compiler that checks enum switches can point here when Step gains
// a value. None leaves the switch and becomes Nothing.
Outcome outcomeOf(SizeNegotiation::Step step)
{
    switch (step) {
    case SizeNegotiation::Step::Ask:
        return Outcome::Ask;
    case SizeNegotiation::Step::WaitForQuiet:
        return Outcome::Wait;
    case SizeNegotiation::Step::None:
        break;
    }
    return Outcome::Nothing;
}

} // namespace

// Needed before the first addColumn or QFETCH of a Script, since both go through Qt's meta-type
// system. The macro specialises a global template, so it must stand outside the anonymous
// namespace.
Q_DECLARE_METATYPE(Script)

class TestSizeNegotiation : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs this with the slot of the same name without "_data", and runs that slot once
    // for each row added here.
    void eachEventMovesThePhaseAsTheTableSays_data();
    void eachEventMovesThePhaseAsTheTableSays();
};

void TestSizeNegotiation::eachEventMovesThePhaseAsTheTableSays_data()
{
    QTest::addColumn<Script>("script");

    // The first settle equals the window's size and asks nothing. An exact grant is reported as
    // Rounded too, the same as one that is a pixel off.
    QTest::newRow("a floating window manager grants the request")
        << Script{settle(Start, false, Phase::Idle, Outcome::Nothing),
                  settle(Settled, false, Phase::Asked, Outcome::Ask),
                  configure(Settled, false, Phase::Idle, Outcome::Rounded)};
    // The answer is 654x425 for a request of 653x426: one side a pixel over, the other a pixel
    // under, so both signs are covered.
    QTest::newRow("a pixel of rounding is a grant")
        << Script{settle(Settled, false, Phase::Asked, Outcome::Ask),
                  configure(Settled + QSize(1, -1), false, Phase::Idle, Outcome::Rounded)};
    // The window is already at Tile while the phase stays Asked. Only the later configure ends the
    // wait.
    QTest::newRow("a size reported before the request is no answer")
        << Script{settle(Settled, false, Phase::Asked, Outcome::Ask), early(Tile, Phase::Asked),
                  configure(Settled, false, Phase::Idle, Outcome::Rounded)};
    // The fault this table was written for: a drag's own steps arrive after
    // a request and were taken for refusals, so the window kept whatever
    // size the pointer left it at.
    QTest::newRow("a drag's steps are no refusal; the settled size is asked once it is over")
        << Script{configure(QSize(640, 400), true, Phase::Dragging, Outcome::Wait),
                  settle(QSize(620, 400), true, Phase::Dragging, Outcome::Wait),
                  configure(QSize(700, 420), true, Phase::Dragging, Outcome::Wait),
                  settle(Settled, true, Phase::Dragging, Outcome::Wait),
                  quiet(true, Phase::Dragging, Outcome::Wait),
                  quiet(false, Phase::Asked, Outcome::Ask),
                  configure(Settled, false, Phase::Idle, Outcome::Rounded)};
    // mutter under load: the button is up and the window has been quiet,
    // and the drag's last steps are still on their way.
    QTest::newRow("a drag's late step after its request is no refusal for good")
        << Script{configure(QSize(640, 400), true, Phase::Dragging, Outcome::Wait),
                  settle(Settled, true, Phase::Dragging, Outcome::Wait),
                  quiet(false, Phase::Asked, Outcome::Ask),
                  configure(QSize(690, 420), false, Phase::Contested, Outcome::Wait),
                  quiet(false, Phase::Reasked, Outcome::Ask),
                  configure(Settled, false, Phase::Idle, Outcome::Rounded)};
    // The last configure left the window at the settled size, so the quiet moment finds no
    // difference and goes to Idle without a request.
    QTest::newRow("a drag that ends at the settled size asks nothing")
        << Script{configure(Settled, true, Phase::Dragging, Outcome::Wait),
                  settle(Settled, true, Phase::Dragging, Outcome::Wait),
                  quiet(false, Phase::Idle, Outcome::Nothing)};
    // The held button alone starts the drag here, with no configure. The window is still at Start
    // when the quiet moment comes, so the request goes out then.
    QTest::newRow("a request made with the button held waits for the drag")
        << Script{settle(Settled, true, Phase::Dragging, Outcome::Wait),
                  quiet(false, Phase::Asked, Outcome::Ask)};
    // No second settle is needed: the target outlives the drag. The new request leaves the phase
    // at Asked rather than Reasked, so it counts as a first one.
    QTest::newRow("an answer during the drag is a step of it")
        << Script{settle(Settled, false, Phase::Asked, Outcome::Ask),
                  configure(QSize(700, 420), true, Phase::Dragging, Outcome::Wait),
                  quiet(false, Phase::Asked, Outcome::Ask)};
    // A tiling window manager answers every request with its tile.
    QTest::newRow("a tile answered twice is a refusal")
        << Script{settle(Settled, false, Phase::Asked, Outcome::Ask),
                  configure(Tile, false, Phase::Contested, Outcome::Wait),
                  settle(Settled, false, Phase::Contested, Outcome::Nothing),
                  quiet(false, Phase::Reasked, Outcome::Ask),
                  configure(Tile, false, Phase::Refused, Outcome::Refused),
                  configure(Tile, false, Phase::Refused, Outcome::Nothing),
                  settle(Settled, false, Phase::Refused, Outcome::Nothing),
                  quiet(false, Phase::Refused, Outcome::Nothing)};
    // 796x1180 keeps the tile's height and changes only its width, which is enough to end the
    // refusal. The change itself asks nothing; the next settle does.
    QTest::newRow("a refused window is the program's again after a change from outside")
        << Script{settle(Settled, false, Phase::Asked, Outcome::Ask),
                  configure(Tile, false, Phase::Contested, Outcome::Wait),
                  quiet(false, Phase::Reasked, Outcome::Ask),
                  configure(Tile, false, Phase::Refused, Outcome::Refused),
                  configure(QSize(796, 1180), false, Phase::Idle, Outcome::Nothing),
                  settle(Settled, false, Phase::Asked, Outcome::Ask)};
    // With the button held, a new size leads from Refused to Dragging, where without it the row
    // above goes to Idle.
    QTest::newRow("a refused window dragged is dragged")
        << Script{settle(Settled, false, Phase::Asked, Outcome::Ask),
                  configure(Tile, false, Phase::Contested, Outcome::Wait),
                  quiet(false, Phase::Reasked, Outcome::Ask),
                  configure(Tile, false, Phase::Refused, Outcome::Refused),
                  configure(QSize(700, 500), true, Phase::Dragging, Outcome::Wait)};
    // Steps of a drag whose button the window cannot see (too quick, or
    // under a compositor's grab): asking at each step would be overruled
    // at each, as fast as the two can answer.
    QTest::newRow("a contested size that moves on is a drag")
        << Script{settle(Settled, false, Phase::Asked, Outcome::Ask),
                  configure(QSize(640, 400), false, Phase::Contested, Outcome::Wait),
                  configure(QSize(660, 410), false, Phase::Dragging, Outcome::Wait),
                  settle(Settled, false, Phase::Dragging, Outcome::Wait),
                  quiet(false, Phase::Asked, Outcome::Ask),
                  configure(Settled, false, Phase::Idle, Outcome::Rounded)};
    // A resize from the keys that holds no grab (KWin's): each step comes
    // a moment after the last, often after the quiet moment.
    QTest::newRow("a request asked again and answered with yet another size is a drag")
        << Script{settle(Settled, false, Phase::Asked, Outcome::Ask),
                  configure(QSize(621, 372), false, Phase::Contested, Outcome::Wait),
                  quiet(false, Phase::Reasked, Outcome::Ask),
                  configure(QSize(629, 372), false, Phase::Dragging, Outcome::Wait),
                  settle(Settled, false, Phase::Dragging, Outcome::Wait),
                  quiet(false, Phase::Asked, Outcome::Ask),
                  configure(Settled, false, Phase::Idle, Outcome::Rounded)};
    // Idle right after a grant is not yet the Idle of the next row: until a quiet moment passes, a
    // differing size still counts as a drag. The phase alone does not show this.
    QTest::newRow("a size granted and overruled at once is a drag")
        << Script{settle(Settled, false, Phase::Asked, Outcome::Ask),
                  configure(Settled, false, Phase::Idle, Outcome::Rounded),
                  configure(QSize(700, 480), false, Phase::Dragging, Outcome::Wait),
                  settle(Settled, false, Phase::Dragging, Outcome::Wait),
                  quiet(false, Phase::Asked, Outcome::Ask)};
    // Differs from the row above by the quiet event. After it, the same 700x480 leaves the phase
    // at Idle and nothing is asked.
    QTest::newRow("a size granted is the program's after the quiet moment")
        << Script{settle(Settled, false, Phase::Asked, Outcome::Ask),
                  configure(Settled, false, Phase::Idle, Outcome::Rounded),
                  quiet(false, Phase::Idle, Outcome::Nothing),
                  configure(QSize(700, 480), false, Phase::Idle, Outcome::Nothing)};
    // The quiet moment would normally bring the second request; the held button holds it back.
    QTest::newRow("a contested size with the button held is a drag")
        << Script{settle(Settled, false, Phase::Asked, Outcome::Ask),
                  configure(Tile, false, Phase::Contested, Outcome::Wait),
                  quiet(true, Phase::Dragging, Outcome::Wait)};
    // Silence is not a refusal: the second quiet moment ends in Idle, not Refused, and no third
    // request follows.
    QTest::newRow("a request asked twice and never answered is left") << Script{
        settle(Settled, false, Phase::Asked, Outcome::Ask),
        quiet(false, Phase::Reasked, Outcome::Ask), quiet(false, Phase::Idle, Outcome::Nothing)};
    // The side comes back while the size is contested, before a second request, and the phase
    // drops straight to Idle.
    QTest::newRow("a side given back ends a refusal")
        << Script{settle(Settled, false, Phase::Asked, Outcome::Ask),
                  configure(Tile, false, Phase::Contested, Outcome::Wait), giveBack(Phase::Idle)};
    // Unlike a contest, an open request survives: the phase stays Asked and its answer is still
    // awaited.
    QTest::newRow("a side given back leaves a request on its way")
        << Script{settle(Settled, false, Phase::Asked, Outcome::Ask), giveBack(Phase::Asked)};
}

void TestSizeNegotiation::eachEventMovesThePhaseAsTheTableSays()
{
    QFETCH(Script, script);

    SizeNegotiation negotiation;
    // Plays the real window. Only configure events change it, so a request alone leaves it as it
    // was, and quiet() compares against the last size reported.
    QSize window = Start;
    int step = 0;
    for (const Event &event : script) {
        Outcome outcome = Outcome::Nothing;
        const bool held = event.held;
        // The negotiation takes the button's state as something to call, so each event supplies
        // its own answer.
        const auto buttonHeld = [held] { return held; };
        switch (event.kind) {
        case Kind::Settle:
            outcome = outcomeOf(negotiation.settled(event.size, window, buttonHeld));
            // A request must carry the settled size itself, not the window's current one.
            if (outcome == Outcome::Ask) {
                QCOMPARE(negotiation.target(), event.size);
            }
            break;
        case Kind::Configure:
        case Kind::ConfigureEarly: {
            window = event.size;
            const SizeNegotiation::Verdict verdict =
                negotiation.configured(event.size, event.kind == Kind::Configure, buttonHeld);
            // Refused is looked at first and the step last, so the step counts only when neither
            // flag is set.
            outcome = verdict.refused   ? Outcome::Refused
                      : verdict.rounded ? Outcome::Rounded
                                        : outcomeOf(verdict.step);
            // The choice above would hide a verdict with both flags set, so that is ruled out
            // separately.
            QVERIFY(!(verdict.refused && verdict.rounded));
            break;
        }
        case Kind::Quiet:
            outcome = outcomeOf(negotiation.quiet(window, buttonHeld));
            break;
        case Kind::GiveBack:
            // Returns nothing to check, so the outcome stays Nothing, as giveBack() expects.
            negotiation.stateGivenBack();
            break;
        }
        // Names the failing event by its place in the script, counted from 0. The named variable
        // keeps the bytes alive for constData() below.
        const QByteArray where = "event " + QByteArray::number(step++);
        // A failed check returns from the function, so the row stops at its first wrong event
        // instead of reporting those that follow from it.
        QVERIFY2(negotiation.phase() == event.phase, where.constData());
        QVERIFY2(outcome == event.outcome, where.constData());
        // The window manager keeps the size exactly while it contests or
        // has refused it.
        QCOMPARE(negotiation.keepsWindowManagerSize(),
                 event.phase == Phase::Contested || event.phase == Phase::Refused);
        // Contested does not count yet, since one more request is still to come.
        QCOMPARE(negotiation.refusedForGood(), event.phase == Phase::Refused);
        QCOMPARE(negotiation.awaitingAnswer(),
                 event.phase == Phase::Asked || event.phase == Phase::Reasked);
    }
}

// No application object is needed: time passes only as quiet() calls, so nothing waits on an event
// loop.
QTEST_APPLESS_MAIN(TestSizeNegotiation)
#include "tst_sizenegotiation.moc"
