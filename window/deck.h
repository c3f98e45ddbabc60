#pragma once

// Qt
#include <QByteArray>
#include <QImage>
#include <QSizeF>

// std
#include <array>

namespace orvessa {

// The image store: every picture the program shows, decoded once from the
// files compiled into the program, read-only afterwards. It comes into
// being on first use and stays until the program ends.
class Deck {
public:
    static constexpr int TextureCount = 5;

    static const Deck &instance();

    const QImage &Card(int card) const { return m_cards.at(card); }
    const QImage &CardBack() const { return m_cardBack; }
    const QImage &CardPitch() const { return m_cardPitch; }
    const QImage &BackGnd(int texture) const { return m_textures.at(texture); }
    const QImage &icon() const { return m_icon; }
    const QByteArray &iconData() const { return m_iconData; }

    // The sizes the store reports in twips: a picture box is its picture
    // plus its border (one pixel around a face, two around the card back
    // and the demonstration card); a texture holder has no border.
    QSizeF cardSize(int card) const;
    QSizeF cardBackSize() const;
    QSizeF cardPitchSize() const;
    QSizeF backGndSize(int texture) const;

private:
    Deck();

    std::array<QImage, 22> m_cards;
    std::array<QImage, TextureCount> m_textures;
    QImage m_cardBack;
    QImage m_cardPitch;
    QImage m_icon;
    QByteArray m_iconData;
};

} // namespace orvessa
