// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// own
#include "platform/controls/control.h"

// Qt
#include <QLabel>

namespace orvessa {

// A caption on a transparent background, so whatever the window shows
// (colour or texture) shows around its text.
class Label : public QLabel, public Control {
    Q_OBJECT
public:
    explicit Label(QWidget *parent);

    QString caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }
    void setForeColor(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace orvessa
