// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/drawing/picturecache.h"

// Qt
#include <QHashFunctions>

namespace orvessa {

namespace {

// Three slots, each showing a picture scaled and framed, with room for the
// size a pass left behind: the next pass mostly asks for the same again.
constexpr qsizetype KeptPictures = 16;

} // namespace

size_t qHash(const PictureCache::Key &key, size_t seed)
{
    return qHashMulti(seed, key.source, key.area.x(), key.area.y(), key.area.width(),
                      key.area.height(), key.how[0], key.how[1], key.how[2], key.how[3],
                      key.framed);
}

PictureCache::PictureCache() : m_pictures(KeptPictures) {}

PictureCache &PictureCache::shared()
{
    static PictureCache cache;
    return cache;
}

QImage PictureCache::keep(const Key &key, const QImage &made)
{
    m_pictures.insert(key, new QImage(made), 1);
    return made;
}

QImage PictureCache::scaled(const QImage &picture, const QSize &size, bool mirrorX, bool mirrorY)
{
    const Key key{picture.cacheKey(), QRect(QPoint(0, 0), size), {mirrorX, mirrorY, 0, 0}, false};
    return kept(key, [&] {
        QImage scaled = picture.convertToFormat(QImage::Format_RGB32)
                            .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (mirrorX || mirrorY) {
            scaled = scaled.mirrored(mirrorX, mirrorY);
        }
        scaled.setDevicePixelRatio(1.0);
        return scaled;
    });
}

} // namespace orvessa
