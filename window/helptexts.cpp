// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "window/helptexts.h"
#include "orvessa/version.h"
#include "platform/services/linebreak.h"

// Qt
#include <QStringList>

// std
#include <array>

namespace orvessa {

namespace {

// Supplies the wording of the demonstration, the instructions and the about box as QStrings.
// Captions and quotations are looked up by slot, while the two longer texts are assembled from
// separate lines on each call. The instructions take their line break from the caller, and the
// about text uses the LineBreak constant. No function changes any stored state, so they can be
// called in any order.
const std::array<const char *, 3> Captions = {"Past Influences", "Present Influences",
                                              "Future Influences"};

// The first quotation has no closing full stop.
const std::array<const char *, 3> Quotations = {
    "As we walk through life, one foot is always in the past as the other reaches toward the "
    "future",
    "If the doors and windows of perception were opened, the world would appear in a very "
    "different way.",
    "As we push so hard into the future, it's easy to overlook that the future is also pulling "
    "us on.",
};

struct InstructionLine {
    const char *text;
    // Asks for one break on top of the usual one, which leaves a blank line before the next entry.
    bool emptyLineAfter;
};

// The count is part of the type, so adding a line means raising 14 as well; an extra entry alone
// does not compile.
const std::array<InstructionLine, 14> Instructions = {{
    {"Click on 'New Reading' under the File menu.", false},
    {"Click on the back of any card to flip it over.", false},
    {"Meanings will appear below.", false},
    {"Click on 'New Reading' under File menu to begin again.", true},
    {"Options available in this release include reversals.", false},
    {"Click on the 'Reversal' under the Options menu to turn", false},
    {"this feature on and off. A check indicates that some cards", false},
    {"may appear reversed along with their appropriate changed", false},
    {"meanings. No check ensures all cards are delt upright.", true},
    {"Duplicate cards are a possibility under this program.", false},
    {"Multiples of the same card indicate a very strong influence", false},
    {"in your life. Make special note if the card is reversed in", false},
    {"one position, and upright in another. This may indicate a", false},
    {"strengthening or weakening of this influence.", false},
}};

} // namespace

QString demonstrationCaption(int slot)
{
    // The lookup is checked: a slot outside 0 to 2 throws std::out_of_range.
    return QString::fromLatin1(Captions.at(slot));
}

QString demonstrationQuotation(int slot)
{
    return QString::fromLatin1(Quotations.at(slot));
}

QString instructionsText(const QString &NL)
{
    QString text;
    for (std::size_t i = 0; i < Instructions.size(); ++i) {
        text += QLatin1String(Instructions[i].text);
        // Breaks go between lines only: indexes 0 to 12 get one and index 13 does not.
        if (i + 1 < Instructions.size()) {
            text += NL;
        }
        // Index 3 is flagged, so its text is followed by NL twice. With the flags at 3 and 8 the
        // whole text holds 13 + 2 = 15 breaks. A flag on the last entry would leave a trailing
        // break.
        if (Instructions[i].emptyLineAfter) {
            text += NL;
        }
    }
    return text;
}

QString instructionsTitle()
{
    return QStringLiteral("Instructions for Tarot by Orvessa");
}

QString aboutText()
{
    const QStringList lines = {
        // Short enough to stay one line in the box on a small screen.
        QStringLiteral("Free software: GNU GPL 3 or later; pictures: CC BY-SA 4.0"),
        QStringLiteral("Tarot by Orvessa (2026), version ") + QLatin1String(OrvessaVersion),
        QStringLiteral("Card artwork (c) 2026 the Orvessa Tarot artists"),
        QStringLiteral("https://www.orvessa.example"),
        QStringLiteral("cards@orvessa.example"),
    };
    // Joining puts breaks only between entries, so five lines take four.
    return lines.join(QLatin1String(LineBreak));
}

QString aboutTitle()
{
    return QStringLiteral("About Tarot by Orvessa");
}

} // namespace orvessa
