// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "report/savetxt.h"
#include "platform/drawing/twips.h"
#include "platform/services/clipboardservice.h"
#include "platform/services/clock.h"
#include "platform/services/linebreak.h"
#include "platform/services/messageboxservice.h"
#include "report/readingsource.h"
#include "report/savereport.h"

// Qt
#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>

// std
#include <limits>

namespace orvessa {

namespace {

constexpr int AppendButton = 0;
constexpr int ReplaceButton = 1;

constexpr double SmallestLabelPoints = 6;

// The label's box was laid out for a small dialog font; desktop fonts are
// often larger and would cut off the last lines. Steps the size down from
// the platform's default until the whole text fits the box.
void fitFontToBox(Label *label)
{
    QFont font = label->font();
    double points = font.pointSizeF();
    if (points <= 0) {
        return; // a font sized in pixels: left as the platform gives it
    }
    while (points > SmallestLabelPoints) {
        font.setPointSizeF(points);
        const QRect needed = QFontMetrics(font).boundingRect(
            QRect(0, 0, label->width(), std::numeric_limits<int>::max() / 2), Qt::TextWordWrap,
            label->text());
        if (needed.height() <= label->height()) {
            break;
        }
        points -= 0.5;
    }
    label->setFontSize(points);
}

} // namespace

SaveTXT *SaveTXT::of(const QWidget &owner)
{
    // A dialog whose close box was used is on its way out; it no longer
    // counts, and the next use creates a fresh one.
    for (SaveTXT *dialog : owner.findChildren<SaveTXT *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!dialog->m_closed) {
            return dialog;
        }
    }
    return nullptr;
}

SaveTXT *SaveTXT::showFor(QWidget &owner, const ReadingSource &source, const Services &services)
{
    SaveTXT *dialog = of(owner);
    if (!dialog) {
        dialog = new SaveTXT(owner, source, services);
    }
    // Created, shown again or already open behind the main window: the
    // dialog comes forward with the keyboard, so that a screen reader
    // announces it and Tab reaches its buttons. A tool window is not
    // given the focus by being shown.
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    dialog->Command1[AppendButton]->setFocus(Qt::ActiveWindowFocusReason);
    return dialog;
}

SaveTXT::SaveTXT(QWidget &owner, const ReadingSource &source, const Services &services)
    : QDialog(&owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_source(source), m_services(services)
{
    // A tool window of the main window: no taskbar entry, and the program
    // ends with the main window whether this one is shown or hidden.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    // Placed before it is first shown, so that Qt does not centre it over
    // the main window.
    move(twipsToPixelsX(4545), twipsToPixelsY(2025));
    setFixedSize(twipsToPixelsX(3165), twipsToPixelsY(3180));

    Label1 = new Label(this);
    Label1->setGeometryTwips(120, 120, 2895, 2295);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    const QString captions[] = {QStringLiteral("Append"), QStringLiteral("Replace"),
                                QStringLiteral("Cancel")};
    for (int i = 0; i < int(Command1.size()); ++i) {
        auto *button = new CommandButton(this);
        button->setGeometryTwips(1080 * i, 2640, 975, 375);
        button->setCaption(captions[i]);
        connect(button, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        Command1[i] = button;
    }
    setTabOrder(Command1[0], Command1[1]);
    setTabOrder(Command1[1], Command1[2]);

    Form_Load();
}

void SaveTXT::Form_Load()
{
    const QString NL = QLatin1String(LineBreak);
    Label1->setCaption(
        QStringLiteral("This will save the current reading to the 'Orvessa Tarot.TXT' ") +
        QStringLiteral("Text File in the current directory (where this program is).") + NL + NL +
        QStringLiteral("You can either APPEND (add on to) or REPLACE ") +
        QStringLiteral("the current file.") + NL + NL +
        QStringLiteral("The text will also be copied to the Clipboard ") +
        QStringLiteral("and can be pasted using the 'paste' command in any program.") + NL);
    fitFontToBox(Label1);
    setWindowTitle(QStringLiteral("Save as Text File"));
}

ReportFields SaveTXT::readMainWindow(const QString &date, const QString &time) const
{
    ReportFields fields;
    fields.caption = m_source.caption();
    fields.date = date;
    fields.time = time;
    for (int i = 0; i < SlotCount; ++i) {
        fields.slotTexts[i] = m_source.slotTexts(i);
    }
    return fields;
}

void SaveTXT::Command1_Click(int Index)
{
    // One reading of the clock, so the date and the time always belong to
    // the same moment, even across midnight.
    const QDateTime now = m_services.clock->now();
    const QString date = dateText(now);
    const QString time = timeText(now);

    if (Index == AppendButton || Index == ReplaceButton) {
        const QString report = readingReport(readMainWindow(date, time));
        const SaveOutcome saved =
            saveReport(*m_services.reportFile, report,
                       Index == AppendButton ? ReportFileService::Mode::Append
                                             : ReportFileService::Mode::Replace);
        // The clipboard takes the report even when the file refused it, so
        // the reading is never lost.
        m_services.clipboard->setText(report);
        if (!saved.ok) {
            m_services.messages->show(saveFailedMessage(saved), saveFailedTitle());
            // Left open, so the user can try again or cancel.
            return;
        }
    }
    hideReturningKeyboard();
}

void SaveTXT::keyPressEvent(QKeyEvent *event)
{
    // Escape would close a QDialog; here it leaves the dialog as it is.
    // Enter has no default button to press and does nothing either.
    if (event->matches(QKeySequence::Cancel)) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void SaveTXT::closeEvent(QCloseEvent *event)
{
    m_closed = true;
    if (isActiveWindow()) {
        parentWidget()->activateWindow();
    }
    // The close box rejects the dialog, which hides it; being closed, it
    // is then destroyed.
    QDialog::closeEvent(event);
}

void SaveTXT::hideReturningKeyboard()
{
    // The keyboard goes back to the main window, to the control that had
    // it there, not wherever the window manager would put it. Asked once
    // the dialog is hidden, the platform no longer knows it had it.
    const bool hadKeyboard = isActiveWindow();
    hide();
    if (hadKeyboard) {
        parentWidget()->activateWindow();
    }
}

} // namespace orvessa
