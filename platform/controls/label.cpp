// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/controls/label.h"

namespace orvessa {

Label::Label(QWidget *parent) : QLabel(parent), Control(this)
{
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
}

void Label::paintEvent(QPaintEvent *event)
{
    // A label without a caption shows nothing of its own, and a drag
    // repaints every label; those of a face-down card need no painter.
    if (text().isEmpty()) {
        return;
    }
    QLabel::paintEvent(event);
}

void Label::setForeColor(const QColor &colour)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, colour);
    setPalette(pal);
}

} // namespace orvessa
