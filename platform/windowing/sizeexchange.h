// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// own
#include "platform/windowing/sizenegotiation.h"
#include "platform/windowing/sizeownership.h"

// Qt
#include <QMargins>
#include <QSize>

// std
#include <optional>

namespace orvessa {

// The exchange of sizes between the window and its window manager, whole:
// every event the window hears of its size goes in, and what to do comes
// out. It decides nothing about the resize passes themselves: every size
// the window manager gives runs its pass whatever the phase, and a size the
// program sets runs its pass at once, nested, before the assignment
// returns. It only decides what is asked for, who keeps the size, what
// waits for a quiet moment, and when a size the window has is laid out
// again. Sizes are in logical pixels; "the window" is the widget's size.
//
// The phase of the request (SizeNegotiation):
//
//  Phase             | Event                                    | Next      | Does
//  ------------------+------------------------------------------+-----------+------------------
//  Idle, Asked,      | settled at the size the window has       | (same)    | -
//    Reasked         | settled elsewhere, button held           | Dragging  | wait for quiet
//                    | settled elsewhere, no side owned, the    | Dragging  | wait for quiet
//                    |   borders a state dropped not back (12)  |           |
//                    | settled elsewhere, no button held        | Asked (1) | ask, wait for quiet
//  Dragging          | settled                                  | Dragging  | wait for quiet
//  Contested,        | settled                                  | (same)    | - (kept)
//    Refused         |                                          |           |
//  Idle              | configured, button held                  | Dragging  | wait for quiet
//                    | configured, no button held               | Idle      | -
//  Idle              | configured elsewhere than it just granted| Dragging  | wait longer (11)
//                    |   (not by the platform's report)         |           |
//  Asked, Reasked    | configured before the request            | (same)    | - (a late report, 2)
//                    | answered within a pixel of the ask       | Idle      | take the rounding (3)
//                    | answered otherwise, button held          | Dragging  | wait for quiet
//  Asked             | answered otherwise, no button held       | Contested | keep, wait for quiet
//  Reasked           | answered otherwise than the first answer | Dragging  | wait longer (11)
//                    |   (not by the platform's report)         |           |
//  Reasked           | answered otherwise, no button held       | Refused   | keep for good (4)
//  Dragging          | configured                               | Dragging  | wait for quiet
//  Contested         | configured, button held                  | Dragging  | wait for quiet
//                    | configured to the size it answered       | Contested | wait for quiet
//                    | configured elsewhere                     | Dragging  | wait longer (11)
//                    | elsewhere, by the platform's report      | Idle      | - (the program's)
//  Refused           | configured, button held                  | Dragging  | wait for quiet
//                    | configured to the size it answered       | Refused   | -
//                    | configured elsewhere                     | Idle      | - (the program's)
//  Asked, Dragging,  | quiet, button held                       | Dragging  | wait for quiet
//    Contested       | quiet, no button, window at the target   | Idle      | -
//  Asked, Contested  | quiet, no button, elsewhere              | Reasked   | ask again
//  Dragging          | quiet, no button, elsewhere              | Asked     | ask (10)
//  Reasked           | quiet, button held                       | Dragging  | wait for quiet
//                    | quiet, no button (asked twice, no answer)| Idle      | -
//  Idle, Refused     | quiet                                    | (same)    | -
//  Contested,        | a side owned by its state given back     | Idle      | wait to give back (5)
//    Refused         |                                          |           |
//
// Whatever the phase:
//
//  Event                                         | Does
//  ----------------------------------------------+-------------------------------------------
//  configured to a size not drawn for yet        | draw again after a quiet moment (6)
//  configured                                    | follow up once the event is through (7)
//  a size the platform reports, where not every  | as answered after the request, no
//    configure is (the frame-geometry fallback)  |   button held (the phase rows only): no
//                                                |   draw-again (6), and a follow-up only
//                                                |   to lay out a refusal
//  follow-up, a refusal not laid out yet         | lay out the window's size again
//  follow-up, window not at the configured size, | resize the widget to it; its resize event
//    nothing asked, no pass running              |   lays it out
//  resized, not yet shown or minimized           | - (laid out once shown or restored)
//  resized, a late report while asking (2)       | - (the answer is on its way)
//  resized to the size laid out last             | - (forgets a rounding or refusal)
//  resized, within a pixel of a rounded ask (3)  | take it as laid out, no pass
//  resized elsewhere                             | lay it out
//  a window state change, not minimized          | as resized, without the late-report
//    (restored, maximized, back to normal)       |   check (2)
//  a side owned by its state given back (5)      | wait 200 ms for the window manager's own
//  the give-back wait ends, window as it was,    | lay out its size again, which asks for
//    nothing asked, no side owned                |   the program's size as after a drag
//  frame announced                               | keep it, wait for quiet (8); the size
//                                                |   the window stands at is read in it
//  configured while a frame is kept              | wait for quiet
//  quiet, a frame kept                           | take the frame, wait for quiet
//  quiet during a pass                           | wait for quiet
//  frame read from the geometry, changed, and    | take it: settle at the asked outer size
//    no side owned, no side of it lost (9)       |   inside the new frame, without a pass
//  a state change, a quiet moment during a pass  | - / wait for quiet (the pass settles)
//
//  (1) Reasked when it is the size already asked again.
//  (2) An event the server made before it had the latest request cannot
//      answer it; handling the size it carries would ask for a size for
//      the wrong frame or the wrong step.
//  (3) Asking again would only be rounded again. Granted exactly, there is
//      nothing to take: the window has the size already.
//  (4) Qt raises nothing for a refusal, so the follow-up lays the size out.
//  (5) Window managers put back the size the window had before a moment
//      after they change the state; that size is handled as it comes. Only
//      one that leaves the size as it was gets the program's own.
//  (6) A compositing window manager (GNOME's) now and then keeps showing
//      the old picture over a new size although the window has drawn it.
//  (7) Qt drops the configure event a window manager sends to refuse a
//      request, the size the window had, and the widget would go on
//      believing in the size it asked for, leaving the rest unpainted.
//  (8) A window manager announces the frame while it is still taking the
//      window in, and sizes it once more after.
//  (9) Window managers drop the borders of a window maximized one way or
//      full screen and put them back a little after: a frame that lost a
//      side it had is that passing frame, not the window's own.
//  (10) The first request after a drag, not a second one: a busy window
//      manager (mutter under load) can still be working through the drag's
//      last steps when the button is up and the window has been quiet, and
//      a late step must not count as the second refusal.
//  (11) Before the quiet moment after the request (a refusal lasts until
//      then), or answering a request asked again with a size other than
//      its first answer: the window manager runs a resize whose hand the
//      window cannot see (a drag under a compositor's grab, GNOME's on
//      Wayland; a resize from the keys, KWin's with no grab at all).
//      Asking at once would only be overruled again, as fast as the two
//      can answer each other; each quiet moment asks once more, twice as
//      long after the last, until a size granted stays.
//  (12) Leaving the state, the window manager is still putting its own
//      frame back (9): a request it takes for the bare window would have
//      the borders put back inside the size granted, and the window come
//      out short by them (mutter 48 leaving full screen). It sizes the
//      window for the frame itself; anything still to ask waits for the
//      quiet moment after.
//
// "Quiet" is nothing configured, settled or asked for a short moment.
// "Settled" is what the outermost resize pass arrived at, with the sides
// the window manager owns by its state (maximized, full screen) already
// left as they are.
//
// Time is an input like the rest: the window tells the exchange how much
// time has passed before each event, and the exchange keeps its own waits
// (the quiet moment, the give-back wait, the draw-again, the next look at
// the frame) as moments on that clock. The window runs one timer, for the
// wait the exchange says ends next, and says when it has run out.
class SizeExchange {
public:
    using ButtonQuery = SizeNegotiation::ButtonQuery;

    // How long nothing must happen before a drag counts as paused or over,
    // or a request as unanswered. Window managers answer within a few
    // milliseconds; a drag's steps come more often than this.
    static constexpr int QuietMs = 120;
    // The longest the quiet moment grows to while the window manager keeps
    // overruling what it grants (11).
    static constexpr int LongestQuietMs = 480;
    // How long a window manager that gives the size back has to put back a
    // size of its own (5).
    static constexpr int GiveBackWaitMs = 200;
    // How long a compositing window manager may go on showing an old
    // picture (6).
    static constexpr int DrawAgainMs = QuietMs;
    // Where the frame is read from the geometry, it comes shortly after the
    // window is mapped: it is looked for this often, this many times.
    static constexpr int FrameLookMs = 20;
    static constexpr int FrameLookLimit = 100;

    // What the window does next, in this order.
    struct Actions {
        // Run the resize handler for the size the window has.
        bool layOut = false;
        // Take the frame: settle at the asked outer size inside it.
        std::optional<QMargins> takeFrame;
        // Send a request for this size.
        std::optional<QSize> ask;
        // Resize the widget to the size the window manager configured.
        std::optional<QSize> resizeTo;
        // Read the frame from the window's geometry now.
        bool lookAtFrame = false;
        // Paint the window again, as it stands.
        bool repaint = false;
        // Look again once the platform's current event is through.
        bool followUp = false;
    };

    // What the window system tells, as it says of itself.
    struct Hearing {
        // Every size the window manager configures is reported, the ones
        // it sends to refuse a request included (X11); otherwise only the
        // size the platform window stands at, as the answer to the latest
        // request.
        bool everyConfigure = true;
        // The window manager announces its frame; otherwise the frame is
        // read from the window's geometry after each move and resize.
        bool frameAnnounced = true;
        // A held button can be seen at all: not on a compositor's X
        // server, whose grabs hide the pointer's buttons (and leave one
        // shown as held after it is let go).
        bool buttonsSeen = true;
    };

    SizeNegotiation::Phase phase() const { return m_negotiation.phase(); }
    // Whether the window keeps what the window manager gave it, whatever
    // the passes settle on: a refusal, or one still to be confirmed.
    bool keepsWindowManagerSize() const { return m_negotiation.keepsWindowManagerSize(); }
    bool refusedForGood() const { return m_negotiation.refusedForGood(); }
    bool awaitingAnswer() const { return m_negotiation.awaitingAnswer(); }
    bool isShown() const { return m_shown; }
    // Whether a resize of the window is the exchange's to hear of: shown,
    // not minimized, and not the window's own while it takes a frame.
    bool hearsResizes() const { return m_shown && !m_minimized && !m_takingFrame; }

    // The frame the window manager draws, as the window has taken it.
    QMargins frame() const { return m_frame; }
    // The frame it draws right now, taken or not: the borders it drops
    // for a state and puts back a little after (9) count for the size the
    // window stands at, not for the size it asks for.
    QMargins frameShown() const { return m_frameShown; }
    // How many resize passes have run.
    int passes() const { return m_passes; }

    // The window system the exchange hears from, until another replaces it.
    void hearFrom(const Hearing &hearing) { m_hearing = hearing; }
    // The window is shown for the first time, at `current`.
    Actions shown(const QSize &current);
    // How long the quiet moment the window waits for lasts now.
    int quietMs() const { return m_quietMs; }
    // This much time has passed since the window last said so.
    void timePassed(qint64 ms);
    // How long until the next of the exchange's waits ends: none while it
    // waits for nothing, 0 when one has ended already.
    std::optional<qint64> nextWaitEndsIn() const;
    // Handles the wait that ended first, if one has: each of several that
    // ended together comes with a call of its own.
    Actions waitEnded(const QSize &current, const ButtonQuery &buttonHeld,
                      const SizeOwnership &byState);
    void passBegins();
    // True when the pass that ends was the outermost.
    bool passEnds();
    // The outermost pass settled on `asked` while the window is at
    // `current`; the sides the window manager owns by its state (`byState`)
    // stay as the window has them.
    Actions settled(const QSize &asked, const QSize &current, const SizeOwnership &byState,
                    const ButtonQuery &buttonHeld);
    // The sides of the window that changed from outside (the user or the
    // window manager) since the program set them at `asSet`: those are read
    // from the window; a side still as set keeps its exact value, since
    // re-reading it rounded to pixels would look like a change of that side
    // too, and the resize rules would let it decide.
    static SizeOwnership changedFromOutside(const QSize &asSet, const QSize &current);
    // A size the window system reports the window manager configured:
    // every one (X11), or the size the platform window stands at.
    Actions configured(const QSize &size, bool afterRequest, const ButtonQuery &buttonHeld);
    Actions followUpRefusal(const QSize &current);
    Actions followUpConfigured(const QSize &current);
    // The widget was resized to `current`.
    Actions resized(const QSize &current);
    // The window moved or changed size; where the frame is read from the
    // geometry, it is read again.
    Actions moved() const;
    // Qt changed the window's state: minimized, restored, maximized.
    Actions windowStateChanged(bool minimized, const QSize &current);
    // The window manager changed its state; `byState` are the sides it
    // owns by it now.
    Actions stateChanged(const SizeOwnership &byState, const QSize &current);
    // The frame as the window system reports it: announced, or read from
    // the window's geometry.
    Actions frameReported(const QMargins &frame);
    // Whether a frame read from the geometry is taken; when it is, the
    // window settles inside it between takingFrame() and frameTaken().
    bool takesFrame(const QMargins &frame, const SizeOwnership &byState);
    void takingFrame() { m_takingFrame = true; }
    void frameTaken(const QSize &current);

private:
    using Moment = std::optional<qint64>;

    Actions quiet(const QSize &current, const ButtonQuery &buttonHeld);
    Actions giveBackWaited(const SizeOwnership &byState, const QSize &current);
    void waitForQuiet() { m_quietEnds = m_now + m_quietMs; }
    Actions resizedByPlatform(const QSize &size);
    Actions frameAnnounced(const QMargins &frame);
    Actions follow(SizeNegotiation::Step step);
    Actions follow(const SizeNegotiation::Verdict &verdict, const QSize &answer);
    Actions resizedTo(const QSize &current);
    Actions layOutAgain(const QSize &current);
    // The button query, where a button held can be seen at all.
    ButtonQuery hand(const ButtonQuery &buttonHeld) const;

    SizeNegotiation m_negotiation;
    // The exchange's clock, and the moments on it at which its waits end.
    qint64 m_now = 0;
    Moment m_quietEnds;
    Moment m_giveBackEnds;
    Moment m_drawAgainEnds;
    Moment m_frameLookEnds;
    int m_frameLooks = 0;
    bool m_shown = false;
    bool m_minimized = false;
    Hearing m_hearing;
    int m_quietMs = QuietMs;
    int m_passes = 0;
    int m_depth = 0;
    QMargins m_frame;
    QMargins m_frameShown;
    // A frame announced, to be taken once it is quiet.
    std::optional<QMargins> m_announcedFrame;
    bool m_takingFrame = false;
    // The size the passes last ran for, or that the window was asked for.
    QSize m_laidOutAt;
    // The size the window manager last configured the window to.
    QSize m_configured;
    QSize m_drawnFor;
    // The latest answer granted the request within a pixel, and the
    // window's resize event for it is still to come.
    bool m_roundedAnswer = false;
    // Refused, and no pass has run since.
    bool m_refusalToLayOut = false;
    // The latest configure event was made before the pending request.
    bool m_lateReport = false;
    SizeOwnership m_ownedByState;
    // Where the window stood when the window manager gave a side back.
    std::optional<QSize> m_givenBackAt;
};

} // namespace orvessa
