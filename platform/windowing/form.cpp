// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/windowing/form.h"
#include "platform/drawing/twips.h"

// Qt
#include <QElapsedTimer>
#include <QResizeEvent>

// std
#include <chrono>
#include <optional>

namespace orvessa {

Form::Form(QWidget *parent) : QMainWindow(parent), m_client(new ClientArea(this))
{
    setCentralWidget(m_client);
    QElapsedTimer system;
    system.start();
    useClock([system] { return system.elapsed(); });
    m_nextWait.setSingleShot(true);
    // A coarse timer may run out a little early, and the wait would only be
    // set again for what is left.
    m_nextWait.setTimerType(Qt::PreciseTimer);
    connect(&m_nextWait, &QTimer::timeout, this, &Form::waitsMayHaveEnded);
    useWindowSystem(WindowSystem::forWindow(this));
}

Form::~Form() = default;

void Form::useWindowSystem(std::unique_ptr<WindowSystem> system)
{
    m_windowSystem = std::move(system);
    WindowSystem *ws = m_windowSystem.get();
    connect(ws, &WindowSystem::stateChanged, this,
            [this] { perform(exchange().stateChanged(sidesOwnedByState(), size())); });
    connect(ws, &WindowSystem::configured, this, [this](const QSize &size, bool afterRequest) {
        perform(exchange().configured(size, afterRequest, buttonQuery()));
    });
    connect(ws, &WindowSystem::frameChanged, this,
            [this](const QMargins &frame) { perform(exchange().frameReported(frame)); });
}

std::optional<qint64> Form::nextWaitEndsIn() const
{
    const std::optional<qint64> told = m_exchange.nextWaitEndsIn();
    if (!told) {
        return std::nullopt;
    }
    return std::max<qint64>(*told - (m_clock() - m_toldMs), 0);
}

void Form::useClock(std::function<qint64()> clock)
{
    m_clock = std::move(clock);
    m_toldMs = m_clock();
}

void Form::waitsMayHaveEnded()
{
    // Several may have ended together: each is handled in turn, and the
    // timer is set for what is left once none has.
    while (nextWaitEndsIn() == std::optional<qint64>(0)) {
        perform(exchange().waitEnded(size(), buttonQuery(), sidesOwnedByState()));
    }
}

SizeExchange &Form::exchange()
{
    const qint64 now = m_clock();
    m_exchange.timePassed(now - m_toldMs);
    m_toldMs = now;
    return m_exchange;
}

SizeExchange::ButtonQuery Form::buttonQuery()
{
    return [this] { return m_windowSystem->askButtonHeld(); };
}

SizeOwnership Form::sidesOwnedByState() const
{
    return sizeOwnershipFor(m_windowSystem->state(), /*refused=*/false);
}

Form::OuterSize Form::outerSize() const
{
    const QMargins frame = m_exchange.frameShown();
    return {QSizeF(m_outerWidth, m_outerHeight),
            QSizeF((width() + frame.left() + frame.right()) * twipsPerPixelX(),
                   (height() + frame.top() + frame.bottom()) * twipsPerPixelY()),
            sizeOwnershipFor(m_windowSystem->state(), m_exchange.refusedForGood()),
            sizeOwnershipFor(m_windowSystem->state(), m_exchange.keepsWindowManagerSize())};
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

void Form::outerSizeSet()
{
    if (!m_exchange.isShown()) {
        // The first pass comes when the window is shown.
        resize(windowPixelsFor(m_outerWidth, m_outerHeight));
        return;
    }
    // The new size counts at once: the handler runs nested, before the
    // assignment returns, whether or not it moves the window by a pixel.
    runResizeHandler();
}

QSize Form::windowPixelsFor(double outerWidth, double outerHeight) const
{
    const QMargins frame = m_exchange.frame();
    const int w = twipsToPixelsX(outerWidth) - frame.left() - frame.right();
    const int h = twipsToPixelsY(outerHeight) - frame.top() - frame.bottom();
    return QSize(std::max(1, w), std::max(1, h));
}

void Form::runResizeHandler()
{
    m_exchange.passBegins();
    resizeHandler();
    if (m_exchange.passEnds()) {
        settleAtAskedSize();
    }
}

void Form::settleAtAskedSize()
{
    // Only the size the outermost pass settled on reaches the window. Were
    // each nested assignment handed to the window at once, the window
    // manager would draw the sizes the next pass replaces, and confirm them
    // late, one by one, as if the user had dragged the window back to them.
    perform(exchange().settled(windowPixelsFor(m_outerWidth, m_outerHeight), size(),
                               sidesOwnedByState(), buttonQuery()));
}

void Form::layOutWindowSize()
{
    const SizeOwnership reread =
        SizeExchange::changedFromOutside(windowPixelsFor(m_outerWidth, m_outerHeight), size());
    const QSizeF window = outerSize().asItStands;
    if (reread.width) {
        m_outerWidth = static_cast<float>(window.width());
    }
    if (reread.height) {
        m_outerHeight = static_cast<float>(window.height());
    }
    runResizeHandler();
}

void Form::perform(const SizeExchange::Actions &actions)
{
    if (actions.lookAtFrame) {
        m_windowSystem->lookAtFrame();
    }
    if (actions.layOut) {
        layOutWindowSize();
    }
    if (actions.takeFrame) {
        takeFrame(*actions.takeFrame);
    }
    if (actions.ask) {
        m_windowSystem->requestSize(*actions.ask);
    }
    if (actions.resizeTo) {
        // The window manager refused a size the program asked for and kept
        // the one the window has, which Qt did not pass on. The widget's
        // resize event then runs the handler for the size the window has.
        resize(*actions.resizeTo);
    }
    if (actions.repaint) {
        m_client->update();
    }
    if (actions.followUp) {
        QMetaObject::invokeMethod(this, &Form::followUp, Qt::QueuedConnection);
    }
    if (const std::optional<qint64> next = exchange().nextWaitEndsIn()) {
        m_nextWait.start(std::chrono::milliseconds(*next));
    } else {
        m_nextWait.stop();
    }
}

void Form::followUp()
{
    // Qt has handled the event by now; see whether it told the window.
    perform(exchange().followUpRefusal(size()));
    perform(exchange().followUpConfigured(size()));
}

void Form::takeFrame(const QMargins &frame)
{
    if (!m_exchange.takesFrame(frame, sidesOwnedByState())) {
        return;
    }
    // The outer size stays what it was; only the part left for the window
    // inside the frame changes. The pass lays the controls out for that
    // part (the size it settles on is the one already asked for) and hands
    // it to the exchange.
    m_exchange.takingFrame();
    runResizeHandler();
    m_exchange.frameTaken(size());
}

void Form::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_exchange.isShown()) {
        return;
    }
    // What the window system says of itself counts from here, as it starts
    // listening.
    const WindowSystem &ws = *m_windowSystem;
    m_exchange.hearFrom({ws.reportsEveryConfigure(), ws.announcesFrame(), !ws.hidesButtons()});
    const SizeExchange::Actions first = exchange().shown(size());
    m_windowSystem->start();
    perform(first);
    runResizeHandler();
}

void Form::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (m_exchange.hearsResizes()) {
        perform(exchange().moved());
        perform(exchange().resized(size()));
    }
}

void Form::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        perform(exchange().windowStateChanged(isMinimized(), size()));
    }
}

void Form::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    perform(exchange().moved());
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
