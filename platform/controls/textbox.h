// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// own
#include "platform/controls/control.h"

// Qt
#include <QTextEdit>

namespace orvessa {

// A multi-line, read-only text box without border or scroll bars: its text
// can be selected and copied but not changed. A hidden box keeps its text.
class TextBox : public QTextEdit, public Control {
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent);

    QString text() const { return toPlainText(); }
    void setText(const QString &text) { setPlainText(text); }
    void setBackColor(const QColor &colour);
    QColor backColor() const;

protected:
    // The document is laid out again at every font change, even hidden.
    bool fontWaitsWhileHidden() const override { return true; }
    void showEvent(QShowEvent *event) override;
};

} // namespace orvessa
