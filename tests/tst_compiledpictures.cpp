// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "support/cardsfview.h"
#include "support/testwindow.h"
#include "window/compiledpictures.h"
#include "window/deck.h"
#include "window/openingslot.h"

// Qt
#include <QApplication>
#include <QTest>

using namespace orvessa;

// The card back and the icon are compiled in from their files at build
// time; the store must hand out exactly what decoding the files gives, or
// a changed picture would go unseen until the next clean build.
class TestCompiledPictures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void compiledPicturesAreTheirFilesDecoded();
    // The back as the opening slots show it is scaled at build time too,
    // and is worth its bytes only if the opening window asks for exactly it.
    void openingBackIsTheBackStretched();
    void openingSlotsShowTheOpeningBack();
};

void TestCompiledPictures::compiledPicturesAreTheirFilesDecoded()
{
    const Deck &deck = Deck::instance();
    const QImage back(QStringLiteral(":/pictures/cardback.gif"));
    QVERIFY(!back.isNull());
    QCOMPARE(deck.CardBack().format(), QImage::Format_RGB32);
    QCOMPARE(QImage(deck.CardBack()), back.convertToFormat(QImage::Format_RGB32));

    const QImage icon(QStringLiteral(":/pictures/orvessa.ico"));
    QVERIFY(!icon.isNull());
    QCOMPARE(deck.icon().format(), icon.format());
    QCOMPARE(deck.icon(), icon);
}

void TestCompiledPictures::openingBackIsTheBackStretched()
{
    const QImage back =
        QImage(QStringLiteral(":/pictures/cardback.gif")).convertToFormat(QImage::Format_RGB32);
    const QImage opening = CompiledOpeningCardBack.image();
    QCOMPARE(opening.size(), openingCardBackPixels(back.size()));
    QCOMPARE(Deck::instance().CardBack().prescaled(), opening);
    QCOMPARE(opening, back.scaled(opening.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void TestCompiledPictures::openingSlotsShowTheOpeningBack()
{
    test::TestWindow t;
    t.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(t.window.get()));
    const test::CardsFView view(*t.window);
    const QImage opening = CompiledOpeningCardBack.image();
    for (int i = 0; i < SlotCount; ++i) {
        // The back is stretched over the whole slot, border included, and
        // the surface shows what lies within the border; a back stretched
        // to any other size would differ in its pixels.
        const QImage shown = view.slot(i)->surface().image();
        QCOMPARE(shown.devicePixelRatio(), 1.0);
        QVERIFY(shown.width() < opening.width() && shown.height() < opening.height());
        QCOMPARE(shown, opening.copy(QRect(QPoint(0, 0), shown.size())));
    }
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestCompiledPictures test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_compiledpictures.moc"
