// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "reading/catalogue.h"

// std
#include <cstddef>
#include <string_view>

namespace orvessa {

namespace {

// The texts are laid out upright first because that is how a reader thinks of
// a card; LoadCards swaps them into the catalogue's reversed-first order.
// Each text must wrap to at most four lines in its meaning box at the start
// size (Arial 9.75 in a box 2655 twips wide), so none runs much past a
// hundred characters.
struct CardText {
    const char *name;
    const char *upright[SlotCount];  // Past, Present, Future
    const char *reversed[SlotCount]; // Past, Present, Future
};

// UTF-8 throughout. The only character outside ASCII is the typographic
// apostrophe U+2019 in the upright texts of THE HIGH PRIESTESS; it is spelled
// as a universal character name so that the source stays plain ASCII.
constexpr CardText CardTexts[CardCount] = {
    {"THE FOOL",
     {"A new beginning was made. You took a leap of faith and trusted the open road.",
      "A fresh start. You are stepping into the unknown with a light and trusting heart.",
      "A new beginning to come. A leap of faith will be rewarded with adventure."},
     {"Reckless choices were made. A leap was taken without looking, and the fall was hard.",
      "Recklessness. The querent is rushing ahead, ignoring every warning sign.",
      "Recklessness yet to come. A careless leap will bring regret unless you pause first."}},

    {"THE MAGICIAN",
     {"Skill and resolve have served you well. Every tool at hand was put to good use.",
      "Resourcefulness. You are turning ideas into action with every tool you possess.",
      "Mastery to come. Your skill and focus will make your plans real."},
     {"Talents were left unused. The querent has been misled by clever words and tricks.",
      "Manipulation. Gifts are lying idle while others are pulling the strings.",
      "Untapped talent. Someone will try to deceive you with sleight of hand."}},

    {"THE HIGH PRIESTESS",
     {"The querent\u2019s intuition was a sure guide. Hidden knowledge has been revealed.",
      "Intuition and mystery. You are listening to the heart\u2019s quiet voice.",
      "Secrets will come to light. Your inner voice won\u2019t lead you astray."},
     {"Inner guidance was ignored. Secrets were kept that should have been shared.",
      "Hidden agendas. The querent is ignoring intuition and living on the surface.",
      "Confusion to come. Secrets will be withheld and the inner voice will go unheard."}},

    {"THE EMPRESS",
     {"Fertile times. Material wealth. Needs that were fulfilled.",
      "Fertility, material wealth. Needs are being fulfilled.",
      "Fertility to come. Material wealth. Needs will be fulfilled."},
     {"Infertile times. Resources have been frittered away. A loss has been suffered.",
      "Infertility. The frittering away of resources. A loss.",
      "Infertility yet to come. Frittering away of resources. Losses will be incurred."}},

    {"THE EMPEROR",
     {"Order was established. A firm and fatherly authority has provided stability.",
      "Authority and structure. You are ruling your affairs with a steady hand.",
      "Stability to come. Firm leadership will bring order where chaos reigned."},
     {"Rigid rules were imposed. The querent has been dominated by a controlling figure.",
      "Tyranny. Control is slipping into domination, or discipline is crumbling.",
      "A struggle for control to come. Stubbornness will block your progress."}},

    {"THE HIEROPHANT",
     {"Tradition was honoured. Wise counsel from a teacher has shaped the path taken.",
      "Convention and belief. The querent is seeking guidance from a trusted institution.",
      "A mentor will appear. Old and proven ways will offer comfort and direction."},
     {"Old rules were broken. You have rebelled against dogma that no longer fitted.",
      "Unorthodoxy. Rules are feeling like chains, and the querent is questioning them.",
      "Rebellion to come. You will break with convention and go your own way."}},

    {"THE LOVERS",
     {"A deep bond was formed. A heartfelt choice has united two paths as one.",
      "Union and harmony. You are choosing with your heart, and your values align.",
      "A meaningful partnership to come. An important choice will bring harmony."},
     {"A bond has been strained. Values were at odds and a poor choice was made.",
      "Disharmony. The querent is torn between desire and what is right.",
      "Heartache to come. A wavering heart will test the bond."}},

    {"THE CHARIOT",
     {"A hard battle was won. Determination has carried the querent to victory.",
      "Willpower and drive. You are steering firmly toward your goal.",
      "Victory to come. Focus and resolve will overcome every obstacle."},
     {"Direction was lost. Opposing forces have pulled you two ways at once.",
      "Loss of control. Aggression is replacing purpose and the road is blocked.",
      "Obstacles yet to come. Scattered efforts will stall the journey."}},

    {"STRENGTH",
     {"Courage was found within. Patience and compassion have tamed a fierce challenge.",
      "Inner fortitude. You are meeting hardship with calm courage and a gentle hand.",
      "Courage will rise when it is needed. Kindness will master what force cannot."},
     {"Self-doubt has taken hold. Fear was allowed to rule over good sense.",
      "Weakness and insecurity. The querent is giving in to anger or fear.",
      "A test of nerve to come. Old doubts will resurface and sap your confidence."}},

    {"THE HERMIT",
     {"A time of solitude was needed. Quiet reflection has lit the way forward.",
      "Introspection. The querent is withdrawing to search within for answers.",
      "A period of retreat to come. Wisdom will be found in silence."},
     {"You have been cut off from others. Solitude turned into loneliness.",
      "Isolation. Withdrawing too far, you are refusing help that is offered.",
      "Loneliness to come. Shutting others out will leave you without counsel."}},

    {"THE WHEEL OF FORTUNE",
     {"Fortune has turned in your favour. A lucky break changed the course of events.",
      "A turning point. Destiny is moving and luck is shifting your way.",
      "Good fortune to come. A new cycle will begin and carry you upward."},
     {"Luck ran out. The querent has been caught in a cycle that kept repeating.",
      "Bad luck. You are resisting changes that are already under way.",
      "Setbacks to come. Events beyond your control will turn against you for a while."}},

    {"JUSTICE",
     {"A fair decision was reached. The truth has been weighed and balance restored.",
      "Fairness and truth. The querent is accepting the consequences of past actions.",
      "A just outcome to come. Legal matters will be settled fairly."},
     {"An unfair ruling was given. You have avoided taking responsibility.",
      "Dishonesty. Blame is being shifted and the scales are tipped unfairly.",
      "Unfairness yet to come. A lack of accountability will carry a heavy cost."}},

    {"THE HANGED MAN",
     {"A pause was necessary. Having let go, you saw things from a new angle.",
      "Surrender. The querent is suspending action and waiting for a new perspective.",
      "A time of waiting to come. A willing sacrifice will reveal a new point of view."},
     {"Delays were endured for nothing. A sacrifice has been made in vain.",
      "Stalling. You are resisting what must be released, and indecision is keeping you stuck.",
      "Needless delay to come. Clinging on will only prolong the wait."}},

    {"DEATH",
     {"A chapter has closed. An ending made room for a profound transformation.",
      "Transformation. One phase is ending so that another can begin.",
      "An ending to come. Change will clear the way for a new life."},
     {"Change was resisted. The querent has clung to what should have ended long ago.",
      "Stagnation. You are refusing to let go, and nothing is able to move on.",
      "Resistance yet to come. Fear of endings will keep you stuck in the old."}},

    {"TEMPERANCE",
     {"Balance was restored. Patience and moderation have brought calm.",
      "Moderation. You are blending opposites into a healing middle way.",
      "Harmony to come. Patience will bring opposing forces together."},
     {"Excess has taken its toll. Patience was lost and priorities were confused.",
      "Imbalance and excess. The querent is rushing, overdoing, and out of step.",
      "Discord to come. Impatience will upset a delicate balance."}},

    {"THE DEVIL",
     {"The querent was bound by desire. Unhealthy habits have held a tight grip.",
      "Bondage and temptation. You are chained to a habit, a person or a craving.",
      "Temptation to come. Material desires will try to take control of you."},
     {"Chains were cast off. The querent has escaped from an old compulsion.",
      "Release. You are breaking free and reclaiming your own power.",
      "Liberation to come. An unhealthy attachment will lose its hold."}},

    {"THE TOWER",
     {"Sudden upheaval was suffered. False foundations have crumbled in a flash.",
      "Upheaval and revelation. Everything built on lies is collapsing at once.",
      "Sudden change to come. A shock will shake the querent, then set them free."},
     {"Disaster was narrowly avoided. You have clung to a structure already failing.",
      "Fear of change. The querent is putting off an unavoidable collapse.",
      "A delayed upheaval. What is resisted now will fall later and harder."}},

    {"THE STAR",
     {"Hope was renewed. Healing has followed a dark time, and faith was restored.",
      "Hope and renewal. You are being guided by inspiration and calm faith!",
      "Bright hopes to come. Healing will follow and your wishes will be granted!"},
     {"Hope was lost. The querent has been weighed down by discouragement.",
      "Despair. You are doubting yourself and losing sight of your dreams.",
      "Disappointment to come. Faith will waver before it returns."}},

    {"THE MOON",
     {"Illusions clouded the way. Fears and half truths have led the querent astray.",
      "Illusion and anxiety. You are wandering through uncertainty, unsure what is real.",
      "Uncertainty to come. Dreams and fears will blur the line between true and false."},
     {"Confusion has lifted. Deceptions were uncovered and fear lost its hold.",
      "Clarity returning. The querent is facing repressed fears and seeing through them.",
      "Truth yet to come. Hidden anxieties will surface and then fade away."}},

    {"THE SUN",
     {"Joyful days. Success was achieved and the querent has basked in warmth.",
      "Joy and vitality. You are radiating confidence and enjoying success.",
      "Happiness to come. Success and good health will light up your days."},
     {"Success was delayed. Overconfidence has dimmed what should have been a bright time.",
      "Clouded joy. The querent is feeling low despite the good things at hand.",
      "Muted happiness to come. Success will arrive, but later than hoped."}},

    {"JUDGEMENT",
     {"An inner calling was answered. Having faced the past, you have been reborn.",
      "Awakening. The querent is reckoning with the past and hearing a higher call.",
      "A reckoning to come. Old burdens will be forgiven and a new self will rise."},
     {"The call was ignored. Harsh self-criticism has kept old wounds open.",
      "Self-reproach. You are refusing to learn from the past, and doubt is winning.",
      "A missed awakening to come. Unheeded lessons will return to be learned."}},

    {"THE WORLD",
     {"A cycle was completed. Fulfilment has crowned long effort, and journeys were made.",
      "Completion and fulfilment. You are reaching a goal and feeling whole.",
      "Accomplishment to come. A long journey will end in triumph, and travel awaits."},
     {"Goals were left unfinished. The querent has fallen short of closure.",
      "Incompletion. Delays are holding back the last step of the journey.",
      "Delays to come. A goal will remain just out of reach for now."}},
};

// The names are the art tool's too, which letters them on the pictures; the
// table's own name column only guides whoever edits the texts, and must
// agree.
constexpr bool tableNamesAgree()
{
    for (std::size_t i = 0; i < CardNames.size(); ++i) {
        if (std::string_view(CardTexts[i].name) != CardNames[i]) {
            return false;
        }
    }
    return true;
}
static_assert(tableNamesAgree(), "the meaning texts are out of order with the card names");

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
