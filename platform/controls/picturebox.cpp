// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/controls/picturebox.h"
#include "platform/controls/sunkenborder.h"
#include "platform/drawing/picturecache.h"

// Qt
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

// std
#include <cstring>

namespace orvessa {

namespace {

// A border two pixels deep at one device pixel per logical pixel: the only
// one a picture is framed for.
constexpr int FramedBorder = 2;

PictureCache::FrameColours borderColours(const QPalette &palette)
{
    return {palette.color(QPalette::Dark).rgb(), palette.color(QPalette::Light).rgb(),
            palette.color(QPalette::Shadow).rgb(), palette.color(QPalette::Midlight).rgb()};
}

// The part of the picture a box shows, with its border round it, in one
// image that one copy puts on the screen: framing each picture once per
// size, for every box that shows it, costs less than filling each box's
// border line by line at every paint.
QImage framedPicture(const QImage &picture, const QRect &part, const QPalette &palette)
{
    return PictureCache::shared().framed(picture, part, borderColours(palette), [&] {
        QImage framed(part.size() + QSize(2 * FramedBorder, 2 * FramedBorder),
                      QImage::Format_RGB32);
        const auto rowBytes = static_cast<std::size_t>(part.width()) * sizeof(QRgb);
        for (int y = 0; y < part.height(); ++y) {
            std::memcpy(framed.scanLine(y + FramedBorder) + FramedBorder * sizeof(QRgb),
                        picture.constScanLine(part.y() + y) +
                            static_cast<std::size_t>(part.x()) * sizeof(QRgb),
                        rowBytes);
        }
        writeSunkenBorder(framed, palette);
        return framed;
    });
}

} // namespace

PictureBox::PictureBox(QWidget *parent, int borderPixels)
    : QAbstractButton(parent), Control(this), m_border(borderPixels)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    resizeSurface();
}

void PictureBox::paintPicture(const Picture &picture, double x, double y, double width,
                              double height)
{
    m_surface.paintPicture(picture, x, y, width, height);
    update();
}

void PictureBox::setPicture(const Picture &picture)
{
    m_surface.setPicture(picture);
    update();
}

void PictureBox::setBackColor(const QColor &colour)
{
    m_surface.setBackColor(colour);
    update();
}

void PictureBox::setMouseIcon(const QCursor &cursor)
{
    m_mouseIcon = cursor;
    setMousePointer(m_pointerKind);
}

void PictureBox::setMousePointer(int kind)
{
    m_pointerKind = kind;
    if (kind == CustomPointer) {
        setCursor(m_mouseIcon);
    } else {
        unsetCursor();
    }
}

void PictureBox::resizeSurface()
{
    const QSize inner = size() - QSize(2 * m_border, 2 * m_border);
    m_surface.resize(inner.expandedTo(QSize(0, 0)), devicePixelRatioF());
}

DrawingSurface::ShownPart PictureBox::partToFrame() const
{
    if (m_border != FramedBorder || m_surface.devicePixelRatio() != 1.0 ||
        devicePixelRatioF() != 1.0 || !sunkenBorderWritable(palette())) {
        return {};
    }
    DrawingSurface::ShownPart shown = m_surface.solePicture();
    if (shown.picture.format() != QImage::Format_RGB32 ||
        shown.part.size() + QSize(2 * FramedBorder, 2 * FramedBorder) != size()) {
        return {};
    }
    return shown;
}

bool PictureBox::drawsFramedPicture() const
{
    return !partToFrame().picture.isNull();
}

QImage PictureBox::framedSurface() const
{
    const DrawingSurface::ShownPart shown = partToFrame();
    if (shown.picture.isNull()) {
        return {};
    }
    return framedPicture(shown.picture, shown.part, palette());
}

void PictureBox::paintEvent(QPaintEvent *)
{
    if (m_surface.devicePixelRatio() != devicePixelRatioF()) {
        resizeSurface();
    }
    QPainter painter(this);
    if (const QImage framed = framedSurface(); !framed.isNull()) {
        painter.drawImage(QPoint(0, 0), framed);
        drawFocus(painter);
        return;
    }
    painter.setClipRect(rect().adjusted(m_border, m_border, -m_border, -m_border));
    m_surface.draw(painter, QPoint(m_border, m_border));
    painter.setClipping(false);
    if (m_border >= 2) {
        // Every pixel of the border is painted, since the box paints
        // opaquely.
        drawSunkenBorder(painter, rect(), palette());
    } else if (m_border == 1) {
        painter.setPen(palette().color(QPalette::Shadow));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    drawFocus(painter);
}

void PictureBox::drawFocus(QPainter &painter)
{
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(m_border + 2, m_border + 2, -m_border - 2, -m_border - 2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void PictureBox::resizeEvent(QResizeEvent *)
{
    resizeSurface();
}

void PictureBox::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The card turns as the key goes down, as it always has; a button
        // would wait for Space to come up and take no Enter at all.
        if (!event->isAutoRepeat()) {
            click();
        }
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        // A button hands the focus on with the arrows; the slots keep to
        // the tab order alone.
        QWidget::keyPressEvent(event);
        return;
    default:
        QAbstractButton::keyPressEvent(event);
    }
}

} // namespace orvessa
