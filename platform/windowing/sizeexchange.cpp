// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/windowing/sizeexchange.h"

// std
#include <algorithm>
#include <utility>

namespace orvessa {

void SizeExchange::shown(const QSize &current)
{
    m_shown = true;
    m_laidOutAt = current;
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
        actions.waitForQuiet = true;
        break;
    case SizeNegotiation::Step::WaitForQuiet:
        actions.waitForQuiet = true;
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
    actions.waitForQuiet = verdict.step == SizeNegotiation::Step::WaitForQuiet;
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
        return resizedByPlatform(size);
    }
    m_configured = size;
    m_lateReport = m_negotiation.awaitingAnswer() && !afterRequest;
    const bool newSize = size != m_drawnFor;
    m_drawnFor = size;
    Actions actions = follow(m_negotiation.configured(size, afterRequest, hand(buttonHeld)), size);
    actions.waitForQuiet |= m_announcedFrame.has_value();
    actions.drawAgainLater = newSize;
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
        actions.waitForQuiet = true;
        return actions;
    }
    if (m_announcedFrame) {
        // What the frame asks for, or a drag still to end, comes next.
        actions.takeFrame = std::exchange(m_announcedFrame, std::nullopt);
        actions.waitForQuiet = true;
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
    Actions actions;
    actions.waitToGiveBack = true;
    return actions;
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
    Actions actions;
    actions.takeFrame = frame;
    return actions;
}

SizeExchange::Actions SizeExchange::frameAnnounced(const QMargins &frame)
{
    m_announcedFrame = frame;
    m_frameShown = frame;
    Actions actions;
    actions.waitForQuiet = true;
    return actions;
}

bool SizeExchange::takesFrame(const QMargins &frame, const SizeOwnership &byState)
{
    m_frameShown = frame;
    if (!hearsResizes() || frame == m_frame || byState.any() || keepsWindowManagerSize()) {
        return false;
    }
    const bool lostSide = (m_frame.left() > 0 && frame.left() == 0) ||
                          (m_frame.top() > 0 && frame.top() == 0) ||
                          (m_frame.right() > 0 && frame.right() == 0) ||
                          (m_frame.bottom() > 0 && frame.bottom() == 0);
    if (lostSide) {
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
