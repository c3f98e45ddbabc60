// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/basics/timeofday.h"
#include "platform/drawing/drawingsurface.h"
#include "platform/drawing/twips.h"
#include "support/dealscript.h"
#include "support/testwindow.h"
#include "window/deck.h"

// Qt
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTest>

using namespace orvessa;

namespace {

// Paints one picture into a fresh surface at one device pixel per logical pixel and hands back the
// result, as the image a slot is expected to show. The rectangle is in twips and the size in
// logical pixels. The rectangle may reach past the surface, and the part outside is cut off. A
// negative width and height, with the origin at the far corner, give the picture turned by half a
// turn.
QImage painted(const Picture &picture, double x, double y, double w, double h, QSize size)
{
    DrawingSurface surface;
    surface.resize(size, 1.0);
    surface.paintPicture(picture, x, y, w, h);
    return surface.image();
}

} // namespace

// Qt Test finds the tests through the private slots, and runs a test with a matching _data slot
// once for each row. The tests that need a window build their own, so menu marks and turned cards
// don't carry over. The deck is the one shared instance.
class TestMainWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loadSizesSlotsFromTheCardBackAndRecordsTheStartGeometry();
    void imageStoreReportsPictureBoxSizes();
    void menusStartAsDesigned_data();
    void menusStartAsDesigned();
    void menusCarryNoAccessKeysOrShortcuts();
    void f10OpensTheFileMenuAndEscapeStepsBackToTheCard();
    void everyAloneAltOpensOrLeavesTheMenuBarOnce();
    void slotControlsComeInDesignOrder();
    void keyboardVisitsMeaningBoxesThenSlots();
    void startsWithThreeCardBacksAndHiddenEmptyMeanings();
    void showCardRendersTheSlot_data();
    void showCardRendersTheSlot();
    void faceDownSlotKeepsItsLastMeaning();
    void clickingAFaceUpCardShowsItAgain();
    void mouseTurnsACardOnlyWithALeftClickOnIt_data();
    void mouseTurnsACardOnlyWithALeftClickOnIt();
    void reversedFaceIsTheUprightFaceTurnedPixelForPixel();
    void newReadingUsesTheClockAndTheDuplicateMark();
};

// Checks the window before it is shown or resized, so the values are those that loading leaves
// behind. Later resizes start from them.
void TestMainWindow::loadSizesSlotsFromTheCardBackAndRecordsTheStartGeometry()
{
    test::TestWindow t;
    CardsF &w = *t.window;
    test::CardsFView v(w);
    // The expected sizes go through float because 3060 x 0.86 = 2631.6 has no exact binary form:
    // the float value widened to double differs from the double 2631.6 by more than QCOMPARE's
    // tolerance.
    for (int i = 0; i < SlotCount; ++i) {
        // 0.86 of the card back's 3060 x 3660: a little narrower and taller
        // than the 2655 x 3135 laid out, from the same corner.
        QCOMPARE(v.slot(i)->widthTwips(), double(2631.6f));
        QCOMPARE(v.slot(i)->heightTwips(), double(3147.6f));
        // The left edges stay 3000 twips apart, at 240, 3240 and 6240. The narrower slot therefore
        // widens the gap on its right and does not shift its neighbours.
        QCOMPARE(v.slot(i)->leftTwips(), double(240 + 3000 * i));
        QCOMPARE(v.slot(i)->topTwips(), 1080.0);
        // Just the picture boxes are fitted to the card back; the meaning boxes and name labels
        // keep their laid-out width.
        QCOMPARE(v.meaningBox(i)->widthTwips(), 2655.0);
        QCOMPARE(v.nameLabel(i)->widthTwips(), 2655.0);
    }
    // The difference is 9195 - 6135 = 3060 twips. Current and previous sizes start out equal, so
    // the first resize is measured against the size as loaded.
    const GeometryState &g = v.geometry();
    QCOMPARE(g.xlock, 9195.0);
    QCOMPARE(g.ylock, qint16(6135));
    QCOMPARE(g.XYdiff, qint16(3060));
    QCOMPARE(g.WinXsize, 9195.0);
    QCOMPARE(g.OldWinXsize, 9195.0);
    QCOMPARE(g.WinYsize, qint16(6135));
    QCOMPARE(g.OldWinYsize, qint16(6135));
    // The factor is 0, not 1, until a resize sets it, so code that multiplies by it must not run
    // on a window that was never resized.
    QCOMPARE(g.FontRatio, 0.f);
    QCOMPARE(w.outerWidth(), 9195.f);
    QCOMPARE(w.outerHeight(), 6135.f);
}

// The sizes are in twips at 15 to the pixel and are larger than the drawings. The card back is 200
// x 240 pixels but reports 3060 / 15 = 204 by 3660 / 15 = 244, while a face reports 202 x 242. The
// slots' size is 0.86 of the card back's reported size, so a change here moves the window's layout
// too.
void TestMainWindow::imageStoreReportsPictureBoxSizes()
{
    const Deck &deck = Deck::instance();
    QCOMPARE(deck.cardBackSize(), QSizeF(3060, 3660));
    QCOMPARE(deck.cardPitchSize(), QSizeF(3060, 3660));
    for (int card = 0; card < CardCount; ++card) {
        QCOMPARE(deck.cardSize(card), QSizeF(3030, 3630));
    }
    for (int texture = 0; texture < Deck::TextureCount; ++texture) {
        QCOMPARE(deck.backGndSize(texture), QSizeF(1590, 1185));
    }
}

// An empty string in the captions stands for a separator. Entries are listed as checked or
// disabled by caption, and an entry in neither list must be unchecked and enabled.
void TestMainWindow::menusStartAsDesigned_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<QStringList>("disabled");

    QTest::newRow("File") << QStringLiteral("File")
                          << QStringList{QStringLiteral("New Reading"), QString(),
                                         QStringLiteral("Save as TXT")}
                          << QStringList() << QStringList();
    // Background is an entry here because it opens the submenu, whose own entries have the next
    // row.
    QTest::newRow("Options") << QStringLiteral("Options")
                             << QStringList{QStringLiteral("Reversal"),
                                            QStringLiteral("Duplicate"),
                                            QStringLiteral("Mouse Pointer"),
                                            QStringLiteral("Background"),
                                            QString(),
                                            QStringLiteral("Save Options")}
                             << QStringList{QStringLiteral("Reversal"), QStringLiteral("Duplicate"),
                                            QStringLiteral("Mouse Pointer")}
                             << QStringList{QStringLiteral("Save Options")};
    // No colour or texture carries a check mark at the start.
    QTest::newRow("Background") << QStringLiteral("Background")
                                << QStringList{QStringLiteral("Red"),     QStringLiteral("Green"),
                                               QStringLiteral("Yellow"),  QStringLiteral("Blue"),
                                               QStringLiteral("Magenta"), QStringLiteral("Cyan"),
                                               QStringLiteral("White"),   QString(),
                                               QStringLiteral("Fire"),    QStringLiteral("Grass"),
                                               QStringLiteral("Sand"),    QStringLiteral("Sky"),
                                               QStringLiteral("Water")}
                                << QStringList() << QStringList();
    QTest::newRow("Help") << QStringLiteral("Help")
                          << QStringList{QStringLiteral("Instructions"), QStringLiteral("About")}
                          << QStringList() << QStringList();
}

void TestMainWindow::menusStartAsDesigned()
{
    QFETCH(QString, menu);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, checked);
    QFETCH(QStringList, disabled);

    test::TestWindow t;
    CardsF &w = *t.window;
    test::CardsFView v(w);
    QMenu *found = nullptr;
    // The submenu is looked up by its whole path, but the row is matched by title alone, so the
    // four titles must stay distinct.
    for (QMenu *m : {v.menu({"File"}), v.menu({"Options"}), v.menu({"Options", "Background"}),
                     v.menu({"Help"})}) {
        if (m->title() == menu) {
            found = m;
        }
    }
    // Stops the test here when no title matches, before the pointer is used.
    QVERIFY(found);
    // Named for a screen reader by its caption, which it never shows as a
    // window title.
    QCOMPARE(found->accessibleName(), menu);
    // The captions are collected in menu order and compared as a whole at the end, which catches
    // an entry that is missing, added or moved. It also catches a checked or disabled caption that
    // has vanished from the menu, which the loop alone would pass over.
    QStringList actual;
    for (QAction *entry : found->actions()) {
        actual << (entry->isSeparator() ? QString() : entry->text());
        if (entry->isSeparator()) {
            continue;
        }
        QCOMPARE(entry->isChecked(), checked.contains(entry->text()));
        QCOMPARE(entry->isEnabled(), !disabled.contains(entry->text()));
    }
    QCOMPARE(actual, captions);
}

// In Qt an ampersand in an entry's text marks its access key, so the text must hold none.
void TestMainWindow::menusCarryNoAccessKeysOrShortcuts()
{
    test::TestWindow t;
    const auto entries = t.window->findChildren<QAction *>();
    // Keeps the loop from passing on an empty or partial list. The menus hold 3 + 6 + 13 + 2 = 24
    // entries, separators included, and the File, Options and Help entries of the bar itself make
    // 27. Background is already counted among the six of Options.
    QVERIFY(entries.size() >= 27);
    for (QAction *entry : entries) {
        QVERIFY2(!entry->text().contains(QLatin1Char('&')), qPrintable(entry->text()));
        QVERIFY2(entry->shortcut().isEmpty(), qPrintable(entry->text()));
    }
}

void TestMainWindow::f10OpensTheFileMenuAndEscapeStepsBackToTheCard()
{
    // The desktop's key for the menus, not a shortcut of any entry.
    test::TestWindow t;
    CardsF &w = *t.window;
    test::CardsFView v(w);
    // Keyboard focus and popups need an active window, so nothing below means anything until this
    // holds.
    QVERIFY(t.showActive());
    v.slot(1)->setFocus();

    QTest::keyClick(v.slot(1), Qt::Key_F10);
    // The popup may open after the key event has returned, so the test waits for it instead of
    // checking once.
    QTRY_COMPARE(QApplication::activePopupWidget(), v.menu({"File"}));
    // In the bar's keyboard mode, as after Alt: Right goes on to Options.
    QTest::keyClick(v.menu({"File"}), Qt::Key_Right);
    QTRY_COMPARE(QApplication::activePopupWidget(), v.menu({"Options"}));
    QTest::keyClick(v.menu({"Options"}), Qt::Key_Escape);
    // The first Escape closes the menu but leaves the focus in the bar. It takes the second one to
    // give the focus back to the slot that had it.
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(QApplication::focusWidget(), w.menuBar());
    QTest::keyClick(w.menuBar(), Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), v.slot(1));

    // From a meaning box too; with a modifier it is not the menus' key.
    v.turnSlot(0);
    // The box is hidden until its card is turned, and a hidden widget cannot take the focus.
    v.meaningBox(0)->setFocus();
    QTest::keyClick(v.meaningBox(0), Qt::Key_F10, Qt::ShiftModifier);
    QVERIFY(!QApplication::activePopupWidget());
    QTest::keyClick(v.meaningBox(0), Qt::Key_F10);
    QTRY_COMPARE(QApplication::activePopupWidget(), v.menu({"File"}));
    // Leaves no popup open when the window is destroyed at the end of the test.
    v.menu({"File"})->close();
}

void TestMainWindow::everyAloneAltOpensOrLeavesTheMenuBarOnce()
{
    // While a screen reader listens, Qt's bridge offers each key press to
    // it and delivers it again afterwards: the menu bar saw some Alts
    // twice, flipped its keyboard mode back, and the user's Alt was lost.
    test::TestWindow t;
    CardsF &w = *t.window;
    test::CardsFView v(w);
    QVERIFY(t.showActive());
    // The starting point for the rounds below: each pair of Alts must bring the focus back to this
    // slot.
    QCOMPARE(QApplication::focusWidget(), v.slot(0));

    // Alt pressed and released alone, with no screen reader, or with one
    // whose bridge holds each key back, where the application's own
    // filters see it but no widget does (here: sent to the application
    // object), and delivers it again to the focus once the reader answers,
    // before or after the release.
    enum class Reader { None, AnswersBeforeRelease, AnswersAfterRelease };
    const auto alt = [](Reader reader) {
        // The event is sent synchronously, so it can live on the stack and its effect is complete
        // on return. Filters installed on the application see it whether it goes to a widget or to
        // the application object.
        const auto send = [](QObject *to, QEvent::Type type) {
            // A modifier key reports the modifiers as they stand after it.
            QKeyEvent key(type, Qt::Key_Alt,
                          type == QEvent::KeyRelease ? Qt::AltModifier : Qt::NoModifier);
            QApplication::sendEvent(to, &key);
        };
        // A press is preceded by a ShortcutOverride, as when Qt itself delivers a key; a release
        // is not. The focus widget is asked for again at each send, because the event before may
        // have moved the focus.
        const auto deliver = [&](QEvent::Type type) {
            if (type == QEvent::KeyPress) {
                send(QApplication::focusWidget(), QEvent::ShortcutOverride);
            }
            send(QApplication::focusWidget(), type);
        };
        if (reader == Reader::None) {
            deliver(QEvent::KeyPress);
            deliver(QEvent::KeyRelease);
            return;
        }
        // With a reader, both orders send the same events and differ in one swap. Answering before
        // the release gives press to the application, press to the focus, release to the
        // application, release to the focus. Answering after it gives press and release to the
        // application first, then press and release to the focus. Code that counts presses sees
        // two for one keystroke either way.
        send(QApplication::focusWidget(), QEvent::ShortcutOverride);
        send(qApp, QEvent::KeyPress);
        if (reader == Reader::AnswersBeforeRelease) {
            deliver(QEvent::KeyPress);
            send(qApp, QEvent::KeyRelease);
        } else {
            send(qApp, QEvent::KeyRelease);
            deliver(QEvent::KeyPress);
        }
        deliver(QEvent::KeyRelease);
    };
    const std::pair<Reader, const char *> readers[] = {
        {Reader::None, "no screen reader"},
        {Reader::AnswersBeforeRelease, "the reader answers before the release"},
        {Reader::AnswersAfterRelease, "the reader answers after the release"}};
    // Each reader gets two Alts, the first to enter the bar and the second to leave it. An Alt
    // that counted twice or not at all would leave the focus on the wrong side, and the message
    // tells which reader it was.
    for (const auto &[reader, what] : readers) {
        alt(reader);
        QVERIFY2(QApplication::focusWidget() == w.menuBar(), what);
        alt(reader);
        QVERIFY2(QApplication::focusWidget() == v.slot(0), what);
    }
    // Alt and Down in the bar open the File menu.
    QTest::keyClick(v.slot(0), Qt::Key_Alt);
    QCOMPARE(QApplication::focusWidget(), w.menuBar());
    QTest::keyClick(w.menuBar(), Qt::Key_Down);
    QTRY_COMPARE(QApplication::activePopupWidget(), v.menu({"File"}));
    // One Escape for the menu and one for the bar, so that the last case starts from the slot
    // again.
    QTest::keyClick(v.menu({"File"}), Qt::Key_Escape);
    QTest::keyClick(w.menuBar(), Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), v.slot(0));

    // Alt held for another key is not Alt alone.
    QTest::keyPress(v.slot(0), Qt::Key_Alt);
    // The other key arrives between Alt's press and its release, so the release must no longer
    // open the menu bar.
    QTest::keyClick(v.slot(0), Qt::Key_X, Qt::AltModifier);
    QTest::keyRelease(v.slot(0), Qt::Key_Alt);
    QCOMPARE(QApplication::focusWidget(), v.slot(0));
}

// Controls come in groups, each from index 2 down to 0: slots, meaning boxes, names, orientations,
// numbers, headings, which makes 18. The pointers are compared as one list, so an extra, missing
// or swapped control fails.
void TestMainWindow::slotControlsComeInDesignOrder()
{
    test::TestWindow t;
    CardsF &w = *t.window;
    test::CardsFView v(w);
    std::vector<Control *> expected;
    for (int i = 2; i >= 0; --i) {
        expected.push_back(v.slot(i));
    }
    for (int i = 2; i >= 0; --i) {
        expected.push_back(v.meaningBox(i));
    }
    for (const auto &array :
         {v.nameLabels(), v.orientationLabels(), v.numberLabels(), v.headings()}) {
        for (int i = 2; i >= 0; --i) {
            expected.push_back(array[i]);
        }
    }
    QCOMPARE(w.controls(), expected);
}

// Walks the focus chain from the first meaning box and notes the widgets of interest in the order
// they are first met, passing over others such as labels. The chain also holds hidden widgets, so
// no card has to be turned first.
void TestMainWindow::keyboardVisitsMeaningBoxesThenSlots()
{
    test::TestWindow t;
    CardsF &w = *t.window;
    test::CardsFView v(w);
    const QList<QWidget *> order = {v.meaningBox(0), v.meaningBox(1), v.meaningBox(2),
                                    v.slot(0),       v.slot(1),       v.slot(2)};
    QList<QWidget *> seen;
    QWidget *at = v.meaningBox(0);
    // The chain is a ring, so a widget missing from it would keep the walk going forever. The
    // limit ends it, and the shorter list then fails the comparison.
    for (int step = 0; step < 200 && seen.size() < order.size(); ++step) {
        if (order.contains(at) && !seen.contains(at)) {
            seen << at;
        }
        at = at->nextInFocusChain();
    }
    QCOMPARE(seen, order);
    for (Label *label : v.numberLabels()) {
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    }
}

void TestMainWindow::startsWithThreeCardBacksAndHiddenEmptyMeanings()
{
    test::TestWindow t;
    CardsF &w = *t.window;
    test::CardsFView v(w);
    const QStringList headings = {QStringLiteral("Past"), QStringLiteral("Present"),
                                  QStringLiteral("Future")};
    for (int i = 0; i < SlotCount; ++i) {
        QCOMPARE(v.heading(i)->caption(), headings[i]);
        QVERIFY(v.numberLabel(i)->caption().isEmpty());
        QVERIFY(v.nameLabel(i)->caption().isEmpty());
        QVERIFY(v.orientationLabel(i)->caption().isEmpty());
        QVERIFY(v.meaningBox(i)->isHidden());
        QVERIFY(v.meaningBox(i)->text().isEmpty());
        PictureBox *slot = v.slot(i);
        // The drawing area is the slot inside its border, sized before the
        // window is first shown.
        QCOMPARE(slot->surface().logicalSize(),
                 slot->size() - QSize(2 * slot->borderPixels(), 2 * slot->borderPixels()));
        // Twips are rounded to whole pixels: 2631.6 / 15 = 175.44 gives 175, and 3147.6 / 15 =
        // 209.84 gives 210.
        QCOMPARE(slot->size(), QSize(175, 210));
        // The back is painted over the slot's full width and height, though the drawing area lies
        // inside the border. Its right and bottom edges are therefore cut off, not squeezed in.
        const QImage expected = painted(Deck::instance().CardBack(), 0, 0, slot->widthTwips(),
                                        slot->heightTwips(), slot->surface().logicalSize());
        QCOMPARE(slot->surface().image(), expected);
    }
}

// A card shows reversed when its flag is 0 and Reversal is checked. The third and fourth rows turn
// the same slot with the same flag, so the menu mark alone makes the difference.
void TestMainWindow::showCardRendersTheSlot_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("reversal");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("reversed");

    // Slots hold THE EMPRESS (flag 0), THE FOOL (flag 1) and THE EMPRESS
    // again (flag 0).
    QTest::newRow("flag 0 with Reversal checked shows reversed")
        << 0 << true << QStringLiteral("3") << QStringLiteral("THE EMPRESS") << true;
    QTest::newRow("flag 1 shows upright; The Fool is number 0")
        << 1 << true << QStringLiteral("0") << QStringLiteral("THE FOOL") << false;
    QTest::newRow("flag 0 with Reversal unchecked shows upright")
        << 2 << false << QStringLiteral("3") << QStringLiteral("THE EMPRESS") << false;
    QTest::newRow("the same card elsewhere reads its own position")
        << 2 << true << QStringLiteral("3") << QStringLiteral("THE EMPRESS") << true;
}

void TestMainWindow::showCardRendersTheSlot()
{
    QFETCH(int, slot);
    QFETCH(bool, reversal);
    QFETCH(QString, number);
    QFETCH(QString, name);
    QFETCH(bool, reversed);

    // The script gives the three flags first and then the three cards. The window deals while it
    // is being built, so the script has to be ready before it.
    test::TestWindow t(test::dealScript({0, 1, 0}, {3, 0, 3}));
    CardsF &w = *t.window;
    test::CardsFView v(w);
    // The mark is set before the card is turned, because turning is what reads it.
    v.entry({"Options", "Reversal"})->setChecked(reversal);
    v.turnSlot(slot);

    // A slot that is face up holds -1, and one that is face down holds 0.
    QCOMPARE(v.reading().FaceUp[slot], qint16(-1));
    QCOMPARE(v.numberLabel(slot)->caption(), number);
    QCOMPARE(v.nameLabel(slot)->caption(), name);
    QCOMPARE(v.orientationLabel(slot)->caption(),
             reversed ? QStringLiteral("Reversed") : QString());
    QVERIFY(!v.meaningBox(slot)->isHidden());
    // The number shown is also the card's index in the table. A meaning is picked by orientation
    // first and then by position, so the same card reads differently in another slot.
    const CardInfo &card = v.cards()[number.toInt()];
    QCOMPARE(v.meaningBox(slot)->text(), card.Meaning[reversed ? Reversed : Upright][slot]);

    PictureBox *box = v.slot(slot);
    const double W = box->widthTwips();
    const double H = box->heightTwips();
    const Picture &face = Deck::instance().Card(number.toInt());
    // The reversed face starts at the slot's far corner and runs back by negative extents. What
    // the drawing area cuts off at the right and bottom is then the card's own left and top, so
    // the result is not simply the upright image turned.
    const QImage expected = reversed ? painted(face, W, H, -W, -H, box->surface().logicalSize())
                                     : painted(face, 0, 0, W, H, box->surface().logicalSize());
    QCOMPARE(box->surface().image(), expected);

    // The other slots stay face down.
    for (int other = 0; other < SlotCount; ++other) {
        // Turning one card must not touch its neighbours' labels or boxes.
        if (other != slot) {
            QVERIFY(v.nameLabel(other)->caption().isEmpty());
            QVERIFY(v.meaningBox(other)->isHidden());
        }
    }
}

// A new reading hides the meaning box and clears the labels but leaves the box's text, so code
// that reads the text must not take it for the current card's.
void TestMainWindow::faceDownSlotKeepsItsLastMeaning()
{
    test::TestWindow t(test::dealScript({1, 1, 1}, {17, 4, 8}));
    CardsF &w = *t.window;
    test::CardsFView v(w);
    v.turnSlot(0);
    const QString meaning = v.meaningBox(0)->text();
    // Ties the remembered text to the card, so the comparison after the new reading rests on a
    // known meaning.
    QCOMPARE(meaning, v.cards()[17].Meaning[Upright][0]);

    v.newReading();
    QVERIFY(v.meaningBox(0)->isHidden());
    QCOMPARE(v.meaningBox(0)->text(), meaning);
    QVERIFY(v.numberLabel(0)->caption().isEmpty());
    QVERIFY(v.nameLabel(0)->caption().isEmpty());
    QVERIFY(v.orientationLabel(0)->caption().isEmpty());
    QCOMPARE(v.reading().FaceUp[0], qint16(0));
}

// A second click renders the card again and does not turn it back. Flag 0 with Reversal checked
// makes the first rendering a reversed one.
void TestMainWindow::clickingAFaceUpCardShowsItAgain()
{
    test::TestWindow t(test::dealScript({0, 0, 0}, {12, 12, 12}));
    CardsF &w = *t.window;
    test::CardsFView v(w);
    v.turnSlot(1);
    // Kept by value, so painting the slot again leaves this copy as it was.
    const QImage first = v.slot(1)->surface().image();
    v.turnSlot(1);
    QCOMPARE(v.reading().FaceUp[1], qint16(-1));
    QCOMPARE(v.orientationLabel(1)->caption(), QStringLiteral("Reversed"));
    QCOMPARE(v.slot(1)->surface().image(), first);

    // Reversal unchecked in between: the next rendering shows it upright,
    // picture, label and meaning together.
    v.entry({"Options", "Reversal"})->setChecked(false);
    // Changing the mark does not redraw a card already on the table; it waits for the next click.
    QCOMPARE(v.orientationLabel(1)->caption(), QStringLiteral("Reversed"));
    v.turnSlot(1);
    QVERIFY(v.orientationLabel(1)->caption().isEmpty());
    QCOMPARE(v.meaningBox(1)->text(), v.cards()[12].Meaning[Upright][1]);
    QVERIFY(v.slot(1)->surface().image() != first);
}

void TestMainWindow::mouseTurnsACardOnlyWithALeftClickOnIt_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("releasedOnIt");
    QTest::addColumn<bool>("turns");

    QTest::newRow("left click") << int(Qt::LeftButton) << true << true;
    // Dragged off before the release: the user changed their mind.
    QTest::newRow("left press, released beside it") << int(Qt::LeftButton) << false << false;
    QTest::newRow("right click") << int(Qt::RightButton) << true << false;
    QTest::newRow("middle click") << int(Qt::MiddleButton) << true << false;
}

void TestMainWindow::mouseTurnsACardOnlyWithALeftClickOnIt()
{
    QFETCH(int, button);
    QFETCH(bool, releasedOnIt);
    QFETCH(bool, turns);

    test::TestWindow t(test::dealScript({1, 1, 1}, {5, 0, 17}));
    CardsF &w = *t.window;
    test::CardsFView v(w);
    QVERIFY(t.showActive());
    PictureBox *slot = v.slot(2);
    const auto mouseButton = Qt::MouseButton(button);
    QTest::mousePress(slot, mouseButton, {}, slot->rect().center());
    // The press alone must not turn the card; the decision falls at the release.
    QCOMPARE(v.reading().FaceUp[2], qint16(0));
    // The point is in the slot's own coordinates, 10 pixels past its right edge at half height.
    // The event still goes to the slot, as it does for a real drag, where the pressed widget keeps
    // the mouse.
    const QPoint release =
        releasedOnIt ? slot->rect().center() : QPoint(slot->width() + 10, slot->height() / 2);
    QTest::mouseRelease(slot, mouseButton, {}, release);
    QCOMPARE(v.reading().FaceUp[2], qint16(turns ? -1 : 0));
    QCOMPARE(v.nameLabel(2)->caption(), turns ? QStringLiteral("THE STAR") : QString());
    // A click that reached the wrong slot would show here.
    QCOMPARE(v.reading().FaceUp[1], qint16(0));
}

void TestMainWindow::reversedFaceIsTheUprightFaceTurnedPixelForPixel()
{
    // Painted into a surface exactly the size of the rectangle, so nothing
    // is clipped: the reversed painting fills the same rectangle, turned.
    const double W = 2631.6;
    const double H = 3147.6;
    const QSize size(twipsToPixelsX(W), twipsToPixelsY(H));
    for (int card : {0, 10, 21}) {
        const Picture &face = Deck::instance().Card(card);
        const QImage upright = painted(face, 0, 0, W, H, size);
        const QImage reversed = painted(face, W, H, -W, -H, size);
        // Mirroring in both directions is the same as half a turn.
        QCOMPARE(reversed, upright.mirrored(true, true));
        // Without this, a painting that ignored the negative extents could pass if both images
        // came out blank or symmetrical.
        QVERIFY(reversed != upright);
    }
}

// The first reading is dealt while the window is built and the second on request, and both must
// seed from the clock.
void TestMainWindow::newReadingUsesTheClockAndTheDuplicateMark()
{
    test::TestWindow t(test::dealScript({1, 1, 1}, {6, 6, 6}));
    CardsF &w = *t.window;
    test::CardsFView v(w);
    // The count runs on over the window's life: 44 draws for the first reading, and 88 after the
    // second, which is 44 more. Unchecking Duplicate must not change how many are drawn.
    QCOMPARE(t.random.draws(), 44);
    QCOMPARE(t.random.seeds().back(), secondsSinceMidnight(t.clock.moment));
    QCOMPARE(v.reading().Drawn[0], qint16(6));
    QCOMPARE(v.reading().Drawn[1], qint16(6));

    v.entry({"Options", "Duplicate"})->setChecked(false);
    // Moves the clock before dealing, so a reading that kept the old seed would fail the check
    // below.
    t.clock.moment = t.clock.moment.addSecs(90);
    v.newReading();
    QCOMPARE(t.random.draws(), 88);
    QCOMPARE(t.random.seeds().back(), secondsSinceMidnight(t.clock.moment));
    // The first deal kept 6 in both positions while Duplicate was checked; with the mark off, the
    // two must differ.
    QVERIFY(v.reading().Drawn[0] != v.reading().Drawn[1]);
}

// Creates the application object before any test builds a widget. The generated code is included
// after it because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
