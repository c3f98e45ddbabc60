// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "window/deck.h"
#include "platform/forms/drawingsurface.h"
#include "platform/forms/twips.h"
#include "window/compiledpictures.h"
#include "window/openingslot.h"

// Qt
#include <QFile>

namespace orvessa {

namespace {

constexpr int CardBorder = 1;

const char *const TextureNames[Deck::TextureCount] = {"fire", "grass", "sand", "sky", "water"};

QByteArray resourceBytes(const QString &name)
{
    QFile file(QStringLiteral(":/pictures/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("The picture %s is missing from the program", qPrintable(name));
    }
    return file.readAll();
}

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

QSizeF boxSize(const QImage &image, int border)
{
    return QSizeF((image.width() + 2 * border) * twipsPerPixelX(),
                  (image.height() + 2 * border) * twipsPerPixelY());
}

bool isSame(const QImage &slot, const QImage &picture)
{
    return !slot.isNull() && slot.cacheKey() == picture.cacheKey();
}

QString cardStem(int card)
{
    return QStringLiteral("card%1").arg(card, 2, 10, QLatin1Char('0'));
}

} // namespace

Deck::Deck()
{
    // Every surface asks the store, the only holder of pictures, for the
    // finer drawing of what it is handed.
    DrawingSurface::setFinerPictures(
        [](const QImage &picture) { return Deck::instance().finerPicture(picture); });
}

const Deck &Deck::instance()
{
    static const Deck deck;
    return deck;
}

const QImage &Deck::Card(int card) const
{
    return picture(m_cards.at(card), cardStem(card) + QLatin1String(".gif"), "GIF");
}

const QImage &Deck::CardBack() const
{
    if (m_cardBack.isNull()) {
        m_cardBack = CompiledCardBack.image();
        DrawingSurface::addPrescaledPicture(m_cardBack, CompiledOpeningCardBack.image());
    }
    return m_cardBack;
}

const QImage &Deck::CardPitch() const
{
    return picture(m_cardPitch, QStringLiteral("cardpitch.gif"), "GIF");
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

QImage Deck::finerPicture(const QImage &shown) const
{
    // Only pictures already decoded can have been handed to a surface.
    for (std::size_t card = 0; card < m_cards.size(); ++card) {
        if (isSame(m_cards[card], shown)) {
            return picture(m_finerCards[card], cardStem(int(card)) + QLatin1String("@2x.png"),
                           "PNG");
        }
    }
    if (isSame(m_cardBack, shown)) {
        return picture(m_finerCardBack, QStringLiteral("cardback@2x.png"), "PNG");
    }
    if (isSame(m_cardPitch, shown)) {
        return picture(m_finerCardPitch, QStringLiteral("cardpitch@2x.png"), "PNG");
    }
    return QImage();
}

QSizeF Deck::cardSize(int card) const
{
    return boxSize(Card(card), CardBorder);
}

QSizeF Deck::cardBackSize() const
{
    return boxSize(CardBack(), BackBorder);
}

QSizeF Deck::cardPitchSize() const
{
    return boxSize(CardPitch(), BackBorder);
}

QSizeF Deck::backGndSize(int texture) const
{
    return boxSize(BackGnd(texture), 0);
}

} // namespace orvessa
