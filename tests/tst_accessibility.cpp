// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/controls/announcer.h"
#include "platform/services/qtmessagebox.h"
#include "reading/slotname.h"
#include "report/savetxt.h"
#include "support/dealscript.h"
#include "support/savetxtview.h"
#include "support/testwindow.h"

// Qt
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace orvessa;

namespace {

QString accessibleName(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

QString accessibleDescription(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

// What a screen reader is told of turns, one entry a time it is told: on
// Qt 6.8 the announcements Qt sends, on Qt 6.4 each showing of the
// notification, read as its name and then its description.
class News : public QObject {
public:
    explicit News(QWidget *notification)
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        Q_UNUSED(notification);
        s_current = this;
        m_previous = QAccessible::installUpdateHandler(&News::record);
#else
        notification->installEventFilter(this);
#endif
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    ~News() override
    {
        QAccessible::installUpdateHandler(m_previous);
        s_current = nullptr;
    }
#endif
    QStringList told;

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
private:
    static void record(QAccessibleEvent *event)
    {
        if (event->type() == QAccessible::Announcement && s_current) {
            s_current->told.append(static_cast<QAccessibleAnnouncementEvent *>(event)->message());
        }
    }
    static inline News *s_current = nullptr;
    QAccessible::UpdateHandler m_previous = nullptr;
#else
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            auto *notification = static_cast<QWidget *>(watched);
            told.append(notification->accessibleName() + QStringLiteral(". ") +
                        notification->accessibleDescription());
        }
        return false;
    }
#endif
};

// What the reader should hear of a turn beside what it says by itself: on
// Qt 6.8 (Debian 13, Orca 48) it says the new name of the focus.
QString toldOfTurn(const QString &name, const QString &meaning, bool focused)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (focused) {
        return meaning;
    }
#else
    Q_UNUSED(focused);
#endif
    return name + QStringLiteral(". ") + meaning;
}

} // namespace

// What a screen reader finds in the window: the slots' names before and
// after a card is turned, the slots as buttons it can press, the meaning
// boxes with their text, and where the keyboard starts; and the windows
// the program opens over it, which it must announce as what they are.
class TestAccessibility : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void slotNameTellsTheCardOnlyOnceTurned_data();
    void slotNameTellsTheCardOnlyOnceTurned();
    void newReadingNamesEverySlotFaceDownAgain();
    void slotIsAButtonThatTurnsItsCardWhenPressed();
    void turnedSlotIsDescribedByItsMeaningAndAFaceDownOneByNothing();
    void turnIsAnnouncedOnceWithTheCardAndItsMeaning();
    void meaningBoxIsNamedByPositionAndReadsItsMeaning();
    void windowOpensWithTheKeyboardOnThePastSlot();
    void spaceOnAFocusedSlotTurnsItsCard();
    void keysOnAFocusedSlotTurnItOrLeaveTheFocusWhereItIs_data();
    void keysOnAFocusedSlotTurnItOrLeaveTheFocusWhereItIs();
    void saveWindowIsADialogNamedByItsTitle();
    void saveDialogTakesTheKeyboardOnAppendWheneverItIsShown();
    void keyboardComesBackToTheMainWindowWhenTheDialogGoes();
    void messageBoxIsAnAlertThatReadsItsText();
};

void TestAccessibility::slotNameTellsTheCardOnlyOnceTurned_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("turned");
    QTest::addColumn<bool>("reversal");
    QTest::addColumn<QString>("name");

    // Slots hold THE HIEROPHANT (flag 1), THE FOOL (flag 0) and THE STAR
    // (flag 0).
    QTest::newRow("face down, whatever it holds")
        << 0 << false << true << QStringLiteral("Past card, face down");
    QTest::newRow("face down Future")
        << 2 << false << true << QStringLiteral("Future card, face down");
    QTest::newRow("upright") << 0 << true << true << QStringLiteral("Past card: 5, THE HIEROPHANT");
    QTest::newRow("reversed; The Fool is number 0")
        << 1 << true << true << QStringLiteral("Present card: 0, THE FOOL, reversed");
    QTest::newRow("flag 0 with Reversal unchecked reads upright")
        << 2 << true << false << QStringLiteral("Future card: 17, THE STAR");
}

void TestAccessibility::slotNameTellsTheCardOnlyOnceTurned()
{
    QFETCH(int, slot);
    QFETCH(bool, turned);
    QFETCH(bool, reversal);
    QFETCH(QString, name);

    test::TestWindow t(test::dealScript({1, 0, 0}, {5, 0, 17}));
    CardsF &w = *t.window;
    test::CardsFView v(w);
    v.entry({"Options", "Reversal"})->setChecked(reversal);
    if (turned) {
        v.turnSlot(slot);
    }
    QCOMPARE(accessibleName(v.slot(slot)), name);
    // The name follows what the slot shows, nothing else.
    QCOMPARE(slotAccessibleName(slot, viewSlot(v.reading(), v.cards(), slot, reversal)), name);
}

void TestAccessibility::newReadingNamesEverySlotFaceDownAgain()
{
    test::TestWindow t(test::dealScript({1, 1, 1}, {5, 0, 17}));
    CardsF &w = *t.window;
    test::CardsFView v(w);
    for (int i = 0; i < SlotCount; ++i) {
        v.turnSlot(i);
    }
    QVERIFY(accessibleName(v.slot(2)).contains(QStringLiteral("THE STAR")));
    v.newReading();
    const QStringList names = {QStringLiteral("Past card, face down"),
                               QStringLiteral("Present card, face down"),
                               QStringLiteral("Future card, face down")};
    for (int i = 0; i < SlotCount; ++i) {
        QCOMPARE(accessibleName(v.slot(i)), names[i]);
    }
}

void TestAccessibility::slotIsAButtonThatTurnsItsCardWhenPressed()
{
    test::TestWindow t(test::dealScript({1, 1, 1}, {5, 0, 17}));
    CardsF &w = *t.window;
    test::CardsFView v(w);
    QVERIFY(t.showActive());
    QAccessibleInterface *slot = QAccessible::queryAccessibleInterface(v.slot(1));
    QVERIFY(slot);
    QCOMPARE(slot->role(), QAccessible::Button);
    QCOMPARE(slot->text(QAccessible::Name), QStringLiteral("Present card, face down"));
    QCOMPARE(slot->text(QAccessible::Description), QString());
    // A plain button: nothing to check, nothing held down, not greyed out.
    const QAccessible::State face = slot->state();
    QVERIFY(face.focusable);
    QVERIFY(!face.focused);
    QVERIFY(!face.checkable);
    QVERIFY(!face.pressed);
    QVERIFY(!face.disabled);
    QVERIFY(!face.invisible);
    v.slot(1)->setFocus();
    QVERIFY(slot->state().focused);
    QCOMPARE(QAccessible::queryAccessibleInterface(&w)->focusChild(), slot);

    QAccessibleActionInterface *actions = slot->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->actionNames().value(0), QAccessibleActionInterface::pressAction());
    actions->doAction(QAccessibleActionInterface::pressAction());
    // Pressed from the bus, the button shows itself held down a moment
    // before it clicks.
    QTRY_COMPARE(v.reading().FaceUp[1], qint16(-1));
    QCOMPARE(v.nameLabel(1)->caption(), QStringLiteral("THE FOOL"));
    QCOMPARE(slot->text(QAccessible::Name), QStringLiteral("Present card: 0, THE FOOL"));
    QCOMPARE(slot->text(QAccessible::Description), v.cards()[0].Meaning[Upright][1]);
    QVERIFY(!slot->state().pressed);
    QCOMPARE(v.reading().FaceUp[0], qint16(0));
}

void TestAccessibility::turnedSlotIsDescribedByItsMeaningAndAFaceDownOneByNothing()
{
    // A screen reader reads the description with the name when the focus
    // comes to the slot.
    test::TestWindow t(test::dealScript({1, 0, 0}, {5, 0, 17}));
    CardsF &w = *t.window;
    test::CardsFView v(w);
    for (int i = 0; i < SlotCount; ++i) {
        QCOMPARE(accessibleDescription(v.slot(i)), QString());
    }
    v.turnSlot(1);
    QCOMPARE(accessibleDescription(v.slot(1)), v.cards()[0].Meaning[Reversed][1]);
    QCOMPARE(accessibleDescription(v.slot(1)), v.meaningBox(1)->text());
    QCOMPARE(accessibleDescription(v.slot(0)), QString());
    // The box keeps the old meaning once the card is face down again; the
    // slot must not.
    v.newReading();
    QVERIFY(!v.meaningBox(1)->text().isEmpty());
    QCOMPARE(accessibleDescription(v.slot(1)), QString());
}

void TestAccessibility::turnIsAnnouncedOnceWithTheCardAndItsMeaning()
{
    test::TestWindow t(test::dealScript({1, 0, 0}, {5, 0, 17}));
    CardsF &w = *t.window;
    test::CardsFView v(w);
    QVERIFY(t.showActive());
    auto *announcer = w.findChild<Announcer *>();
    QVERIFY(announcer);
    QVERIFY(!announcer->isVisible());
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QCOMPARE(QAccessible::queryAccessibleInterface(announcer)->role(), QAccessible::Notification);
    // It takes no keyboard and no room.
    QCOMPARE(announcer->focusPolicy(), Qt::NoFocus);
    QVERIFY(announcer->size().isEmpty());
#endif
    News news(announcer);

    QTest::keyClick(v.slot(0), Qt::Key_Tab);
    QTest::keyClick(v.slot(1), Qt::Key_Space);
    QCOMPARE(news.told,
             QStringList{toldOfTurn(QStringLiteral("Present card: 0, THE FOOL, reversed"),
                                    v.cards()[0].Meaning[Reversed][1], true)});

    // Pressed again, the card shows as it was: nothing new to tell.
    QTest::keyClick(v.slot(1), Qt::Key_Return);
    QCOMPARE(news.told.size(), 1);
    // Shown again after Reversal was switched off, it is another reading.
    v.entry({"Options", "Reversal"})->setChecked(false);
    v.turnSlot(1);
    QCOMPARE(news.told.size(), 2);
    QCOMPARE(news.told.last(), toldOfTurn(QStringLiteral("Present card: 0, THE FOOL"),
                                          v.cards()[0].Meaning[Upright][1], true));
    // A card turned away from the focus is told with its name everywhere.
    v.turnSlot(2);
    QCOMPARE(news.told.size(), 3);
    QCOMPARE(news.told.last(), toldOfTurn(QStringLiteral("Future card: 17, THE STAR"),
                                          v.cards()[17].Meaning[Upright][2], false));

    // A new reading takes back what no longer lies on the table.
    v.newReading();
    QVERIFY(!announcer->isVisible());
}

void TestAccessibility::meaningBoxIsNamedByPositionAndReadsItsMeaning()
{
    test::TestWindow t(test::dealScript({1, 1, 1}, {5, 0, 17}));
    CardsF &w = *t.window;
    test::CardsFView v(w);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QAccessibleInterface *box = QAccessible::queryAccessibleInterface(v.meaningBox(2));
    QVERIFY(box);
    QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Future meaning"));
    QVERIFY(box->state().invisible);

    v.turnSlot(2);
    QVERIFY(!box->state().invisible);
    QVERIFY(box->state().readOnly);
    QAccessibleTextInterface *text = box->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), v.cards()[17].Meaning[Upright][2]);
}

void TestAccessibility::windowOpensWithTheKeyboardOnThePastSlot()
{
    // Qt's focus ring starts with the Future slot; a window that opened
    // there would put a keyboard user at the end of the reading.
    test::TestWindow t;
    CardsF &w = *t.window;
    test::CardsFView v(w);
    QVERIFY(t.showActive());
    QCOMPARE(QApplication::focusWidget(), v.slot(0));
}

void TestAccessibility::spaceOnAFocusedSlotTurnsItsCard()
{
    test::TestWindow t(test::dealScript({1, 1, 1}, {5, 0, 17}));
    CardsF &w = *t.window;
    test::CardsFView v(w);
    QVERIFY(t.showActive());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), v.slot(1));
    QTest::keyClick(v.slot(1), Qt::Key_Space);
    QCOMPARE(v.reading().FaceUp[1], qint16(-1));
    QCOMPARE(v.reading().FaceUp[0], qint16(0));
    // Its meaning box is shown now and comes before the slots.
    QTest::keyClick(v.slot(1), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), v.slot(2));
    QTest::keyClick(v.slot(2), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), v.meaningBox(1));
}

void TestAccessibility::keysOnAFocusedSlotTurnItOrLeaveTheFocusWhereItIs_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<bool>("turns");

    QTest::newRow("Space") << int(Qt::Key_Space) << false << true;
    QTest::newRow("Return") << int(Qt::Key_Return) << false << true;
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter) << true << true;
    // A button would hand the focus to its neighbour with the arrows.
    QTest::newRow("Left") << int(Qt::Key_Left) << false << false;
    QTest::newRow("Right") << int(Qt::Key_Right) << false << false;
    QTest::newRow("Up") << int(Qt::Key_Up) << false << false;
    QTest::newRow("Down") << int(Qt::Key_Down) << false << false;
}

void TestAccessibility::keysOnAFocusedSlotTurnItOrLeaveTheFocusWhereItIs()
{
    QFETCH(int, key);
    QFETCH(bool, keypad);
    QFETCH(bool, turns);

    test::TestWindow t(test::dealScript({1, 1, 1}, {5, 0, 17}));
    CardsF &w = *t.window;
    test::CardsFView v(w);
    QVERIFY(t.showActive());
    v.slot(1)->setFocus();
    QCOMPARE(QApplication::focusWidget(), v.slot(1));
    // The card turns as the key goes down.
    QTest::keyPress(v.slot(1), Qt::Key(key), keypad ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(v.reading().FaceUp[1], qint16(turns ? -1 : 0));
    QTest::keyRelease(v.slot(1), Qt::Key(key), keypad ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(v.reading().FaceUp[1], qint16(turns ? -1 : 0));
    QCOMPARE(QApplication::focusWidget(), v.slot(1));
    QCOMPARE(v.reading().FaceUp[0], qint16(0));
    QCOMPARE(v.reading().FaceUp[2], qint16(0));
}

void TestAccessibility::saveWindowIsADialogNamedByItsTitle()
{
    test::TestWindow t;
    CardsF &w = *t.window;
    test::CardsFView v(w);
    w.show();
    v.saveAsText();
    test::SaveTXTView d(w);
    SaveTXT *dialog = d.dialog();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(dialog);
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Dialog);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Save as Text File"));
    // Still the same small fixed window, with its buttons inside it.
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    QStringList buttons;
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface *child = window->child(i);
        if (child->role() == QAccessible::Button) {
            buttons << child->text(QAccessible::Name);
        }
    }
    QCOMPARE(buttons, (QStringList{QStringLiteral("Append"), QStringLiteral("Replace"),
                                   QStringLiteral("Cancel")}));
    // The main window is no dialog for being able to open one.
    QVERIFY(QAccessible::queryAccessibleInterface(&w)->role() != QAccessible::Dialog);
}

void TestAccessibility::saveDialogTakesTheKeyboardOnAppendWheneverItIsShown()
{
    // A tool window is not given the keyboard by being shown: a screen
    // reader's user would not know it had opened.
    test::TestWindow t;
    CardsF &w = *t.window;
    test::CardsFView v(w);
    QVERIFY(t.showActive());

    v.saveAsText();
    test::SaveTXTView d(w);
    SaveTXT *dialog = d.dialog();
    QVERIFY(dialog);
    QTRY_COMPARE(QApplication::activeWindow(), dialog);
    QCOMPARE(QApplication::focusWidget(), d.button(0));
    QTest::keyClick(d.button(0), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), d.button(1));

    // Still open, behind the main window.
    w.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &w);
    v.saveAsText();
    QCOMPARE(test::SaveTXTView(w).dialog(), dialog);
    QTRY_COMPARE(QApplication::activeWindow(), dialog);
    QCOMPARE(QApplication::focusWidget(), d.button(0));

    // Hidden by a button, then shown again.
    d.button(2)->click();
    QVERIFY(!dialog->isVisible());
    v.saveAsText();
    QTRY_COMPARE(QApplication::activeWindow(), dialog);
    QCOMPARE(QApplication::focusWidget(), d.button(0));
    // Still no button for Enter: Space presses the focused one.
    for (CommandButton *button : d.buttons()) {
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
    }
}

void TestAccessibility::keyboardComesBackToTheMainWindowWhenTheDialogGoes()
{
    test::TestWindow t;
    CardsF &w = *t.window;
    test::CardsFView v(w);
    QVERIFY(t.showActive());
    v.slot(2)->setFocus();
    QCOMPARE(QApplication::focusWidget(), v.slot(2));

    // Hidden by Cancel, and closed by its close box.
    for (bool closeBox : {false, true}) {
        v.saveAsText();
        test::SaveTXTView d(w);
        SaveTXT *dialog = d.dialog();
        QTRY_COMPARE(QApplication::activeWindow(), dialog);
        if (closeBox) {
            dialog->close();
        } else {
            QTest::keyClick(d.button(0), Qt::Key_Tab);
            QTest::keyClick(d.button(1), Qt::Key_Tab);
            QTest::keyClick(d.button(2), Qt::Key_Space);
            QVERIFY(!dialog->isVisible());
        }
        QTRY_COMPARE(QApplication::activeWindow(), &w);
        QCOMPARE(QApplication::focusWidget(), v.slot(2));
    }
}

void TestAccessibility::messageBoxIsAnAlertThatReadsItsText()
{
    QWidget parent;
    parent.show();
    QtMessageBox messages;
    messages.setParent(&parent);
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QStringList texts;
    // The box is modal: look at it from inside its own event loop.
    QTimer::singleShot(0, &parent, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            return;
        }
        QAccessibleInterface *alert = QAccessible::queryAccessibleInterface(box);
        role = alert->role();
        name = alert->text(QAccessible::Name);
        for (int i = 0; i < alert->childCount(); ++i) {
            if (alert->child(i)->role() == QAccessible::StaticText) {
                texts << alert->child(i)->text(QAccessible::Name);
            }
        }
        box->accept();
    });
    messages.show(QStringLiteral("First line\r\nSecond line"), QStringLiteral("A title"));
    QCOMPARE(role, QAccessible::AlertMessage);
    QCOMPARE(name, QStringLiteral("A title"));
    QVERIFY2(texts.contains(QStringLiteral("First line\nSecond line")),
             qPrintable(texts.join('|')));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
