// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/forms/drawingsurface.h"
#include "platform/forms/twips.h"

// std
#include <array>
#include <cmath>

namespace orvessa {

namespace {

DrawingSurface::FinerPictures finerPictures = nullptr;

// At one device pixel per logical pixel the picture itself is exact; above
// that, enlarging it would look soft beside the text.
QImage forRatio(const QImage &picture, qreal devicePixelRatio)
{
    if (devicePixelRatio > 1.0 && finerPictures != nullptr) {
        QImage finer = finerPictures(picture);
        if (!finer.isNull()) {
            return finer;
        }
    }
    return picture;
}

// Every pass of a resize, and every deal, paints the same few pictures at
// the same size into several slots; scaling once per picture and size
// saves most of that work.
QImage scaledPicture(const QImage &picture, const QSize &size, bool mirrorX, bool mirrorY)
{
    struct Entry {
        qint64 key = 0;
        QSize size;
        bool mirrorX = false;
        bool mirrorY = false;
        QImage image;
    };
    static std::array<Entry, 4> cache;
    static std::size_t next = 0;
    for (const Entry &entry : cache) {
        if (entry.key == picture.cacheKey() && entry.size == size && entry.mirrorX == mirrorX &&
            entry.mirrorY == mirrorY && !entry.image.isNull()) {
            return entry.image;
        }
    }
    QImage scaled = picture.convertToFormat(QImage::Format_RGB32)
                        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (mirrorX || mirrorY) {
        scaled = scaled.mirrored(mirrorX, mirrorY);
    }
    scaled.setDevicePixelRatio(1.0);
    cache[next] = {picture.cacheKey(), size, mirrorX, mirrorY, scaled};
    next = (next + 1) % cache.size();
    return scaled;
}

} // namespace

void DrawingSurface::setFinerPictures(FinerPictures lookup)
{
    finerPictures = lookup;
}

// White, as a fresh picture box is; the window gives each surface its
// colour before it is shown.
DrawingSurface::DrawingSurface() : m_backColor(Qt::white) {}

void DrawingSurface::setBackColor(const QColor &colour)
{
    m_backColor = colour;
    m_picture = QImage();
    fillBackground(m_image);
}

void DrawingSurface::fillBackground(QImage &target) const
{
    if (target.isNull()) {
        return;
    }
    target.fill(m_backColor);
    if (!m_picture.isNull()) {
        QPainter painter(&target);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The picture's own size in logical pixels, whichever drawing fills it.
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(m_picture.size())),
                          forRatio(m_picture, target.devicePixelRatio()));
    }
}

void DrawingSurface::resize(const QSize &logicalSize, qreal devicePixelRatio)
{
    const QSize device(static_cast<int>(std::ceil(logicalSize.width() * devicePixelRatio)),
                       static_cast<int>(std::ceil(logicalSize.height() * devicePixelRatio)));
    m_logicalSize = logicalSize;
    if (!m_image.isNull() && m_image.size() == device && m_ratio == devicePixelRatio) {
        return;
    }
    QImage grown(device.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    grown.setDevicePixelRatio(devicePixelRatio);
    fillBackground(grown);
    if (!m_image.isNull()) {
        // Both images carry their ratio, so a surface that moved to a screen
        // of another pixel ratio keeps what was painted, scaled to the new
        // device pixels, until it is painted again.
        QPainter painter(&grown);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QPoint(0, 0), m_image);
    }
    m_ratio = devicePixelRatio;
    m_image = grown;
}

void DrawingSurface::paintPicture(const QImage &picture, double x, double y, double width,
                                  double height)
{
    if (picture.isNull() || m_image.isNull()) {
        return;
    }
    // Device-pixel edges of the normalised rectangle. The picture is scaled
    // to exactly that many pixels and then flipped, so a mirrored painting
    // is the plain one turned pixel for pixel.
    const double left = std::min(x, x + width);
    const double top = std::min(y, y + height);
    const double sx = m_ratio / twipsPerPixelX();
    const double sy = m_ratio / twipsPerPixelY();
    const int x0 = static_cast<int>(std::lround(left * sx));
    const int y0 = static_cast<int>(std::lround(top * sy));
    const int x1 = static_cast<int>(std::lround((left + std::abs(width)) * sx));
    const int y1 = static_cast<int>(std::lround((top + std::abs(height)) * sy));
    if (x1 <= x0 || y1 <= y0) {
        return;
    }
    const QImage scaled =
        scaledPicture(forRatio(picture, m_ratio), QSize(x1 - x0, y1 - y0), width < 0, height < 0);
    QImage &target = m_image;
    const qreal ratio = target.devicePixelRatio();
    target.setDevicePixelRatio(1.0);
    {
        QPainter painter(&target);
        painter.drawImage(QPoint(x0, y0), scaled);
    }
    target.setDevicePixelRatio(ratio);
}

void DrawingSurface::paintPicture(const QImage &picture, double x, double y)
{
    paintPicture(picture, x, y, picture.width() * twipsPerPixelX(),
                 picture.height() * twipsPerPixelY());
}

void DrawingSurface::setPicture(const QImage &picture)
{
    m_picture = picture;
    fillBackground(m_image);
}

void DrawingSurface::draw(QPainter &painter, const QPoint &at) const
{
    if (!m_image.isNull()) {
        painter.drawImage(at, m_image);
    }
}

} // namespace orvessa
