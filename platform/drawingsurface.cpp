// own
#include "platform/drawingsurface.h"
#include "platform/twips.h"

// std
#include <cmath>

namespace orvessa {

// Holds a buffer in device pixels that paintings go into at once and that draw() copies out. The
// buffer first exists after resize(); until then painting and drawing do nothing. Setting a colour
// or a background picture refills the whole buffer, which erases earlier paintings.
DrawingSurface::DrawingSurface() : m_backColor(0, 192, 0) {}

void DrawingSurface::setBackColor(const QColor &colour)
{
    m_backColor = colour;
    // Dropped before the fill, which would otherwise draw the old picture over the new colour.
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
        // The target carries its pixel ratio, so this rectangle is in logical pixels: at ratio 2,
        // a picture 100 pixels wide covers 200 device pixels.
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(m_picture.size())), m_picture);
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
    // Old pixels are copied one to one only while the ratio is unchanged; after a change of ratio
    // the new buffer shows just the background.
    if (!m_image.isNull() && m_ratio == devicePixelRatio) {
        QPainter painter(&grown);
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
    // At 15 twips per pixel and ratio 2, x 300 with width -150 gives left 150 and edges 20 and 40.
    const int x0 = static_cast<int>(std::lround(left * sx));
    const int y0 = static_cast<int>(std::lround(top * sy));
    const int x1 = static_cast<int>(std::lround((left + std::abs(width)) * sx));
    const int y1 = static_cast<int>(std::lround((top + std::abs(height)) * sy));
    if (x1 <= x0 || y1 <= y0) {
        return;
    }
    QImage scaled = picture.convertToFormat(QImage::Format_RGB32)
                        .scaled(x1 - x0, y1 - y0, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (width < 0 || height < 0) {
        scaled = scaled.mirrored(width < 0, height < 0);
    }
    scaled.setDevicePixelRatio(1.0);
    QImage &target = m_image;
    const qreal ratio = target.devicePixelRatio();
    // With the ratio at 1 the painter works in device pixels, matching x0 and y0. The inner block
    // ends the painter before the ratio is put back.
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
