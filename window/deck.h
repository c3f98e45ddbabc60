// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt
#include <QByteArray>
#include <QImage>
#include <QSizeF>

// std
#include <array>

namespace orvessa {

// The image store: every picture the program shows, from the files compiled
// into the program, read-only. It comes into being on first use and stays
// until the program ends. Each picture is decoded the first time it is
// asked for, and decoding all 29 GIFs up front would cost more than the
// rest of start-up together. The two start-up needs, the card back and the
// icon, were decoded from their files at build time and are compiled in.
class Deck {
public:
    static constexpr int TextureCount = 5;

    static const Deck &instance();

    const QImage &Card(int card) const;
    const QImage &CardBack() const;
    const QImage &CardPitch() const;
    const QImage &BackGnd(int texture) const;
    const QImage &icon() const;

    // The same drawing as one of the store's card pictures (a face, the
    // back or the demonstration card) at twice its size, for screens with
    // more device pixels than logical ones; a null image for any other
    // picture. Decoded the first time it is asked for, so that a screen at
    // one device pixel per logical pixel never pays for them.
    QImage finerPicture(const QImage &picture) const;

    // The sizes the store reports in twips: a picture box is its picture
    // plus its border (one pixel around a face, two around the card back
    // and the demonstration card); a texture holder has no border.
    QSizeF cardSize(int card) const;
    QSizeF cardBackSize() const;
    QSizeF cardPitchSize() const;
    QSizeF backGndSize(int texture) const;

private:
    Deck();

    mutable std::array<QImage, 22> m_cards;
    mutable std::array<QImage, 22> m_finerCards;
    mutable std::array<QImage, TextureCount> m_textures;
    mutable QImage m_cardBack;
    mutable QImage m_cardPitch;
    mutable QImage m_finerCardBack;
    mutable QImage m_finerCardPitch;
    mutable QImage m_icon;
};

} // namespace orvessa
