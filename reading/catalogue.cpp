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
// card's emblem comes back in most of its six texts. Only THE
// HIEROPHANT's upright texts speak of "the querent", which suits the
// teacher's formal register; its reversed texts, conscience against the rule,
// address no one, so the second voice comes into few readings. A reversed
// Future that warns says what to watch for or what can still be done, and
// DEATH speaks of endings and change, never of dying.
// Each entry is marked with its card's number and name for whoever edits
// the texts; the names themselves are CardNames, which the art tool letters
// on the pictures too. tools/deal-readings.py deals readings from this table
// to read them aloud, as a reading shows them.
struct CardText {
    const char *upright[SlotCount];  // Past, Present, Future
    const char *reversed[SlotCount]; // Past, Present, Future
};

// UTF-8 throughout. The only character outside ASCII is the typographic
// apostrophe U+2019 in the upright texts of THE HIGH PRIESTESS; it is spelled
// as a universal character name so that the source stays plain ASCII.
constexpr CardText CardTexts[CardCount] = {
    // 0: THE FOOL
    {{"A beginning made on trust. You set out with few plans. You travelled light, and the road "
      "has held.",
      "You are standing at the edge with a light pack and a dog at your heels. Everything is still "
      "possible.",
      "Soon you will stand at the brink, a white rose in hand. Step off lightly, and let the road "
      "rise to meet you."},
     {"A careless leap. The dog barked and you did not hear. The drop was farther than it seemed.",
      "Haste is choosing every step. The edge is close. Your eyes are on the sky, not the ground.",
      "Soon a rash leap will tempt you. Before you jump, look down once, and listen to the dog."}},

    // 1: THE MAGICIAN
    {{"Every tool was at hand. You used each one well, and ideas have taken solid shape.",
      "Cup, blade, wand and disc. All you need is on the table. Your focus is sharp.",
      "What you only picture now is about to take form. The making is yours, and it starts with "
      "one clear act."},
     {"Sleight of hand. Skill was spent on tricks and show. The real work was left undone.",
      "Talent is being wasted on dazzle. The words are clever. The substance is thin, and the "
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
      "You are listening to every voice but your own. A secret is being kept, even from yourself.",
      "Louder voices will crowd out your own. Catch the hunch you start to argue away, and hold on "
      "to it."}},

    // 3: THE EMPRESS
    {{"Fertile times. Material wealth. Needs that were fulfilled.",
      "Fertility, material wealth. Needs are being fulfilled.",
      "Fertility to come. Material wealth. Needs will be fulfilled."},
     {"Infertile times. Resources have been frittered away. A loss has been suffered.",
      "Infertility. The frittering away of resources. A loss.",
      "Infertility yet to come. Frittering away of resources. Losses will be incurred."}},

    // 4: THE EMPEROR
    {{"You took the throne and held it. Sound rules have kept everything in its place.",
      "A throne carved with rams. Armour under the robe. You are in command, and your word is "
      "holding.",
      "Clear decisions will give your plans a firm frame. Take the seat of authority. Others are "
      "ready to follow."},
     {"Order grew rigid. Rules hardened into control. Nobody dared ask why, and objections were "
      "swallowed.",
      "The throne has become a cage. Authority is sliding into tyranny, serving only the one who "
      "holds it.",
      "Someone harsher will try to take charge. Ask whom they answer to, and keep your own rules "
      "supple."}},

    // 5: THE HIEROPHANT
    {{"The querent has been taught well. What earlier hands learned was passed down and taken to "
      "heart.",
      "Crossed keys. A raised hand in blessing. The querent is finding a place in a tradition that "
      "holds.",
      "Counsel from a teacher or an elder is on its way. The querent will find the old road a good "
      "one to walk."},
     {"The received way was questioned. Doubt grew where obedience had been. Old words stopped "
      "fitting.",
      "The rule is obeyed, the belief is gone. Beyond the pillars, a narrow path leads off.",
      "Conscience will stand up to an old rule. Past the gate lies a steeper road, and an honest "
      "one."}},

    // 6: THE LOVERS
    {{"A choice made with the heart. You chose well, and someone has chosen you in return.",
      "An angel spreads its wings over two people. Love and values are in tune. The choice you "
      "face is clear.",
      "A bond is about to deepen. When the choice comes, let heart and values answer together."},
     {"You fell out of tune with someone close. What you each wanted pulled apart. Trust has "
      "frayed.",
      "A mountain between two people. What each of you values is pulling you in opposite "
      "directions.",
      "Between you and one you love, a rift will open. Name what neither of you can give up, "
      "before the gap widens."}},

    // 7: THE CHARIOT
    {{"Two sphinxes, black and white, were held to one road by resolve, not reins. You arrived "
      "where you aimed.",
      "No reins, and both beasts are keeping to your line. Resolve is steering, and the walled "
      "city is falling behind.",
      "You will win ground that others thought lost. Hold the aim fixed. The sphinxes follow the "
      "driver."},
     {"The sphinxes pulled apart, and you let them. Your drive ran every way at once, and the goal "
      "was lost.",
      "Nothing is moving forward. Each sphinx is straining its own way, and your resolve is not "
      "holding them.",
      "Two directions are about to pull harder at you. Choose one aim before the sphinxes choose "
      "for you."}},

    // 8: STRENGTH
    {{"Something fierce has grown calm at your touch. Courage, patiently kept, has won it over.",
      "A gentle hand on the lion. Patience, not force, is closing its jaws. Fear is giving way.",
      "Your nerve will be tested soon. Meet it with a steady touch and a soft voice."},
     {"Patience ran out. Force took its place. The lion was held down, not calmed.",
      "The lion is stirring. You are pushing where you once soothed, and the fear beneath it "
      "shows.",
      "When the lion stirs, force will tempt you. Patience is slower, but it is what settles the "
      "beast."}},

    // 9: THE HERMIT
    {{"Having stepped back from the crowd, you found clarity alone. A small light has been enough "
      "to walk by.",
      "A lantern on a snowy height. You are withdrawing to think. The quiet is giving answers.",
      "A time apart is coming. Alone on the mountain path, you will hear what the crowd drowned "
      "out."},
     {"Solitude soured into isolation. You have stayed apart too long. Others have stopped "
      "calling.",
      "The lantern lights only your own face. No one is let in, and the snow is deepening.",
      "Loneliness will creep in if you stay apart. Hold the lantern out, and let someone climb to "
      "you."}},

    // 10: THE WHEEL OF FORTUNE
    {{"Chance fell your way. A meeting nobody had planned opened a door, and you walked through.",
      "The wheel is in motion. What was down is coming up, and luck is swinging round to you.",
      "You are about to ride the wheel upward. An opening will come in its own time. Be ready to "
      "reach for it."},
     {"Luck ran against you. What had risen fell, plans came undone, and one setback came round "
      "twice.",
      "The wheel is carrying you down with the serpent. Fighting its motion is only tiring you.",
      "Bad luck will come, and go as it came. Resisting only draws out the low stretch, so let it "
      "roll by."}},

    // 11: JUSTICE
    {{"Each side got its hearing. You dealt honestly, and what came back to you was what you had "
      "given.",
      "Sword raised, scales level. Every fact is coming to light, and you are answerable for your "
      "part.",
      "What you set in motion will return to you, measure for measure. Tell the truth and stand by "
      "it."},
     {"The scales were tipped. Blame fell unevenly, and a truth of your own may have been left "
      "out.",
      "Unequal weights. The facts are being bent, and someone is dodging their part. Ask if it is "
      "only them.",
      "A thumb is about to press on the scales. Keep your own side honest, and name what you know "
      "is true."}},

    // 12: THE HANGED MAN
    {{"You let go and waited. Hung the other way up, you have seen the underside of a stubborn "
      "problem.",
      "Hanging by one foot, a halo round the head. You are pausing by choice, seeing what the "
      "upright miss.",
      "You will be asked to wait. Choose it rather than fight it. Seen upside down, the knot "
      "loosens."},
     {"Time was lost in waiting. You clung to the old view, and nothing moved.",
      "You are stalling and calling it patience. Nothing moves while you refuse to let go.",
      "Delay will drag on for as long as you haggle with it. Loosen your grip, and it ends."}},

    // 13: DEATH
    {{"A season ended for good. What was cut down cleared the field for what came next.",
      "A white rose on a black banner. The rider is not slowing, and something is ending. A child "
      "looks up.",
      "An ending will clear the ground. Then a cut field, ready for seed."},
     {"An ending was put off. You kept a role going by habit, long after it had stopped fitting.",
      "You cling to what has already ended. A door that wants to close is being held open.",
      "Prop up an outgrown role, and it will hang on past its time. Nothing new can start until it "
      "falls."}},

    // 14: TEMPERANCE
    {{"You poured patiently from one cup to the other. Nothing spilled. What had been at odds "
      "became one.",
      "One foot on land, one in the stream. You are finding the measure between two extremes.",
      "Harmony to come, a little poured at a time. Do not hurry the cups."},
     {"Both cups were emptied at once. Your days have swung between too much and too little.",
      "Nothing has time to settle while you pour this fast. Half of it is running to waste.",
      "Impatience will tip the cups if you let it. Pour more slowly. Watch the rim."}},

    // 15: THE DEVIL
    {{"Possessions and cravings have held you fast. Each one promised more than it gave.",
      "Chains around the neck, loose enough to lift off. You are bound by a desire you could put "
      "down.",
      "Comfort and possessions will tighten their hold. Watch for the chain that feels like a "
      "necklace."},
     {"You walked away from a hold that kept you small. No key was needed. You simply stood up.",
      "Your own hand is lifting off the chain you wore. Left on the ground, the chain looks "
      "smaller than it felt.",
      "Soon the grip that held you will slip. What you leave behind may tug once. Let it lie."}},

    // 16: THE TOWER
    {{"Lightning took the crown off the roof. What had seemed solid fell, and showed what it had "
      "been hiding.",
      "Walls are giving way all at once. What could not hold is coming down, and the truth behind "
      "it is showing.",
      "Anything built on a lie is due to fall in a single flash. Whatever stands after the blow "
      "will be sound."},
     {"The storm passed close and did not strike. Nothing that mattered has been lost.",
      "A near miss. The walls are shaking less. You are learning which of them hold.",
      "Expect a glancing blow, not a fall. Mend the crack it will show you before the next "
      "storm."}},

    // 17: THE STAR
    {{"The long drought has ended. Water was poured onto the parched earth, and you began to "
      "believe again.",
      "Water is flowing back into the pool, and hope with it. Breathe, and look up!",
      "A hope you had put away is about to stir again. Fresh water is on its way to the dry "
      "ground!"},
     {"The light you steered by has gone out. The pool went dry, and you stopped believing it "
      "would fill.",
      "Faith is running low. Hope is still there, but too faint to guide you.",
      "For a while, belief will run thin. Keep some water back, and look for the faint light that "
      "still shows."}},

    // 18: THE MOON
    {{"The path wound through half-light, fears at every bend. A sense deeper than sight has kept "
      "you on it.",
      "A dog and a wolf are howling at one pale light. Trust your instinct now, not your eyes.",
      "Shapes will shift in the half-light. Where the path is dim, instinct sees farther than "
      "eyes."},
     {"The fog began to lift. Hidden fears came to the surface. Some were only shadows.",
      "The mist is thinning. Fears you half believed are losing their hold, and you are seeing "
      "past them.",
      "By daylight, what frightened you will look smaller. The crayfish is heading back into its "
      "pool."}},

    // 19: THE SUN
    {{"Bright, easy days have been yours. Success came without strain. You laughed often, and at "
      "small things.",
      "Like the child on the white horse, you are riding open-armed. Joy is coming easily now.",
      "Warmth will come, plain and generous, like sunflowers leaning over a garden wall. Gladness "
      "without a catch."},
     {"Good days came, and you kept to the shade. All was well, and still the gladness never "
      "reached you.",
      "Much is going well, yet you are slow to feel glad of it. A cloud is sitting on a bright "
      "day.",
      "Gladness will come back slowly. Until the cloud moves off, keep to plain pleasures."}},

    // 20: JUDGEMENT
    {{"A call came from above, and you rose to meet it. Old wrongs were forgiven, and their weight "
      "was left behind.",
      "The trumpet is sounding. You are waking, looking back without flinching, and standing up to "
      "answer.",
      "A summons is about to wake you. Forgive what is owed, set the old load down, and rise "
      "renewed."},
     {"A clear call went unheard. You went over old mistakes again and again, and stayed where you "
      "were.",
      "The call is ringing, and you are letting it ring. Second thoughts are holding you in place.",
      "Ignored, the call will grow faint. For a while yet the door stands ajar. Answer before it "
      "shuts."}},

    // 21: THE WORLD
    {{"Long effort has been crowned. You closed a whole cycle and stepped into open country.",
      "Inside the laurel, a dancer is at ease. A long journey is reaching its end, and nothing is "
      "missing.",
      "Your long work is about to come full circle. A dance waits inside the wreath, and the road "
      "beyond it."},
     {"The wreath was never tied. The last step was left for another day.",
      "The dance is faltering just short of the end. One piece is missing. The circle is not "
      "closing.",
      "One end of the wreath will stay loose. Knot it yourself before you step out."}},
};

} // namespace

void LoadCards(CardCatalogue &cards)
{
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const CardText &text = CardTexts[i];
        CardInfo &card = cards[i];
        card.Number = static_cast<qint16>(i);
        card.Name = QString::fromUtf8(CardNames[i].data(), qsizetype(CardNames[i].size()));
        for (std::size_t position = 0; position < SlotCount; ++position) {
            card.Meaning[Upright][position] = QString::fromUtf8(text.upright[position]);
            card.Meaning[Reversed][position] = QString::fromUtf8(text.reversed[position]);
        }
    }
}

} // namespace orvessa
