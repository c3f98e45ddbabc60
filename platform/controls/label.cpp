// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/controls/label.h"

// Qt
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QVariant>

namespace orvessa {

namespace {

// The width QPainter::drawText gives a line that does not wrap.
constexpr qreal UnboundedLineWidth = 0x01000000;

// Characters the painter's text formatting replaces or breaks lines at
// before it lays a caption out: a caption with any of them is left to it.
bool formattedBeforeLayout(const QString &text)
{
    for (const QChar c : text) {
        if (c == u'\r' || c == u'\n' || c == u'\t' || c == u'&' || c == QChar(0x9c) ||
            c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
            return true;
        }
    }
    return false;
}

// Whether the style draws item text as QStyle itself does, which is what
// the kept line reproduces: a sample drawn through the style must come out
// as QStyle's own drawing of it. Asked once per style, by the first label
// that asks, in that label's font and palette; the answer is kept on the
// style and stands for every label the style draws.
bool styleDrawsPlainItemText(QStyle *style, const QLabel &label)
{
    static const char *const Asked = "orvessa-plain-item-text";
    if (const QVariant known = style->property(Asked); known.isValid()) {
        return known.toBool();
    }
    const QString sample = QStringLiteral("Xg");
    const QFont font = label.font();
    const QFontMetrics metrics(font);
    // Room on every side, so that a style that moves the text or draws
    // round it, a shadow or a glow, shows it in the sample.
    const int margin = metrics.height();
    const QRect rect(QPoint(margin, margin), metrics.size(0, sample));
    const QPalette palette = label.palette();
    const QPalette::ColorRole role = label.foregroundRole();
    const auto drawn = [&](bool throughStyle) {
        QImage image(rect.size() + QSize(2 * margin, 2 * margin),
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setFont(font);
        const int flags = Qt::AlignHCenter | Qt::AlignTop;
        if (throughStyle) {
            style->drawItemText(&painter, rect, flags, palette, true, sample, role);
        } else {
            style->QStyle::drawItemText(&painter, rect, flags, palette, true, sample, role);
        }
        return image;
    };
    const bool plain = drawn(true) == drawn(false);
    style->setProperty(Asked, plain);
    return plain;
}

} // namespace

Label::Label(QWidget *parent) : QLabel(parent), Control(this)
{
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
}

bool Label::drawsKeptLine() const
{
    const QFont &f = font();
    return !text().isEmpty() && textFormat() == Qt::PlainText && pixmap().isNull() && !wordWrap() &&
           margin() == 0 && indent() < 0 && frameShape() == QFrame::NoFrame &&
           alignment() == (Qt::AlignHCenter | Qt::AlignTop) && buddy() == nullptr &&
           !(textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard)) &&
           isEnabled() && !f.underline() && !f.overline() && !f.strikeOut() &&
           !text().isRightToLeft() && !formattedBeforeLayout(text()) &&
           !testAttribute(Qt::WA_StyleSheet) && styleDrawsPlainItemText(style(), *this);
}

const Label::KeptLine &Label::keptLine()
{
    const QFont current = font();
    const int dpi = logicalDpiY();
    if (m_kept && m_kept->text == text() && m_kept->font == current && m_kept->dpi == dpi) {
        return *m_kept;
    }
    auto kept = std::make_unique<KeptLine>();
    kept->text = text();
    kept->font = current;
    kept->dpi = dpi;
    // As QPainter::drawText lays out a caption that QLabel hands it: the
    // painter's font for this widget, left to right, aligned left (the
    // centring is done when the line is drawn), one line of unbounded
    // width at the top.
    kept->layout.setText(kept->text);
    kept->layout.setFont(QFont(current, this));
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    kept->layout.setTextOption(option);
    kept->layout.setCacheEnabled(true);
    kept->layout.beginLayout();
    QTextLine line = kept->layout.createLine();
    line.setLineWidth(UnboundedLineWidth);
    line.setPosition(QPointF(0, 0));
    kept->layout.endLayout();
    kept->width = line.naturalTextWidth();
    m_kept = std::move(kept);
    return *m_kept;
}

void Label::paintEvent(QPaintEvent *event)
{
    if (!drawsKeptLine()) {
        QLabel::paintEvent(event);
        return;
    }
    // QLabel lays its caption out afresh at every paint, and a resize or a
    // drag repaints every label at each step although few change their
    // text or font: the laid-out line is kept and drawn where QLabel's
    // painting would put it, clipped as it would clip it.
    const KeptLine &kept = keptLine();
    const QTextLine line = kept.layout.lineAt(0);
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
    const QRectF area(contentsRect());
    const QRectF bounds(area.x() + (area.width() - kept.width) / 2, area.y(), kept.width,
                        line.height());
    if (!area.contains(bounds)) {
        painter.setClipRect(area, Qt::IntersectClip);
    }
    line.draw(&painter,
              QPointF(area.x() + (area.width() - line.horizontalAdvance()) / 2, area.y()));
}

void Label::setForeColor(const QColor &colour)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, colour);
    setPalette(pal);
}

} // namespace orvessa
