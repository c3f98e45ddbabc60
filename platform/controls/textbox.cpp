// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/controls/textbox.h"

namespace orvessa {

// Sets up a QTextEdit as a plain read-only panel that keeps its background colour in its own
// palette rather than in a separate field.
TextBox::TextBox(QWidget *parent) : QTextEdit(parent), Control(this)
{
    setReadOnly(true);
    setAcceptRichText(false);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setAutoFillBackground(true);
}

void TextBox::setBackColor(const QColor &colour)
{
    QPalette pal = palette();
    // Base is the role behind the text and Window the one auto-fill uses, so both change together;
    // backColor() reads only Base.
    pal.setColor(QPalette::Base, colour);
    pal.setColor(QPalette::Window, colour);
    setPalette(pal);
}

void TextBox::showEvent(QShowEvent *event)
{
    applyWaitingFont();
    QTextEdit::showEvent(event);
}

QColor TextBox::backColor() const
{
    return palette().color(QPalette::Base);
}

} // namespace orvessa
