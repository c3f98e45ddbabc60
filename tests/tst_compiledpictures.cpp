// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "window/deck.h"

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
};

void TestCompiledPictures::compiledPicturesAreTheirFilesDecoded()
{
    const Deck &deck = Deck::instance();
    const QImage back(QStringLiteral(":/pictures/cardback.gif"));
    QVERIFY(!back.isNull());
    const QImage compiledBack = deck.CardBack().drawingFor(1.0);
    QCOMPARE(compiledBack.format(), QImage::Format_RGB32);
    QCOMPARE(compiledBack, back.convertToFormat(QImage::Format_RGB32));

    const QImage icon(QStringLiteral(":/pictures/orvessa.ico"));
    QVERIFY(!icon.isNull());
    QCOMPARE(deck.icon().format(), icon.format());
    QCOMPARE(deck.icon(), icon);
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestCompiledPictures test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_compiledpictures.moc"
