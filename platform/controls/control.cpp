// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/controls/control.h"
#include "platform/controls/designfont.h"
#include "platform/drawing/twips.h"

namespace orvessa {

namespace {

// Qt cannot realise a size of zero or less; the stored value stays as set.
double realisablePoints(double points)
{
    // Sizes of 0 or -3 both become 0.01, while 8.25 passes unchanged.
    return points > 0.01 ? points : 0.01;
}

} // namespace

Control::Control(QWidget *widget) : m_widget(widget)
{
    // QFont reports -1 here if its size was set in pixels, so the stored size can start out
    // negative.
    m_fontSize = widget->font().pointSizeF();
}

void Control::setWidthTwips(double twips)
{
    m_width = twips;
    applyGeometry();
}

void Control::setHeightTwips(double twips)
{
    m_height = twips;
    applyGeometry();
}

void Control::setGeometryTwips(double left, double top, double width, double height)
{
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    applyGeometry();
}

void Control::applyGeometry()
{
    m_widget->setGeometry(twipsToPixelRect(m_left, m_top, m_width, m_height));
    geometryApplied();
}

void Control::setFontSize(double points)
{
    m_fontSize = points;
    applyFont();
}

void Control::setDesignFont(const QString &family, double points, bool bold, bool italic)
{
    QFont font(designFontFamily(family));
    font.setBold(bold);
    font.setItalic(italic);
    // This font does not carry the requested size yet; setFontSize() supplies it, possibly only
    // once the widget is shown.
    m_widget->setFont(font);
    setFontSize(points);
}

void Control::applyWaitingFont()
{
    // Several sizes set while hidden cost one font change, since m_fontSize holds just the latest.
    // If the widget still counts as hidden, applyFont() defers again.
    if (m_fontWaiting) {
        applyFont();
    }
}

void Control::applyFont()
{
    // isHidden() looks at the widget's own state, so a child that is invisible only because its
    // parent is not shown takes its font at once.
    if (fontWaitsWhileHidden() && m_widget->isHidden()) {
        m_fontWaiting = true;
        return;
    }
    m_fontWaiting = false;
    // Starting from the current font keeps its family, weight and slant.
    QFont font = m_widget->font();
    font.setPointSizeF(realisablePoints(m_fontSize));
    m_widget->setFont(font);
}

} // namespace orvessa
