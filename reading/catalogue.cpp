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
// size (Arial 9.75 in a box 2655 twips wide), so none runs much past a
// hundred characters. A reading shows three cards' texts side by side, so they
// vary in shape and opening from card to card and speak to "you". Only THE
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
    {{"A beginning made on trust. You set out with few plans. Your heart was open, and it was "
      "enough.",
      "You are standing at the edge with a light pack and a dog at your heels. Everything is still "
      "possible.",
      "Soon you will stand at the edge with a white rose in hand. Trust the first step, and watch "
      "where you land."},
     {"A careless leap. The dog barked and you did not hear. The drop was farther than it seemed.",
      "Haste is choosing every step. The edge is close. Your eyes are on the sky, not the ground.",
      "A rash leap will tempt you soon. Before you jump, look down once, and listen to the dog."}},

    // 1: THE MAGICIAN
    {{"Every tool was at hand. You used each one well, and ideas have taken solid shape.",
      "Cup, blade, wand and disc. All you need is on the table. Your focus is sharp.",
      "What you now only picture is about to take form. The making is yours, and it starts with "
      "one deliberate act."},
     {"Sleight of hand. Skill was spent on tricks and show. The real work was left undone.",
      "Talent is being spent on dazzle. The words are clever. The substance is thin, and the tools "
      "lie idle.",
      "Fine promises will be made with a trick behind them. Ask to see both hands, your own "
      "included."}},

    // 2: THE HIGH PRIESTESS
    {{"You trusted what you couldn\u2019t yet explain. Half the scroll was hidden. What you read "
      "of it was enough.",
      "Stillness between the pillars, before the veil. The answer you\u2019re seeking is already "
      "known to you.",
      "Something hidden will show itself, softly. Keep still, and you\u2019ll know it when it "
      "comes."},
     {"Your inner voice was talked over. You saw the signs and reasoned them away.",
      "You are listening to every voice but your own. A secret is being kept, even from yourself.",
      "Something hidden will surface sideways. Among other voices, it will be easy to miss. Go "
      "quiet for it."}},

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
     {"Order grew rigid. Rules hardened into control, and nobody dared ask why. Good sense was "
      "left unspoken.",
      "A throne turned into a cage. Authority is sliding into tyranny, serving only the one who "
      "holds it.",
      "A harder hand will try to take charge. Ask for its reasons. Keep your own rules from "
      "turning to stone."}},

    // 5: THE HIEROPHANT
    {{"The querent has been taught well. What earlier hands had learned was passed down and taken "
      "to heart.",
      "Crossed keys. A raised hand in blessing. The querent is finding a place in a tradition that "
      "holds.",
      "Counsel from a teacher or an elder is on its way. The querent will find the old road a good "
      "one to walk."},
     {"The received way was questioned. Doubt grew where obedience had been. Old forms were let "
      "go.",
      "Conscience has stopped believing in the rule it is obeying. Beyond the pillars, a narrow "
      "path leads off.",
      "Conscience will stand against an old rule. A path will open beyond the pillars. Steep, but "
      "honest."}},

    // 6: THE LOVERS
    {{"A choice made with the heart. You chose well, and someone has chosen you in return.",
      "An angel spreads its wings over two people. Love and values are in tune. The choice you "
      "face is clear.",
      "A bond is about to deepen. When the choice comes, let heart and values answer together."},
     {"You fell out of tune with someone close. What you each wanted pulled apart. Trust has "
      "frayed.",
      "A mountain between two people. What each of you values is pulling a different way.",
      "A rift will open in a close bond. Speak of what each of you values. Do it before the gap "
      "widens."}},

    // 7: THE CHARIOT
    {{"Two sphinxes, one black and one white, pulled as one. Your resolve alone has carried you "
      "through.",
      "The driver holds no reins. Black and white are pulling apart, yet your resolve alone is "
      "driving them forward.",
      "You will win ground that others thought lost. Hold the aim fixed. The sphinxes follow the "
      "driver."},
     {"Willpower scattered. Drive was spent in all directions. The goal was lost.",
      "Going in circles. Each sphinx is pulling its own way, and your resolve is not holding them.",
      "The pull of two directions will grow. Choose one aim before the sphinxes choose for you."}},

    // 8: STRENGTH
    {{"Something fierce has grown calm at your touch. Courage, patiently kept, has won it over.",
      "A gentle hand on the lion. Patience, not force, is closing its jaws. Fear is giving way.",
      "Your nerve will be tested soon. Meet it with patience, a steady touch and a soft voice."},
     {"Patience ran out. Force took its place. The lion was held down, not calmed.",
      "The lion is stirring. You are pushing where you once soothed. Doubt shows through.",
      "The lion will stir, and force will tempt you. Patience is slower, but it is what settles "
      "the beast."}},

    // 9: THE HERMIT
    {{"Having stepped back from the crowd, you found clarity alone. A small light has been enough "
      "to walk by.",
      "A lantern on a snowy height. You are withdrawing to think. The quiet is giving answers.",
      "You will need a time apart. Then, up on the height, the answer that the noise of others "
      "hid."},
     {"Solitude turned to isolation. You have stayed apart too long. Others have stopped calling.",
      "The lantern lights only your own face. Others are kept out. The height is cold.",
      "Loneliness will creep in if you stay on the height. Turn the lantern outward. Let someone "
      "climb to you."}},

    // 10: THE WHEEL OF FORTUNE
    {{"The wheel turned your way. A meeting nobody had planned opened a door, and you walked "
      "through.",
      "The wheel is turning. What was down is coming up. Luck is swinging round to you.",
      "The next turn will favour you. A chance will come in its own time. Be ready to reach for "
      "it."},
     {"A run of bad luck. Plans were undone. Timing was poor. One setback came round twice.",
      "The wheel is carrying you down with the serpent. Fighting the turn is only tiring you.",
      "A bad turn will come, and it will pass. Resisting only draws out the low stretch. Ride it "
      "round."}},

    // 11: JUSTICE
    {{"Each side was weighed. You were honest. What came back to you was what you had given.",
      "Sword raised. Scales level. Every fact is being weighed. You are answerable for your part.",
      "The scales will settle level. What you set in motion comes back to you, in fair and even "
      "measure."},
     {"The scales were tipped. Blame fell unevenly, and a truth of your own may have gone "
      "unweighed.",
      "Unequal weights. The facts are being bent, and someone is dodging their part. Ask whether "
      "it is only them.",
      "A thumb will press on the scales. Keep your own side honest, and say plainly what you "
      "saw."}},

    // 12: THE HANGED MAN
    {{"You let go and waited. Seen from a new angle, a stubborn problem has shown its other side.",
      "Hanging by one foot, calm, a halo round the head. You are pausing by choice, seeing what "
      "the upright miss.",
      "A wait will be asked of you. Choose it rather than fight it. Seen upside down, the knot "
      "loosens."},
     {"Time was lost in waiting. You clung to the old view, and nothing moved.",
      "You are stalling and calling it patience. Nothing moves while you refuse to turn your head.",
      "The delay will drag on. It ends the day you stop bargaining with it and let go."}},

    // 13: DEATH
    {{"A season ended for good. What was cut down cleared the field for what came next.",
      "A white rose on a black banner. Something is ending, and room is being made for what "
      "follows.",
      "An ending will clear the ground. Then a cut field, ready for seed."},
     {"An ending was put off. You kept a role going by habit, long after it had stopped fitting.",
      "You cling to what has already ended. A door that wants to close is being held open.",
      "An outgrown role will hang on past its time. Nothing new can start while you keep propping "
      "it up."}},

    // 14: TEMPERANCE
    {{"You poured patiently from one cup to the other. Nothing spilled. What had been at odds "
      "blended into one.",
      "One foot on land, one in the stream. You are finding the measure between two extremes.",
      "Harmony to come, a little poured at a time. Do not hurry the cups."},
     {"Too much, too fast. Haste and excess have thrown your days out of balance.",
      "Nothing has time to settle. You rush from one extreme to the other. The water spills.",
      "Impatience will tip the cups if you let it. Pour more slowly. Watch the rim."}},

    // 15: THE DEVIL
    {{"Possessions and cravings have held you fast. Each one promised more than it gave.",
      "Chains around the neck, loose enough to lift off. You are bound by a desire you could put "
      "down.",
      "Comfort and possessions will tighten their hold. Watch for the chain that feels like a "
      "necklace."},
     {"You walked away from a hold that kept you small. No key was needed. You simply stood up.",
      "Your own hand is lifting off the chain you wore. Left on the ground, it looks smaller than "
      "it felt.",
      "A grip that held you will loosen. What you leave behind may tug once. Let it lie."}},

    // 16: THE TOWER
    {{"Lightning struck. No warning came. What had seemed solid came down, and the truth was laid "
      "bare.",
      "Sudden upheaval. A structure that could not hold is giving way. The crown is blown off.",
      "Lightning will strike what was built on a lie, and it will fall at once. What remains after "
      "can be trusted."},
     {"The storm passed close and did not strike. Nothing that mattered has been lost.",
      "A near miss. The walls are shaking less. You are learning which of them hold.",
      "A blow will glance off. Mend the crack it shows you before the next storm."}},

    // 17: THE STAR
    {{"After a dark spell, hope came back. You have begun to believe again.",
      "Water is being poured back onto dry ground, and hope with it. Breathe, and look up!",
      "Renewal is near. A hope you had put away will stir again!"},
     {"The light you steered by has gone out. A dream slipped from view, and you stopped believing "
      "things could mend.",
      "Faith running low. Hope is there, but too faint to steer by.",
      "Hope will run thin for a while. Keep some water back. Look for the faint light that still "
      "shows."}},

    // 18: THE MOON
    {{"The path wound through half-light, with fears at every turn. A sense deeper than sight has "
      "kept you on it.",
      "A dog and a wolf are howling at one pale light. Trust your instinct now, not your eyes.",
      "Shapes will shift in the half-light. Let your instinct lead where the path is dim."},
     {"The fog began to lift. Hidden fears came to the surface. Some were only shadows.",
      "Clarity returning. What seemed real is turning out to be shadow, and you are seeing through "
      "it.",
      "The fog will lift, and what frightened you will shrink by daylight. The crayfish, back into "
      "its pool."}},

    // 19: THE SUN
    {{"Bright, easy days have been yours. Success came without strain. You laughed often, and at "
      "small things.",
      "Like the child on the white horse, you are riding open-armed. Joy is coming easily now.",
      "Warmth will come, plain and generous, like sunflowers leaning over a garden wall. Let "
      "yourself be glad."},
     {"Joy was muted. Good things came, but a cloud hung over them.",
      "Dimmed joy. Much is going well, yet you are slow to feel glad of it.",
      "A cloud will cross a bright day. It will not stay. Keep to plain pleasures until it moves "
      "off."}},

    // 20: JUDGEMENT
    {{"A trumpet sounded, and you rose to answer. Old wrongs were forgiven, and their weight was "
      "left behind.",
      "A trumpet is sounding. You are waking, looking back without flinching, and rising to "
      "answer.",
      "A trumpet will sound, and you will rise to answer it. Wrongs forgiven. Burdens set down."},
     {"A clear call went unheard. You went over old mistakes again and again, and stayed where you "
      "were.",
      "The summons is sounding, and you are letting it ring. Doubt is drowning out the call.",
      "Refuse the call, and it will cost you a fresh start. The door stays ajar a while. Answer "
      "before it shuts."}},

    // 21: THE WORLD
    {{"Long effort has been crowned. You closed a whole cycle and stepped into open country.",
      "A dance inside the laurel. Wholeness. A long journey is coming to its end.",
      "The wreath will close around your work. Finished, whole, and a dance well earned."},
     {"The wreath was never tied. The last step was left for another day.",
      "Almost there, and stalling. One piece is missing. The circle is not closing.",
      "The wreath will stay open at one end. Knot it yourself before you step out."}},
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
