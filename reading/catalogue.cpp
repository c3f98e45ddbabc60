// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "reading/catalogue.h"

// std
#include <cstddef>

namespace orvessa {

namespace {

// The texts are laid out upright first because that is how a reader thinks of
// a card; LoadCards swaps them into the catalogue's reversed-first order.
// Each text must wrap to at most four lines in its meaning box at the start
// size (Arial 9.75 in a box 2655 twips wide) with a few pixels to spare, so
// that full hinting cannot push it onto a fifth; none runs much past a
// hundred characters. A reading shows three cards' texts side by side, so they
// vary in shape and opening from card to card and speak to "you". Within one
// orientation the three texts say one thing, each in its own tense and words:
// an image named in one is told otherwise in the next, and no word but the
// card's emblem comes back in most of its six texts. No two cards share a
// turn of phrase: two words side by side, neither of them small, belong to
// one card only. Only THE HIEROPHANT's upright texts speak of "the querent",
// which suits the teacher's formal register; its reversed texts, conscience
// against the rule, address no one, so the second voice comes into few
// readings. A reversed Future that warns says what to watch for or what can
// still be done, and DEATH speaks of endings and change, never of dying.
// Each entry is marked with its card's number and name for whoever edits
// the texts; the names themselves are CardNames, which the art tool letters
// on the pictures too. tools/deal-readings.py deals readings from this table
// to read them aloud, as a reading shows them.
struct CardText {
    // The position in the array decides the tense of the text, as THE EMPRESS shows: needs "that
    // were fulfilled", "are being fulfilled", "will be fulfilled". Adjacent literals join into
    // one, which is how long texts span two source lines. A comma forgotten between two texts
    // would therefore still compile: Past and Present would run together, Future would move up to
    // index 1, and index 2 would be a null pointer.
    const char *upright[SlotCount];  // Past, Present, Future
    // The rows of the table are filled by position, not by member name, so this member has to stay
    // second; exchanging the two declarations would turn every card's texts round without a build
    // error. Reversed does not mean worse throughout: for THE DEVIL the chains come off, and for
    // THE TOWER the storm passes by. Code that uses these texts should not take the orientation as
    // a sign of good or bad fortune.
    const char *reversed[SlotCount]; // Past, Present, Future
};

// UTF-8 throughout. The only character outside ASCII is the typographic
// apostrophe U+2019 in the upright texts of THE HIGH PRIESTESS; it is spelled
// as a universal character name so that the source stays plain ASCII.
constexpr CardText CardTexts[CardCount] = {
    // 0: THE FOOL
    {{"A beginning made on trust. You set out with few plans, travelling light, and the road has "
      "been kind to you.",
      "You are standing at the edge with a light pack and a dog at your heels. Everything is still "
      "possible.",
      "Soon you will stand at the brink, a white rose in hand. Step off lightly, and let the road "
      "rise to meet you."},
     {"A careless leap. The dog barked and you did not hear. The drop was farther than it seemed.",
      "Haste is choosing every step. The edge is close, and your eyes are still on the clouds.",
      "Recklessness will pass itself off as freedom. Count what you could lose before you go."}},

    // 1: THE MAGICIAN
    {{"Every tool was at hand. You used each one well, and ideas have taken solid shape.",
      "Cup, blade, wand and disc. All you need is on the table. Your focus is sharp.",
      "What you have only pictured will soon be made real. Start with one deliberate act, and the "
      "rest falls into place."},
     {"Skill went on tricks and show. The hands were quick, and the real work was left undone.",
      "Talent is being wasted on dazzle. Behind the clever patter the substance is thin, and the "
      "tools lie idle.",
      "Fine promises will be made with a trick behind them. Ask to see both hands, your own "
      "included."}},

    // 2: THE HIGH PRIESTESS
    {{"You trusted what you couldn\u2019t yet explain. Half the scroll was hidden. What you read "
      "of it was enough.",
      "Stillness between the pillars, before the veil. You know more than you\u2019re saying "
      "aloud.",
      "Something hidden will show itself, softly. Keep still, and you\u2019ll know it when it "
      "comes."},
     {"Your inner voice was talked over. You saw the signs and reasoned them away.",
      "You are heeding every opinion except the quiet one inside. A secret is being kept, even "
      "from yourself.",
      "Surface chatter will smother your intuition. Brush the hunch aside, and its secret stays "
      "locked away."}},

    // 3: THE EMPRESS
    {{"Fertile times. Material wealth. Needs that were fulfilled.",
      "Fertility, material wealth. Needs are being fulfilled.",
      "Fertility to come. Material wealth. Needs will be fulfilled."},
     {"Infertile times. Resources have been frittered away. A loss has been suffered.",
      "Infertility. The frittering away of resources. A loss.",
      "Infertility yet to come. Frittering away of resources. Losses will be incurred."}},

    // 4: THE EMPEROR
    {{"You took the throne and made it yours. Firm, fair rules have put everything in its place.",
      "A throne carved with rams. Armour under the robe. You are in command, and your word stands.",
      "Command is coming your way. Take the seat, and others will build on your clear decisions."},
     {"Authority turned harsh. No order was ever explained, and those around you were afraid "
      "to object.",
      "The throne stands empty. Decisions are drifting, and small quarrels are growing into feuds.",
      "Control may soon slip. Gripping harder will not steady it, but rules that others can trust "
      "might."}},

    // 5: THE HIEROPHANT
    {{"The querent has been well taught. Knowledge handed down from teacher to pupil was taken to "
      "heart.",
      "Crossed keys. A raised hand in blessing. The querent is finding a place in a tradition that "
      "endures.",
      "Counsel from a teacher or an elder is coming. The querent will find the shared rites worth "
      "keeping."},
     {"The received way was questioned. Doubt grew where obedience had been, and old words rang "
      "hollow.",
      "Convention is chafing. An old rule is being questioned, and a narrower path is opening "
      "beyond the pillars.",
      "Soon a vow that has lost its meaning will be broken. The road taken alone is steeper, and "
      "more honest."}},

    // 6: THE LOVERS
    {{"Your heart led, and it led well. Someone you chose has chosen you in return.",
      "An angel spreads its wings over two people. Love and values are in tune, and what to do "
      "next is plain to see.",
      "A bond will deepen. When a decision comes, heart and values can answer it together."},
     {"You fell out of tune with someone close. Your wishes pulled in different ways, and trust "
      "has frayed.",
      "A mountain rises between two people. Your values and theirs are at odds, and neither is "
      "giving ground.",
      "Between you and one you love, a rift will open. Naming what neither of you can give up may "
      "keep it narrow."}},

    // 7: THE CHARIOT
    {{"You held the black and white sphinxes to one road. Sheer determination has carried you to "
      "your goal.",
      "Under a canopy, you are driving hard. Opposing forces are pulling as one, and victory is in "
      "sight.",
      "Ground others gave up for lost is yours to win. With your aim fixed, you will take it at "
      "speed."},
     {"The sphinxes pulled apart, and you let them. Your drive ran every way at once, and the goal "
      "was lost.",
      "Stalled at the gate, the team is straining two ways. Your grip is slack, and temper is "
      "taking over.",
      "Two directions will pull harder at you. Choose one aim soon, or the sphinxes may choose for "
      "you."}},

    // 8: STRENGTH
    {{"Something fierce has grown calm at your touch. Courage, patiently kept, has won it over.",
      "A gentle hand on the lion is closing its jaws. Yours is the quieter kind of bravery, and "
      "fear is easing.",
      "Your nerve is about to be tested. A steady touch and a soft voice will see you through."},
     {"Self-doubt wore your courage thin, and what you did was forced. The lion was pinned, never "
      "calmed.",
      "Your nerve is faltering, and the beast senses it. Uncertainty is coming out as bluster.",
      "A voice will whisper that you are not equal to the test. Heed it, and fear may make you "
      "heavy-handed."}},

    // 9: THE HERMIT
    {{"Having stepped back from the crowd, you found clarity alone. A small light has been enough "
      "to walk by.",
      "A lantern on a snowy height. You are withdrawing to think. The quiet is giving answers.",
      "A season of solitude is near. On the mountain path you will hear what the noise below "
      "drowned out."},
     {"Solitude soured into isolation. You kept to yourself too long, and others have stopped "
      "calling.",
      "The lantern lights only your own face. No one is let in, and the snow is deepening.",
      "Loneliness will creep in if you stay withdrawn. A raised lantern could guide someone up to "
      "you."}},

    // 10: THE WHEEL OF FORTUNE
    {{"Chance fell your way. A meeting nobody had planned led somewhere new, and you followed.",
      "The wheel is in motion. What was down is coming up, and luck is swinging round to you.",
      "In its own time, the wheel will carry you upward. A ready hand can catch the opening it "
      "brings."},
     {"Luck ran against you. Gains slipped away, plans unravelled, and one setback was followed by "
      "another.",
      "The wheel is carrying you down with the serpent. Fighting its motion is only tiring you.",
      "Bad luck will come, and go as it came. Resisting only draws out the low stretch, so let it "
      "roll by."}},

    // 11: JUSTICE
    {{"Each side got its hearing. You dealt honestly, and what came back to you was what you had "
      "given.",
      "Sword raised, scales level. Every fact is coming to light, and you are answerable for your "
      "part.",
      "Your own deeds will come back to you, measure for measure. Truth told plainly is the surest "
      "footing."},
     {"The scales were tipped. Blame fell unevenly, and a truth of your own may have been left "
      "out.",
      "The scales hang crooked. Facts are being bent, and more than one party is dodging its part.",
      "Someone will lean on the scales. Keep your own side honest, and say plainly what you know "
      "is true."}},

    // 12: THE HANGED MAN
    {{"You stopped struggling and waited. From that upturned view, a stubborn problem has come "
      "clear.",
      "Hanging by one foot, a halo round the head. You are pausing by choice, seeing what the "
      "upright miss.",
      "You will be asked to wait. Choose the pause, and a tangle may come undone from the other "
      "side."},
     {"Time was lost in waiting. You stuck to the old view well past its use, and the days slipped "
      "by.",
      "You are stalling and calling it patience. Your sacrifice buys nothing, and part of you "
      "knows it.",
      "Delay will drag on while you bargain to keep everything. One sacrifice, freely made, could "
      "cut you loose."}},

    // 13: DEATH
    {{"A season ended for good. What was cut down made room for what came next.",
      "A black banner bearing a rose. The rider is not slowing, and something is ending. A child "
      "looks up.",
      "A chapter will close, and not gently. Something new can take root in the space it leaves."},
     {"An ending was put off. You kept a role going by habit, long after it had worn thin.",
      "You are clutching at what has ended, and it shows. Change waits on the far side of letting "
      "go.",
      "What is over will linger while you keep propping it up. The fresh start stays out of reach "
      "until you let it fall."}},

    // 14: TEMPERANCE
    {{"You poured patiently from one cup to the other, and not a drop was lost. Opposites came "
      "together.",
      "One foot on land, one in the stream. You are finding the middle way between extremes.",
      "Harmony to come, blended slowly. Patience will bring two parts of your life into one easy "
      "flow."},
     {"Both cups were emptied at once. Your days have swung between too much and too little.",
      "Balance is slipping. You are rushing into excess, and half of what you pour is running to "
      "waste.",
      "Impatience will push you toward too much. Small measures, taken slowly, can keep the mix "
      "from spoiling."}},

    // 15: THE DEVIL
    {{"Possessions and cravings have ruled you. Each one promised more than it gave.",
      "Chains around the neck, and no hand raised to lift them. A desire you could set aside is "
      "holding you fast.",
      "Comfort and possessions will tighten their grip. A chain can feel like a necklace until you "
      "try to take it off."},
     {"You walked away from a craving that kept you small. No key was needed. You simply stood up.",
      "A compulsion is losing its pull now that you see it plainly. Link by link, the chain is "
      "loosening.",
      "Release is coming: the grip on you will slip. Things left behind may tug once, then fall "
      "away."}},

    // 16: THE TOWER
    {{"Lightning took the crown off the roof. What had seemed solid fell, and showed what it had "
      "been hiding.",
      "Walls are giving way all at once. Pretence is coming down with them, and the truth shows "
      "through.",
      "Anything built on a lie is due to fall in a single flash. Whatever stands after the blow "
      "will be sound."},
     {"The storm passed close and did not strike. All that mattered has come through it.",
      "The blow is glancing off. The walls are shaking less, and you are learning which of them "
      "bear weight.",
      "A jolt will come instead of a collapse. Any crack it shows can be mended before the next "
      "storm."}},

    // 17: THE STAR
    {{"The long drought has ended. Water was poured onto the parched earth, and you began to "
      "believe again.",
      "Water is flowing back into the pool, and hope with it. Breathe, and look up!",
      "A hope you had put away will stir again. Fresh water is on its way to the dry ground!"},
     {"The light you steered by has gone out. The pool went dry, and you stopped believing it "
      "would fill.",
      "The pool is running low under a clouded sky. Hope is hidden, and you doubt it ever shone.",
      "For a while, belief will run thin. Small comforts, saved now, can carry you until the sky "
      "clears."}},

    // 18: THE MOON
    {{"The path wound through half-light, fears at every bend. A sense deeper than sight has kept "
      "you on it.",
      "A dog and a wolf howl at a pale light. Not all you are shown is true, and fear fills the "
      "gaps.",
      "Murky times are yet to come, with false shapes and false promises. Instinct will see "
      "through them."},
     {"The fog began to lift. Hidden fears came to the surface. Some were only shadows.",
      "A bad dream is breaking up. Confusion is clearing, and a threat you believed in is "
      "shrinking fast.",
      "Daylight will show the fright for what it was. Like the crayfish, the worry can slip back "
      "under."}},

    // 19: THE SUN
    {{"Bright, easy days have been yours. Success came without strain. You laughed often, and at "
      "small things.",
      "Like the child on the white horse, you are riding open-armed. Joy is coming easily now.",
      "Warmth will come, plain and generous, like sunflowers over a garden wall. Happiness with no "
      "catch."},
     {"Good days came, and you kept to the shade. All was well, and still the joy never reached "
      "you.",
      "Much is going well, yet you are slow to feel glad of it. A cloud is sitting on a bright "
      "day.",
      "Delight will return slowly, and perhaps only in part. Simple pleasures can lead you back "
      "into the light."}},

    // 20: JUDGEMENT
    {{"A call came from above, and you rose to meet it. You have taken stock and made peace with "
      "your past.",
      "The trumpet is sounding. You are waking, looking back without flinching, and standing up to "
      "answer.",
      "An awakening is near. A clear reckoning will leave you lighter, forgiven, and free to begin "
      "again."},
     {"A clear call went unheard. You kept going back over old mistakes, and stayed where you "
      "were.",
      "The summons has come, and you are lying still with your eyes shut. Lingering blame is "
      "keeping you down.",
      "Ignored, the call will grow faint. Answered soon, it may yet lift you out of regret."}},

    // 21: THE WORLD
    {{"Long effort has been crowned. You closed a whole cycle and stepped into open country.",
      "Inside the laurel, a dancer is at ease. A journey is reaching its end, complete in every "
      "part.",
      "Your work will come full circle. Fulfilment waits at the finish, and past it, new ground to "
      "travel."},
     {"The wreath was never tied. The last step was left for another day.",
      "The dance is faltering just short of the end. One piece is missing. The circle is not "
      "closing.",
      "Something nearly finished will stall if left alone. Only seeing it through can close the "
      "cycle."}},
};

} // namespace

// Fills the caller's catalogue in place from two constant tables, CardNames and CardTexts, joined
// by nothing but their shared index. It sets the number, the name and six texts of each record, 22
// times 6 or 132 texts in all. Whatever those fields held is overwritten, so a second call gives
// the same result as the first. The strings are converted from UTF-8 into QString's own storage,
// so the records do not point back into the tables. Nothing is reported to the caller, since there
// is no input that could be refused.
void LoadCards(CardCatalogue &cards)
{
    // The catalogue, CardNames and CardTexts all take their length from CardCount, so one index is
    // in range for all three and runs from 0 to 21. Raising CardCount without adding rows would
    // still build: the missing names would be empty views and the missing texts null pointers, and
    // the new record would come out with an empty name and empty meanings. A row too many in
    // either table is a compile error.
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // The row is found by its place in the table; the number in the comment above each row is
        // not checked. Moving a row of CardTexts without its counterpart in CardNames would give a
        // card another card's meanings, for example THE FOOL's name over THE MAGICIAN's texts, and
        // nothing here would notice.
        const CardText &text = CardTexts[i];
        // A reference, so that the assignments below reach the caller's array; with a copy they
        // would be lost at the end of the pass.
        CardInfo &card = cards[i];
        // This is what makes a record's number equal its index, the rule CardInfo states and on
        // which lookups by number rest. The cast narrows from std::size_t, which is harmless for
        // the range here: the largest value is 21 and qint16 holds up to 32767.
        card.Number = static_cast<qint16>(i);
        // A string_view does not promise a terminating zero, so the length goes along with the
        // pointer: 8 bytes for THE FOOL, for instance. It counts bytes of UTF-8, not characters,
        // which is what fromUtf8 expects; the two are equal for the present names because they are
        // plain ASCII. The name comes from the shared table and not from CardText, so there is a
        // single place to change it.
        card.Name = QString::fromUtf8(CardNames[i].data(), qsizetype(CardNames[i].size()));
        // Both orientations are copied in the same pass because they share the position index: 0
        // Past, 1 Present, 2 Future in the source row as well as in the record. The order of the
        // slots is kept as it is; only the order of the orientations differs between the two.
        for (std::size_t position = 0; position < SlotCount; ++position) {
            // The named index does the swap: upright comes first in CardText but goes to
            // Meaning[1]. For THE FOOL, upright[2], the open road, lands in
            // cards[0].Meaning[1][2]. No length is given, so the text is read up to its
            // terminating zero. The conversion also relies on the compiler encoding ordinary
            // literals as UTF-8, where the apostrophe U+2019 takes three bytes; with another
            // execution character set it would come out garbled.
            card.Meaning[Upright][position] = QString::fromUtf8(text.upright[position]);
            // The other half of the swap: second in CardText, but Meaning[0] in the record. For
            // THE FOOL, reversed[2], the rash step, lands in cards[0].Meaning[0][2]. Using the
            // constants on both lines keeps this in step with readers of the catalogue that index
            // by Reversed and Upright; bare numbers copied from the table's order would show the
            // opposite meaning for each card.
            card.Meaning[Reversed][position] = QString::fromUtf8(text.reversed[position]);
        }
    }
}

} // namespace orvessa
