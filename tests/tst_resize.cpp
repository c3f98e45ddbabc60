// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/controls/designfont.h"
#include "platform/drawing/drawingsurface.h"
#include "platform/drawing/twips.h"
#include "reading/catalogue.h"
#include "support/testwindow.h"
#include "window/deck.h"
#include "window/resizeengine.h"

// Qt
#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QResizeEvent>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

// std
#include <array>
#include <cmath>
#include <random>
#include <vector>

using namespace orvessa;

namespace {

// The laid-out start size and the limits it gives.
constexpr double StartWidth = 9195;
constexpr double StartHeight = 6135;
constexpr int MinHeight = 4908;
constexpr int MaxHeight = 7669;
constexpr int XYdiff = 3060;

// A control that keeps its twips exactly, so that what drifts is the rules'
// own arithmetic and nothing else.
struct ExactControl {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    double leftTwips() const { return left; }
    double topTwips() const { return top; }
    double widthTwips() const { return width; }
    double heightTwips() const { return height; }
    void setGeometryTwips(double l, double t, double w, double h)
    {
        left = l;
        top = t;
        width = w;
        height = h;
    }
};

// What one pass saw and did.
struct Pass {
    int depth;
    QSizeF read;
    double widthRatio;
    float heightRatio;
    float fontRatio;
};

// A window that keeps its outer size exactly as set, runs the next pass at
// once whenever an assignment changes it, and records every pass. Its slot
// controls and fonts start as the main window's do after loading.
class ExactWindow : public ResizeTarget {
public:
    GeometryState state;
    std::array<ExactControl, 18> controls;
    std::array<double, 12> fonts{};
    std::vector<Pass> passes;
    int renders = 0;

    ExactWindow()
    {
        state.xlock = state.WinXsize = state.OldWinXsize = StartWidth;
        state.ylock = state.WinYsize = state.OldWinYsize = qint16(StartHeight);
        state.LayoutYsize = StartHeight;
        state.XYdiff = qint16(XYdiff);
        // Design order: slots, meaning boxes, name, orientation, number and
        // heading labels, each from member 2 down to member 0.
        const double tops[] = {1080, 4320, 600, 840, 360, 120};
        const double heights[] = {3147.6, 1695, 255, 255, 255, 255};
        for (int array = 0; array < 6; ++array) {
            for (int k = 0; k < 3; ++k) {
                const int member = 2 - k;
                const double width = array == 0 ? 2631.6 : 2655;
                controls[array * 3 + k].setGeometryTwips(240 + 3000 * member, tops[array], width,
                                                         heights[array]);
            }
        }
        const double points[] = {9.75, 9, 9.75, 8.25};
        for (std::size_t i = 0; i < fonts.size(); ++i) {
            fonts[i] = points[i % 4];
        }
        m_width = float(StartWidth);
        m_height = float(StartHeight);
    }

    // The platform raises the handler when the window is first shown and
    // after each change of size from outside.
    void show() { raise(); }
    void drag(QSizeF size)
    {
        m_width = float(size.width());
        m_height = float(size.height());
        raise();
    }
    QSizeF size() const { return QSizeF(m_width, m_height); }

    float outerWidth() const override { return m_width; }
    float outerHeight() const override { return m_height; }
    void setOuterWidth(double twips) override
    {
        if (float(twips) != m_width) {
            m_width = float(twips);
            raise();
        }
    }
    void setOuterHeight(double twips) override
    {
        if (float(twips) != m_height) {
            m_height = float(twips);
            raise();
        }
    }
    void scaleSlotControls(double widthRatio, float heightRatio, float layoutRatio) override
    {
        passes[m_current].widthRatio = widthRatio;
        passes[m_current].heightRatio = heightRatio;
        for (std::size_t k = 0; k < 3; ++k) {
            scaleCardAndMeaning(controls[k], controls[3 + k], widthRatio, heightRatio, layoutRatio);
        }
        for (std::size_t i = 6; i < controls.size(); ++i) {
            scaleControlGeometry(controls[i], widthRatio, heightRatio);
        }
    }
    void scaleFonts() override
    {
        passes[m_current].fontRatio = state.FontRatio;
        for (std::size_t i = 0; i < fonts.size(); ++i) {
            fonts[i] *= double(i % 4 == 0 ? state.MeaningFontRatio : state.FontRatio);
        }
    }
    double unscaledHeight() const override { return unscaled; }
    void renderSlots() override { ++renders; }
    double keptOuterWidth() const override { return keptWidth; }

    // The width the window manager keeps, 0 for none.
    double keptWidth = 0;
    // The frame and the menu bar, in twips.
    double unscaled = 0;

private:
    void raise()
    {
        const std::size_t outer = m_current;
        m_current = passes.size();
        passes.push_back({m_depth, size(), 0, 0, 0});
        ++m_depth;
        resizePass(state, *this);
        --m_depth;
        m_current = outer;
    }

    float m_width = 0;
    float m_height = 0;
    int m_depth = 0;
    std::size_t m_current = 0;
};

// No drift: a hundredth of a twip or point after a thousand drags. The rules
// scale heights by a single-precision ratio, which by itself leaves a few
// thousandths of a twip after that many drags.
constexpr double DriftLimit = 0.01;
// A real window settles most drags through two or three passes whose
// height ratios are not 1 (pixel sizes rarely land on a locked size), and
// each of those single-precision ratios adds its rounding: over a thousand
// drags that walk reaches one to two hundredths of a twip, a thousandth of
// a pixel. The bound keeps that walk in check.
constexpr double RealWindowDriftLimit = 0.05;

// How far the controls and fonts are from their start values scaled to the
// settled size, at worst.
struct Drift {
    double twips = 0;
    double points = 0;
};

struct Rect {
    double left, top, width, height;
};

Rect rectOf(const ExactControl &c)
{
    return {c.left, c.top, c.width, c.height};
}

Rect rectOf(const Control &c)
{
    return {c.leftTwips(), c.topTwips(), c.widthTwips(), c.heightTwips()};
}

double rectDrift(const Rect &now, const Rect &start, double sx, double sy)
{
    return std::max({std::abs(now.left - start.left * sx), std::abs(now.top - start.top * sy),
                     std::abs(now.width - start.width * sx),
                     std::abs(now.height - start.height * sy)});
}

// The start font at index i (a meaning box's, a name's, a number's, an
// orientation's, slot by slot) scales by this for a window with no frame or
// menu bar: captions with width plus height, meanings with the lesser of
// width and height.
double fontScale(const GeometryState &g, std::size_t i, double sx, double sy)
{
    return i % 4 == 0 ? std::min(sx, sy) : (g.WinXsize + g.WinYsize) / (g.xlock + double(g.ylock));
}

Drift engineDrift(const ExactWindow &now, const ExactWindow &start)
{
    const GeometryState &g = now.state;
    const double sx = g.WinXsize / StartWidth;
    const double sy = g.WinYsize / StartHeight;
    Drift d;
    for (std::size_t i = 0; i < now.controls.size(); ++i) {
        d.twips = std::max(d.twips,
                           rectDrift(rectOf(now.controls[i]), rectOf(start.controls[i]), sx, sy));
    }
    for (std::size_t i = 0; i < now.fonts.size(); ++i) {
        d.points =
            std::max(d.points, std::abs(now.fonts[i] - start.fonts[i] * fontScale(g, i, sx, sy)));
    }
    return d;
}

// The settled state keeps the lock, and the window has what was applied.
void verifySettled(const GeometryState &g, QSizeF outer)
{
    QCOMPARE(g.WinXsize, double(g.XYdiff + g.WinYsize));
    QCOMPARE(g.OldWinXsize, g.WinXsize);
    QCOMPARE(g.OldWinYsize, g.WinYsize);
    QCOMPARE(outer, QSizeF(g.WinXsize, g.WinYsize));
}

// A drag of the real window, as the user's mouse ends it: whole pixels of
// the outer size, the frame the window manager draws taken off.
void dragWindow(CardsF &w, QSizeF twips)
{
    const QMargins frame = w.frameExtents();
    const int outerW = twipsToPixelsX(twips.width());
    const int outerH = twipsToPixelsY(twips.height());
    w.resize(outerW - frame.left() - frame.right(), outerH - frame.top() - frame.bottom());
}

QSizeF outerSize(const CardsF &w)
{
    return QSizeF(w.outerWidth(), w.outerHeight());
}

// The outer size the window really has, in twips.
QSizeF realOuterSize(const CardsF &w)
{
    const QMargins frame = w.frameExtents();
    return QSizeF((w.width() + frame.left() + frame.right()) * twipsPerPixelX(),
                  (w.height() + frame.top() + frame.bottom()) * twipsPerPixelY());
}

// Every size a window takes, as its resize events report them.
class SizeRecorder : public QObject {
public:
    explicit SizeRecorder(QWidget *watched) { watched->installEventFilter(this); }
    QList<QSize> sizes;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize) {
            sizes << static_cast<QResizeEvent *>(event)->size();
        }
        return QObject::eventFilter(watched, event);
    }
};

void showWindow(CardsF &w)
{
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
}

// The main window's controls and scaled fonts as they stood after loading.
struct WindowStart {
    std::vector<Rect> controls;
    std::vector<double> fonts;

    explicit WindowStart(CardsF &w)
    {
        for (int i = 0; i < 18; ++i) {
            controls.push_back(rectOf(*w.controls()[std::size_t(i)]));
        }
        fonts = scaledFonts(w);
    }

    static std::vector<double> scaledFonts(CardsF &w)
    {
        const test::CardsFView v(w);
        std::vector<double> sizes;
        for (int i = 0; i < SlotCount; ++i) {
            sizes.push_back(v.meaningBox(i)->fontSize());
            sizes.push_back(v.nameLabel(i)->fontSize());
            sizes.push_back(v.numberLabel(i)->fontSize());
            sizes.push_back(v.orientationLabel(i)->fontSize());
        }
        return sizes;
    }

    Drift drift(CardsF &w) const
    {
        const GeometryState &g = test::CardsFView(w).geometry();
        const double sx = g.WinXsize / g.xlock;
        const double sy = g.WinYsize / double(g.ylock);
        Drift d;
        for (int i = 0; i < 18; ++i) {
            d.twips = std::max(d.twips, rectDrift(rectOf(*w.controls()[std::size_t(i)]),
                                                  controls[std::size_t(i)], sx, sy));
        }
        const std::vector<double> now = scaledFonts(w);
        for (std::size_t i = 0; i < now.size(); ++i) {
            d.points = std::max(d.points, std::abs(now[i] - fonts[i] * fontScale(g, i, sx, sy)));
        }
        return d;
    }
};

// A seeded walk of drags: width alone, height alone, both, and drags that
// land on the locked line (which is where the stated exception lives).
class DragWalk {
public:
    explicit DragWalk(unsigned seed) : m_random(seed) {}

    QSizeF next(QSizeF from)
    {
        const int kind = int(m_random() % 4);
        const double w = 5000 + double(m_random() % 9000);
        const double h = 3000 + double(m_random() % 7000);
        switch (kind) {
        case 0:
            return QSizeF(w, from.height());
        case 1:
            return QSizeF(from.width(), h);
        case 2:
            return QSizeF(w, h);
        default:
            return QSizeF(h + XYdiff, h);
        }
    }
    unsigned pick(unsigned n) { return unsigned(m_random() % n); }

private:
    std::mt19937 m_random;
};

bool atHeightLimit(qint16 height)
{
    return height == MinHeight || height == MaxHeight;
}

// The settled height stays within the limits, except where a window at a
// height limit is dragged along the locked line past it: then the height
// follows the width unconfined and nothing is applied.
bool heightAllowed(qint16 settled, qint16 before, QSizeF drag, QSizeF landed)
{
    if (settled >= MinHeight && settled <= MaxHeight) {
        return true;
    }
    return atHeightLimit(before) && drag.width() - drag.height() == XYdiff && landed == drag;
}

} // namespace

// Where the last line of a meaning ends, in pixels below the top of its
// box: the text wrapped as the borderless read-only box wraps it, in its
// document's 4 px margin, with Qt's own metrics of the font.
int lastLineBottom(const QString &text, double points, int boxWidth)
{
    QFont font(designFontFamily(QStringLiteral("Arial")));
    font.setPointSizeF(points);
    QTextDocument document;
    document.setDefaultFont(font);
    document.setDocumentMargin(4);
    document.setTextWidth(boxWidth);
    document.setPlainText(text);
    const QTextBlock block = document.lastBlock();
    const QRectF placed = document.documentLayout()->blockBoundingRect(block);
    const QTextLine last = block.layout()->lineAt(block.layout()->lineCount() - 1);
    return int(std::ceil(placed.top() + last.y() + last.height()));
}

class TestResize : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dragsSettleAsTheRulesSay_data();
    void dragsSettleAsTheRulesSay();
    void nestedPassesSeeTheSizeAsItStandsAtEachAssignment_data();
    void nestedPassesSeeTheSizeAsItStandsAtEachAssignment();
    void randomDragsKeepTheLockAndDoNotDrift_data();
    void randomDragsKeepTheLockAndDoNotDrift();
    void aWidthTheWindowManagerKeepsBoundsTheLayout_data();
    void aWidthTheWindowManagerKeepsBoundsTheLayout();
    void everyMeaningEndsInsideTheWindowWhateverTheFrame_data();
    void everyMeaningEndsInsideTheWindowWhateverTheFrame();

    void realWindowSettlesWithinAPixel_data();
    void realWindowSettlesWithinAPixel();
    void realDragScalesSlotFontsButNotHeadingsAndRendersTheSlots();
    void maximizedWindowScalesToTheLimitWithoutFightingTheWindowManager();
    void minimizedWindowChangesNothingUntilRestored();
    void realWindowSurvivesRandomDragsMaximizeAndRestore();
};

void TestResize::dragsSettleAsTheRulesSay_data()
{
    QTest::addColumn<QList<QSizeF>>("before");
    QTest::addColumn<QSizeF>("drag");
    QTest::addColumn<QSizeF>("settled");
    QTest::addColumn<int>("passes");
    QTest::addColumn<double>("fontRatio");

    const QList<QSizeF> atStart;
    const QList<QSizeF> atMinHeight = {QSizeF(StartWidth, 4000)};
    const QList<QSizeF> atMaxHeight = {QSizeF(StartWidth, 9000)};

    // Every row that nests ends on a pass with nothing left to change, so
    // FontRatio is 1 there.
    QTest::newRow("height to 7005")
        << atStart << QSizeF(9195, 7005) << QSizeF(10065, 7005) << 2 << 1.0;
    QTest::newRow("width to 10500")
        << atStart << QSizeF(10500, 6135) << QSizeF(10500, 7440) << 2 << 1.0;
    QTest::newRow("corner, the height wins")
        << atStart << QSizeF(10000, 7000) << QSizeF(10060, 7000) << 2 << 1.0;
    QTest::newRow("height to 9000")
        << atStart << QSizeF(9195, 9000) << QSizeF(10729, 7669) << 3 << 1.0;
    QTest::newRow("height to 4000")
        << atStart << QSizeF(9195, 4000) << QSizeF(7968, 4908) << 3 << 1.0;
    // The followed height falls outside its limit and the nested passes
    // confine it.
    QTest::newRow("width to 7400")
        << atStart << QSizeF(7400, 6135) << QSizeF(7968, 4908) << 4 << 1.0;
    QTest::newRow("width to 11000")
        << atStart << QSizeF(11000, 6135) << QSizeF(10729, 7669) << 4 << 1.0;
    // A width past its limit returns to the previous scale.
    QTest::newRow("width to 12000")
        << atStart << QSizeF(12000, 6135) << QSizeF(9195, 6135) << 3 << 1.0;
    QTest::newRow("width to 6000")
        << atStart << QSizeF(6000, 6135) << QSizeF(9195, 6135) << 3 << 1.0;
    // A window standing at the high limit has a height of 511.27 pixels; a
    // drag of its width alone leaves that height to the width to decide.
    QTest::newRow("width alone from the high limit")
        << atMaxHeight << QSizeF(10000, 7669) << QSizeF(10000, 6940) << 2 << 1.0;
    // From a height limit, along the locked line past it: stays there.
    QTest::newRow("past the low limit from it")
        << atMinHeight << QSizeF(7900, 4840) << QSizeF(7900, 4840) << 1
        << (7900.0 + 4840) / (7968 + 4908);
    QTest::newRow("past the high limit from it")
        << atMaxHeight << QSizeF(11000, 7940) << QSizeF(11000, 7940) << 1
        << (11000.0 + 7940) / (10729 + 7669);
    // Landing exactly on a locked size raises nothing, so the pass's own
    // factor stays in FontRatio.
    QTest::newRow("exactly on 10065 x 7005")
        << atStart << QSizeF(10065, 7005) << QSizeF(10065, 7005) << 1 << 17070.0 / 15330;
}

void TestResize::dragsSettleAsTheRulesSay()
{
    QFETCH(QList<QSizeF>, before);
    QFETCH(QSizeF, drag);
    QFETCH(QSizeF, settled);
    QFETCH(int, passes);
    QFETCH(double, fontRatio);

    ExactWindow w;
    w.show();
    const ExactWindow start = w;
    for (QSizeF size : before) {
        w.drag(size);
    }
    w.passes.clear();
    w.renders = 0;

    w.drag(drag);

    QCOMPARE(w.size(), settled);
    QCOMPARE(int(w.passes.size()), passes);
    QCOMPARE(w.renders, passes);
    QCOMPARE(w.state.FontRatio, float(fontRatio));
    verifySettled(w.state, w.size());
    // Scaled from their start values by settled over start size, as if the
    // window had been laid out there in one go.
    const Drift d = engineDrift(w, start);
    QVERIFY2(d.twips < 0.005, qPrintable(QString::number(d.twips)));
    QVERIFY2(d.points < 1e-5, qPrintable(QString::number(d.points)));
}

void TestResize::aWidthTheWindowManagerKeepsBoundsTheLayout_data()
{
    QTest::addColumn<double>("kept");
    QTest::addColumn<QSizeF>("given");
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("height");

    // The fault: maximized vertically at the start width, the columns were
    // laid out for the locked width of the tall window and the Future
    // column was cut off at the right edge.
    QTest::newRow("maximized vertically at the start width")
        << 9195.0 << QSizeF(9195, 17445) << 9195.0 << int(MaxHeight);
    QTest::newRow("maximized vertically, narrower than the lower limit")
        << 6000.0 << QSizeF(6000, 17445) << 6000.0 << int(MaxHeight);
    // Wider than the locked width: the layout keeps its lock, with the
    // background beside it.
    QTest::newRow("a wide tile") << 23940.0 << QSizeF(23940, 17700) << 10729.0 << int(MaxHeight);
    QTest::newRow("maximized horizontally")
        << 24000.0 << QSizeF(24000, 6135) << StartWidth << int(StartHeight);
}

void TestResize::aWidthTheWindowManagerKeepsBoundsTheLayout()
{
    QFETCH(double, kept);
    QFETCH(QSizeF, given);
    QFETCH(double, width);
    QFETCH(int, height);

    ExactWindow w;
    w.show();
    const ExactWindow start = w;
    w.keptWidth = kept;
    w.drag(given);

    QCOMPARE(w.state.WinXsize, width);
    QCOMPARE(w.state.WinYsize, qint16(height));
    // Positions and widths follow the width, the fonts width plus height.
    const Drift d = engineDrift(w, start);
    QVERIFY2(d.twips < 0.005, qPrintable(QString::number(d.twips)));
    QVERIFY2(d.points < 1e-5, qPrintable(QString::number(d.points)));
    for (const ExactControl &c : w.controls) {
        QVERIFY(c.leftTwips() + c.widthTwips() < kept);
    }
    // A pass that follows keeps it.
    w.drag(w.size());
    QCOMPARE(w.state.WinXsize, width);
    QCOMPARE(w.state.WinYsize, qint16(height));
}

void TestResize::nestedPassesSeeTheSizeAsItStandsAtEachAssignment_data()
{
    QTest::addColumn<QSizeF>("drag");
    QTest::addColumn<QList<int>>("depths");
    QTest::addColumn<QList<QSizeF>>("reads");
    QTest::addColumn<QList<double>>("widthRatios");
    QTest::addColumn<QList<double>>("heightRatios");
    QTest::addColumn<QList<double>>("fontRatios");

    QTest::newRow("height to 7005")
        << QSizeF(9195, 7005) << QList<int>{0, 1} << QList<QSizeF>{{9195, 7005}, {10065, 7005}}
        << QList<double>{10065.0 / 9195, 1} << QList<double>{7005.0 / 6135, 1}
        << QList<double>{17070.0 / 15330, 1};
    // The width assignment's nested pass sees the new width with the old
    // height, which differs from the stored 8434, so the height decides.
    QTest::newRow("width to 12000")
        << QSizeF(12000, 6135) << QList<int>{0, 1, 2}
        << QList<QSizeF>{{12000, 6135}, {11494, 6135}, {9195, 6135}}
        << QList<double>{11494.0 / 9195, 9195.0 / 11494, 1}
        << QList<double>{8434.0 / 6135, 6135.0 / 8434, 1}
        << QList<double>{(11494.0 + 8434) / 15330, 15330 / (11494.0 + 8434), 1};
    // The height assignment nests a pass, whose width assignment nests
    // another, whose height assignment nests a fourth.
    QTest::newRow("width to 7400")
        << QSizeF(7400, 6135) << QList<int>{0, 1, 2, 3}
        << QList<QSizeF>{{7400, 6135}, {7400, 4340}, {7968, 4340}, {7968, 4908}}
        << QList<double>{7400.0 / 9195, 7968.0 / 7400, 1, 1}
        << QList<double>{4340.0 / 6135, 4908.0 / 4340, 1, 1}
        << QList<double>{(7400.0 + 4340) / 15330, (7968.0 + 4908) / (7400 + 4340), 1, 1};
}

void TestResize::nestedPassesSeeTheSizeAsItStandsAtEachAssignment()
{
    QFETCH(QSizeF, drag);
    QFETCH(QList<int>, depths);
    QFETCH(QList<QSizeF>, reads);
    QFETCH(QList<double>, widthRatios);
    QFETCH(QList<double>, heightRatios);
    QFETCH(QList<double>, fontRatios);

    ExactWindow w;
    w.show();
    w.passes.clear();
    w.drag(drag);

    QCOMPARE(int(w.passes.size()), int(depths.size()));
    for (int i = 0; i < int(depths.size()); ++i) {
        const Pass &p = w.passes[std::size_t(i)];
        QCOMPARE(p.depth, depths[i]);
        QCOMPARE(p.read, reads[i]);
        QCOMPARE(p.widthRatio, widthRatios[i]);
        QCOMPARE(p.heightRatio, float(heightRatios[i]));
        QCOMPARE(p.fontRatio, float(fontRatios[i]));
    }
}

void TestResize::randomDragsKeepTheLockAndDoNotDrift_data()
{
    QTest::addColumn<unsigned>("seed");
    QTest::newRow("seed 1") << 1u;
    QTest::newRow("seed 4242") << 4242u;
    QTest::newRow("seed 90210") << 90210u;
}

void TestResize::randomDragsKeepTheLockAndDoNotDrift()
{
    QFETCH(unsigned, seed);
    ExactWindow w;
    w.show();
    const ExactWindow start = w;
    DragWalk walk(seed);
    Drift worst;
    for (int step = 0; step < 1000; ++step) {
        const qint16 before = w.state.WinYsize;
        const QSizeF drag = walk.next(w.size());
        w.drag(drag);
        verifySettled(w.state, w.size());
        QVERIFY2(heightAllowed(w.state.WinYsize, before, drag, w.size()),
                 qPrintable(QStringLiteral("step %1: %2 x %3 settled at height %4")
                                .arg(step)
                                .arg(drag.width())
                                .arg(drag.height())
                                .arg(w.state.WinYsize)));
        const Drift d = engineDrift(w, start);
        worst.twips = std::max(worst.twips, d.twips);
        worst.points = std::max(worst.points, d.points);
    }
    qInfo("worst drift over 1000 drags: %.6f twips, %.8f points", worst.twips, worst.points);
    QVERIFY2(worst.twips <= DriftLimit, qPrintable(QString::number(worst.twips)));
    QVERIFY2(worst.points <= DriftLimit, qPrintable(QString::number(worst.points)));
}

void TestResize::everyMeaningEndsInsideTheWindowWhateverTheFrame_data()
{
    QTest::addColumn<int>("frame");
    QTest::addColumn<int>("menuBar");
    QTest::addColumn<QSizeF>("drag");

    // Title bar and borders as the window managers of the suite draw them,
    // none (a tile, full screen) and a thick one; Qt's menu bar under X11.
    const struct {
        const char *name;
        QSizeF drag;
    } sizes[] = {
        {"opening", QSizeF(StartWidth, StartHeight)},
        {"smallest", QSizeF(StartWidth, 3900)},
        {"largest", QSizeF(StartWidth, 9000)},
    };
    for (const int frame : {0, 25, 34, 37, 39, 54}) {
        for (const auto &size : sizes) {
            QTest::addRow("%d px of frame, %s", frame, size.name) << frame << 22 << size.drag;
        }
    }
    QTest::addRow("54 px of frame, a taller menu bar, smallest")
        << 54 << 30 << QSizeF(StartWidth, 3900);
}

// The frame and the menu bar keep their height while the window shrinks:
// scaled by the outer height alone, the meaning boxes kept too much of it,
// and at the smallest size their last line fell below the window's bottom
// under every window manager's frame.
void TestResize::everyMeaningEndsInsideTheWindowWhateverTheFrame()
{
    QFETCH(int, frame);
    QFETCH(int, menuBar);
    QFETCH(QSizeF, drag);
    QCOMPARE(QFontInfo(QFont(designFontFamily(QStringLiteral("Arial")))).family(),
             QStringLiteral("Liberation Sans"));

    ExactWindow frameless;
    ExactWindow w;
    w.unscaled = (frame + menuBar) * twipsPerPixelY();
    for (ExactWindow *window : {&frameless, &w}) {
        window->show();
        if (drag != window->size()) {
            window->drag(drag);
        }
    }
    QCOMPARE(w.size(), frameless.size());

    // The captions keep their places and fonts whatever the frame: their
    // headings keep their size, and drawn closer they would run into the
    // numbers below them.
    for (std::size_t i = 6; i < w.controls.size(); ++i) {
        QCOMPARE(rectOf(w.controls[i]).top, rectOf(frameless.controls[i]).top);
        QCOMPARE(rectOf(w.controls[i]).height, rectOf(frameless.controls[i]).height);
    }
    for (std::size_t i = 0; i < w.fonts.size(); i += 4) {
        QCOMPARE(w.fonts[i + 1], frameless.fonts[i + 1]);
        QCOMPARE(w.fonts[i + 2], frameless.fonts[i + 2]);
        QCOMPARE(w.fonts[i + 3], frameless.fonts[i + 3]);
    }

    const int clientBottom = twipsToPixelsY(w.size().height()) - frame - menuBar;
    CardCatalogue cards;
    LoadCards(cards);
    for (std::size_t k = 0; k < 3; ++k) {
        const ExactControl &slot = w.controls[k];
        const ExactControl &c = w.controls[3 + k];
        const QRect box = twipsToPixelRect(c.left, c.top, c.width, c.height);
        const QRect card = twipsToPixelRect(slot.left, slot.top, slot.width, slot.height);
        QVERIFY(card.bottom() < box.top());
        QCOMPARE(slot.top, frameless.controls[k].top);
        QStringList cut;
        for (const CardInfo &info : cards) {
            for (const auto &orientation : info.Meaning) {
                for (const QString &text : orientation) {
                    const int bottom = box.top() + lastLineBottom(text, w.fonts[0], box.width());
                    if (bottom > std::min(clientBottom, box.bottom() + 1)) {
                        cut << QStringLiteral("%1 px below: %2")
                                   .arg(bottom - clientBottom)
                                   .arg(text);
                    }
                }
            }
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }
}

void TestResize::realWindowSettlesWithinAPixel_data()
{
    dragsSettleAsTheRulesSay_data();
}

void TestResize::realWindowSettlesWithinAPixel()
{
    QFETCH(QList<QSizeF>, before);
    QFETCH(QSizeF, drag);
    QFETCH(QSizeF, settled);
    QFETCH(int, passes);

    test::TestWindow t;
    CardsF &w = *t.window;
    test::CardsFView v(w);
    showWindow(w);
    for (QSizeF size : before) {
        dragWindow(w, size);
    }
    const int passesBefore = w.resizePasses();
    SizeRecorder recorder(&w);

    dragWindow(w, drag);

    const double pixel = twipsPerPixelX();
    QCOMPARE(w.resizePasses() - passesBefore, passes);
    // The window goes straight from the dragged size to the settled one: a
    // window manager never gets to draw, or later confirm, what a nested
    // pass replaced.
    QVERIFY2(recorder.sizes.size() <= 2, qPrintable(QString::number(recorder.sizes.size())));
    verifySettled(v.geometry(), outerSize(w));
    const QSizeF real = realOuterSize(w);
    QVERIFY2(std::abs(real.width() - settled.width()) <= pixel &&
                 std::abs(real.height() - settled.height()) <= pixel,
             qPrintable(QStringLiteral("%1 x %2").arg(real.width()).arg(real.height())));
    // Whatever the platform later reports about the size it was given
    // starts no further pass.
    QTest::qWait(20);
    QCOMPARE(w.resizePasses() - passesBefore, passes);
}

void TestResize::realDragScalesSlotFontsButNotHeadingsAndRendersTheSlots()
{
    test::TestWindow t;
    CardsF &w = *t.window;
    test::CardsFView v(w);
    showWindow(w);
    const WindowStart start(w);

    dragWindow(w, QSizeF(9195, 9000));

    const GeometryState &g = v.geometry();
    QCOMPARE(g.WinXsize, 10729.0);
    const Drift d = start.drift(w);
    QVERIFY2(d.twips < 0.005, qPrintable(QString::number(d.twips)));
    QVERIFY2(d.points < 1e-5, qPrintable(QString::number(d.points)));
    QVERIFY(v.numberLabel(0)->fontSize() > 9.75 * 1.2);
    for (int i = 0; i < SlotCount; ++i) {
        QCOMPARE(v.heading(i)->fontSize(), 12.0);
        QCOMPARE(v.heading(i)->font().pointSizeF(), 12.0);
        // The widgets follow the stored geometry, fonts included.
        QCOMPARE(v.nameLabel(i)->font().pointSizeF(), v.nameLabel(i)->fontSize());
        QCOMPARE(v.meaningBox(i)->geometry(),
                 twipsToPixelRect(v.meaningBox(i)->leftTwips(), v.meaningBox(i)->topTwips(),
                                  v.meaningBox(i)->widthTwips(), v.meaningBox(i)->heightTwips()));
    }
    // The slot shows the card back over all of its new area, not the old
    // picture with the area it gained left blank.
    PictureBox *slot = v.slot(1);
    DrawingSurface expected;
    expected.resize(slot->surface().logicalSize(), slot->surface().image().devicePixelRatio());
    expected.paintPicture(Deck::instance().CardBack(), 0, 0, slot->widthTwips(),
                          slot->heightTwips());
    QCOMPARE(slot->surface().logicalSize(), slot->size() - QSize(4, 4));
    QCOMPARE(slot->surface().image(), expected.image());
}

void TestResize::maximizedWindowScalesToTheLimitWithoutFightingTheWindowManager()
{
    test::TestWindow t;
    CardsF &w = *t.window;
    test::CardsFView v(w);
    showWindow(w);
    const WindowStart start(w);
    const QSize normal = w.size();

    w.showMaximized();
    QVERIFY(QTest::qWaitFor([&] { return w.size() != normal; }));
    QTest::qWait(20);

    // Scaled as a drag to the screen's size would settle, while the window
    // keeps the size the window manager gave it.
    QVERIFY(w.outerSize().windowManagerOwns.any());
    const GeometryState &g = v.geometry();
    QCOMPARE(g.WinXsize, 10729.0);
    QCOMPARE(g.WinYsize, qint16(MaxHeight));
    verifySettled(g, outerSize(w));
    QVERIFY(w.size().width() > twipsToPixelsX(11494));
    QVERIFY(w.isMaximized());
    QVERIFY(start.drift(w).twips < 0.005);

    const int passes = w.resizePasses();
    w.showNormal();
    QVERIFY(QTest::qWaitFor([&] { return w.size() == normal; }));
    QTest::qWait(20);

    // Restoring is an ordinary drag back to the old size: one pass.
    QCOMPARE(w.resizePasses() - passes, 1);
    QCOMPARE(g.WinXsize, StartWidth);
    QCOMPARE(g.WinYsize, qint16(StartHeight));
    QCOMPARE(w.size(), normal);
    const Drift d = start.drift(w);
    QVERIFY2(d.twips < 0.005, qPrintable(QString::number(d.twips)));
}

void TestResize::minimizedWindowChangesNothingUntilRestored()
{
    test::TestWindow t;
    CardsF &w = *t.window;
    test::CardsFView v(w);
    showWindow(w);
    const int passes = w.resizePasses();

    w.showMinimized();
    QVERIFY(QTest::qWaitFor([&] { return w.isMinimized(); }));
    dragWindow(w, QSizeF(9195, 7005));
    QTest::qWait(20);
    QCOMPARE(w.resizePasses(), passes);
    QCOMPARE(v.geometry().WinXsize, StartWidth);
    QCOMPARE(v.slot(0)->widthTwips(), double(2631.6f));

    // The size it was given while minimized counts once it is back.
    w.showNormal();
    QVERIFY(QTest::qWaitFor([&] { return !w.isMinimized(); }));
    QTest::qWait(20);
    QCOMPARE(w.resizePasses() - passes, 2);
    QCOMPARE(v.geometry().WinXsize, 10065.0);
    verifySettled(v.geometry(), outerSize(w));
}

void TestResize::realWindowSurvivesRandomDragsMaximizeAndRestore()
{
    test::TestWindow t;
    CardsF &w = *t.window;
    test::CardsFView v(w);
    showWindow(w);
    const WindowStart start(w);
    DragWalk walk(7);
    Drift worst;
    for (int step = 0; step < 1000; ++step) {
        if (walk.pick(50) == 0) {
            const QSize normal = w.size();
            w.showMaximized();
            QVERIFY(QTest::qWaitFor([&] { return w.size() != normal; }));
            QCOMPARE(v.geometry().WinYsize, qint16(MaxHeight));
            w.showNormal();
            QVERIFY(QTest::qWaitFor([&] { return w.size() == normal; }));
        } else {
            const qint16 before = v.geometry().WinYsize;
            const QSizeF drag = walk.next(realOuterSize(w));
            dragWindow(w, drag);
            const QSizeF landed = realOuterSize(w);
            const QSizeF asRead(twipsToPixelsX(drag.width()) * twipsPerPixelX(),
                                twipsToPixelsY(drag.height()) * twipsPerPixelY());
            QVERIFY2(heightAllowed(v.geometry().WinYsize, before, asRead, landed),
                     qPrintable(QStringLiteral("step %1").arg(step)));
        }
        verifySettled(v.geometry(), outerSize(w));
        const QSizeF real = realOuterSize(w);
        QVERIFY(std::abs(real.width() - w.outerWidth()) <= twipsPerPixelX());
        QVERIFY(std::abs(real.height() - w.outerHeight()) <= twipsPerPixelY());
        const Drift d = start.drift(w);
        worst.twips = std::max(worst.twips, d.twips);
        worst.points = std::max(worst.points, d.points);
    }
    qInfo("worst drift in the real window: %.6f twips, %.8f points", worst.twips, worst.points);
    QVERIFY2(worst.points <= DriftLimit, qPrintable(QString::number(worst.points)));
    QVERIFY2(worst.twips <= RealWindowDriftLimit, qPrintable(QString::number(worst.twips)));
}

QTEST_MAIN(TestResize)
#include "tst_resize.moc"
