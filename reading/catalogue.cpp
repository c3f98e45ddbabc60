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
// vary how they open from card to card, and each card keeps to one voice,
// speaking either to "you" or of "the querent".
// Each entry is marked with its card's number and name for whoever edits
// the texts; the names themselves are CardNames, which the art tool letters
// on the pictures too.
struct CardText {
    const char *upright[SlotCount];  // Past, Present, Future
    const char *reversed[SlotCount]; // Past, Present, Future
};

// UTF-8 throughout. The only character outside ASCII is the typographic
// apostrophe U+2019 in the upright texts of THE HIGH PRIESTESS; it is spelled
// as a universal character name so that the source stays plain ASCII.
constexpr CardText CardTexts[CardCount] = {
    // 0: THE FOOL
    {{"You set out lightly, with more trust than plans. That first unguarded step has opened a new "
      "road.",
      "A fresh start is calling. You are free to step into the unknown with a light heart.",
      "An open road lies ahead. Take the first step gladly, and a new adventure will meet you "
      "halfway."},
     {"Caution and impulse pulled against each other. A leap was taken too soon, or held back too "
      "long.",
      "Torn at the threshold. Part of you is rushing ahead while another part is too wary to move.",
      "Haste and hesitation will both pull at you. One careful look, then one brave step, will "
      "keep you moving."}},

    // 1: THE MAGICIAN
    {{"Every tool lay ready on the table, and the querent used each one. Ideas have taken solid "
      "shape.",
      "Skill meets purpose. The querent is turning plans into deeds, with every resource within "
      "reach.",
      "What is now only an idea is about to take form. The querent has the skill and focus to make "
      "it real."},
     {"Talents have lain idle, or been spent on show. The spark was there, but not the aim.",
      "Gifts are lying idle. The querent is doubting talents that are plainly there, or spending "
      "them on show.",
      "Untried skills will wait for a clear purpose. Smooth words from others will promise more "
      "than they hold."}},

    // 2: THE HIGH PRIESTESS
    {{"You trusted what you couldn\u2019t yet explain. A quiet inner knowing has guided you well.",
      "Beneath the noise of the day, the heart\u2019s quiet voice is speaking. You are ready to "
      "listen.",
      "An inner knowing will guide your next step. Trust what you can\u2019t yet explain, and let "
      "it ripen."},
     {"Your inner voice had grown faint. Feelings were kept out of sight, even from yourself.",
      "Much is being left unsaid. Your own intuition feels far away, and the quiet is turning into "
      "distance.",
      "Buried feelings will ask to be heard. Quiet time will bring your inner voice back within "
      "reach."}},

    // 3: THE EMPRESS
    {{"Fertile times. Material wealth. Needs that were fulfilled.",
      "Fertility, material wealth. Needs are being fulfilled.",
      "Fertility to come. Material wealth. Needs will be fulfilled."},
     {"Infertile times. Resources have been frittered away. A loss has been suffered.",
      "Infertility. The frittering away of resources. A loss.",
      "Infertility yet to come. Frittering away of resources. Losses will be incurred."}},

    // 4: THE EMPEROR
    {{"A steady hand set things in order. Firm structure and sound rules have given you solid "
      "ground.",
      "Your affairs are in firm hands. You are leading with discipline and a clear sense of order.",
      "Order is on its way. Firm decisions and steady leadership will give your plans a frame to "
      "grow in."},
     {"Rules hardened into rigid control. Either too much authority or too little has left you "
      "unsettled.",
      "Control is slipping, or gripping too tight. You are caught between rigid rules and none at "
      "all.",
      "A contest of wills will chafe for a while. A looser grip will let order return in a gentler "
      "form."}},

    // 5: THE HIEROPHANT
    {{"A teacher or a trusted tradition showed the way. The querent has learned from those who "
      "came before.",
      "Shared belief and proven ways. The querent is finding guidance within a community or a "
      "teaching.",
      "Wise counsel will arrive through a mentor. Time-honoured ways will give the querent a sure "
      "footing."},
     {"Inherited rules had stopped fitting. The querent has begun to seek a faith of their own.",
      "Questioning the old rules. The querent is testing received wisdom against personal "
      "experience.",
      "Convention will feel too narrow. The querent will go looking for a belief that fits, "
      "wherever it leads."}},

    // 6: THE LOVERS
    {{"A heartfelt choice has brought you close to someone. Your values and desires stood in "
      "harmony.",
      "A bond of the heart. You are making a choice in which love and your values agree.",
      "A meaningful union is about to form. The choice before you will bring heart and values "
      "together."},
     {"Heart and values drifted apart. A choice has pulled you in two directions at once.",
      "Desire is pulling one way and conscience another. You are finding it hard to choose.",
      "A choice will test a close bond. Taking time to know your own heart will ease the strain."}},

    // 7: THE CHARIOT
    {{"Sheer resolve carried the querent through. Opposing pulls were held in check, and the "
      "ground was won.",
      "Willpower in motion. The querent is holding a firm course toward a goal, reins gathered "
      "tight.",
      "Victory is within reach. Focus and discipline will carry the querent past every obstacle."},
     {"The drive had scattered. With the reins slack, the querent lost sight of where the road "
      "led.",
      "The querent is pushing hard, yet the road keeps veering from the goal. Drive is outrunning "
      "direction.",
      "Progress will stall until the scattered aims are gathered. Then the journey will move "
      "forward again."}},

    // 8: STRENGTH
    {{"Quiet courage saw you through. Patience and kindness have tamed what force could not.",
      "You are meeting a fierce challenge with a calm hand and steady nerve. Patience is winning "
      "out.",
      "Courage will rise in you when it is needed. A soft touch will master what force alone "
      "cannot."},
     {"Self-doubt had taken hold for a while. Old fears spoke louder than your own good sense.",
      "Inner strength running low. You are wrestling with doubt, and raw feelings are hard to "
      "tame.",
      "Old doubts will return to test your nerve. Gentleness with yourself will restore your "
      "confidence."}},

    // 9: THE HERMIT
    {{"Solitude brought clarity. In quiet reflection the querent has found a light to walk by.",
      "A lantern held in the dark. The querent is withdrawing for a while to seek answers within.",
      "Ahead lies a quiet retreat, and with it wisdom. In silence the querent will find what noise "
      "has hidden."},
     {"Withdrawal had become isolation. The querent stayed alone longer than was good for the "
      "soul.",
      "Solitude is no longer bringing answers. The querent is shut away from others and feeling "
      "it.",
      "Too much seclusion will leave the querent without counsel. Reaching out will light the way "
      "back."}},

    // 10: THE WHEEL OF FORTUNE
    {{"Events turned in your favour. A lucky chance has set a new cycle in motion.",
      "A turning point. Circumstances are shifting, and luck is moving in your direction.",
      "The next turn favours you. A new cycle is about to begin, and chance and timing will carry "
      "you upward."},
     {"Luck had run thin. You have found yourself going round the same circle more than once.",
      "A stubborn cycle. Events are out of your hands, and resisting the turn is only tiring you.",
      "Outside forces will slow you for a while. Letting the cycle run its course will bring the "
      "next turn."}},

    // 11: JUSTICE
    {{"The scales came to rest. A fair decision has been reached, and the truth has been weighed.",
      "Each side is being weighed with care. The querent is facing cause and effect with clear, "
      "honest eyes.",
      "In the end, fairness will prevail. Honest dealings will be rewarded, and legal matters "
      "settled evenly."},
     {"The scales had tipped unevenly. A decision fell unfairly, and the full truth was never "
      "told.",
      "Uneven scales. The querent is caught in an unfair situation, and the truth is being bent.",
      "A lopsided verdict will need patience. Honest accounts, given in time, will bring the "
      "balance back."}},

    // 12: THE HANGED MAN
    {{"You let go and waited. Seen from a new angle, an old problem has shown its other side.",
      "Action is suspended for now. You are letting go, and a new way of seeing is slowly coming "
      "into focus.",
      "A pause will prove worthwhile. Letting go will show you the matter from an unexpected "
      "side."},
     {"A long wait has dragged on. Holding on to the old way kept the new view just out of sight.",
      "Stuck in suspension. You are waiting without surrendering, and indecision is keeping things "
      "still.",
      "Delays will linger while you hold on. Once you release the old way, the wait will come to "
      "an end."}},

    // 13: DEATH
    {{"One chapter has closed for good. That ending cleared the ground for a deep transformation.",
      "Transformation. An old phase is ending, and the querent is making room for what comes next.",
      "An ending is near, and with it a fresh start. Something old will fall away so the querent "
      "can begin anew."},
     {"The querent held on past the natural end. What had run its course lingered on, and change "
      "waited.",
      "The querent is clinging to what has ended. Fresh life is waiting at the door, held back by "
      "the old.",
      "Fear of endings will slow a needed change. Once the old is released, renewal will follow."}},

    // 14: TEMPERANCE
    {{"Patience paid off. You have blended opposites into a calm and healing middle way.",
      "You are mixing each measure with care. A calm middle way is forming, and patience is paying "
      "off.",
      "Harmony will grow out of patience. Opposing forces will settle into a steady, healing "
      "blend."},
     {"Excess had crept in. Haste and extremes left your days out of balance.",
      "Out of balance. You are doing too much of one thing and too little of another, always in a "
      "hurry.",
      "Impatience will unsettle a delicate balance. Slowing down will let you find your own "
      "measure again."}},

    // 15: THE DEVIL
    {{"Desire held the querent fast. A habit or an attachment had tightened its grip over time.",
      "A craving or a tie is binding the querent. The chains are looser than they feel.",
      "Temptation will gather force. A material lure or an old craving will try to take hold of "
      "the querent."},
     {"Old chains were loosened. The querent has stepped away from a compulsion and taken back "
      "some power.",
      "Breaking free. The querent is seeing the bonds clearly and reclaiming a power that was "
      "always there.",
      "Freedom is close. An unhealthy tie will lose its hold, and the querent will walk away "
      "lighter."}},

    // 16: THE TOWER
    {{"Without warning, something long-standing came down. The shock has cleared away what could "
      "not last.",
      "Sudden upheaval. A structure that could not hold is giving way, and you are seeing clearly "
      "at last.",
      "A sudden jolt will shake things loose. What falls will leave you freer, and the truth will "
      "stand clearer."},
     {"You held a crumbling structure together. The upheaval was put off, and the strain has "
      "lingered.",
      "An upheaval held within. You are bracing against a change that is already pressing from "
      "inside.",
      "A postponed change is yet to come. Letting it in gently will spare you a harder fall "
      "later."}},

    // 17: THE STAR
    {{"After a dark spell, hope returned. Healing has followed, and the querent found faith again.",
      "Hope is flowing back. The querent is refreshed, inspired and calmly trusting what lies "
      "ahead!",
      "Bright hopes will be rewarded. Healing will flow in and dearest wishes will be granted!"},
     {"Hope had dimmed. Discouragement weighed on the querent, and a cherished dream slipped from "
      "view.",
      "Faith is running low. It is hard for the querent to believe, just now, that things can "
      "mend.",
      "A spell of discouragement will pass. Faith will waver for a while and then return."}},

    // 18: THE MOON
    {{"Nothing was quite what it seemed. Fears and half-truths have led you down a winding path.",
      "Shadows and doubt. You are feeling your way by a faint light, unsure what is real and what "
      "is feared.",
      "The way ahead is misty. Dreams and fears will blur for a while, so trust your instincts."},
     {"The fog has begun to lift. Hidden fears came to the surface, and some lost their power.",
      "Clarity returning. You are facing buried fears, and what seemed real is turning out to be "
      "shadow.",
      "Hidden anxieties will surface, then fade. A clearer view of things will follow."}},

    // 19: THE SUN
    {{"Joyful days. Success came easily, and the querent has basked in warmth and good health.",
      "Warmth is everywhere. The querent is radiant with confidence, and good things are blooming "
      "all around.",
      "Bright, happy days are coming. Success and good health will warm the querent like a summer "
      "noon."},
     {"Joy had been muted. Good things were there, yet a cloud hung over them.",
      "Good things are at hand, yet joy is slow to arrive. A passing cloud is dimming the light.",
      "Happiness will arrive, though later or quieter than hoped. It will be no less real for "
      "that."}},

    // 20: JUDGEMENT
    {{"An inner call was answered. Having made peace with the past, you rose renewed.",
      "Awakening. You are hearing a clear call, weighing the past honestly and rising to meet it.",
      "A call will reach you. Old burdens will be forgiven, and a renewed self will rise to answer "
      "it."},
     {"A clear call went unheard. Harsh self-criticism has kept old wounds from closing.",
      "An inner critic is speaking loudest. You are judging yourself harshly and drowning out the "
      "call.",
      "An unheeded call will come round again. Its lessons will wait until you are ready to "
      "forgive yourself."}},

    // 21: THE WORLD
    {{"Long effort has been crowned. The querent completed a cycle and found wider horizons "
      "opening.",
      "Completion and wholeness. The querent is reaching a goal, and distant places are opening "
      "up.",
      "A long journey will end in triumph. Fulfilment will open the way to new horizons, near and "
      "far."},
     {"Closure had stayed out of reach. The last step of a long effort was left for another day.",
      "Almost there. The querent is held back from the last step, and the journey feels "
      "unfinished.",
      "A goal will stay just beyond reach for now. Patience with the last steps will bring closure "
      "in time."}},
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
