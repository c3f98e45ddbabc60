// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// own
#include "platform/form.h"
#include "platform/label.h"
#include "platform/picturebox.h"
#include "platform/textbox.h"
#include "reading/cardinfo.h"
#include "reading/readingstate.h"
#include "window/backgrounds.h"
#include "window/geometrystate.h"
#include "window/services.h"

// Qt
#include <QAction>
#include <QMenu>
#include <QPixmap>

// std
#include <array>

namespace orvessa {

// The main window: three card slots headed Past, Present and Future, the
// menus, and the reading and geometry state for the whole run. Creating it
// loads it (Form_Load); showing it raises the first resize pass.
class CardsF : public Form {
    Q_OBJECT
public:
    explicit CardsF(const Services &services, QWidget *parent = nullptr);

    // Handlers, named after the control and event they serve.
    void Form_Load();
    void Form_Resize();
    void CardUse_Click(int Index);
    void FileNew_Click();
    void FileSave_Click();
    void OpReversal_Click();
    void OpDuplicate_Click();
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

    // Renders slot Index from the reading state.
    void ShowCard(int Index);
    void DealCards();
    void ScaleFonts();

    const ReadingState &reading() const { return m_reading; }
    const GeometryState &geometryState() const { return m_geometry; }
    const CardCatalogue &cards() const { return Cards; }

    // Slot controls, one array per kind, indexed by slot.
    std::array<PictureBox *, SlotCount> CardUse{};
    std::array<TextBox *, SlotCount> Cdescript{};
    std::array<Label *, SlotCount> Cname{};
    std::array<Label *, SlotCount> Corient{};
    std::array<Label *, SlotCount> Cnum{};
    std::array<Label *, SlotCount> Ctense{};

    // Menu entries.
    QMenu *FileOp = nullptr;
    QAction *FileNew = nullptr;
    QAction *FileLine = nullptr;
    QAction *FileSave = nullptr;
    QMenu *options = nullptr;
    QAction *OpReversal = nullptr;
    QAction *OpDuplicate = nullptr;
    QAction *OpMouse = nullptr;
    QMenu *OpBackground = nullptr;
    QAction *OpBackRed = nullptr;
    QAction *OpBackGreen = nullptr;
    QAction *OpBackYellow = nullptr;
    QAction *OpBackBlue = nullptr;
    QAction *OpBackMagenta = nullptr;
    QAction *OpBackCyan = nullptr;
    QAction *OpBackWhite = nullptr;
    QAction *OpBackLine = nullptr;
    QAction *OpBackFire = nullptr;
    QAction *OpBackGrass = nullptr;
    QAction *OpBackSand = nullptr;
    QAction *OpBackSky = nullptr;
    QAction *OpBackWater = nullptr;
    QAction *OpLine = nullptr;
    QAction *OpSave = nullptr;
    QMenu *Help = nullptr;
    QAction *HelpIntruct = nullptr;
    QAction *HelpAbout = nullptr;

protected:
    void resizeHandler() override { Form_Resize(); }

private:
    void createControls(const QPixmap &icon);
    void createMenus();
    QAction *addEntry(QMenu *menu, const QString &caption, void (CardsF::*handler)());
    void SetBackColor(qint32 colour);
    void TileBackground(qint16 tile);
    void chooseBackground(Background entry);

    Services m_services;
    CardCatalogue Cards;
    ReadingState m_reading;
    GeometryState m_geometry;
    // The line break of the instructions, set by the demonstration.
    QString NL;
};

} // namespace orvessa
