// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// own
#include "platform/controls/label.h"
#include "platform/controls/picturebox.h"
#include "platform/controls/textbox.h"
#include "reading/cardinfo.h"
#include "reading/readingstate.h"
#include "window/cardsf.h"
#include "window/geometrystate.h"

// Qt
#include <QAction>
#include <QMenu>
#include <QStringList>

// std
#include <array>

namespace orvessa::test {

// The main window as the tests see it: a slot's controls by what they are,
// a menu by the captions that lead to it, the user's actions by what the
// user does, and the reading behind the slots. The window keeps all of
// these private; this view is its friend and lives with the tests only.
class CardsFView {
public:
    explicit CardsFView(CardsF &window) : m_window(window) {}

    // The controls of slot `index` (0 Past, 1 Present, 2 Future).
    PictureBox *slot(int index) const { return m_window.CardUse.at(index); }
    TextBox *meaningBox(int index) const { return m_window.Cdescript.at(index); }
    Label *heading(int index) const { return m_window.Ctense.at(index); }
    Label *numberLabel(int index) const { return m_window.Cnum.at(index); }
    Label *nameLabel(int index) const { return m_window.Cname.at(index); }
    Label *orientationLabel(int index) const { return m_window.Corient.at(index); }

    // Each kind of control for all three slots, indexed by slot.
    std::array<PictureBox *, SlotCount> cardSlots() const { return m_window.CardUse; }
    std::array<TextBox *, SlotCount> meaningBoxes() const { return m_window.Cdescript; }
    std::array<Label *, SlotCount> headings() const { return m_window.Ctense; }
    std::array<Label *, SlotCount> numberLabels() const { return m_window.Cnum; }
    std::array<Label *, SlotCount> nameLabels() const { return m_window.Cname; }
    std::array<Label *, SlotCount> orientationLabels() const { return m_window.Corient; }

    // A menu of the menu bar, or a submenu, by its captions from the bar
    // down: {"Options", "Background"}. Null when there is none.
    QMenu *menu(const QStringList &captions) const;
    // An entry by its captions from the bar down: {"Options", "Reversal"}.
    QAction *entry(const QStringList &captions) const;

    // What the user does, through the window's own handlers.
    void turnSlot(int index) { m_window.CardUse_Click(index); }
    void newReading() { m_window.FileNew_Click(); }
    void saveAsText() { m_window.FileSave_Click(); }
    void showInstructions() { m_window.HelpIntruct_Click(); }
    void showAbout() { m_window.HelpAbout_Click(); }

    // The reading and the geometry behind what the window shows.
    const ReadingState &reading() const { return m_window.m_session.state(); }
    const CardCatalogue &cards() const { return m_window.m_session.cards(); }
    const GeometryState &geometry() const { return m_window.m_geometry; }

private:
    CardsF &m_window;
};

} // namespace orvessa::test
