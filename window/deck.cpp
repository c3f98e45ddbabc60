// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "window/deck.h"
#include "platform/drawing/twips.h"
#include "window/compiledpictures.h"
#include "window/openingslot.h"

// Qt
#include <QFile>

namespace orvessa {

namespace {

constexpr int CardBorder = 1;

// BackGnd uses its texture number as the index here, so this order has to match that of Textures
// in window/colours.h.
const char *const TextureNames[Deck::TextureCount] = {"fire", "grass", "sand", "sky", "water"};

// A missing file ends the program through qFatal, so callers need no failure path.
QByteArray resourceBytes(const QString &name)
{
    QFile file(QStringLiteral(":/pictures/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("The picture %s is missing from the program", qPrintable(name));
    }
    return file.readAll();
}

// The caller's slot is the cache: a null image means not decoded yet, and later calls return the
// same image. The reference is valid only as long as the slot.
const QImage &picture(QImage &slot, const QString &name, const char *format)
{
    if (slot.isNull()) {
        slot = QImage::fromData(resourceBytes(name), format);
        if (slot.isNull()) {
            qFatal("The picture %s cannot be decoded", qPrintable(name));
        }
    }
    return slot;
}

// The border counts on both sides: a picture 100 pixels wide with a border of 2 measures 104
// pixels before the conversion to twips.
QSizeF boxSize(const QSize &picture, int border)
{
    return QSizeF((picture.width() + 2 * border) * twipsPerPixelX(),
                  (picture.height() + 2 * border) * twipsPerPixelY());
}

// The finer drawing of a card picture, decoded on first use from the file
// of the same name with "@2x.png" in place of ".gif".
Picture::FinerDrawing finerDrawing(QImage &finer, const QString &stem)
{
    // The stem is captured by value because the loader runs after this call has returned; finer is
    // captured by reference, so it must outlive the loader, as the Deck's members do.
    return [&finer, stem]() -> const QImage & {
        return picture(finer, stem + QLatin1String("@2x.png"), "PNG");
    };
}

const Picture &cardPicture(Picture &slot, QImage &finer, const QString &stem)
{
    if (slot.isNull()) {
        QImage drawing;
        slot = Picture(picture(drawing, stem + QLatin1String(".gif"), "GIF"),
                       finerDrawing(finer, stem));
    }
    return slot;
}

QString cardStem(int card)
{
    // Pads to two digits: card 7 gives "card07", card 21 gives "card21".
    return QStringLiteral("card%1").arg(card, 2, 10, QLatin1Char('0'));
}

} // namespace

const Deck &Deck::instance()
{
    static const Deck deck;
    return deck;
}

const Picture &Deck::Card(int card) const
{
    // Cards run from 0 to 21; at() throws for any other number.
    return cardPicture(m_cards.at(card), m_finerCards.at(card), cardStem(card));
}

const Picture &Deck::CardBack() const
{
    if (m_cardBack.isNull()) {
        m_cardBack = Picture(CompiledCardBack.image(),
                             finerDrawing(m_finerCardBack, QStringLiteral("cardback")),
                             CompiledOpeningFinerCardBack.image());
    }
    return m_cardBack;
}

const Picture &Deck::CardPitch() const
{
    return cardPicture(m_cardPitch, m_finerCardPitch, QStringLiteral("cardpitch"));
}

const QImage &Deck::BackGnd(int texture) const
{
    return picture(m_textures.at(texture),
                   QLatin1String(TextureNames[texture]) + QLatin1String(".gif"), "GIF");
}

const QImage &Deck::icon() const
{
    if (m_icon.isNull()) {
        m_icon = CompiledIcon.image();
    }
    return m_icon;
}

QSizeF Deck::cardSize(int card) const
{
    // Measuring a card decodes its GIF if that has not happened yet.
    return boxSize(Card(card).size(), CardBorder);
}

QSizeF Deck::cardBackSize() const
{
    return boxSize(CardBack().size(), BackBorder);
}

QSizeF Deck::cardPitchSize() const
{
    return boxSize(CardPitch().size(), BackBorder);
}

QSizeF Deck::backGndSize(int texture) const
{
    return boxSize(BackGnd(texture).size(), 0);
}

} // namespace orvessa
