// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// own
#include "platform/drawing/picture.h"

// Qt
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSize>

// std
#include <vector>

namespace orvessa {

// A persistent drawing surface: what is painted stays until painted over or
// erased, and the owner redraws it whenever it is uncovered. Coordinates are
// twips from the top-left corner of the drawing area; the surface keeps
// device pixels so pictures stay sharp on high-dpi screens.
class DrawingSurface {
public:
    DrawingSurface();

    QColor backColor() const { return m_backColor; }
    // Erases everything painted and fills the surface with the colour.
    void setBackColor(const QColor &colour);

    // Follows the drawing area's size. What was painted stays where it is;
    // an area gained shows the background colour and picture.
    void resize(const QSize &logicalSize, qreal devicePixelRatio);
    QSize logicalSize() const { return m_logicalSize; }

    // Paints the picture stretched into the rectangle; above one device
    // pixel per logical pixel its finer drawing, where it has one. A
    // negative width mirrors it left-right with x as the right edge, a negative height
    // top-bottom with y as the bottom edge; both turn it by 180 degrees
    // within the same rectangle.
    void paintPicture(const Picture &picture, double x, double y, double width, double height);
    // Paints the picture at its own size with its top-left corner at (x, y).
    void paintPicture(const Picture &picture, double x, double y);

    // The background picture: shown at its own size from the top-left
    // corner in place of whatever was painted, and kept under later
    // painting when the surface grows. Its finer drawing stands in for it
    // as in paintPicture.
    void setPicture(const Picture &picture);

    // What the surface shows, in device pixels, with its device pixel ratio
    // set. The copy shares the surface's pixels until either is painted.
    // Reading them puts the paintings still waiting into them.
    QImage image();
    qreal devicePixelRatio() const { return m_ratio; }
    // Puts what the surface shows on the painter, at one logical pixel per
    // pixel of the logical size; from the paintings still waiting where
    // that spares putting them into the pixels first.
    void draw(QPainter &painter, const QPoint &at);
    // A picture, scaled to device pixels, and the part of it that is all
    // the surface shows: what draw() copies when one painting covers the
    // whole surface. The picture is null otherwise.
    struct ShownPart {
        QImage picture;
        QRect part;
    };
    ShownPart solePicture() const;

private:
    // A picture painted but not yet put into the pixels: scaled and flipped
    // to the placed rectangle, of which only the shown part counts (device
    // pixels).
    struct Painting {
        QImage scaled;
        QRect placed;
        QRect shown;
    };

    // Colour, then background picture, within the rectangle (device pixels).
    void fillBackground(const QRect &area);
    // Makes the pixels if the surface has none yet, then puts the paintings
    // still waiting into them, oldest first.
    void settle();
    // Drops what lies beyond the device size from the paintings waiting.
    void cutTo(const QSize &device);
    // A buffer for the device size, with room to grow, not yet filled.
    void makePixels();
    // The painting still waiting that hides everything else, if any.
    const Painting *covering() const;

    QColor m_backColor;
    Picture m_picture;
    // Kept at the largest size wanted so far, with room to spare, so that a
    // window dragged through its sizes allocates once; only the top-left
    // m_deviceSize of it is shown, and what lies beyond is never read. Under
    // the paintings still waiting, which lie within what is shown. Made
    // only once the pixels are wanted: at a whole number of device pixels
    // per logical pixel, a surface that shows its colour alone, or one
    // picture over all of it, is drawn without them (at any other, draw()
    // puts everything into them first), and on a screen of two device
    // pixels per logical pixel the window's would be the largest memory
    // the program holds.
    QImage m_image;
    // A resize renders every slot once per pass and only the last render
    // reaches the screen: a painting waits here until the surface is drawn
    // or read, and one that hides an earlier one drops it unseen.
    std::vector<Painting> m_waiting;
    QSize m_deviceSize;
    QSize m_logicalSize;
    // Whether the surface shows its colour alone.
    bool m_plain = true;
    qreal m_ratio = 1.0;
};

} // namespace orvessa
