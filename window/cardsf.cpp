// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "window/cardsf.h"
#include "orvessa/version.h"
#include "platform/basics/rounding.h"
#include "platform/controls/announcer.h"
#include "platform/controls/label.h"
#include "platform/controls/picturebox.h"
#include "platform/controls/textbox.h"
#include "platform/services/linebreak.h"
#include "platform/services/messageboxservice.h"
#include "reading/slotname.h"
#include "reading/slotview.h"
#include "report/savetxt.h"
#include "window/colours.h"
#include "window/deck.h"
#include "window/helptexts.h"
#include "window/menukeys.h"
#include "window/openingslot.h"
#include "window/windowresizetarget.h"

// Qt
#include <QAction>
#include <QCursor>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>

namespace orvessa {

namespace {

const QColor StartGreen = colourFromValue(StartColour);

// The three columns share one layout: member i starts 3000 twips right of
// member i - 1.
constexpr double ColumnLeft = 240;
constexpr double ColumnStep = 3000;
constexpr double ColumnWidth = 2655;

constexpr int SlotBorder = 2;

double columnLeft(int index)
{
    return ColumnLeft + ColumnStep * index;
}

// A menu added to the bar or to another menu, named for its caption as
// well: Qt names a menu to a screen reader by its window title, which a
// menu never shows, so it would be read as a nameless menu.
template <typename Holder> QMenu *addMenu(Holder *holder, const char *name, const QString &caption)
{
    QMenu *menu = holder->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    menu->setAccessibleName(caption);
    return menu;
}

} // namespace

CardsF::CardsF(const Services &services, QWidget *parent)
    : Form(parent), m_services(services), m_session(*services.random, *services.clock)
{
    setWindowTitle(QStringLiteral("Orvessa Tarot - v") + QLatin1String(OrvessaVersion));
    setDesignPosition(1890, 795);
    setDesignSize(9195, 6135);
    fillWithColour(StartGreen);
    const QPixmap icon = QPixmap::fromImage(Deck::instance().icon());
    setWindowIcon(QIcon(icon));

    createControls(icon);
    createMenus();
    new MenuKeys(*this);
    Form_Load();
}

void CardsF::createControls(const QPixmap &icon)
{
    QWidget *area = clientArea();
    const QCursor slotPointer(icon, 16, 16);

    // Design order: the windowed controls first, then the labels; each
    // array from member 2 down to member 0.
    for (int i = SlotCount - 1; i >= 0; --i) {
        auto *slot = new PictureBox(area, SlotBorder);
        slot->setGeometryTwips(columnLeft(i), SlotTop, ColumnWidth, 3135);
        slot->setBackColor(StartGreen);
        slot->setMouseIcon(slotPointer);
        slot->setMousePointer(PictureBox::CustomPointer);
        connect(slot, &PictureBox::clicked, this, [this, i] { CardUse_Click(i); });
        CardUse[i] = slot;
        addControl(slot);
    }
    for (int i = SlotCount - 1; i >= 0; --i) {
        auto *box = new TextBox(area);
        box->setGeometryTwips(columnLeft(i), 4320, ColumnWidth, 1695);
        box->setDesignFont(QStringLiteral("Arial"), 9.75, false, false);
        box->setBackColor(StartGreen);
        box->hide();
        box->setAccessibleName(meaningAccessibleName(i));
        Cdescript[i] = box;
        addControl(box);
    }
    struct LabelDesign {
        std::array<Label *, SlotCount> *array;
        double top;
        double points;
        bool bold;
        bool italic;
    };
    const LabelDesign labels[] = {
        {&Cname, 600, 9, true, false},
        {&Corient, 840, 8.25, false, true},
        {&Cnum, 360, 9.75, true, false},
        {&Ctense, 120, 12, true, false},
    };
    for (const LabelDesign &design : labels) {
        for (int i = SlotCount - 1; i >= 0; --i) {
            auto *label = new Label(area);
            label->setGeometryTwips(columnLeft(i), design.top, ColumnWidth, 255);
            label->setDesignFont(QStringLiteral("Arial"), design.points, design.bold,
                                 design.italic);
            label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            (*design.array)[i] = label;
            addControl(label);
        }
    }
    for (Label *name : Cname) {
        name->setForeColor(Qt::black);
    }
    const QString headings[SlotCount] = {QStringLiteral("Past"), QStringLiteral("Present"),
                                         QStringLiteral("Future")};
    for (int i = 0; i < SlotCount; ++i) {
        Ctense[i]->setCaption(headings[i]);
    }

    // Labels are drawn beneath the windowed controls, as the runtime draws
    // them: the orientation label's box reaches a pixel into the slot.
    for (int i = 0; i < SlotCount; ++i) {
        CardUse[i]->raise();
        Cdescript[i]->raise();
    }

    m_announcer = new Announcer(area);

    // Keyboard order: the meaning boxes, then the slots; labels never take
    // the focus.
    QWidget *const tabOrder[] = {Cdescript[0], Cdescript[1], Cdescript[2],
                                 CardUse[0],   CardUse[1],   CardUse[2]};
    QWidget *previous = nullptr;
    for (QWidget *w : tabOrder) {
        if (previous) {
            setTabOrder(previous, w);
        }
        previous = w;
    }
    // Qt keeps the order as a ring that starts wherever it likes, and a
    // window opens with the focus on the ring's first member: put it on the
    // first control of the order that can take it (a meaning box is hidden
    // until its card is turned).
    for (QWidget *w : tabOrder) {
        if (!w->isHidden()) {
            w->setFocus();
            break;
        }
    }
}

QAction *CardsF::addEntry(QMenu *menu, const char *name, const QString &caption,
                          void (CardsF::*handler)())
{
    QAction *entry = menu->addAction(caption);
    entry->setObjectName(QLatin1String(name));
    if (handler) {
        connect(entry, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    }
    return entry;
}

void CardsF::createMenus()
{
    QMenuBar *bar = menuBar();

    QMenu *FileOp = addMenu(bar, "FileOp", QStringLiteral("File"));
    addEntry(FileOp, "FileNew", QStringLiteral("New Reading"), &CardsF::FileNew_Click);
    FileOp->addSeparator()->setObjectName(QStringLiteral("FileLine"));
    addEntry(FileOp, "FileSave", QStringLiteral("Save as TXT"), &CardsF::FileSave_Click);

    QMenu *options = addMenu(bar, "options", QStringLiteral("Options"));
    // A click on a checkable entry inverts its mark by itself, before the
    // entry reports the click: that is the whole of what Reversal and
    // Duplicate do, so they need no handler, and Mouse Pointer's handler
    // finds the mark already moved.
    OpReversal = addEntry(options, "OpReversal", QStringLiteral("Reversal"), nullptr);
    OpDuplicate = addEntry(options, "OpDuplicate", QStringLiteral("Duplicate"), nullptr);
    OpMouse = addEntry(options, "OpMouse", QStringLiteral("Mouse Pointer"), &CardsF::OpMouse_Click);
    for (QAction *entry : {OpReversal, OpDuplicate, OpMouse}) {
        entry->setCheckable(true);
        entry->setChecked(true);
    }

    // The entries come from the background table; each has a handler of
    // its own that forwards into the table.
    QMenu *OpBackground = addMenu(options, "OpBackground", QStringLiteral("Background"));
    using Handler = void (CardsF::*)();
    const std::array<Handler, BackgroundCount> backgroundHandlers = {
        &CardsF::OpBackRed_Click,   &CardsF::OpBackGreen_Click,   &CardsF::OpBackYellow_Click,
        &CardsF::OpBackBlue_Click,  &CardsF::OpBackMagenta_Click, &CardsF::OpBackCyan_Click,
        &CardsF::OpBackWhite_Click, &CardsF::OpBackFire_Click,    &CardsF::OpBackGrass_Click,
        &CardsF::OpBackSand_Click,  &CardsF::OpBackSky_Click,     &CardsF::OpBackWater_Click,
    };
    for (int i = 0; i < BackgroundCount; ++i) {
        const BackgroundEntry &entry = backgroundEntry(static_cast<Background>(i));
        // A line between the plain colours and the textures.
        if (i > 0 && entry.texture != NoTexture &&
            backgroundEntry(static_cast<Background>(i - 1)).texture == NoTexture) {
            OpBackground->addSeparator()->setObjectName(QStringLiteral("OpBackLine"));
        }
        addEntry(OpBackground, entry.name.data(),
                 QString::fromLatin1(entry.caption.data(), qsizetype(entry.caption.size())),
                 backgroundHandlers[static_cast<std::size_t>(i)]);
    }

    options->addSeparator()->setObjectName(QStringLiteral("OpLine"));
    QAction *OpSave = addEntry(options, "OpSave", QStringLiteral("Save Options"), nullptr);
    OpSave->setEnabled(false);

    QMenu *Help = addMenu(bar, "Help", QStringLiteral("Help"));
    addEntry(Help, "HelpIntruct", QStringLiteral("Instructions"), &CardsF::HelpIntruct_Click);
    addEntry(Help, "HelpAbout", QStringLiteral("About"), &CardsF::HelpAbout_Click);
}

void CardsF::Form_Load()
{
    const QSizeF back = Deck::instance().cardBackSize();
    for (int i = 0; i < SlotCount; ++i) {
        CardUse[i]->setHeightTwips(openingSlotTwips(back.height()));
        CardUse[i]->setWidthTwips(openingSlotTwips(back.width()));
    }

    const float width = outerWidth();
    m_geometry.WinXsize = width;
    m_geometry.OldWinXsize = m_geometry.WinXsize;
    m_geometry.xlock = m_geometry.WinXsize;

    const qint16 height = toInt16(outerHeight());
    m_geometry.WinYsize = height;
    m_geometry.OldWinYsize = height;
    m_geometry.ylock = height;
    m_geometry.LayoutYsize = height;

    m_geometry.XYdiff = toInt16(static_cast<double>(width) - height);

    m_session.loadCards();
    DealCards();
}

void CardsF::Form_Resize()
{
    WindowResizeTarget target(*this);
    resizePass(m_geometry, target);
}

void CardsF::ScaleFonts()
{
    // The headings keep their size at every window size.
    for (int i = 0; i < SlotCount; ++i) {
        Cdescript[i]->setFontSize(Cdescript[i]->fontSize() *
                                  static_cast<double>(m_geometry.MeaningFontRatio));
        for (Label *label : {Cname[i], Cnum[i], Corient[i]}) {
            label->setFontSize(label->fontSize() * static_cast<double>(m_geometry.FontRatio));
        }
    }
}

void CardsF::ShowCard(int Index)
{
    PictureBox *slot = CardUse[Index];
    const double W = slot->widthTwips();
    const double H = slot->heightTwips();
    // Reversal is read here, at every rendering, never remembered.
    const SlotView view = m_session.view(Index, OpReversal->isChecked());
    // Qt announces every assignment to a screen reader, and a resize renders
    // every slot several times over: tell it only of a real change.
    if (const QString name = slotAccessibleName(Index, view); name != slot->accessibleName()) {
        slot->setAccessibleName(name);
    }
    // A screen reader reads the description with the name as the focus
    // comes to the slot: the meaning of a turned card, nothing for one
    // lying face down.
    if (const QString description = view.faceUp ? view.meaning : QString();
        description != slot->accessibleDescription()) {
        slot->setAccessibleDescription(description);
    }

    if (!view.faceUp) {
        slot->paintPicture(Deck::instance().CardBack(), 0, 0, W, H);
        Cdescript[Index]->hide();
        Cname[Index]->setCaption(QString());
        Cnum[Index]->setCaption(QString());
        Corient[Index]->setCaption(QString());
        return;
    }

    Cnum[Index]->setCaption(view.number);
    Cname[Index]->setCaption(view.name);
    Corient[Index]->setCaption(view.orientation);
    const Picture &face = Deck::instance().Card(view.card);
    if (view.reversed) {
        slot->paintPicture(face, W, H, -W, -H);
    } else {
        slot->paintPicture(face, 0, 0, W, H);
    }
    Cdescript[Index]->show();
    // A resize renders every slot several times over; setting the same text
    // again would rebuild the box's document and drop the user's selection.
    if (Cdescript[Index]->text() != view.meaning) {
        Cdescript[Index]->setText(view.meaning);
    }
}

void CardsF::CardUse_Click(int Index)
{
    const QString before = CardUse[Index]->accessibleName();
    m_session.turn(Index);
    ShowCard(Index);
    // The turn is told with the card's meaning; a card shown again as it
    // was is not told twice.
    if (CardUse[Index]->accessibleName() != before) {
        m_announcer->announce(*CardUse[Index], CardUse[Index]->accessibleDescription());
    }
}

void CardsF::DealCards()
{
    // What the last turn brought up is gone from the table.
    m_announcer->withdraw();
    m_session.deal(OpDuplicate->isChecked());
    for (int s = 0; s < SlotCount; ++s) {
        ShowCard(s);
    }
}

void CardsF::FileNew_Click()
{
    DealCards();
}

void CardsF::FileSave_Click()
{
    SaveTXT::showFor(*this, *this, m_services);
}

QString CardsF::caption() const
{
    return windowTitle();
}

SlotTexts CardsF::slotTexts(int index) const
{
    return {Cnum[index]->caption(), Cname[index]->caption(), Corient[index]->caption(),
            Cdescript[index]->text()};
}

void CardsF::OpMouse_Click()
{
    const int kind = OpMouse->isChecked() ? PictureBox::CustomPointer : PictureBox::DefaultPointer;
    for (PictureBox *slot : CardUse) {
        slot->setMousePointer(kind);
    }
}

void CardsF::OpBackRed_Click()
{
    chooseBackground(Background::Red);
}

void CardsF::OpBackGreen_Click()
{
    chooseBackground(Background::Green);
}

void CardsF::OpBackYellow_Click()
{
    chooseBackground(Background::Yellow);
}

void CardsF::OpBackBlue_Click()
{
    chooseBackground(Background::Blue);
}

void CardsF::OpBackMagenta_Click()
{
    chooseBackground(Background::Magenta);
}

void CardsF::OpBackCyan_Click()
{
    chooseBackground(Background::Cyan);
}

void CardsF::OpBackWhite_Click()
{
    chooseBackground(Background::White);
}

void CardsF::OpBackFire_Click()
{
    chooseBackground(Background::Fire);
}

void CardsF::OpBackGrass_Click()
{
    chooseBackground(Background::Grass);
}

void CardsF::OpBackSand_Click()
{
    chooseBackground(Background::Sand);
}

void CardsF::OpBackSky_Click()
{
    chooseBackground(Background::Sky);
}

void CardsF::OpBackWater_Click()
{
    chooseBackground(Background::Water);
}

void CardsF::chooseBackground(Background entry)
{
    // The colour first: it erases the tiles of an earlier texture and gives
    // the meaning boxes the texture's tone; then the new tiles.
    const BackgroundEntry &chosen = backgroundEntry(entry);
    SetBackColor(chosen.colour);
    if (chosen.texture != NoTexture) {
        TileBackground(static_cast<qint16>(chosen.texture));
    }
}

void CardsF::SetBackColor(qint32 colour)
{
    const QColor c = colourFromValue(colour);
    fillWithColour(c);
    for (TextBox *box : Cdescript) {
        box->setBackColor(c);
    }
}

// The tiles go on the window's persistent surface, which keeps them while
// the window is covered and uncovered; nothing tiles again on resize, and
// what a shrink cuts off does not come back. A maximized window is tiled
// to the size it has, not to the one its resize handler asked for.
void CardsF::TileBackground(qint16 tile)
{
    const Deck &deck = Deck::instance();
    const QSizeF size = deck.backGndSize(tile);
    const QImage &picture = deck.BackGnd(tile);
    const QSizeF outer = outerSize().onScreen();
    const std::vector<QPointF> positions =
        tilePositions(static_cast<float>(outer.width()), outer.height(),
                      static_cast<float>(size.width()), size.height());
    for (const QPointF &at : positions) {
        paintPicture(picture, at.x(), at.y());
    }
}

void CardsF::HelpIntruct_Click()
{
    NL = QLatin1String(LineBreak);
    for (int i = 0; i < SlotCount; ++i) {
        Cnum[i]->setCaption(QString());
        Corient[i]->setCaption(QString());
    }
    const Deck &deck = Deck::instance();
    CardUse[0]->setPicture(deck.CardBack());
    CardUse[1]->setPicture(deck.CardPitch());
    CardUse[2]->setPicture(deck.CardBack());
    for (int i = 0; i < SlotCount; ++i) {
        Cname[i]->setCaption(demonstrationCaption(i));
    }
    // The fonts are left as they stand: the latest resize already scaled
    // them to the window's size, and scaling them again here would multiply
    // them by that resize's factor once more on every use of the help.
    for (int i = 0; i < SlotCount; ++i) {
        // A hidden box keeps the quotation without showing it.
        Cdescript[i]->setText(demonstrationQuotation(i));
    }
    // The demonstration stands behind the box while it is read.
    m_services.messages->show(instructionsText(NL), instructionsTitle());
}

void CardsF::HelpAbout_Click()
{
    m_services.messages->show(aboutText(), aboutTitle());
}

} // namespace orvessa
