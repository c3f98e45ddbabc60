// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "reading/catalogue.h"

// Qt
#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

// std
#include <cstddef>

using namespace orvessa;

namespace {

struct ExpectedCard {
    const char *name;
    // The word or phrase by which a text would name this card; the leading
    // "THE" is left out so that "the moon" is caught as well as "THE MOON".
    const char *term;
    // The image or theme the card's texts keep coming back to, as the whole
    // words that count as one: it may recur in five of the card's six texts,
    // where any other word comes back in three at most. JUSTICE's weighing is
    // one image whether the scales name it or weight does.
    const char *emblem = "";
};

constexpr ExpectedCard ExpectedCards[CardCount] = {
    {"THE FOOL", "fool"},
    {"THE MAGICIAN", "magician"},
    {"THE HIGH PRIESTESS", "priestess"},
    {"THE EMPRESS", "empress"},
    {"THE EMPEROR", "emperor"},
    {"THE HIEROPHANT", "hierophant"},
    {"THE LOVERS", "lovers"},
    {"THE CHARIOT", "chariot", "sphinx|sphinxes"},
    {"STRENGTH", "strength", "lion|lions"},
    {"THE HERMIT", "hermit"},
    {"THE WHEEL OF FORTUNE", "wheel of fortune", "wheel|wheels"},
    {"JUSTICE", "justice", "scale|scales|weigh|weighs|weighed|weighing|unweighed|weight|weights"},
    {"THE HANGED MAN", "hanged man"},
    {"DEATH", "death", "end|ends|ended|ending|endings"},
    {"TEMPERANCE", "temperance", "cup|cups|pour|pours|poured|pouring"},
    {"THE DEVIL", "devil"},
    {"THE TOWER", "tower"},
    {"THE STAR", "star", "water"},
    {"THE MOON", "moon"},
    {"THE SUN", "sun"},
    {"JUDGEMENT", "judgement", "call|calls|called"},
    {"THE WORLD", "world"},
};

constexpr int HighPriestess = 2;
constexpr int Empress = 3;
constexpr int Star = 17;

constexpr const char *PositionNames[SlotCount] = {"Past", "Present", "Future"};
constexpr const char *OrientationNames[2] = {"reversed", "upright"};

const QChar RightSingleQuote(0x2019);

QRegularExpression wholeWords(const QString &pattern)
{
    return QRegularExpression(QStringLiteral("\\b(?:%1)\\b").arg(pattern),
                              QRegularExpression::CaseInsensitiveOption);
}

QStringList sentencesOf(const QString &text)
{
    static const QRegularExpression sentenceBreak(QStringLiteral("(?<=[.!]) "));
    return text.split(sentenceBreak);
}

// Folds the endings that make "turn", "turns", "turned" and "turning" one
// word, and "rise" one with "rising". Crude on purpose: it only has to tell
// the forms of one word from the other words of one card's six texts.
QString stemOf(const QString &word)
{
    QString stem = word;
    for (const QLatin1StringView ending :
         {QLatin1StringView("ing"), QLatin1StringView("ed"), QLatin1StringView("s")}) {
        if (stem.endsWith(ending) && stem.size() - ending.size() >= 3) {
            stem.chop(ending.size());
            break;
        }
    }
    if (stem.endsWith(u'e') && stem.size() > 3) {
        stem.chop(1);
    }
    return stem;
}

// A word of a text, apostrophes and hyphens inside it included.
QRegularExpression wordOfAText()
{
    return QRegularExpression(QStringLiteral("[\\w\u2019-]+"));
}

// Words too small to echo or to make a phrase of their own: articles,
// pronouns, auxiliaries, prepositions.
bool isFunctionWord(const QString &word)
{
    static const QSet<QString> functionWords = [] {
        QSet<QString> words;
        for (const QString &word :
             QStringLiteral(
                 "a an the and or but nor yet so if as than then when while until before after "
                 "of to in on at by for with from into onto over under off out up down back "
                 "is are am was were be been being has have had having do does did will can "
                 "could would may might must not no it its this that these those what which who "
                 "whom you your yours yourself i me my we our they them their one all each "
                 "every there here only")
                 .split(u' ')) {
            words.insert(word);
        }
        return words;
    }();
    return functionWords.contains(word);
}

// Wraps the text as the meaning box does at the start size: a borderless
// read-only box 2655 twips (177 px) wide whose document keeps its default
// 4 px margin, in Arial 9.75. A positive margin narrows the box by as many
// pixels.
int wrappedLineCount(const QString &text, const QFont &font, int margin)
{
    QTextDocument document;
    document.setDefaultFont(font);
    document.setDocumentMargin(4);
    document.setTextWidth(177 - margin);
    document.setPlainText(text);
    document.documentLayout()->documentSize(); // forces the layout
    int lines = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        lines += block.layout()->lineCount();
    }
    return lines;
}

QFont meaningFont(QFont::HintingPreference hinting)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    font.setHintingPreference(hinting);
    return font;
}

} // namespace

class TestCatalogue : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void recordIdentifiesItsCard_data();
    void recordIdentifiesItsCard();

    void meaningsFollowTheCommonPattern_data();
    void meaningsFollowTheCommonPattern();

    void empressMeaningsAreVerbatim_data();
    void empressMeaningsAreVerbatim();

    void everyMeaningIsDistinct();
    void openingsVaryFromCardToCard_data();
    void openingsVaryFromCardToCard();
    void noFourWordPhraseRecurs();
    void noWordRunsThroughACard();
    void noPairOfWordsIsSharedBetweenCards();
    void theQuerentIsSpokenOfInOneCardOnly();
    void meaningsForecastNoHealthDeathLawOrMoney();
    void reloadingOverwritesEveryField();
    void everyMeaningFitsItsBoxAtStartSize_data();
    void everyMeaningFitsItsBoxAtStartSize();

private:
    CardCatalogue m_cards;
};

void TestCatalogue::initTestCase()
{
    LoadCards(m_cards);
}

void TestCatalogue::recordIdentifiesItsCard_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    for (int i = 0; i < CardCount; ++i) {
        QTest::addRow("%d %s", i, ExpectedCards[i].name)
            << i << QString::fromUtf8(ExpectedCards[i].name);
    }
}

// Catches a record out of order (its face picture and the deal would then
// name a different card) and any misspelt name, such as "JUDGMENT".
void TestCatalogue::recordIdentifiesItsCard()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    const CardInfo &card = m_cards[static_cast<std::size_t>(index)];
    QCOMPARE(card.Number, index);
    QCOMPARE(card.Name, name);
}

void TestCatalogue::meaningsFollowTheCommonPattern_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("exclaimingTexts");
    QTest::addColumn<bool>("curlyApostropheUpright");
    for (int i = 0; i < CardCount; ++i) {
        QTest::addRow("%d %s", i, ExpectedCards[i].name)
            << i << (i == Star ? 2 : 0) << (i == HighPriestess);
    }
}

void TestCatalogue::meaningsFollowTheCommonPattern()
{
    QFETCH(int, index);
    QFETCH(int, exclaimingTexts);
    QFETCH(bool, curlyApostropheUpright);

    QList<QRegularExpression> otherNames;
    for (int j = 0; j < CardCount; ++j) {
        if (j != index) {
            otherNames << wholeWords(QString::fromUtf8(ExpectedCards[j].term));
        }
    }
    // Only the Future texts speak of what is to come; the markers of the other
    // times are loose on purpose, so that rewording a text does not break this.
    const QRegularExpression pastMarker =
        wholeWords(QStringLiteral("was|were|has|have|had|having"));
    const QRegularExpression presentMarker = wholeWords(QStringLiteral("is|are|am|\\w+ing"));
    const QRegularExpression futureMarker = wholeWords(QStringLiteral("will|to come|about to"));
    const QRegularExpression willWord = wholeWords(QStringLiteral("will"));
    const QRegularExpression pastPerfect = wholeWords(QStringLiteral("had"));
    // One card's texts speak either to "you" or of "the querent": a card that
    // switched between them would read as two voices in one slot's readings.
    const QRegularExpression secondPerson = wholeWords(QStringLiteral("you|your|yours|yourself"));
    const QRegularExpression querent = wholeWords(QStringLiteral("querent"));
    bool speaksToYou = false;
    bool speaksOfQuerent = false;

    int exclaiming = 0;
    for (int o = 0; o < 2; ++o) {
        for (int p = 0; p < SlotCount; ++p) {
            const QString &text = m_cards[static_cast<std::size_t>(index)].Meaning[o][p];
            const QByteArray where =
                QByteArray(OrientationNames[o]) + ' ' + PositionNames[p] + ": " + text.toUtf8();

            QVERIFY2(text.size() >= 47 && text.size() <= 167, where.constData());
            for (const QChar c : text) {
                const bool printableAscii = c.unicode() >= 0x20 && c.unicode() < 0x7f;
                QVERIFY2(printableAscii || c == RightSingleQuote, where.constData());
            }
            QVERIFY2(!text.contains(u'\''), where.constData());
            QVERIFY2(text.count(RightSingleQuote) ==
                         (curlyApostropheUpright && o == Upright ? 1 : 0),
                     where.constData());

            const QStringList sentences = sentencesOf(text);
            QVERIFY2(sentences.size() >= 2 && sentences.size() <= 6, where.constData());
            for (const QString &sentence : sentences) {
                QVERIFY2(sentence.size() > 1 &&
                             (sentence.endsWith(u'.') || sentence.endsWith(u'!')),
                         where.constData());
            }
            const qsizetype bang = text.indexOf(u'!');
            QVERIFY2(bang == -1 || bang == text.size() - 1, where.constData());
            if (bang != -1) {
                ++exclaiming;
            }

            for (const QRegularExpression &otherName : otherNames) {
                QVERIFY2(!otherName.match(text).hasMatch(), where.constData());
            }

            switch (p) {
            case 0:
                QVERIFY2(pastMarker.match(text).hasMatch(), where.constData());
                // A past perfect needs an earlier moment in the text to stand
                // before; as the opening it has none.
                QVERIFY2(!pastPerfect.match(sentences.constFirst()).hasMatch(), where.constData());
                break;
            case 1:
                QVERIFY2(presentMarker.match(text).hasMatch(), where.constData());
                break;
            default: {
                QVERIFY2(futureMarker.match(text).hasMatch(), where.constData());
                // A second "will" in one text already reads as a list of
                // promises; a third would be one in every sentence.
                QVERIFY2(text.count(willWord) <= 1, where.constData());
                break;
            }
            }
            if (p != 2) {
                QVERIFY2(!willWord.match(text).hasMatch(), where.constData());
            }

            speaksToYou = speaksToYou || secondPerson.match(text).hasMatch();
            speaksOfQuerent = speaksOfQuerent || querent.match(text).hasMatch();
            QVERIFY2(!(speaksToYou && speaksOfQuerent), where.constData());
        }
    }
    QCOMPARE(exclaiming, exclaimingTexts);
}

void TestCatalogue::empressMeaningsAreVerbatim_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    QTest::newRow("upright Past")
        << Upright << 0
        << QStringLiteral("Fertile times. Material wealth. Needs that were fulfilled.");
    QTest::newRow("upright Present")
        << Upright << 1 << QStringLiteral("Fertility, material wealth. Needs are being fulfilled.");
    QTest::newRow("upright Future")
        << Upright << 2
        << QStringLiteral("Fertility to come. Material wealth. Needs will be fulfilled.");
    QTest::newRow("reversed Past")
        << Reversed << 0
        << QStringLiteral(
               "Infertile times. Resources have been frittered away. A loss has been suffered.");
    QTest::newRow("reversed Present")
        << Reversed << 1
        << QStringLiteral("Infertility. The frittering away of resources. A loss.");
    QTest::newRow("reversed Future")
        << Reversed << 2
        << QStringLiteral(
               "Infertility yet to come. Frittering away of resources. Losses will be incurred.");
}

// Also pins the index order of Meaning: a swap of orientation or position
// shows here as the wrong one of these six texts.
void TestCatalogue::empressMeaningsAreVerbatim()
{
    QFETCH(int, orientation);
    QFETCH(int, position);
    QFETCH(QString, text);
    QCOMPARE(m_cards[Empress].Meaning[static_cast<std::size_t>(orientation)]
                                     [static_cast<std::size_t>(position)],
             text);
}

// A copied line would give two slots, or both orientations, the same reading.
void TestCatalogue::everyMeaningIsDistinct()
{
    QSet<QString> seen;
    for (const CardInfo &card : m_cards) {
        for (const auto &orientation : card.Meaning) {
            for (const QString &text : orientation) {
                QVERIFY2(!seen.contains(text), qPrintable(card.Name + QStringLiteral(": ") + text));
                seen.insert(text);
            }
        }
    }
}

void TestCatalogue::openingsVaryFromCardToCard_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("words");
    QTest::newRow("Past opening on was or were") << 0 << QStringLiteral("was|were");
    QTest::newRow("Future opening on to come") << 2 << QStringLiteral("to come");
    QTest::newRow("Future opening on A or The ... will")
        << 2 << QStringLiteral("^(?:a|an|the) .*\\bwill");
}

// A reading lays three cards side by side; when most texts of a position open
// the same way, the same words show two or three times at once. At most a
// third of that position's texts may open with a sentence holding them.
void TestCatalogue::openingsVaryFromCardToCard()
{
    QFETCH(int, position);
    QFETCH(QString, words);
    const QRegularExpression pattern = wholeWords(words);

    QStringList alike;
    int texts = 0;
    for (const CardInfo &card : m_cards) {
        for (const auto &orientation : card.Meaning) {
            const QString &text = orientation[static_cast<std::size_t>(position)];
            ++texts;
            if (pattern.match(sentencesOf(text).constFirst()).hasMatch()) {
                alike << text;
            }
        }
    }
    QVERIFY2(alike.size() * 3 <= texts, qPrintable(alike.join(u'\n')));
}

// A turn of phrase that comes back in text after text makes the catalogue read
// as if filled in from a template. Phrases are counted within a sentence.
void TestCatalogue::noFourWordPhraseRecurs()
{
    const QRegularExpression word = wordOfAText();
    QHash<QString, QStringList> textsByPhrase;
    for (const CardInfo &card : m_cards) {
        for (const auto &orientation : card.Meaning) {
            for (const QString &text : orientation) {
                QSet<QString> phrases;
                for (const QString &sentence : sentencesOf(text)) {
                    QStringList words;
                    for (const QRegularExpressionMatch &match :
                         word.globalMatch(sentence.toLower())) {
                        words << match.captured();
                    }
                    for (qsizetype i = 0; i + 4 <= words.size(); ++i) {
                        phrases.insert(words.mid(i, 4).join(u' '));
                    }
                }
                for (const QString &phrase : phrases) {
                    textsByPhrase[phrase] << text;
                }
            }
        }
    }
    QStringList recurring;
    for (auto it = textsByPhrase.cbegin(); it != textsByPhrase.cend(); ++it) {
        if (it.value().size() >= 3) {
            recurring << QStringLiteral("\"%1\" in:\n  %2").arg(it.key(), it.value().join(u"\n  "));
        }
    }
    QVERIFY2(recurring.isEmpty(), qPrintable(recurring.join(u'\n')));
}

// A word that comes back in most of one card's texts reads as a refrain,
// however the sentences around it vary: a reading that draws the card twice,
// or a reader who reads the card whole, hears it over and over. Only the
// card's own image or theme (its emblem) may come back that often, and even
// it leaves one text without it.
void TestCatalogue::noWordRunsThroughACard()
{
    const QRegularExpression wordPattern = wordOfAText();

    QStringList refrains;
    for (const CardInfo &card : m_cards) {
        const QString emblem =
            QString::fromLatin1(ExpectedCards[static_cast<std::size_t>(card.Number)].emblem);
        const QRegularExpression emblemWords(QStringLiteral("^(?:%1)$").arg(emblem));
        QHash<QString, QStringList> textsByWord;
        for (const auto &orientation : card.Meaning) {
            for (const QString &text : orientation) {
                QSet<QString> words;
                for (const QRegularExpressionMatch &match :
                     wordPattern.globalMatch(text.toLower())) {
                    const QString word = match.captured();
                    if (isFunctionWord(word)) {
                        continue;
                    }
                    const bool isEmblem = !emblem.isEmpty() && emblemWords.match(word).hasMatch();
                    words.insert(isEmblem ? emblem : stemOf(word));
                }
                for (const QString &word : words) {
                    textsByWord[word] << text;
                }
            }
        }
        for (auto it = textsByWord.cbegin(); it != textsByWord.cend(); ++it) {
            if (it.value().size() > (it.key() == emblem ? 5 : 3)) {
                refrains << QStringLiteral("%1: \"%2\" in %3 of its six texts")
                                .arg(card.Name, it.key())
                                .arg(it.value().size());
            }
        }
    }
    QVERIFY2(refrains.isEmpty(), qPrintable(refrains.join(u'\n')));
}

// Two cards that share a turn of phrase ("stopped fitting", "white rose")
// sound alike when both come up in one reading, and blur into each other for
// whoever reads the deck whole. So two words side by side in a sentence,
// neither of them a function word, belong to one card's texts only; their
// forms are folded, so that "looks smaller" meets "look smaller".
void TestCatalogue::noPairOfWordsIsSharedBetweenCards()
{
    const QRegularExpression wordPattern = wordOfAText();
    QHash<QString, QSet<QString>> cardsByPair;
    for (const CardInfo &card : m_cards) {
        for (const auto &orientation : card.Meaning) {
            for (const QString &text : orientation) {
                for (const QString &sentence : sentencesOf(text)) {
                    QString previous;
                    for (const QRegularExpressionMatch &match :
                         wordPattern.globalMatch(sentence.toLower())) {
                        const QString word = match.captured();
                        const QString stem = isFunctionWord(word) ? QString() : stemOf(word);
                        if (!previous.isEmpty() && !stem.isEmpty()) {
                            cardsByPair[previous + u' ' + stem].insert(card.Name);
                        }
                        previous = stem;
                    }
                }
            }
        }
    }
    QStringList shared;
    for (auto it = cardsByPair.cbegin(); it != cardsByPair.cend(); ++it) {
        if (it.value().size() > 1) {
            QStringList names = it.value().values();
            names.sort();
            shared
                << QStringLiteral("\"%1\" in %2").arg(it.key(), names.join(QStringLiteral(", ")));
        }
    }
    QVERIFY2(shared.isEmpty(), qPrintable(shared.join(u'\n')));
}

// Most texts speak to "you". A second voice, "the querent", suits one card's
// formal register, but every reading that draws one of its texts switches
// voice, so it is kept to two or three texts of one card in one orientation;
// that card's other texts address no one, and no text calls the reader by
// any other name.
void TestCatalogue::theQuerentIsSpokenOfInOneCardOnly()
{
    const QRegularExpression you = wholeWords(QStringLiteral("you|your|yours|yourself"));
    const QRegularExpression querent = wholeWords(QStringLiteral("querent"));
    const QRegularExpression otherAddress =
        wholeWords(QStringLiteral("seekers?|reader|thou|thee|thy|thine|dear"));
    bool addressesYou = false;
    QStringList querentCards;
    for (const CardInfo &card : m_cards) {
        QStringList querentTexts;
        QSet<int> querentOrientations;
        QStringList addressing;
        for (int o = 0; o < 2; ++o) {
            for (const QString &text : card.Meaning[static_cast<std::size_t>(o)]) {
                QVERIFY2(!otherAddress.match(text).hasMatch(), qPrintable(text));
                if (querent.match(text).hasMatch()) {
                    querentTexts << text;
                    querentOrientations.insert(o);
                }
                if (you.match(text).hasMatch()) {
                    addressing << text;
                    addressesYou = true;
                }
            }
        }
        if (querentTexts.isEmpty()) {
            continue;
        }
        querentCards << card.Name;
        const QByteArray where = (card.Name + QStringLiteral(":\n  ") +
                                  (querentTexts + addressing).join(QStringLiteral("\n  ")))
                                     .toUtf8();
        QVERIFY2(querentTexts.size() >= 2 && querentTexts.size() <= 3, where.constData());
        QVERIFY2(querentOrientations.size() == 1, where.constData());
        QVERIFY2(addressing.isEmpty(), where.constData());
    }
    QVERIFY(addressesYou);
    QVERIFY2(querentCards.size() == 1, qPrintable(querentCards.join(QStringLiteral(", "))));
}

// Someone ill, grieving, in court or in debt reads a meaning as a forecast
// for that trouble; the texts keep a card's themes as images instead. DEATH
// speaks of endings, never of dying, so its own name is on the list too.
// THE EMPRESS's "Material wealth" is a given text and stays.
void TestCatalogue::meaningsForecastNoHealthDeathLawOrMoney()
{
    const QRegularExpression forecast = wholeWords(QStringLiteral(
        "health\\w*|heal\\w*|cured?|ill|illness|sick\\w*|recover\\w*|"
        "death\\w*|die|dies|died|dying|dead\\w*|deceased|funerals?|graves?|mortal\\w*|"
        "perish\\w*|fatal\\w*|lethal|demise|burial|buried|mourn\\w*|"
        "verdict|courts?|legal|lawsuit|trial|money|wealth\\w*|rich\\w*|profits?|debts?|"
        "salary|income|fortunes?"));
    QStringList forecasting;
    for (const CardInfo &card : m_cards) {
        if (card.Number == Empress) {
            continue;
        }
        for (const auto &orientation : card.Meaning) {
            for (const QString &text : orientation) {
                if (forecast.match(text).hasMatch()) {
                    forecasting << card.Name + QStringLiteral(": ") + text;
                }
            }
        }
    }
    QVERIFY2(forecasting.isEmpty(), qPrintable(forecasting.join(u'\n')));
}

// Loading over stale records must leave nothing of them behind, so a second
// call stores exactly what the first did.
void TestCatalogue::reloadingOverwritesEveryField()
{
    CardCatalogue cards;
    for (CardInfo &card : cards) {
        card.Number = -1;
        card.Name = QStringLiteral("stale");
        for (auto &orientation : card.Meaning) {
            orientation.fill(QStringLiteral("stale"));
        }
    }
    LoadCards(cards);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        QCOMPARE(cards[i].Number, m_cards[i].Number);
        QCOMPARE(cards[i].Name, m_cards[i].Name);
        QCOMPARE(cards[i].Meaning, m_cards[i].Meaning);
    }
}

void TestCatalogue::everyMeaningFitsItsBoxAtStartSize_data()
{
    QTest::addColumn<int>("hinting");
    QTest::newRow("default hinting") << int(QFont::PreferDefaultHinting);
    QTest::newRow("full hinting") << int(QFont::PreferFullHinting);
}

// The meaning box has no scroll bar, so a fifth line at the start size would
// be cut off unseen. A text that only just fits is tipped over by a small
// change in its glyphs' widths: a desktop set to full hinting rounds every
// advance to a whole pixel, which measured here widens a line of the box by
// up to 6 px, and a later FreeType or Qt may round a fraction otherwise. So
// each text is laid out under both hintings in a box 4 px narrower than the
// meaning box; the widest line that then fits stays 4 px clear of the edge.
void TestCatalogue::everyMeaningFitsItsBoxAtStartSize()
{
    QFETCH(int, hinting);
    constexpr int Margin = 4;
    const QFont font = meaningFont(QFont::HintingPreference(hinting));
    const QFontInfo info(font);
    // Without the metric-compatible substitute for Arial the line count below
    // would be measured with some other font and prove nothing.
    QCOMPARE(info.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(info.pixelSize(), 13);

    QStringList overflowing;
    for (const CardInfo &card : m_cards) {
        for (const auto &orientation : card.Meaning) {
            for (const QString &text : orientation) {
                const int lines = wrappedLineCount(text, font, Margin);
                if (lines > 4) {
                    overflowing << QStringLiteral("%1 lines: %2").arg(lines).arg(text);
                }
            }
        }
    }
    QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(u'\n')));
}

QTEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
