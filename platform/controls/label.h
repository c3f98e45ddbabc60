// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// own
#include "platform/controls/control.h"

// Qt
#include <QFont>
#include <QLabel>
#include <QTextLayout>

// std
#include <memory>

namespace orvessa {

// A caption on a transparent background, so whatever the window shows
// (colour or texture) shows around its text.
class Label : public QLabel, public Control {
    Q_OBJECT
public:
    explicit Label(QWidget *parent);

    QString caption() const { return text(); }
    // A label without a caption takes no paints: it shows nothing of its
    // own, and a resize repaints every label, most of them empty while the
    // cards lie face down. It stays shown, for the screen reader and the
    // layout. The caption goes before the paints stop, so that the old one
    // is erased; the paints come back with an update of their own.
    void setCaption(const QString &caption)
    {
        setText(caption);
        setUpdatesEnabled(!caption.isEmpty());
    }
    void setForeColor(const QColor &colour);

    // Whether the next paint draws the caption from the line it keeps laid
    // out rather than through QLabel, which lays the text out afresh at
    // every paint; false where the label is set up in a way the kept line
    // does not reproduce, and QLabel paints it.
    bool drawsKeptLine() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The caption shaped and laid out as QLabel's painting lays out a
    // single line, for the text and font it was made for.
    struct KeptLine {
        QString text;
        QFont font;
        int dpi = 0;
        QTextLayout layout;
        // The line's natural width, as the painting measures it to decide
        // on clipping.
        qreal width = 0;
    };

    const KeptLine &keptLine();

    std::unique_ptr<KeptLine> m_kept;
};

} // namespace orvessa
