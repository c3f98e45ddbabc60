// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt
#include <QSize>

// std
#include <functional>

namespace orvessa {

// The request's part of the window's size exchange, in window pixels: who
// has the last word on the size, and when the program may ask for the size
// its resize passes settled on. A floating window manager grants what the
// program asks for, except while it runs an interactive resize of its own
// (the user drags the frame); a tiling one answers every request with its
// tile. So a request is held back while a pointer button is held, and a
// size that comes back different counts as a refusal only once the same
// request, asked again after a quiet moment with no button held, comes
// back different too. A window manager that puts a size of its own over
// one it has just granted runs a resize of its own as well, whether or not
// the window can see a button held (a compositor's grab hides it from its
// X server, and a resize from the keys holds none): the request waits for
// a quiet moment then too. Its rows are the ones of SizeExchange's table
// that name a phase.
class SizeNegotiation {
public:
    // Whether a pointer button is held: a question to the server, asked
    // only where the answer decides something.
    using ButtonQuery = std::function<bool()>;
    enum class Phase { Idle, Asked, Dragging, Contested, Reasked, Refused };
    enum class Step {
        None,
        // Send a request for target().
        Ask,
        // Look again once nothing has happened for a quiet moment.
        WaitForQuiet,
    };
    struct Verdict {
        Step step = Step::None;
        // The answer granted the request give or take a pixel of rounding:
        // asking again would only be rounded again.
        bool rounded = false;
        // The window manager has just refused the size for good.
        bool refused = false;
        // The window manager put a size of its own over one it had just
        // granted: it runs a resize the window cannot see the hand of.
        bool overruled = false;
    };

    Phase phase() const { return m_phase; }
    // The size the program wants, as the latest settled pass gave it.
    QSize target() const { return m_target; }
    // Whether the window keeps what the window manager gave it, whatever
    // the passes settle on: a refusal, or one still to be confirmed.
    bool keepsWindowManagerSize() const
    {
        return m_phase == Phase::Contested || m_phase == Phase::Refused;
    }
    // Refused for good: the same request, asked twice, came back different.
    bool refusedForGood() const { return m_phase == Phase::Refused; }
    // A request of the program's is on its way and not yet answered.
    bool awaitingAnswer() const { return m_phase == Phase::Asked || m_phase == Phase::Reasked; }

    // The resize passes settled on `target` while the window is at `current`.
    Step settled(const QSize &target, const QSize &current, const ButtonQuery &buttonHeld);
    // The window manager configured the window to `size`. `afterRequest`:
    // the X server made the event once it had the latest request.
    // `everyConfigure`: every size the window manager configures is heard,
    // so a size put over one just granted or refused is seen as such;
    // where only the size the window stands at is reported, it is not.
    Verdict configured(const QSize &size, bool afterRequest, const ButtonQuery &buttonHeld,
                       bool everyConfigure = true);
    // Nothing has been configured or settled for a quiet moment.
    Step quiet(const QSize &current, const ButtonQuery &buttonHeld);
    // The window manager gave back a side it had owned by its state.
    void stateGivenBack();

private:
    Phase m_phase = Phase::Idle;
    QSize m_target;
    QSize m_asked;
    // The size the window manager answered with in place of the one asked.
    QSize m_refusedSize;
    // The size the window manager granted the latest request with, until
    // the quiet moment after it.
    QSize m_granted;
};

// Whether the confirmed size is the asked one give or take the pixel of
// rounding a window manager may add.
bool withinRounding(const QSize &asked, const QSize &confirmed);

} // namespace orvessa
