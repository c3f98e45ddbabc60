// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/controls/picturebox.h"
#include "platform/controls/sunkenborder.h"

// Qt
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace orvessa {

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

void PictureBox::paintEvent(QPaintEvent *)
{
    if (m_surface.devicePixelRatio() != devicePixelRatioF()) {
        resizeSurface();
    }
    QPainter painter(this);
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
