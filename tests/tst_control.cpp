// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/controls/designfont.h"
#include "platform/controls/label.h"
#include "platform/controls/textbox.h"

// Qt
#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleFactory>
#include <QTest>

// std
#include <memory>

using namespace orvessa;

namespace {

// A style of the kind a desktop's theme brings: a name of its own, and
// item text drawn its own way or Qt's.
class ThemeStyle : public QProxyStyle {
public:
    enum class Text { AsQt, Shadowed, Recoloured, Raised };

    explicit ThemeStyle(Text text)
        : QProxyStyle(QStyleFactory::create(QStringLiteral("fusion"))), m_text(text)
    {
        setObjectName(QStringLiteral("theme"));
    }

    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette,
                      bool enabled, const QString &text, QPalette::ColorRole role) const override
    {
        switch (m_text) {
        case Text::AsQt:
            break;
        case Text::Shadowed:
            QProxyStyle::drawItemText(painter, rect.translated(1, 1), flags, palette, enabled, text,
                                      QPalette::Light);
            break;
        case Text::Recoloured: {
            QPalette redder = palette;
            redder.setColor(role, Qt::red);
            QProxyStyle::drawItemText(painter, rect, flags, redder, enabled, text, role);
            return;
        }
        case Text::Raised:
            QProxyStyle::drawItemText(painter, rect.translated(0, -1), flags, palette, enabled,
                                      text, role);
            return;
        }
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, role);
    }

private:
    Text m_text;
};

// A label beside a plain QLabel set up as the window sets its labels up,
// both under the style if one is given, and the two drawn over an opaque
// background, so that the blending of every glyph edge counts.
struct LabelPair {
    QWidget window;
    Label kept{&window};
    QLabel plain{&window};

    explicit LabelPair(QStyle *style = nullptr)
    {
        for (QLabel *label : {static_cast<QLabel *>(&kept), &plain}) {
            if (style) {
                label->setStyle(style);
            }
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        }
        kept.setForeColor(QColor(20, 30, 140));
        plain.setPalette(kept.palette());
    }

    void resize(const QSize &size)
    {
        kept.resize(size);
        plain.resize(size);
    }

    void setUp(const QString &caption, double points, bool bold, bool italic)
    {
        kept.setDesignFont(QStringLiteral("Arial"), points, bold, italic);
        plain.setFont(kept.font());
        kept.setCaption(caption);
        plain.setText(caption);
    }

    static QImage drawn(QWidget &label, qreal ratio = 1)
    {
        QImage image(label.size() * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(QColor(0, 192, 0));
        label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }
};

} // namespace

// Font sizes set on a hidden control: a text box takes them only when shown,
// and must then show the last size set, never an earlier one. A design's
// font name resolves to the face the machine would draw for it anyway. A
// label draws its caption from the line it keeps laid out, pixel for pixel
// as QLabel draws it, and one left without a caption takes no paints yet
// shows the next caption it is given.
class TestControl : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void hiddenControlsShowTheLastFontSizeSet();
    void designFontFamilyNamesOnlyAMissingArialsSubstitute_data();
    void designFontFamilyNamesOnlyAMissingArialsSubstitute();
    void designFontDrawsAsArialDid_data();
    void designFontDrawsAsArialDid();
    void keptLineDrawsAsQLabel_data();
    void keptLineDrawsAsQLabel();
    void labelFollowsWhatItsStyleDraws_data();
    void labelFollowsWhatItsStyleDraws();
    void captionShowsAfterALabelWentWithout();
};

void TestControl::hiddenControlsShowTheLastFontSizeSet()
{
    QWidget window;
    TextBox box(&window);
    Label label(&window);
    box.setPlainText(QStringLiteral("The Star"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    box.setFontSize(10);
    QCOMPARE(box.font().pointSizeF(), 10.0);

    box.hide();
    label.hide();
    box.setFontSize(14);
    box.setFontSize(16.5);
    label.setFontSize(16.5);
    QCOMPARE(box.fontSize(), 16.5);
    QCOMPARE(label.font().pointSizeF(), 16.5);

    box.show();
    QCOMPARE(box.font().pointSizeF(), 16.5);
    QCOMPARE(box.document()->defaultFont().pointSizeF(), 16.5);
    // Shown again with no change in between, it keeps the size.
    box.hide();
    box.show();
    QCOMPARE(box.font().pointSizeF(), 16.5);
}

void TestControl::designFontFamilyNamesOnlyAMissingArialsSubstitute_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("expected");

    const QStringList withLiberation{QStringLiteral("DejaVu Sans"),
                                     QStringLiteral("Liberation Sans")};
    QTest::newRow("Arial missing")
        << QStringLiteral("Arial") << withLiberation << QStringLiteral("Liberation Sans");
    // A machine with the real face draws with it.
    QTest::newRow("Arial installed")
        << QStringLiteral("Arial")
        << QStringList{QStringLiteral("arial"), QStringLiteral("Liberation Sans")}
        << QStringLiteral("Arial");
    // Without the substitute the choice stays with fontconfig.
    QTest::newRow("neither") << QStringLiteral("Arial")
                             << QStringList{QStringLiteral("DejaVu Sans")}
                             << QStringLiteral("Arial");
    QTest::newRow("another family")
        << QStringLiteral("Courier New") << withLiberation << QStringLiteral("Courier New");
}

void TestControl::designFontFamilyNamesOnlyAMissingArialsSubstitute()
{
    QFETCH(QString, family);
    QFETCH(QStringList, installed);
    QFETCH(QString, expected);
    QCOMPARE(designFontFamily(family, installed), expected);
}

void TestControl::designFontDrawsAsArialDid_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::newRow("heading") << 12.0 << true;
    QTest::newRow("meaning") << 9.75 << false;
    QTest::newRow("scaled meaning") << 12.1875 << false;
}

// Against a label given "Arial" as Qt resolves it unaided: the same face,
// the same metrics and the same pixels.
void TestControl::designFontDrawsAsArialDid()
{
    QFETCH(double, points);
    QFETCH(bool, bold);
    const QString text = QStringLiteral("Past \u2014 Wheel of Fortune: gain, luck, fate.");

    QWidget window;
    Label designed(&window);
    Label plain(&window);
    designed.setDesignFont(QStringLiteral("Arial"), points, bold, false);
    QFont arial(QStringLiteral("Arial"));
    arial.setBold(bold);
    arial.setPointSizeF(points);
    plain.setFont(arial);
    for (Label *label : {&designed, &plain}) {
        label->setText(text);
        label->resize(420, 40);
    }

    const QFontInfo designedInfo(designed.font());
    const QFontInfo plainInfo(plain.font());
    QCOMPARE(designedInfo.family(), plainInfo.family());
    QCOMPARE(designedInfo.styleName(), plainInfo.styleName());
    QCOMPARE(designedInfo.pixelSize(), plainInfo.pixelSize());

    const QImage designedImage = designed.grab().toImage();
    QVERIFY(designedImage == plain.grab().toImage());
    // The text was drawn at all: not every pixel is the background.
    QImage background = designedImage;
    background.fill(designedImage.pixel(0, 0));
    QVERIFY(designedImage != background);
}

void TestControl::keptLineDrawsAsQLabel_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");

    QTest::newRow("heading") << QStringLiteral("Present") << 12.0 << true << false << QSize(177, 17)
                             << qreal(1);
    // An odd and an even width put the centre on a half pixel and a whole one.
    QTest::newRow("heading, even width")
        << QStringLiteral("Future") << 12.0 << true << false << QSize(178, 17) << qreal(1);
    QTest::newRow("number") << QStringLiteral("21") << 9.75 << true << false << QSize(177, 17)
                            << qreal(1);
    QTest::newRow("orientation, scaled") << QStringLiteral("Reversed") << 8.25 * 1.0016313 << false
                                         << true << QSize(176, 16) << qreal(1);
    QTest::newRow("name, grown") << QStringLiteral("THE WHEEL OF FORTUNE") << 11.3 << true << false
                                 << QSize(221, 21) << qreal(1);
    // Wider and taller than the label: clipped to it.
    QTest::newRow("name, clipped") << QStringLiteral("THE WHEEL OF FORTUNE") << 14.0 << true
                                   << false << QSize(120, 12) << qreal(1);
    QTest::newRow("accented") << QStringLiteral("Jugement d\u00e9rob\u00e9") << 9.0 << false
                              << false << QSize(177, 17) << qreal(1);
    QTest::newRow("twice the pixels")
        << QStringLiteral("Past") << 12.0 << true << false << QSize(177, 17) << qreal(2);
}

// Against a plain QLabel set up as the window sets its labels up. Each
// label is drawn with another caption and font first, so that a line kept
// from before would show.
void TestControl::keptLineDrawsAsQLabel()
{
    QFETCH(QString, text);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);

    LabelPair pair;
    const auto drawn = [&](QWidget &label) { return LabelPair::drawn(label, ratio); };
    pair.resize(size);
    pair.setUp(QStringLiteral("Earlier"), 20.0, false, true);
    QVERIFY(pair.kept.drawsKeptLine());
    QVERIFY(drawn(pair.kept) == drawn(pair.plain));

    pair.setUp(text, points, bold, italic);
    QVERIFY(pair.kept.drawsKeptLine());
    const QImage expected = drawn(pair.plain);
    QVERIFY(drawn(pair.kept) == expected);
    // Drawn again from the line it kept.
    QVERIFY(drawn(pair.kept) == expected);
    QImage background = expected;
    background.fill(QColor(0, 192, 0));
    QVERIFY(expected != background);
}

void TestControl::labelFollowsWhatItsStyleDraws_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("text");
    QTest::addColumn<bool>("keptLine");

    QTest::newRow("fusion") << QStringLiteral("fusion") << -1 << true;
    QTest::newRow("windows") << QStringLiteral("windows") << -1 << true;
    QTest::newRow("a theme drawing as Qt does") << QString() << int(ThemeStyle::Text::AsQt) << true;
    QTest::newRow("a theme with a shadow") << QString() << int(ThemeStyle::Text::Shadowed) << false;
    QTest::newRow("a theme of its own colour")
        << QString() << int(ThemeStyle::Text::Recoloured) << false;
    QTest::newRow("a theme a pixel higher") << QString() << int(ThemeStyle::Text::Raised) << false;
}

// The kept line is drawn only under a style that draws item text as Qt
// itself does, whatever the style is called; under any other the label
// shows what QLabel would show.
void TestControl::labelFollowsWhatItsStyleDraws()
{
    QFETCH(QString, style);
    QFETCH(int, text);
    QFETCH(bool, keptLine);

    std::unique_ptr<QStyle> drawing(style.isEmpty()
                                        ? new ThemeStyle(static_cast<ThemeStyle::Text>(text))
                                        : QStyleFactory::create(style));
    QVERIFY(drawing);
    LabelPair pair(drawing.get());
    pair.resize(QSize(177, 17));
    pair.setUp(QStringLiteral("Present"), 12.0, true, false);
    QCOMPARE(pair.kept.drawsKeptLine(), keptLine);
    QVERIFY(LabelPair::drawn(pair.kept) == LabelPair::drawn(pair.plain));
}

// What the screen shows: a label emptied must erase its caption, and one
// given a caption again must show it, as a label that always had it does.
void TestControl::captionShowsAfterALabelWentWithout()
{
    struct Window {
        QWidget widget;
        Label label{&widget};

        explicit Window(const QString &caption)
        {
            QPalette palette = widget.palette();
            palette.setColor(QPalette::Window, QColor(0, 192, 0));
            widget.setPalette(palette);
            widget.setAutoFillBackground(true);
            widget.resize(220, 60);
            label.setGeometry(20, 20, 177, 17);
            label.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            label.setDesignFont(QStringLiteral("Arial"), 9, true, false);
            label.setCaption(caption);
            widget.show();
        }
        QImage shown()
        {
            QCoreApplication::processEvents();
            return widget.screen()->grabWindow(widget.winId()).toImage();
        }
    };
    const QString star = QStringLiteral("THE STAR");
    const QString temperance = QStringLiteral("TEMPERANCE");
    Window blank{QString()};
    Window starred{star};
    Window tempered{temperance};
    Window changing{star};
    for (Window *w : {&blank, &starred, &tempered, &changing}) {
        QVERIFY(QTest::qWaitForWindowExposed(&w->widget));
    }
    QCOMPARE(changing.shown(), starred.shown());
    changing.label.setCaption(QString());
    QCOMPARE(changing.shown(), blank.shown());
    changing.label.setCaption(temperance);
    QCOMPARE(changing.shown(), tempered.shown());
    QVERIFY(tempered.shown() != blank.shown());
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestControl test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_control.moc"
