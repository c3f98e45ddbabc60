// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// own
#include "platform/controls/control.h"
#include "platform/drawing/clientarea.h"
#include "platform/windowing/sizenegotiation.h"
#include "platform/windowing/sizeownership.h"

// Qt
#include <QMainWindow>
#include <QMargins>
#include <QSizeF>
#include <QTimer>

// std
#include <optional>
#include <vector>

namespace orvessa {

class X11WindowState;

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
// SizeNegotiation).
class Form : public QMainWindow {
    Q_OBJECT
public:
    explicit Form(QWidget *parent = nullptr);

    float outerWidth() const { return m_outerWidth; }
    float outerHeight() const { return m_outerHeight; }
    void setOuterWidth(double twips);
    void setOuterHeight(double twips);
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

    // The sides of the size the window manager owns now, by its state or
    // by refusing the size asked for, once or for good (see
    // sizeOwnershipFor()). Setting the width or height records the size
    // asked for and runs the nested resize pass as usual, but the window
    // keeps what the window manager gave it on those sides. When the window
    // manager gives the size back, the window settles as after a drag.
    SizeOwnership windowManagerOwnedSides() const;
    bool windowManagerOwnsSize() const { return windowManagerOwnedSides().any(); }
    // The outer size the window has on the screen, in twips: the width and
    // height the resize handler last asked for, except on a side the window
    // manager owns, where they are the window's as it stands.
    QSizeF screenOuterSize() const;
    // The outer width in twips where the window manager keeps the window's
    // width (by its state or by refusing the one asked for), 0 where the
    // width is the program's. A resize pass lays the window out no wider.
    double keptOuterWidth() const;

    // The frame as the window manager draws it, in pixels (zero until the
    // window is first mapped).
    QMargins frameExtents() const { return m_frame; }

    // How many resize passes have run since the window was created.
    int resizePasses() const { return m_passes; }

protected:
    // The window's resize handler.
    virtual void resizeHandler() = 0;

    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QSize windowPixelsFor(double outerWidth, double outerHeight) const;
    // The window's outer size in twips, as it stands, frame included.
    QSizeF windowOuterSize() const;
    // The sides the window manager owns by its state alone, refusals aside.
    SizeOwnership sidesOwnedByState() const;
    WindowManagerState windowManagerState() const;
    bool pointerButtonHeld() const;
    void outerSizeSet();
    void applyOuterSize();
    void settleAt(const QSize &target);
    // Asks for `target`, also where Qt believes the window has it already.
    void askFor(const QSize &target);
    // Asks for `target` by resizing the widget, where Qt sees a change.
    void askThroughQt(const QSize &target);
    // Does what the negotiation decided: ask for its target, or look again
    // once the size has been quiet.
    void takeStep(SizeNegotiation::Step step);
    void followVerdict(const SizeNegotiation::Verdict &verdict);
    void windowManagerStateChanged();
    void windowConfigured(const QSize &devicePixels, bool afterRequest);
    void followConfiguredSize();
    void quietElapsed();
    void runResizeHandler();
    // Runs the handler for the size the window has, unless it has been
    // handled at that size already.
    void takeNewSize();
    // Runs the handler for the size the window has, also where it has been
    // handled at it: the window manager has since refused a size or given a
    // side back, and the same pixels are laid out differently.
    void takeSizeAgain();
    void syncFrameExtents();
    void watchFrameExtents();
    void frameAnnounced(const QMargins &devicePixels);
    void takeFrame(const QMargins &frame);

    ClientArea *m_client;
    std::vector<Control *> m_controls;
    float m_outerWidth = 0;
    float m_outerHeight = 0;
    QMargins m_frame;
    // A frame the window manager announced, to be taken once it is quiet.
    std::optional<QMargins> m_announcedFrame;
    X11WindowState *m_windowState;
    SizeNegotiation m_negotiation;
    // Runs once nothing has been configured or asked for a moment: the
    // end of a drag, or of a window manager's answer.
    QTimer m_quiet;
    // The sides the window manager owned by its state at its latest change
    // of state.
    SizeOwnership m_sidesOwnedByState;
    // The window manager granted the latest request give or take a pixel,
    // and the window's resize event for it is still to come.
    bool m_roundedAnswer = false;
    // The window manager refused a size, and no pass has run since.
    bool m_refusalToTake = false;
    // The latest configure event was made before the pending request.
    bool m_lateReport = false;
    // Inside askThroughQt(): the resize the platform window reports is the
    // program's own request, not the window manager's answer.
    bool m_askingThroughQt = false;
    // The size the window manager last configured the window to.
    QSize m_configured;
    // The size last drawn once more for, and the timer that does it.
    QSize m_drawnFor;
    QTimer m_drawAgain;
    QSize m_handledSize;
    int m_passes = 0;
    int m_passDepth = 0;
    int m_frameChecks = 0;
    bool m_shown = false;
    bool m_syncingFrame = false;
};

} // namespace orvessa
