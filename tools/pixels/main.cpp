// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes pictures as C++ source, so that the program takes them as pixels
// compiled in rather than decoding them at every start. The pictures are
// decoded here by the same Qt readers the program would use, so the pixels
// are the ones the program would get.
//
// Usage: orvessa-pixels OUTPUT NAME=FILE[:rgb32|:opening2x] ...
// For each picture, OUTPUT defines orvessa::NAME, a CompiledPicture; with
// ":rgb32", the pixels are stored as the drawing surfaces hold them; with
// ":opening2x", the finer drawing of a card back is stored so, scaled as
// the surfaces scale it to cover a whole slot as the window opens at two
// device pixels per logical pixel.

// own
#include "platform/drawing/picturecache.h"
#include "platform/drawing/twips.h"
#include "window/openingslot.h"

// Qt
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QSaveFile>
#include <QTextStream>

// std
#include <cstdio>

namespace {

// Twips per pixel at the 96 dots per inch the window is laid out for.
constexpr double TwipsPerPixel = orvessa::TwipsPerInch / 96.0;
constexpr double FinerRatio = 2.0;

// The finer drawing, at twice the size of the picture, as it covers an
// opening slot, whose box is the picture with its border round it.
QImage atOpeningSlot(const QImage &finer)
{
    const auto side = [](int finerPixels) {
        const double boxTwips =
            (finerPixels / FinerRatio + 2 * orvessa::BackBorder) * TwipsPerPixel;
        return orvessa::openingSlotDevicePixels(boxTwips, FinerRatio, TwipsPerPixel);
    };
    return orvessa::scaledForSurface(finer, QSize(side(finer.width()), side(finer.height())));
}

bool writePicture(QTextStream &out, const QString &name, const QImage &image)
{
    out << "namespace {\nalignas(4) const unsigned char " << name << "Bits[] = {";
    const qsizetype bytes = image.sizeInBytes();
    const uchar *bits = image.constBits();
    for (qsizetype i = 0; i < bytes; ++i) {
        out << (i % 24 == 0 ? "\n    " : " ") << bits[i] << ',';
    }
    out << "\n};\n} // namespace\n\n";
    out << "const CompiledPicture " << name << " = {" << image.width() << ", " << image.height()
        << ", " << image.bytesPerLine() << ", QImage::Format(" << int(image.format()) << "), "
        << name << "Bits};\n\n";
    return out.status() == QTextStream::Ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) {
        std::fputs("usage: orvessa-pixels OUTPUT NAME=FILE[:rgb32|:opening2x] ...\n", stderr);
        return 2;
    }
    QSaveFile file(args.at(1));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        std::fprintf(stderr, "orvessa-pixels: %s\n", qPrintable(file.errorString()));
        return 1;
    }
    QTextStream out(&file);
    out << "// Written by orvessa-pixels at build time; do not edit.\n"
           "#include \"window/compiledpictures.h\"\n\nnamespace orvessa {\n\n";
    for (qsizetype i = 2; i < args.size(); ++i) {
        const QString name = args.at(i).section(QLatin1Char('='), 0, 0);
        QString path = args.at(i).section(QLatin1Char('='), 1);
        // Only the known form is cut off: a path may hold a colon of its own.
        const QString rgb32 = QStringLiteral(":rgb32");
        const QString opening = QStringLiteral(":opening2x");
        const bool asSurfaces = path.endsWith(rgb32);
        const bool asOpening = path.endsWith(opening);
        if (asSurfaces) {
            path.chop(rgb32.size());
        } else if (asOpening) {
            path.chop(opening.size());
        }
        QImage image(path);
        if (image.isNull()) {
            std::fprintf(stderr, "orvessa-pixels: cannot decode %s\n", qPrintable(path));
            return 1;
        }
        if (asSurfaces) {
            image = image.convertToFormat(QImage::Format_RGB32);
        } else if (asOpening) {
            image = atOpeningSlot(image);
        }
        if (!writePicture(out, name, image)) {
            std::fprintf(stderr, "orvessa-pixels: cannot write %s\n", qPrintable(args.at(1)));
            return 1;
        }
    }
    out << "} // namespace orvessa\n";
    out.flush();
    if (!file.commit()) {
        std::fprintf(stderr, "orvessa-pixels: %s\n", qPrintable(file.errorString()));
        return 1;
    }
    return 0;
}
