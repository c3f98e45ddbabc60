// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// own
#include "platform/controls/control.h"
#include "platform/drawing/drawingsurface.h"

// Qt
#include <QAbstractButton>
#include <QCursor>

namespace orvessa {

// A picture box: a persistent drawing surface inside an optional sunken
// border. Painting coordinates start at the inner top-left corner; what
// falls beyond the drawing area is clipped. Clicking it is what it is there
// for, so it is a button: Qt gives it the click, the focus and the way a
// screen reader sees and presses it.
class PictureBox : public QAbstractButton, public Control {
    Q_OBJECT
public:
    // Pointer kinds: the platform's default, or the box's own pointer picture.
    static constexpr int DefaultPointer = 0;
    static constexpr int CustomPointer = 99;

    PictureBox(QWidget *parent, int borderPixels);

    int borderPixels() const { return m_border; }

    void paintPicture(const Picture &picture, double x, double y, double width, double height);
    void setPicture(const Picture &picture);
    void setBackColor(const QColor &colour);
    QColor backColor() const { return m_surface.backColor(); }

    void setMouseIcon(const QCursor &cursor);
    void setMousePointer(int kind);
    int mousePointer() const { return m_pointerKind; }

    const DrawingSurface &surface() const { return m_surface; }
    // For reading its pixels, which puts what waits into them; what is
    // painted goes through the box, which shows it.
    DrawingSurface &surface() { return m_surface; }
    // Whether the next paint puts the surface and its border on the screen
    // in one copy of the picture framed once for every box that shows it
    // at that size, rather than drawing the picture and filling the border.
    bool drawsFramedPicture() const;

protected:
    void geometryApplied() override { resizeSurface(); }
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void resizeSurface();
    // The surface's sole picture and the part of it the box shows, when the
    // box can be painted from that part framed in the border in one copy;
    // a null picture where it is drawn and framed apart.
    DrawingSurface::ShownPart partToFrame() const;
    // The surface's sole picture framed in the border, when the box can be
    // painted from it in one copy; null where it is drawn and framed apart.
    QImage framedSurface() const;
    void drawFocus(QPainter &painter);

    DrawingSurface m_surface;
    QCursor m_mouseIcon;
    int m_border;
    int m_pointerKind = DefaultPointer;
};

} // namespace orvessa
