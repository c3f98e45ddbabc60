// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// own
#include "platform/controls/control.h"
#include "platform/drawing/clientarea.h"
#include "platform/windowing/sizeexchange.h"
#include "platform/windowing/sizeownership.h"
#include "platform/windowing/windowsystem.h"

// Qt
#include <QMainWindow>
#include <QMargins>
#include <QSizeF>
#include <QTimer>

// std
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace orvessa {

// A top-level window as the program is written against it. Its width and
// height are the OUTER size in twips: the frame and title bar the window
// manager puts around it, the menu bar and the client area. Controls are
// placed in the client area below the menu bar.
//
// Setting the width or height to a new value raises the resize handler at
// once, nested inside the assignment, with the size as it then stands. The
// window itself takes the size the outermost pass settles on, once, when
// that pass has finished, so the window manager neither shows nor later
// confirms a size a nested pass replaced. A size the program set is read
// back exactly, fraction included, as long as the window still has it.
//
// The window manager may impose a size instead: maximized one way or both,
// full screen, snapped, tiled, or a request answered with another size. The
// window then takes what it is given on those sides and asks for it no
// more, while the handler runs as for any size; the client area fills the
// whole window, so nothing of it goes unpainted. While the user drags the
// frame, every size the window manager hands over runs the handler, and the
// size the handler settles on is asked for once the drag is over (see
// SizeExchange, which decides all of it).
class Form : public QMainWindow {
    Q_OBJECT
public:
    // The window's outer size in twips, frame included.
    struct OuterSize {
        // As the resize handler last set it.
        QSizeF asked;
        // As the window has it on the screen.
        QSizeF asItStands;
        // The sides the window manager owns: by its state, or by refusing
        // the size asked for for good.
        SizeOwnership windowManagerOwns;
        // The sides the window keeps as the window manager gave them: those
        // it owns, and those of an answer still to be confirmed as a
        // refusal.
        SizeOwnership windowManagerKeeps;

        // The size on the screen: as it stands on the sides the window
        // keeps as given, as asked on the others.
        QSizeF onScreen() const
        {
            return QSizeF(windowManagerKeeps.width ? asItStands.width() : asked.width(),
                          windowManagerKeeps.height ? asItStands.height() : asked.height());
        }
        // The width the window manager keeps, 0 where the width is the
        // program's. A resize pass lays the window out no wider.
        double keptWidth() const { return windowManagerOwns.width ? asItStands.width() : 0; }
    };

    explicit Form(QWidget *parent = nullptr);
    ~Form() override;

    // The resize handler's view of the outer size: what it last set.
    float outerWidth() const { return m_outerWidth; }
    float outerHeight() const { return m_outerHeight; }
    void setOuterWidth(double twips);
    void setOuterHeight(double twips);
    OuterSize outerSize() const;
    // The size the window is designed with, rounded to whole pixels as the
    // platform realises it. Raises no resize handler.
    void setDesignSize(double width, double height);
    // The position of the window's outer top-left corner on the screen.
    void setDesignPosition(double left, double top);

    // The colour the window was last filled with.
    QColor fillColour() const;
    // Fills the window with the colour, erasing whatever was painted on it.
    void fillWithColour(const QColor &colour);
    // Paints a picture at its own size on the window's persistent surface.
    void paintPicture(const Picture &picture, double x, double y);

    ClientArea *clientArea() const { return m_client; }

    // The form's controls in design order.
    void addControl(Control *control) { m_controls.push_back(control); }
    const std::vector<Control *> &controls() const { return m_controls; }

    // The window system the window hears its size from; the platform's
    // unless replaced before the window is first shown.
    void useWindowSystem(std::unique_ptr<WindowSystem> system);

    // The frame as the window manager draws it, in pixels (zero until the
    // window is first mapped).
    QMargins frameExtents() const { return m_exchange.frame(); }
    // The exchange of sizes with the window manager, as it stands.
    const SizeExchange &sizeExchange() const { return m_exchange; }
    // How long from now until the exchange's next wait ends, if it waits.
    std::optional<qint64> nextWaitEndsIn() const;
    // The clock the exchange's time is read from, in milliseconds; a
    // monotonic clock of the system's unless replaced. Under another
    // clock, waitsMayHaveEnded() is called once it has moved on.
    void useClock(std::function<qint64()> clock);
    // Handles every wait of the exchange's that has ended by the clock:
    // what the timer does when it runs out.
    void waitsMayHaveEnded();

    // How many resize passes have run since the window was created.
    int resizePasses() const { return m_exchange.passes(); }

protected:
    // The window's resize handler.
    virtual void resizeHandler() = 0;

    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QSize windowPixelsFor(double outerWidth, double outerHeight) const;
    void outerSizeSet();
    // The sides the window manager owns by its state alone, refusals aside.
    SizeOwnership sidesOwnedByState() const;
    SizeExchange::ButtonQuery buttonQuery();
    // The exchange, told first how much time has passed: every event it
    // hears goes through here.
    SizeExchange &exchange();
    // Does what the exchange decided, then sets the timer for its next wait.
    void perform(const SizeExchange::Actions &actions);
    void runResizeHandler();
    // Runs the handler for the size the window has, taking from it the
    // sides changed from outside.
    void layOutWindowSize();
    // Hands the size the outermost pass settled on to the exchange.
    void settleAtAskedSize();
    void takeFrame(const QMargins &frame);
    void followUp();

    ClientArea *m_client;
    std::vector<Control *> m_controls;
    float m_outerWidth = 0;
    float m_outerHeight = 0;
    std::unique_ptr<WindowSystem> m_windowSystem;
    SizeExchange m_exchange;
    // The exchange's clock, and how much of it the exchange has been told.
    std::function<qint64()> m_clock;
    qint64 m_toldMs = 0;
    // Runs out when the wait the exchange says ends next does.
    QTimer m_nextWait;
};

} // namespace orvessa
