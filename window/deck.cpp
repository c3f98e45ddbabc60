// own
#include "window/deck.h"
#include "platform/twips.h"

// Qt
#include <QFile>

namespace orvessa {

namespace {

constexpr int CardBorder = 1;
constexpr int BackBorder = 2;

const char *const TextureNames[Deck::TextureCount] = {"fire", "grass", "sand", "sky", "water"};

QByteArray resourceBytes(const QString &name)
{
    QFile file(QStringLiteral(":/pictures/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("The picture %s is missing from the program", qPrintable(name));
    }
    return file.readAll();
}

QImage picture(const QString &name)
{
    QImage image = QImage::fromData(resourceBytes(name));
    if (image.isNull()) {
        qFatal("The picture %s cannot be decoded", qPrintable(name));
    }
    return image;
}

QSizeF boxSize(const QImage &image, int border)
{
    return QSizeF((image.width() + 2 * border) * twipsPerPixelX(),
                  (image.height() + 2 * border) * twipsPerPixelY());
}

} // namespace

const Deck &Deck::instance()
{
    static const Deck deck;
    return deck;
}

Deck::Deck()
{
    for (int card = 0; card < static_cast<int>(m_cards.size()); ++card) {
        m_cards[card] = picture(QStringLiteral("card%1.gif").arg(card, 2, 10, QLatin1Char('0')));
    }
    m_cardBack = picture(QStringLiteral("cardback.gif"));
    m_cardPitch = picture(QStringLiteral("cardpitch.gif"));
    for (int texture = 0; texture < TextureCount; ++texture) {
        m_textures[texture] = picture(QLatin1String(TextureNames[texture]) + QLatin1String(".gif"));
    }
    m_iconData = resourceBytes(QStringLiteral("orvessa.ico"));
    m_icon = QImage::fromData(m_iconData, "ICO");
}

QSizeF Deck::cardSize(int card) const
{
    return boxSize(m_cards.at(card), CardBorder);
}

QSizeF Deck::cardBackSize() const
{
    return boxSize(m_cardBack, BackBorder);
}

QSizeF Deck::cardPitchSize() const
{
    return boxSize(m_cardPitch, BackBorder);
}

QSizeF Deck::backGndSize(int texture) const
{
    return boxSize(m_textures.at(texture), 0);
}

} // namespace orvessa
