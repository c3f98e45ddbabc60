// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt
#include <QSize>

namespace orvessa {

// The exchange of sizes between the window and its window manager, in
// window pixels: who has the last word on the size, and when the program
// may ask for the size its resize passes settled on.
//
// A floating window manager grants what the program asks for, except
// while it runs an interactive resize of its own (the user drags the
// frame): then it ignores or defers the request, and its own steps arrive
// after it as if they answered it. A tiling one answers every request with
// its tile. So a request is held back while a pointer button is held, and
// a size that comes back different counts as a refusal only once the same
// request, asked again after a quiet moment with no button held, comes
// back different too.
//
// Every size the window manager gives runs a resize pass whatever the
// phase; the table only decides what is asked for and who keeps the size.
//
//  Phase             | Event                                    | Next      | Does
//  ------------------+------------------------------------------+-----------+------------------
//  Idle, Asked,      | settled at the size the window has       | (same)    | -
//    Reasked         | settled elsewhere, button held           | Dragging  | wait for quiet
//                    | settled elsewhere, no button held        | Asked (1) | ask
//  Dragging          | settled                                  | Dragging  | wait for quiet
//  Contested,        | settled                                  | (same)    | - (kept)
//    Refused         |                                          |           |
//  Idle              | configured, button held                  | Dragging  | wait for quiet
//                    | configured, no button held               | Idle      | -
//  Asked, Reasked    | configured before the request            | (same)    | - (a late report)
//                    | answered within a pixel of the ask       | Idle      | take the rounding
//                    | answered otherwise, button held          | Dragging  | wait for quiet
//  Asked             | answered otherwise, no button held       | Contested | keep, wait for quiet
//  Reasked           | answered otherwise, no button held       | Refused   | keep for good
//  Dragging          | configured                               | Dragging  | wait for quiet
//  Contested         | configured, button held                  | Dragging  | wait for quiet
//                    | configured to the size it answered       | Contested | wait for quiet
//                    | configured elsewhere                     | Idle      | - (the program's)
//  Refused           | configured, button held                  | Dragging  | wait for quiet
//                    | configured to the size it answered       | Refused   | -
//                    | configured elsewhere                     | Idle      | - (the program's)
//  Asked, Dragging,  | quiet, button held                       | Dragging  | wait for quiet
//    Contested       | quiet, no button, window at the target   | Idle      | -
//                    | quiet, no button, elsewhere              | Reasked   | ask again
//  Reasked           | quiet, button held                       | Dragging  | wait for quiet
//                    | quiet, no button (asked twice, no answer)| Idle      | -
//  Idle, Refused     | quiet                                    | (same)    | -
//  Contested,        | the window manager gives back a side it  | Idle      | -
//    Refused         | owned by its state                       |           |
//
//  (1) Reasked when it is the size already asked again.
//
// "Quiet" is the platform's: nothing configured, settled or asked for a
// short moment; the program's own rules have no timer.
// "Settled" is what the outermost resize pass arrived at, with the sides
// the window manager owns by its state (maximized, full screen) already
// left as they are; a phase that asks or waits keeps it as the target.
class SizeNegotiation {
public:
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
    Step settled(const QSize &target, const QSize &current, bool buttonHeld);
    // The window manager configured the window to `size`. `afterRequest`:
    // the X server made the event once it had the latest request.
    Verdict configured(const QSize &size, bool afterRequest, bool buttonHeld);
    // Nothing has been configured or settled for a quiet moment.
    Step quiet(const QSize &current, bool buttonHeld);
    // The window manager gave back a side it had owned by its state.
    void stateGivenBack();

private:
    Phase m_phase = Phase::Idle;
    QSize m_target;
    QSize m_asked;
    // The size the window manager answered with in place of the one asked.
    QSize m_refusedSize;
};

// Whether the confirmed size is the asked one give or take the pixel of
// rounding a window manager may add.
bool withinRounding(const QSize &asked, const QSize &confirmed);

} // namespace orvessa
