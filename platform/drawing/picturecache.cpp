// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/drawing/picturecache.h"

// Qt
#include <QHashFunctions>

// std
#include <algorithm>

namespace orvessa {

namespace {

// What is kept, in KiB: each picture costs its pixels. A drag shows three
// slots, each a picture scaled and framed, at the size of its step and the
// size the step before left behind, which the next step mostly asks for
// again. As the window opens, a slot's scaling of 175 x 210 pixels is 143
// KiB and its framing 149, so the twelve come to about 1.8 MiB at one
// device pixel per logical pixel; at two, where slots are not framed, the
// six scalings of 350 x 420 come to about 3.4 MiB. Four MiB hold either,
// with room for the background's tiles.
constexpr qsizetype KeptKiB = 4 * 1024;

} // namespace

size_t qHash(const PictureCache::Key &key, size_t seed)
{
    return qHashMulti(seed, key.source, key.area.x(), key.area.y(), key.area.width(),
                      key.area.height(), key.how[0], key.how[1], key.how[2], key.how[3],
                      key.framed);
}

PictureCache::PictureCache() : m_pictures(KeptKiB) {}

PictureCache &PictureCache::shared()
{
    static PictureCache cache;
    return cache;
}

QImage PictureCache::keep(const Key &key, const QImage &made)
{
    // A picture larger than the whole budget is shown but not kept.
    m_pictures.insert(key, new QImage(made), std::max<qsizetype>(1, made.sizeInBytes() / 1024));
    return made;
}

QImage PictureCache::scaled(const QImage &picture, const QSize &size, bool mirrorX, bool mirrorY)
{
    const Key key{picture.cacheKey(), QRect(QPoint(0, 0), size), {mirrorX, mirrorY, 0, 0}, false};
    return kept(key, [&] {
        QImage scaled = scaledForSurface(picture, size);
        if (mirrorX || mirrorY) {
            scaled = scaled.mirrored(mirrorX, mirrorY);
        }
        scaled.setDevicePixelRatio(1.0);
        return scaled;
    });
}

} // namespace orvessa
