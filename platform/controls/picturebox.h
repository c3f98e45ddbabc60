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

protected:
    void geometryApplied() override { resizeSurface(); }
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void resizeSurface();

    DrawingSurface m_surface;
    QCursor m_mouseIcon;
    int m_border;
    int m_pointerKind = DefaultPointer;
};

} // namespace orvessa
