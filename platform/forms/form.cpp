// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/forms/form.h"
#include "platform/forms/twips.h"

// Qt
#include <QResizeEvent>
#include <QTimer>

namespace orvessa {

namespace {

// The window manager frames a new window shortly after it is mapped; until
// then its frame is unknown. Look for it this often, and this many times.
constexpr int FrameCheckIntervalMs = 20;
constexpr int FrameCheckLimit = 100;

} // namespace

Form::Form(QWidget *parent) : QMainWindow(parent), m_client(new ClientArea(this))
{
    setCentralWidget(m_client);
}

void Form::setDesignSize(double width, double height)
{
    m_outerWidth = static_cast<float>(twipsToPixelsX(width) * twipsPerPixelX());
    m_outerHeight = static_cast<float>(twipsToPixelsY(height) * twipsPerPixelY());
    resize(windowPixelsFor(m_outerWidth, m_outerHeight));
}

void Form::setDesignPosition(double left, double top)
{
    move(twipsToPixelsX(left), twipsToPixelsY(top));
}

void Form::setOuterWidth(double twips)
{
    const float value = static_cast<float>(twips);
    if (value == m_outerWidth) {
        return;
    }
    m_outerWidth = value;
    outerSizeSet();
}

void Form::setOuterHeight(double twips)
{
    const float value = static_cast<float>(twips);
    if (value == m_outerHeight) {
        return;
    }
    m_outerHeight = value;
    outerSizeSet();
}

QSizeF Form::screenOuterSize() const
{
    if (!windowManagerOwnsSize()) {
        return QSizeF(m_outerWidth, m_outerHeight);
    }
    return QSizeF((width() + m_frame.left() + m_frame.right()) * twipsPerPixelX(),
                  (height() + m_frame.top() + m_frame.bottom()) * twipsPerPixelY());
}

QSize Form::windowPixelsFor(double outerWidth, double outerHeight) const
{
    const int w = twipsToPixelsX(outerWidth) - m_frame.left() - m_frame.right();
    const int h = twipsToPixelsY(outerHeight) - m_frame.top() - m_frame.bottom();
    return QSize(std::max(1, w), std::max(1, h));
}

void Form::outerSizeSet()
{
    if (!m_shown) {
        // The first pass comes when the window is shown.
        resize(windowPixelsFor(m_outerWidth, m_outerHeight));
        return;
    }
    // The new size counts at once: the handler runs nested, before the
    // assignment returns, whether or not it moves the window by a pixel.
    runResizeHandler();
}

void Form::runResizeHandler()
{
    ++m_passes;
    ++m_passDepth;
    resizeHandler();
    --m_passDepth;
    if (m_passDepth == 0) {
        applyOuterSize();
    }
}

void Form::applyOuterSize()
{
    // Only the size the outermost pass settled on reaches the window. Were
    // each nested assignment handed to the window at once, the window
    // manager would draw the sizes the next pass replaces, and confirm them
    // late, one by one, as if the user had dragged the window back to them.
    if (windowManagerOwnsSize()) {
        return;
    }
    const QSize target = windowPixelsFor(m_outerWidth, m_outerHeight);
    if (target != size()) {
        // Whenever the platform delivers the resize event for it, it is
        // for a size already handled.
        m_handledSize = target;
        resize(target);
    }
    m_handledSize = size();
}

void Form::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_shown) {
        return;
    }
    m_shown = true;
    syncFrameExtents();
    m_handledSize = size();
    runResizeHandler();
    watchFrameExtents();
}

void Form::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (!m_shown || m_syncingFrame || isMinimized()) {
        return;
    }
    syncFrameExtents();
    takeNewSize();
}

void Form::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // A size given to the window while it was minimized raised nothing then;
    // it counts once the window is back.
    if (event->type() == QEvent::WindowStateChange && m_shown && !m_syncingFrame &&
        !isMinimized()) {
        takeNewSize();
    }
}

void Form::takeNewSize()
{
    if (size() == m_handledSize) {
        return;
    }
    // A side changed from outside (the user or the window manager) is read
    // from the window. A side the window still has as the program set it
    // keeps its exact value: re-reading it rounded to pixels would look like
    // a change of that side too, and the resize rules would let it decide.
    const QSize asSet = windowPixelsFor(m_outerWidth, m_outerHeight);
    if (width() != asSet.width()) {
        m_outerWidth =
            static_cast<float>((width() + m_frame.left() + m_frame.right()) * twipsPerPixelX());
    }
    if (height() != asSet.height()) {
        m_outerHeight =
            static_cast<float>((height() + m_frame.top() + m_frame.bottom()) * twipsPerPixelY());
    }
    m_handledSize = size();
    runResizeHandler();
}

void Form::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    if (m_shown) {
        syncFrameExtents();
    }
}

void Form::watchFrameExtents()
{
    if (!m_frame.isNull() || ++m_frameChecks > FrameCheckLimit) {
        return;
    }
    QTimer::singleShot(FrameCheckIntervalMs, this, [this] {
        syncFrameExtents();
        watchFrameExtents();
    });
}

void Form::syncFrameExtents()
{
    if (m_syncingFrame || isMaximized() || isFullScreen() || isMinimized()) {
        return;
    }
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    if (frame == m_frame) {
        return;
    }
    // The outer size stays what it was; only the part left for the window
    // inside the frame changes, so no resize pass runs for it.
    m_frame = frame;
    const QSize target = windowPixelsFor(m_outerWidth, m_outerHeight);
    if (target != size()) {
        m_syncingFrame = true;
        resize(target);
        m_syncingFrame = false;
    }
    m_handledSize = size();
}

QColor Form::backColor() const
{
    return m_client->surface().backColor();
}

void Form::setBackColor(const QColor &colour)
{
    m_client->surface().setBackColor(colour);
    m_client->update();
}

void Form::paintPicture(const QImage &picture, double x, double y)
{
    m_client->surface().paintPicture(picture, x, y);
    m_client->update();
}

} // namespace orvessa
