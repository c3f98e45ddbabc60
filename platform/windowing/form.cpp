// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/windowing/form.h"
#include "platform/drawing/twips.h"
#include "platform/windowing/x11windowstate.h"

// Qt
#include <QResizeEvent>
#include <QTimer>
#include <QWindow>

// std
#include <utility>

namespace orvessa {

namespace {

// Where the window manager does not announce its frame, it is read from
// the window's geometry: look for it this often after the window is shown,
// and this many times, since the frame comes shortly after the window is
// mapped.
constexpr int FrameCheckIntervalMs = 20;
constexpr int FrameCheckLimit = 100;
// How long a window manager that gives the size back has to put back a
// size of its own.
constexpr int GiveBackWaitMs = 200;
// How long nothing must happen before a drag counts as paused or over, or
// a request as unanswered. Window managers answer within a few
// milliseconds; a drag's steps come more often than this.
constexpr int QuietMs = 120;

} // namespace

Form::Form(QWidget *parent)
    : QMainWindow(parent), m_client(new ClientArea(this)), m_windowState(new X11WindowState(this))
{
    setCentralWidget(m_client);
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(QuietMs);
    connect(&m_quiet, &QTimer::timeout, this, &Form::quietElapsed);
    // A compositing window manager (GNOME's) holds the window's picture at
    // a resize until the window has drawn a frame for the new size; now and
    // then it keeps showing the old picture over the new size although the
    // window has drawn it. One more frame once the size has been quiet for
    // a moment lets it go.
    m_drawAgain.setSingleShot(true);
    m_drawAgain.setInterval(QuietMs);
    connect(&m_drawAgain, &QTimer::timeout, m_client, qOverload<>(&QWidget::update));
    connect(m_windowState, &X11WindowState::stateChanged, this, &Form::windowManagerStateChanged);
    connect(m_windowState, &X11WindowState::configured, this, &Form::windowConfigured);
    connect(m_windowState, &X11WindowState::frameExtentsChanged, this, &Form::frameAnnounced);
}

WindowManagerState Form::windowManagerState() const
{
    WindowManagerState state = m_windowState->read();
    // Qt's own state covers the platforms where nothing is read.
    state.maximizedVertically |= isMaximized();
    state.maximizedHorizontally |= isMaximized();
    state.fullScreen |= isFullScreen();
    return state;
}

SizeOwnership Form::sidesOwnedByState() const
{
    return sizeOwnershipFor(windowManagerState(), /*refused=*/false);
}

SizeOwnership Form::windowManagerOwnedSides() const
{
    return sizeOwnershipFor(windowManagerState(), m_negotiation.keepsWindowManagerSize());
}

double Form::keptOuterWidth() const
{
    if (!m_shown || !sizeOwnershipFor(windowManagerState(), m_negotiation.refusedForGood()).width) {
        return 0;
    }
    return windowOuterSize().width();
}

void Form::frameAnnounced(const QMargins &devicePixels)
{
    const qreal ratio = devicePixelRatioF();
    // A window manager announces the frame while it is still taking the
    // window in, and sizes it once more after: the frame counts once the
    // window manager has been quiet for a moment.
    m_announcedFrame =
        QMargins(qRound(devicePixels.left() / ratio), qRound(devicePixels.top() / ratio),
                 qRound(devicePixels.right() / ratio), qRound(devicePixels.bottom() / ratio));
    m_quiet.start();
}

bool Form::pointerButtonHeld() const
{
    return m_windowState->pointerButtonHeld();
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
    const SizeOwnership sides = windowManagerOwnedSides();
    const QSizeF window = windowOuterSize();
    return QSizeF(sides.width ? window.width() : m_outerWidth,
                  sides.height ? window.height() : m_outerHeight);
}

QSizeF Form::windowOuterSize() const
{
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
    const SizeOwnership sides = sidesOwnedByState();
    QSize target = windowPixelsFor(m_outerWidth, m_outerHeight);
    if (sides.width) {
        target.setWidth(width());
    }
    if (sides.height) {
        target.setHeight(height());
    }
    m_handledSize = size();
    settleAt(target);
}

void Form::settleAt(const QSize &target)
{
    const bool held = target != size() && pointerButtonHeld();
    takeStep(m_negotiation.settled(target, size(), held));
}

void Form::takeStep(SizeNegotiation::Step step)
{
    switch (step) {
    case SizeNegotiation::Step::Ask:
        askFor(m_negotiation.target());
        break;
    case SizeNegotiation::Step::WaitForQuiet:
        m_quiet.start();
        break;
    case SizeNegotiation::Step::None:
        break;
    }
}

void Form::askThroughQt(const QSize &target)
{
    // Whenever the platform delivers the resize event for it, it is for a
    // size already handled.
    m_handledSize = target;
    m_askingThroughQt = true;
    m_windowState->markBeforeSizeRequest();
    resize(target);
    m_askingThroughQt = false;
    // An answer that never comes is looked after too.
    m_quiet.start();
}

void Form::askFor(const QSize &target)
{
    if (size() != target) {
        askThroughQt(target);
        return;
    }
    // Qt already believes the window has that size, from a request the
    // window manager ignored during a drag, and would ask for nothing.
    m_handledSize = target;
    m_windowState->sendSizeRequest(target * devicePixelRatioF());
    m_quiet.start();
}

bool Form::eventFilter(QObject *watched, QEvent *event)
{
    // The platform window hears of every size the window manager confirms,
    // also of the one the program asked for, for which the widget raises
    // nothing. The size is read from the platform window as it stands: a
    // platform that queues its reports may deliver one it has already
    // replaced. On X11 the configure events say it instead, refusals
    // included.
    if (watched == windowHandle() && event->type() == QEvent::Resize && !m_askingThroughQt &&
        !m_windowState->available()) {
        followVerdict(m_negotiation.configured(windowHandle()->size(), /*afterRequest=*/true,
                                               /*buttonHeld=*/false));
    }
    return QMainWindow::eventFilter(watched, event);
}

void Form::followVerdict(const SizeNegotiation::Verdict &verdict)
{
    m_roundedAnswer = verdict.rounded;
    if (verdict.step == SizeNegotiation::Step::WaitForQuiet) {
        m_quiet.start();
    }
    if (verdict.refused) {
        // The window now keeps its width: lay it out for that width, even
        // if Qt raises nothing for the refusal.
        m_refusalToTake = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_refusalToTake && m_shown && m_passDepth == 0 && !isMinimized()) {
                    takeSizeAgain();
                }
            },
            Qt::QueuedConnection);
    }
}

void Form::windowConfigured(const QSize &devicePixels, bool afterRequest)
{
    const qreal ratio = devicePixelRatioF();
    const QSize size(qRound(devicePixels.width() / ratio), qRound(devicePixels.height() / ratio));
    m_configured = size;
    if (m_announcedFrame) {
        m_quiet.start();
    }
    m_lateReport = m_negotiation.awaitingAnswer() && !afterRequest;
    if (size != m_drawnFor) {
        m_drawnFor = size;
        m_drawAgain.start();
    }
    followVerdict(m_negotiation.configured(size, afterRequest, pointerButtonHeld()));
    // Qt handles the event after this; see afterwards whether it told the
    // window.
    QMetaObject::invokeMethod(this, &Form::followConfiguredSize, Qt::QueuedConnection);
}

void Form::followConfiguredSize()
{
    if (!m_shown || m_negotiation.awaitingAnswer() || m_passDepth > 0 || m_configured.isEmpty() ||
        size() == m_configured || isMinimized()) {
        return;
    }
    // The window manager refused a size the program asked for and kept the
    // one the window has, which Qt did not pass on: the widget still
    // believes in the size it asked for and would leave the rest of the
    // window unpainted. Its resize event then runs the handler for the size
    // the window has.
    resize(m_configured);
}

void Form::quietElapsed()
{
    if (!m_shown || isMinimized()) {
        return;
    }
    if (m_passDepth > 0) {
        m_quiet.start();
        return;
    }
    if (m_announcedFrame) {
        const QMargins frame = *std::exchange(m_announcedFrame, std::nullopt);
        takeFrame(frame);
        // What the frame asks for, or a drag still to end, comes next.
        m_quiet.start();
        return;
    }
    const QSize current =
        m_windowState->available() && !m_configured.isEmpty() ? m_configured : size();
    takeStep(m_negotiation.quiet(current, pointerButtonHeld()));
}

void Form::windowManagerStateChanged()
{
    if (!m_shown || isMinimized() || m_passDepth > 0) {
        return;
    }
    // A side given back by the window manager: settle at a size of the
    // program's own, as after a drag. A side it takes comes with a size of
    // its own, handled as it arrives.
    const SizeOwnership sides = sidesOwnedByState();
    const bool givenBack = (m_sidesOwnedByState.width && !sides.width) ||
                           (m_sidesOwnedByState.height && !sides.height);
    m_sidesOwnedByState = sides;
    if (!givenBack) {
        return;
    }
    // A size refused while the state held says nothing of the size now.
    m_negotiation.stateGivenBack();
    // Window managers put back the size the window had before, a moment
    // after they change the state; that size is then handled as it comes.
    // Only a window manager that leaves the size as it was gets the
    // program's own.
    const QSize given = size();
    QTimer::singleShot(GiveBackWaitMs, this, [this, given] {
        if (size() == given && !m_negotiation.awaitingAnswer() && !windowManagerOwnsSize() &&
            !isMinimized()) {
            takeSizeAgain();
        }
    });
}

void Form::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_shown) {
        return;
    }
    m_shown = true;
    if (QWindow *window = windowHandle()) {
        window->installEventFilter(this);
    }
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
    if (std::exchange(m_lateReport, false) && m_negotiation.awaitingAnswer()) {
        // A size the window manager reported before it had the latest
        // request: its answer is on the way, and handling this one would
        // only ask for a size for the wrong frame or the wrong step.
        return;
    }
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
        m_roundedAnswer = false;
        m_refusalToTake = false;
        return;
    }
    takeSizeAgain();
}

void Form::takeSizeAgain()
{
    const bool rounded = std::exchange(m_roundedAnswer, false);
    m_refusalToTake = false;
    if (rounded && withinRounding(m_handledSize, size())) {
        // The window manager rounded the size asked for by a pixel: asking
        // again would only be rounded again.
        m_handledSize = size();
        return;
    }
    // A side changed from outside (the user or the window manager) is read
    // from the window. A side the window still has as the program set it
    // keeps its exact value: re-reading it rounded to pixels would look like
    // a change of that side too, and the resize rules would let it decide.
    const QSize asSet = windowPixelsFor(m_outerWidth, m_outerHeight);
    const QSizeF window = windowOuterSize();
    if (width() != asSet.width()) {
        m_outerWidth = static_cast<float>(window.width());
    }
    if (height() != asSet.height()) {
        m_outerHeight = static_cast<float>(window.height());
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
    // A window manager that announces its frame says when it changes.
    if (m_windowState->announcesFrameExtents() || !m_frame.isNull() ||
        ++m_frameChecks > FrameCheckLimit) {
        return;
    }
    QTimer::singleShot(FrameCheckIntervalMs, this, [this] {
        syncFrameExtents();
        watchFrameExtents();
    });
}

void Form::syncFrameExtents()
{
    if (m_syncingFrame || isMinimized()) {
        return;
    }
    if (m_windowState->announcesFrameExtents()) {
        // Only the first look: the window manager may have framed the
        // window before it was shown. Changes come as they happen.
        if (m_frame.isNull() && !m_windowState->frameExtents().isNull()) {
            frameAnnounced(m_windowState->frameExtents());
        }
        return;
    }
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    takeFrame(QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                       outer.right() - inner.right(), outer.bottom() - inner.bottom()));
}

void Form::takeFrame(const QMargins &frame)
{
    // Every move and resize may come here; the window manager's state is
    // asked of the X server, so only once the frame has changed at all.
    if (!m_shown || m_syncingFrame || isMinimized() || frame == m_frame ||
        windowManagerOwnsSize()) {
        return;
    }
    // Window managers drop borders of a window maximized one way or full
    // screen, and put them back a little after the state is gone: a frame
    // that lost a side it had is that passing frame, not the window's own.
    const bool lostSide = (m_frame.left() > 0 && frame.left() == 0) ||
                          (m_frame.top() > 0 && frame.top() == 0) ||
                          (m_frame.right() > 0 && frame.right() == 0) ||
                          (m_frame.bottom() > 0 && frame.bottom() == 0);
    if (lostSide) {
        return;
    }
    // The outer size stays what it was; only the part left for the window
    // inside the frame changes, so no resize pass runs for it.
    m_frame = frame;
    const QSize target = windowPixelsFor(m_outerWidth, m_outerHeight);
    m_syncingFrame = true;
    settleAt(target);
    m_syncingFrame = false;
    m_handledSize = size();
}

QColor Form::fillColour() const
{
    return m_client->surface().backColor();
}

void Form::fillWithColour(const QColor &colour)
{
    m_client->surface().setBackColor(colour);
    m_client->update();
}

void Form::paintPicture(const Picture &picture, double x, double y)
{
    m_client->surface().paintPicture(picture, x, y);
    m_client->update();
}

} // namespace orvessa
