// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// own
#include "platform/drawing/picture.h"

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
// Each card picture (a face, the back, the demonstration card) carries the
// same drawing at twice its size, decoded the first time a screen with more
// device pixels than logical ones asks for it.
class Deck {
public:
    static constexpr int TextureCount = 5;

    static const Deck &instance();

    const Picture &Card(int card) const;
    const Picture &CardBack() const;
    const Picture &CardPitch() const;
    const QImage &BackGnd(int texture) const;
    const QImage &icon() const;

    // The sizes the store reports in twips: a picture box is its picture
    // plus its border (one pixel around a face, two around the card back
    // and the demonstration card); a texture holder has no border.
    QSizeF cardSize(int card) const;
    QSizeF cardBackSize() const;
    QSizeF cardPitchSize() const;
    QSizeF backGndSize(int texture) const;

private:
    Deck() = default;

    mutable std::array<Picture, 22> m_cards;
    mutable std::array<QImage, 22> m_finerCards;
    mutable std::array<QImage, TextureCount> m_textures;
    mutable Picture m_cardBack;
    mutable Picture m_cardPitch;
    mutable QImage m_finerCardBack;
    mutable QImage m_finerCardPitch;
    mutable QImage m_icon;
};

} // namespace orvessa
