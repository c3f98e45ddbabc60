// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/windowing/sizeexchange.h"

// std
#include <algorithm>
#include <utility>

namespace orvessa {

namespace {

// Whether the frame shown lacks a side the frame taken has: the borders a
// window manager drops for a state and puts back a little after (9).
bool lostSide(const QMargins &taken, const QMargins &shown)
{
    return (taken.left() > 0 && shown.left() == 0) || (taken.top() > 0 && shown.top() == 0) ||
           (taken.right() > 0 && shown.right() == 0) || (taken.bottom() > 0 && shown.bottom() == 0);
}

} // namespace

SizeExchange::Actions SizeExchange::shown(const QSize &current)
{
    m_shown = true;
    m_laidOutAt = current;
    Actions actions;
    actions.lookAtFrame = !m_hearing.frameAnnounced;
    return actions;
}

void SizeExchange::timePassed(qint64 ms)
{
    m_now += std::max<qint64>(ms, 0);
}

std::optional<qint64> SizeExchange::nextWaitEndsIn() const
{
    Moment next;
    for (const Moment &end : {m_drawAgainEnds, m_frameLookEnds, m_giveBackEnds, m_quietEnds}) {
        if (end && (!next || *end < *next)) {
            next = end;
        }
    }
    if (!next) {
        return std::nullopt;
    }
    return std::max<qint64>(*next - m_now, 0);
}

SizeExchange::Actions SizeExchange::waitEnded(const QSize &current, const ButtonQuery &buttonHeld,
                                              const SizeOwnership &byState)
{
    const auto ended = [this](Moment &end) {
        if (!end || *end > m_now) {
            return false;
        }
        end.reset();
        return true;
    };
    Actions actions;
    if (ended(m_drawAgainEnds)) {
        actions.repaint = true;
    } else if (ended(m_frameLookEnds)) {
        actions.lookAtFrame = true;
    } else if (ended(m_giveBackEnds)) {
        actions = giveBackWaited(byState, current);
    } else if (ended(m_quietEnds)) {
        actions = quiet(current, buttonHeld);
    }
    return actions;
}

SizeExchange::Actions SizeExchange::moved() const
{
    Actions actions;
    actions.lookAtFrame = hearsResizes() && !m_hearing.frameAnnounced;
    return actions;
}

SizeExchange::ButtonQuery SizeExchange::hand(const ButtonQuery &buttonHeld) const
{
    if (m_hearing.buttonsSeen) {
        return buttonHeld;
    }
    return [] { return false; };
}

void SizeExchange::passBegins()
{
    ++m_passes;
    ++m_depth;
}

bool SizeExchange::passEnds()
{
    --m_depth;
    return m_depth == 0;
}

SizeExchange::Actions SizeExchange::follow(SizeNegotiation::Step step)
{
    Actions actions;
    switch (step) {
    case SizeNegotiation::Step::Ask:
        // Whenever the platform delivers the resize event for it, it is for
        // a size already laid out. An answer that never comes is looked
        // after too.
        m_laidOutAt = m_negotiation.target();
        actions.ask = m_negotiation.target();
        waitForQuiet();
        break;
    case SizeNegotiation::Step::WaitForQuiet:
        waitForQuiet();
        break;
    case SizeNegotiation::Step::None:
        break;
    }
    return actions;
}

SizeExchange::Actions SizeExchange::follow(const SizeNegotiation::Verdict &verdict,
                                           const QSize &answer)
{
    Actions actions;
    // Granted exactly, the window already has the size: no resize event
    // is to come that the rounding could be forgotten at.
    m_roundedAnswer = verdict.rounded && answer != m_laidOutAt;
    if (verdict.overruled) {
        m_quietMs = std::min(2 * m_quietMs, LongestQuietMs);
    }
    if (verdict.step == SizeNegotiation::Step::WaitForQuiet) {
        waitForQuiet();
    }
    if (verdict.refused) {
        m_refusalToLayOut = true;
        actions.followUp = true;
    }
    return actions;
}

SizeExchange::Actions SizeExchange::settled(const QSize &asked, const QSize &current,
                                            const SizeOwnership &byState,
                                            const ButtonQuery &buttonHeld)
{
    QSize target = asked;
    if (byState.width) {
        target.setWidth(current.width());
    }
    if (byState.height) {
        target.setHeight(current.height());
    }
    m_laidOutAt = current;
    if (!byState.any() && lostSide(m_frame, m_frameShown)) {
        // Held back as in a resize of the window manager's own (12).
        return follow(m_negotiation.settled(target, current, [] { return true; }));
    }
    return follow(m_negotiation.settled(target, current, hand(buttonHeld)));
}

SizeOwnership SizeExchange::changedFromOutside(const QSize &asSet, const QSize &current)
{
    return {current.width() != asSet.width(), current.height() != asSet.height()};
}

SizeExchange::Actions SizeExchange::configured(const QSize &size, bool afterRequest,
                                               const ButtonQuery &buttonHeld)
{
    if (!m_hearing.everyConfigure) {
        // Such a platform reports the request itself as the program makes
        // it, before anything could answer it: that is no answer.
        return afterRequest ? resizedByPlatform(size) : Actions();
    }
    m_configured = size;
    m_lateReport = m_negotiation.awaitingAnswer() && !afterRequest;
    const bool newSize = size != m_drawnFor;
    m_drawnFor = size;
    Actions actions = follow(m_negotiation.configured(size, afterRequest, hand(buttonHeld)), size);
    if (m_announcedFrame) {
        waitForQuiet();
    }
    if (newSize) {
        m_drawAgainEnds = m_now + DrawAgainMs;
    }
    actions.followUp = true;
    return actions;
}

SizeExchange::Actions SizeExchange::resizedByPlatform(const QSize &size)
{
    const auto noButtonHeld = [] { return false; };
    return follow(m_negotiation.configured(size, /*afterRequest=*/true, noButtonHeld,
                                           /*everyConfigure=*/false),
                  size);
}

SizeExchange::Actions SizeExchange::followUpRefusal(const QSize &current)
{
    // The window now keeps the size it was given: lay it out for that
    // size, even where Qt raises nothing for the refusal.
    if (!m_refusalToLayOut || !m_shown || m_depth > 0 || m_minimized) {
        return {};
    }
    return layOutAgain(current);
}

SizeExchange::Actions SizeExchange::followUpConfigured(const QSize &current)
{
    if (!m_shown || m_negotiation.awaitingAnswer() || m_depth > 0 || m_configured.isEmpty() ||
        current == m_configured || m_minimized) {
        return {};
    }
    Actions actions;
    actions.resizeTo = m_configured;
    return actions;
}

SizeExchange::Actions SizeExchange::resized(const QSize &current)
{
    if (!hearsResizes()) {
        return {};
    }
    if (std::exchange(m_lateReport, false) && m_negotiation.awaitingAnswer()) {
        return {};
    }
    return resizedTo(current);
}

SizeExchange::Actions SizeExchange::windowStateChanged(bool minimized, const QSize &current)
{
    m_minimized = minimized;
    // A size given to the window while it was minimized raised nothing
    // then; it counts once the window is back.
    return hearsResizes() ? resizedTo(current) : Actions();
}

SizeExchange::Actions SizeExchange::resizedTo(const QSize &current)
{
    if (current == m_laidOutAt) {
        m_roundedAnswer = false;
        m_refusalToLayOut = false;
        return {};
    }
    return layOutAgain(current);
}

SizeExchange::Actions SizeExchange::layOutAgain(const QSize &current)
{
    const bool rounded = std::exchange(m_roundedAnswer, false);
    m_refusalToLayOut = false;
    const bool layOut = !rounded || !withinRounding(m_laidOutAt, current);
    m_laidOutAt = current;
    Actions actions;
    actions.layOut = layOut;
    return actions;
}

SizeExchange::Actions SizeExchange::quiet(const QSize &current, const ButtonQuery &buttonHeld)
{
    if (!m_shown || m_minimized) {
        return {};
    }
    Actions actions;
    if (m_depth > 0) {
        waitForQuiet();
        return actions;
    }
    if (m_announcedFrame) {
        // What the frame asks for, or a drag still to end, comes next.
        actions.takeFrame = std::exchange(m_announcedFrame, std::nullopt);
        waitForQuiet();
        return actions;
    }
    actions = follow(
        m_negotiation.quiet(m_configured.isEmpty() ? current : m_configured, hand(buttonHeld)));
    if (phase() == SizeNegotiation::Phase::Idle) {
        // A size granted has stayed, or nothing is asked.
        m_quietMs = QuietMs;
    }
    return actions;
}

SizeExchange::Actions SizeExchange::stateChanged(const SizeOwnership &byState, const QSize &current)
{
    if (!m_shown || m_minimized || m_depth > 0) {
        return {};
    }
    // A side the window manager takes comes with a size of its own,
    // handled as it arrives.
    const bool givenBack =
        (m_ownedByState.width && !byState.width) || (m_ownedByState.height && !byState.height);
    m_ownedByState = byState;
    if (!givenBack) {
        return {};
    }
    // A size refused while the state held says nothing of the size now.
    m_negotiation.stateGivenBack();
    m_givenBackAt = current;
    m_giveBackEnds = m_now + GiveBackWaitMs;
    return {};
}

SizeExchange::Actions SizeExchange::giveBackWaited(const SizeOwnership &byState,
                                                   const QSize &current)
{
    const std::optional<QSize> given = std::exchange(m_givenBackAt, std::nullopt);
    if (!given || current != *given || m_negotiation.awaitingAnswer() || byState.any() ||
        keepsWindowManagerSize() || m_minimized) {
        return {};
    }
    return layOutAgain(current);
}

SizeExchange::Actions SizeExchange::frameReported(const QMargins &frame)
{
    if (m_hearing.frameAnnounced) {
        return frameAnnounced(frame);
    }
    // Until the window manager has framed the window, the geometry shows
    // none; it is looked at again a little later, for a while.
    if (frame.isNull() && m_frame.isNull() && m_frameLooks < FrameLookLimit) {
        ++m_frameLooks;
        m_frameLookEnds = m_now + FrameLookMs;
    } else {
        m_frameLooks = FrameLookLimit;
    }
    Actions actions;
    actions.takeFrame = frame;
    return actions;
}

SizeExchange::Actions SizeExchange::frameAnnounced(const QMargins &frame)
{
    m_announcedFrame = frame;
    m_frameShown = frame;
    waitForQuiet();
    return {};
}

bool SizeExchange::takesFrame(const QMargins &frame, const SizeOwnership &byState)
{
    m_frameShown = frame;
    if (!hearsResizes() || frame == m_frame || byState.any() || keepsWindowManagerSize()) {
        return false;
    }
    if (lostSide(m_frame, frame)) {
        return false;
    }
    m_frame = frame;
    return true;
}

void SizeExchange::frameTaken(const QSize &current)
{
    m_takingFrame = false;
    m_laidOutAt = current;
}

} // namespace orvessa
