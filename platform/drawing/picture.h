// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt
#include <QImage>
#include <QSize>

// std
#include <functional>
#include <utility>

namespace orvessa {

// A picture as a surface is handed it: its drawing, and for screens with
// more device pixels than logical ones, where it has one, the same drawing
// at twice the size. Whoever holds the picture knows whether it has one;
// the surface only paints what it is given. It is no image itself, so that
// nothing can take it for one and lose the finer drawing on the way.
class Picture {
public:
    // Gives the finer drawing when it is first wanted, so that a screen at
    // one device pixel per logical pixel never decodes it.
    using FinerDrawing = std::function<const QImage &()>;

    Picture() = default;
    // Implicit, as any image is a picture of one drawing.
    Picture(const QImage &drawing) : m_drawing(drawing) {}
    // The finer drawing may come already scaled to a size it is often
    // painted at, in device pixels: scaling it there would cost more than
    // the rest of such a screen's start-up.
    Picture(const QImage &drawing, FinerDrawing finer, const QImage &finerScaled = QImage())
        : m_drawing(drawing), m_finer(std::move(finer)), m_finerScaled(finerScaled)
    {}

    bool isNull() const { return m_drawing.isNull(); }
    // The picture's own size, in logical pixels, whichever drawing shows it.
    QSize size() const { return m_drawing.size(); }
    int width() const { return m_drawing.width(); }
    int height() const { return m_drawing.height(); }

    // The drawing to show at this many device pixels per logical pixel, to
    // be scaled to `deviceSize` where given: at one the picture's own
    // drawing is exact; above that, enlarging it would look soft beside the
    // text, so the finer one stands in for it, already at that size where
    // it came so.
    QImage drawingFor(qreal devicePixelRatio, const QSize &deviceSize = QSize()) const
    {
        if (devicePixelRatio > 1.0 && !m_finerScaled.isNull() &&
            m_finerScaled.size() == deviceSize) {
            return m_finerScaled;
        }
        if (devicePixelRatio > 1.0 && m_finer) {
            if (const QImage &finer = m_finer(); !finer.isNull()) {
                return finer;
            }
        }
        return m_drawing;
    }

private:
    QImage m_drawing;
    FinerDrawing m_finer;
    QImage m_finerScaled;
};

} // namespace orvessa
