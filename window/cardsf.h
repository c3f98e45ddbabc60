// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// own
#include "platform/services/services.h"
#include "platform/windowing/form.h"
#include "reading/cardinfo.h"
#include "reading/readingsession.h"
#include "report/readingsource.h"
#include "window/backgrounds.h"
#include "window/geometrystate.h"

// Qt
#include <QString>

// std
#include <array>

class QAction;
class QMenu;
class QPixmap;

namespace orvessa {

class Announcer;
class Label;
class PictureBox;
class TextBox;

namespace test {
class CardsFView;
}

// The main window: three card slots headed Past, Present and Future, the
// menus, and the geometry state for the whole run. The reading itself is
// a ReadingSession's; the window shows what it says and hands it the
// user's deals and turns. Creating the window loads it (Form_Load); showing
// it raises the first resize pass. docs/names.md maps each control's name
// to what it is and each user action to its handler.
class CardsF : public Form, private ReadingSource {
    Q_OBJECT
public:
    explicit CardsF(const Services &services, QWidget *parent = nullptr);

protected:
    void resizeHandler() override { Form_Resize(); }

private:
    // The tests reach the controls through this view, and the resize pass
    // renders the slots and scales their fonts through the window.
    friend class test::CardsFView;
    friend class WindowResizeTarget;

    // Handlers, named after the control and event they serve.
    void Form_Load();
    void Form_Resize();
    void CardUse_Click(int Index);
    void FileNew_Click();
    void FileSave_Click();
    void OpMouse_Click();
    void OpBackRed_Click();
    void OpBackGreen_Click();
    void OpBackYellow_Click();
    void OpBackBlue_Click();
    void OpBackMagenta_Click();
    void OpBackCyan_Click();
    void OpBackWhite_Click();
    void OpBackFire_Click();
    void OpBackGrass_Click();
    void OpBackSand_Click();
    void OpBackSky_Click();
    void OpBackWater_Click();
    void HelpIntruct_Click();
    void HelpAbout_Click();

    // Renders slot Index as the reading session says it stands.
    void ShowCard(int Index);
    void DealCards();
    void ScaleFonts();

    void createControls(const QPixmap &icon);
    void createMenus();
    QAction *addEntry(QMenu *menu, const char *name, const QString &caption,
                      void (CardsF::*handler)());
    void SetBackColor(qint32 colour);
    void TileBackground(qint16 tile);
    void chooseBackground(Background entry);

    // ReadingSource: what the slots show, stale text included.
    QString caption() const override;
    SlotTexts slotTexts(int index) const override;

    // Slot controls, one array per kind, indexed by slot.
    std::array<PictureBox *, SlotCount> CardUse{};
    std::array<TextBox *, SlotCount> Cdescript{};
    std::array<Label *, SlotCount> Cname{};
    std::array<Label *, SlotCount> Corient{};
    std::array<Label *, SlotCount> Cnum{};
    std::array<Label *, SlotCount> Ctense{};

    // The switches. Their check marks are their only store: Qt moves a mark
    // when its entry is clicked, and the deal, the slot rendering and the
    // pointer handler read it when they run.
    // Every menu entry, separators included, carries its design name
    // (FileNew, OpBackLine ...) as its object name.
    QAction *OpReversal = nullptr;
    QAction *OpDuplicate = nullptr;
    QAction *OpMouse = nullptr;

    // Tells a screen reader what a turn brought up.
    Announcer *m_announcer = nullptr;

    Services m_services;
    ReadingSession m_session;
    GeometryState m_geometry;
    // The line break of the instructions, set by the demonstration.
    QString NL;
};

} // namespace orvessa
