// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt
#include <QFont>
#include <QWidget>

namespace orvessa {

// What every control of a form offers besides its widget: a position and a
// size in twips and a font size in points, all kept exactly as set. Qt only
// sees them rounded to pixels, so scaling a control many times over never
// lets rounding accumulate. They are kept in double precision: stored in
// single precision, a thousand resizes walk a control a hundredth of a twip
// away from where its scale puts it.
class Control {
public:
    explicit Control(QWidget *widget);
    virtual ~Control() = default;

    Control(const Control &) = delete;
    Control &operator=(const Control &) = delete;

    double leftTwips() const { return m_left; }
    double topTwips() const { return m_top; }
    double widthTwips() const { return m_width; }
    double heightTwips() const { return m_height; }
    void setWidthTwips(double twips);
    void setHeightTwips(double twips);
    void setGeometryTwips(double left, double top, double width, double height);

    double fontSize() const { return m_fontSize; }
    void setFontSize(double points);
    // Sets the face, size and style in one go, as the window's design does.
    void setDesignFont(const QString &family, double points, bool bold, bool italic);

    QWidget *widget() const { return m_widget; }

protected:
    // Called after the widget took its new pixel geometry; a hidden widget
    // gets its resize event only when shown, and some controls cannot wait.
    virtual void geometryApplied() {}
    // Whether the widget may take a new font size only when next shown:
    // some widgets lay out their whole content again at every font change,
    // hidden or not, and a resize changes the sizes at every pass.
    virtual bool fontWaitsWhileHidden() const { return false; }
    // Gives the widget the font size that waited while it was hidden; call
    // it as the widget is shown.
    void applyWaitingFont();

private:
    // Lays the widget out from the twips values, rounding only here.
    void applyGeometry();
    void applyFont();

    QWidget *m_widget;
    double m_left = 0;
    double m_top = 0;
    double m_width = 0;
    double m_height = 0;
    double m_fontSize = 0;
    bool m_fontWaiting = false;
};

} // namespace orvessa
