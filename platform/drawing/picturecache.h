// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt
#include <QCache>
#include <QImage>
#include <QRect>
#include <QRgb>

// std
#include <array>

namespace orvessa {

// The picture scaled to exactly this many device pixels, in 32-bit RGB, as
// the drawing surfaces scale every picture they paint; the build scales the
// pictures it compiles in for them the same way.
inline QImage scaledForSurface(const QImage &picture, const QSize &size)
{
    return picture.convertToFormat(QImage::Format_RGB32)
        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The pictures made from others for showing: a drawing scaled and flipped
// to the device pixels of the rectangle it is painted into, and the part
// of such a scaling a picture box shows, framed in its border. Every pass
// of a resize, and every deal, shows the same few pictures at the same size
// in several slots, and a drag at every step: each is made once and shared
// by every slot that shows it, the most recently wanted few kept.
class PictureCache {
public:
    // The one cache the drawing surfaces and the picture boxes share.
    static PictureCache &shared();

    // The picture as scaledForSurface makes it, then mirrored left-right
    // and top-bottom as asked, so that a mirrored painting is the plain one
    // turned pixel for pixel.
    QImage scaled(const QImage &picture, const QSize &size, bool mirrorX, bool mirrorY);

    // The colours of a frame, which tell two framings of the same part
    // apart.
    using FrameColours = std::array<QRgb, 4>;
    // The part of the picture with a frame round it, made by `frame()` from
    // the part when it is not kept.
    template <typename Frame>
    QImage framed(const QImage &picture, const QRect &part, const FrameColours &colours,
                  const Frame &frame)
    {
        return kept({picture.cacheKey(), part, colours, true}, frame);
    }

private:
    PictureCache();

    struct Key {
        qint64 source = 0;
        // The size scaled to, or the part framed.
        QRect area;
        // The mirrors of a scaling; a framing's colours.
        FrameColours how{};
        bool framed = false;

        bool operator==(const Key &other) const = default;
    };
    friend size_t qHash(const Key &key, size_t seed);

    // The picture kept for the key, or else the one `make()` makes, kept
    // from then on: a picture wanted again costs a look-up alone.
    template <typename Make> QImage kept(const Key &key, const Make &make)
    {
        if (const QImage *picture = m_pictures.object(key)) {
            return *picture;
        }
        return keep(key, make());
    }
    QImage keep(const Key &key, const QImage &made);

    QCache<Key, QImage> m_pictures;
};

} // namespace orvessa
