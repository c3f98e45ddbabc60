// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/drawing/drawingsurface.h"
#include "platform/drawing/picturecache.h"
#include "platform/drawing/twips.h"

// std
#include <algorithm>
#include <cmath>
#include <vector>

namespace orvessa {

namespace {

// Room to grow, so that a window dragged from its start size to its
// largest (a quarter larger) stays within the first allocation.
constexpr double Headroom = 1.3;

// Tiling a window leaves a painting per tile waiting; beyond this many they
// are put into the pixels at once rather than held.
constexpr std::size_t MostWaiting = 16;

// The parts of the new size beyond the old one: the strip to the right of
// the old width, and the strip below the old height left of it.
QRect gainedRight(const QSize &old, const QSize &now)
{
    return QRect(old.width(), 0, std::max(0, now.width() - old.width()), now.height());
}

QRect gainedBelow(const QSize &old, const QSize &now)
{
    return QRect(0, old.height(), std::min(old.width(), now.width()),
                 std::max(0, now.height() - old.height()));
}

// A painter in the image's device pixels: its pixel ratio is set aside for
// as long as the painter lives.
class DevicePainter {
public:
    explicit DevicePainter(QImage &image) : m_image(image), m_ratio(image.devicePixelRatio())
    {
        m_image.setDevicePixelRatio(1.0);
        m_painter.begin(&m_image);
    }
    ~DevicePainter()
    {
        m_painter.end();
        m_image.setDevicePixelRatio(m_ratio);
    }
    DevicePainter(const DevicePainter &) = delete;
    DevicePainter &operator=(const DevicePainter &) = delete;

    QPainter *operator->() { return &m_painter; }

private:
    QImage &m_image;
    qreal m_ratio;
    QPainter m_painter;
};

} // namespace

// White, as a fresh picture box is; the window gives each surface its
// colour before it is shown.
DrawingSurface::DrawingSurface() : m_backColor(Qt::white) {}

void DrawingSurface::setBackColor(const QColor &colour)
{
    m_backColor = colour;
    m_picture = Picture();
    m_plain = true;
    m_waiting.clear();
    fillBackground(QRect(QPoint(0, 0), m_deviceSize));
}

void DrawingSurface::fillBackground(const QRect &area)
{
    const QRect shown = area & QRect(QPoint(0, 0), m_deviceSize);
    if (m_image.isNull() || shown.isEmpty()) {
        return;
    }
    DevicePainter painter(m_image);
    // Opaque, as the surface's pixels are: a colour with alpha must not
    // blend with what the area showed before.
    painter->fillRect(shown, QColor(m_backColor.rgb()));
    if (!m_picture.isNull()) {
        painter->setClipRect(shown);
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        // The picture's own size in logical pixels, whichever drawing fills it.
        painter->drawImage(QRectF(QPointF(0, 0), QSizeF(m_picture.size()) * m_ratio),
                           m_picture.drawingFor(m_ratio));
    }
}

void DrawingSurface::resize(const QSize &logicalSize, qreal devicePixelRatio)
{
    const QSize device = QSize(static_cast<int>(std::ceil(logicalSize.width() * devicePixelRatio)),
                               static_cast<int>(std::ceil(logicalSize.height() * devicePixelRatio)))
                             .expandedTo(QSize(1, 1));
    m_logicalSize = logicalSize;
    const QSize old = m_deviceSize;
    if (m_image.isNull() && (m_ratio == devicePixelRatio || m_waiting.empty())) {
        // Without pixels, all the surface shows is its background and the
        // paintings waiting, which keep their device pixels.
        m_ratio = devicePixelRatio;
        m_deviceSize = device;
        cutTo(device);
        return;
    }
    if (!m_image.isNull() && m_ratio == devicePixelRatio && device.width() <= m_image.width() &&
        device.height() <= m_image.height()) {
        m_deviceSize = device;
        cutTo(device);
        // The area gained shows the background, as on a fresh surface: what
        // an earlier shrink cut off never comes back.
        fillBackground(gainedRight(old, device));
        fillBackground(gainedBelow(old, device));
        return;
    }
    // A surface without pixels comes this far only with paintings waiting,
    // and reading it makes its pixels: there is always a before.
    QImage before = image();
    const qreal oldRatio = m_ratio;
    m_ratio = devicePixelRatio;
    m_deviceSize = device;
    makePixels();
    if (oldRatio == devicePixelRatio) {
        before.setDevicePixelRatio(1.0);
        {
            DevicePainter painter(m_image);
            painter->drawImage(QPoint(0, 0), before);
        }
        fillBackground(gainedRight(old, device));
        fillBackground(gainedBelow(old, device));
    } else {
        // Both images carry their ratio, so a surface that moved to a screen
        // of another pixel ratio keeps what was painted, scaled to the new
        // device pixels, until it is painted again.
        fillBackground(QRect(QPoint(0, 0), device));
        QPainter painter(&m_image);
        painter.setClipRect(QRectF(QPointF(0, 0), QSizeF(device) / devicePixelRatio));
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QPoint(0, 0), before);
    }
}

void DrawingSurface::paintPicture(const Picture &picture, double x, double y, double width,
                                  double height)
{
    if (picture.isNull() || m_deviceSize.isEmpty()) {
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
    const QSize size(x1 - x0, y1 - y0);
    const QImage scaled = PictureCache::shared().scaled(picture.drawingFor(m_ratio, size), size,
                                                        width < 0, height < 0);
    const QRect placed(x0, y0, x1 - x0, y1 - y0);
    const QRect shown = placed & QRect(QPoint(0, 0), m_deviceSize);
    if (shown.isEmpty()) {
        return;
    }
    m_plain = false;
    // An opaque picture replaces whatever it covers, so a painting it hides
    // whole would never be seen.
    if (!scaled.hasAlphaChannel()) {
        std::erase_if(m_waiting,
                      [&](const Painting &painting) { return shown.contains(painting.shown); });
    }
    if (m_waiting.size() >= MostWaiting) {
        settle();
    }
    m_waiting.push_back({scaled, placed, shown});
}

void DrawingSurface::cutTo(const QSize &device)
{
    // What a shrink cuts off a waiting painting is gone for good, as it
    // would be from the pixels.
    const QRect kept(QPoint(0, 0), device);
    for (Painting &painting : m_waiting) {
        painting.shown &= kept;
    }
    std::erase_if(m_waiting, [](const Painting &painting) { return painting.shown.isEmpty(); });
}

void DrawingSurface::makePixels()
{
    // Made in place: a second share of the new buffer would make the first
    // painter copy it.
    m_image = QImage(QSize(static_cast<int>(std::ceil(m_deviceSize.width() * Headroom)),
                           static_cast<int>(std::ceil(m_deviceSize.height() * Headroom))),
                     QImage::Format_RGB32);
    m_image.setDevicePixelRatio(m_ratio);
}

void DrawingSurface::settle()
{
    if (m_image.isNull()) {
        if (m_deviceSize.isEmpty()) {
            return;
        }
        makePixels();
        fillBackground(QRect(QPoint(0, 0), m_deviceSize));
    }
    if (m_waiting.empty()) {
        return;
    }
    const std::vector<Painting> waiting = std::move(m_waiting);
    m_waiting.clear();
    DevicePainter painter(m_image);
    for (const Painting &painting : waiting) {
        painter->drawImage(painting.shown.topLeft(), painting.scaled,
                           painting.shown.translated(-painting.placed.topLeft()));
    }
}

const DrawingSurface::Painting *DrawingSurface::covering() const
{
    if (m_waiting.empty()) {
        return nullptr;
    }
    const Painting &last = m_waiting.back();
    if (last.scaled.hasAlphaChannel() || last.shown != QRect(QPoint(0, 0), m_deviceSize)) {
        return nullptr;
    }
    return &last;
}

DrawingSurface::ShownPart DrawingSurface::solePicture() const
{
    const Painting *only = covering();
    if (!only) {
        return {};
    }
    return {only->scaled, only->shown.translated(-only->placed.topLeft())};
}

void DrawingSurface::paintPicture(const Picture &picture, double x, double y)
{
    paintPicture(picture, x, y, picture.width() * twipsPerPixelX(),
                 picture.height() * twipsPerPixelY());
}

void DrawingSurface::setPicture(const Picture &picture)
{
    m_picture = picture;
    m_plain = picture.isNull();
    m_waiting.clear();
    fillBackground(QRect(QPoint(0, 0), m_deviceSize));
}

QImage DrawingSurface::image()
{
    settle();
    if (m_image.isNull() || m_deviceSize == m_image.size()) {
        return m_image;
    }
    // A view of the part shown, holding a share of the whole buffer for as
    // long as it lives; painting the surface meanwhile detaches the surface,
    // never the view.
    auto *held = new QImage(m_image);
    QImage shown(
        held->constBits(), m_deviceSize.width(), m_deviceSize.height(), held->bytesPerLine(),
        held->format(), [](void *share) { delete static_cast<QImage *>(share); }, held);
    shown.setDevicePixelRatio(m_ratio);
    return shown;
}

void DrawingSurface::draw(QPainter &painter, const QPoint &at)
{
    if (m_deviceSize.isEmpty()) {
        return;
    }
    // At a whole number of device pixels per logical pixel, the logical
    // rectangle covers exactly the device pixels shown.
    const int scale = static_cast<int>(m_ratio);
    if (scale != m_ratio) {
        settle();
        painter.drawImage(QPointF(at), m_image, QRectF(QPointF(0, 0), QSizeF(m_deviceSize)));
        return;
    }
    if (m_plain) {
        // Nothing but the colour: filling costs far less than copying.
        painter.fillRect(QRect(at, m_deviceSize / scale), QColor(m_backColor.rgb()));
        return;
    }
    // Straight from the last picture painted when it is all the surface
    // shows: it need not pass through the pixels first.
    if (const Painting *only = covering()) {
        painter.drawImage(
            QRectF(QPointF(at), QSizeF(m_deviceSize) / m_ratio), only->scaled,
            QRectF(only->shown.topLeft() - only->placed.topLeft(), QSizeF(m_deviceSize)));
        return;
    }
    settle();
    painter.drawImage(QPointF(at), m_image, QRectF(QPointF(0, 0), QSizeF(m_deviceSize)));
}

} // namespace orvessa
