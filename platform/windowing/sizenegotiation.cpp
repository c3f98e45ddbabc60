// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/windowing/sizenegotiation.h"

// std
#include <cstdlib>

namespace orvessa {

bool withinRounding(const QSize &asked, const QSize &confirmed)
{
    // Each side is compared on its own: 801x599 passes for 800x600, while 802x600 does not.
    return std::abs(asked.width() - confirmed.width()) <= 1 &&
           std::abs(asked.height() - confirmed.height()) <= 1;
}

SizeNegotiation::Step SizeNegotiation::settled(const QSize &target, const QSize &current,
                                               const ButtonQuery &buttonHeld)
{
    m_target = target;
    switch (m_phase) {
    case Phase::Contested:
    case Phase::Refused:
        return Step::None;
    case Phase::Dragging:
        return Step::WaitForQuiet;
    case Phase::Idle:
    case Phase::Asked:
    case Phase::Reasked:
        break;
    }
    if (target == current) {
        // Nothing to ask; an answer on its way still counts as one.
        return Step::None;
    }
    if (buttonHeld()) {
        m_phase = Phase::Dragging;
        return Step::WaitForQuiet;
    }
    m_phase = m_phase == Phase::Reasked && target == m_asked ? Phase::Reasked : Phase::Asked;
    m_asked = target;
    return Step::Ask;
}

SizeNegotiation::Verdict SizeNegotiation::configured(const QSize &size, bool afterRequest,
                                                     const ButtonQuery &buttonHeld,
                                                     bool everyConfigure)
{
    Verdict verdict;
    switch (m_phase) {
    case Phase::Idle:
        verdict.overruled = everyConfigure && !m_granted.isEmpty() && size != m_granted;
        if (verdict.overruled || buttonHeld()) {
            m_phase = Phase::Dragging;
            verdict.step = Step::WaitForQuiet;
        }
        return verdict;
    case Phase::Asked:
    case Phase::Reasked:
        if (!afterRequest) {
            return verdict;
        }
        if (withinRounding(m_asked, size)) {
            m_phase = Phase::Idle;
            m_granted = size;
            verdict.rounded = true;
            return verdict;
        }
        verdict.step = Step::WaitForQuiet;
        if (buttonHeld()) {
            m_phase = Phase::Dragging;
        } else if (m_phase == Phase::Asked) {
            m_phase = Phase::Contested;
            m_refusedSize = size;
        } else if (everyConfigure && size != m_refusedSize) {
            // Asked again, and answered with yet another size of its own:
            // the window manager goes from one size to the next, as in a
            // resize of its own whose hand the window cannot see (KWin's
            // from the keys holds no grab), not a refusal.
            m_phase = Phase::Dragging;
            verdict.overruled = true;
        } else {
            m_phase = Phase::Refused;
            m_refusedSize = size;
            verdict.step = Step::None;
            verdict.refused = true;
        }
        return verdict;
    case Phase::Dragging:
        verdict.step = Step::WaitForQuiet;
        return verdict;
    case Phase::Contested:
        // Another size before the quiet moment: the window manager goes
        // from one size of its own to the next, as in a resize of its own.
        verdict.overruled = everyConfigure && size != m_refusedSize;
        if (verdict.overruled || buttonHeld()) {
            m_phase = Phase::Dragging;
        } else if (size != m_refusedSize) {
            // A size from outside, where the window hears no more than it.
            m_phase = Phase::Idle;
            return verdict;
        }
        verdict.step = Step::WaitForQuiet;
        return verdict;
    case Phase::Refused:
        if (buttonHeld()) {
            m_phase = Phase::Dragging;
            verdict.step = Step::WaitForQuiet;
        } else if (size != m_refusedSize) {
            m_phase = Phase::Idle;
        }
        return verdict;
    }
    return verdict;
}

SizeNegotiation::Step SizeNegotiation::quiet(const QSize &current, const ButtonQuery &buttonHeld)
{
    m_granted = QSize();
    if (m_phase == Phase::Idle || m_phase == Phase::Refused) {
        return Step::None;
    }
    const bool held = buttonHeld();
    if (m_phase == Phase::Reasked && !held) {
        // Asked twice and never answered: nothing more is to be learnt by
        // asking again.
        m_phase = Phase::Idle;
        return Step::None;
    }
    if (held) {
        m_phase = Phase::Dragging;
        return Step::WaitForQuiet;
    }
    if (m_target.isEmpty() || m_target == current) {
        m_phase = Phase::Idle;
        return Step::None;
    }
    // After a drag this is the first request; what comes back may still be
    // one of the drag's own late steps.
    m_phase = m_phase == Phase::Dragging ? Phase::Asked : Phase::Reasked;
    m_asked = m_target;
    return Step::Ask;
}

void SizeNegotiation::stateGivenBack()
{
    // Requests under way and drags keep their phase, as their answer or quiet moment is still to
    // come.
    if (keepsWindowManagerSize()) {
        m_phase = Phase::Idle;
    }
}

} // namespace orvessa
