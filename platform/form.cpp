// own
#include "platform/form.h"
#include "platform/twips.h"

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
    applyOuterSize();
}

void Form::setOuterHeight(double twips)
{
    const float value = static_cast<float>(twips);
    if (value == m_outerHeight) {
        return;
    }
    m_outerHeight = value;
    applyOuterSize();
}

QSize Form::windowPixelsFor(double outerWidth, double outerHeight) const
{
    const int w = twipsToPixelsX(outerWidth) - m_frame.left() - m_frame.right();
    const int h = twipsToPixelsY(outerHeight) - m_frame.top() - m_frame.bottom();
    return QSize(std::max(1, w), std::max(1, h));
}

void Form::applyOuterSize()
{
    const QSize target = windowPixelsFor(m_outerWidth, m_outerHeight);
    if (!m_shown) {
        // The first pass comes when the window is shown.
        resize(target);
        return;
    }
    const int before = m_passes;
    if (target != size()) {
        // Qt delivers the resize event to a shown window before resize()
        // returns; that event runs the nested pass.
        resize(target);
    }
    if (m_passes == before) {
        // The value changed by less than a pixel, or the platform did not
        // deliver the event at once: the handler still runs here.
        m_handledSize = size();
        runResizeHandler();
    }
}

void Form::runResizeHandler()
{
    ++m_passes;
    resizeHandler();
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
    if (size() == m_handledSize) {
        return;
    }
    if (size() != windowPixelsFor(m_outerWidth, m_outerHeight)) {
        // The size came from outside (the user or the window manager).
        m_outerWidth =
            static_cast<float>((width() + m_frame.left() + m_frame.right()) * twipsPerPixelX());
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
