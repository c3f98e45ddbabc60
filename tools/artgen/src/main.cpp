// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Generates the program's pictures from their vector sources: 22 card faces
// (the card template around each face's subject), the card back, the
// demonstration card, five background textures and the icon, plus a contact
// sheet to look at them. The cards, back and demonstration card come a second
// time at twice the size, for screens with more pixels.

// own
#include "contactsheet.h"
#include "filereplace.h"
#include "fontsetup.h"
#include "gifencoder.h"
#include "iconencoder.h"
#include "picturetable.h"
#include "pngencoder.h"
#include "sourcecomposer.h"
#include "svgrenderer.h"

// std
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Arguments {
    std::filesystem::path sources;
    std::filesystem::path output;
    std::filesystem::path sheet;
    std::filesystem::path finerSheet;
};

void usage()
{
    std::fprintf(stderr, "usage: orvessa-artgen --sources DIR --output DIR [--sheet FILE.png] "
                         "[--finer-sheet FILE.png]\n");
}

bool parse(int argc, char **argv, Arguments &args)
{
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc) {
            return false;
        }
        const char *value = argv[++i];
        if (option == "--sources") {
            args.sources = value;
        } else if (option == "--output") {
            args.output = value;
        } else if (option == "--sheet") {
            args.sheet = value;
        } else if (option == "--finer-sheet") {
            args.finerSheet = value;
        } else {
            return false;
        }
    }
    return !args.sources.empty() && !args.output.empty();
}

// How far a texture's mean colour may drift from the plain colour shown
// beside it before it no longer reads as a tone of it.
constexpr double CompanionTolerance = 24;

double colourDistance(const Raster::Rgb &a, const Raster::Rgb &b)
{
    double sum = 0;
    for (int c = 0; c < 3; ++c) {
        sum += (a[c] - b[c]) * (a[c] - b[c]);
    }
    return std::sqrt(sum);
}

std::string withAntiAliasing(std::string svg)
{
    const std::string crisp = " shape-rendering=\"crispEdges\"";
    for (std::size_t at = svg.find(crisp); at != std::string::npos; at = svg.find(crisp, at)) {
        svg.erase(at, crisp.size());
    }
    return svg;
}

} // namespace

int main(int argc, char **argv)
{
    Arguments args;
    if (!parse(argc, argv, args)) {
        usage();
        return 2;
    }

    try {
        FontSetup::apply();
        std::filesystem::create_directories(args.output);
        const SourceComposer composer(args.sources);
        ContactSheet sheet;
        ContactSheet finerSheet;
        // Nothing is written until every picture has come out, so that a
        // bad source leaves the committed set as it was, not half new.
        std::vector<std::pair<std::filesystem::path, std::vector<char>>> files;

        for (const PictureSpec &spec : pictureTable()) {
            std::string svg;
            std::string note;
            if (spec.kind == PictureSpec::Kind::Face) {
                svg = composer.card(spec.face);
            } else {
                svg = composer.picture(spec.source);
            }
            Raster drawn = SvgRenderer::render(svg, spec.width, spec.height, spec.source);
            if (spec.symmetric) {
                drawn.symmetrise();
            }
            const GifEncoder::Options options{spec.tableSize, spec.maxColours, spec.dither,
                                              spec.fixedColours};
            const std::filesystem::path path = args.output / spec.name;
            std::vector<char> file;
            const Raster shown = GifEncoder::encode(drawn, options, path.string(), file);
            files.emplace_back(path, std::move(file));

            std::printf("%-14s %3d x %3d  table %3d  colours %3d/%3d", spec.name.c_str(),
                        spec.width, spec.height, spec.tableSize, GifEncoder::countColours(shown),
                        spec.maxColours);
            if (spec.kind == PictureSpec::Kind::Texture) {
                const Raster::Rgb mean = shown.averageColour();
                const double off = colourDistance(mean, spec.companion);
                const Raster::Seam x = shown.columnSeam();
                const Raster::Seam y = shown.rowSeam();
                std::printf("  mean (%d,%d,%d) %.0f off (%d,%d,%d)  edge steps x %.1f (fence %.1f)"
                            " y %.1f (fence %.1f)",
                            mean[0], mean[1], mean[2], off, spec.companion[0], spec.companion[1],
                            spec.companion[2], x.wrap, x.fence, y.wrap, y.fence);
                // Warnings, not failures: the artist decides, the tests judge.
                if (x.wrap > x.fence || y.wrap > y.fence) {
                    note += "  SEAM";
                }
                if (off > CompanionTolerance) {
                    note += "  FAR FROM ITS COMPANION COLOUR";
                }
            }
            std::printf("%s\n", note.c_str());
            sheet.add(shown, spec.label,
                      spec.kind == PictureSpec::Kind::Texture ? ContactSheet::Layout::Texture
                                                              : ContactSheet::Layout::Card);

            if (!spec.finerName.empty()) {
                // The same source at twice the size, so that both pictures
                // show the same drawing and only the detail differs. Lines
                // drawn without anti-aliasing to sit on the small picture's
                // pixels are two pixels wide here, and come out smoother
                // with it.
                Raster finer = SvgRenderer::render(withAntiAliasing(svg), spec.width * FinerScale,
                                                   spec.height * FinerScale, spec.source);
                if (spec.symmetric) {
                    finer.symmetrise();
                }
                const std::filesystem::path finerPath = args.output / spec.finerName;
                std::vector<char> finerFile;
                PngEncoder::encode(finer, finerPath.string(), finerFile);
                std::printf("%-18s %3d x %3d  PNG %6zu bytes\n", spec.finerName.c_str(),
                            finer.width(), finer.height(), finerFile.size());
                files.emplace_back(finerPath, std::move(finerFile));
                finerSheet.add(finer, spec.label, ContactSheet::Layout::Card);
            }
        }

        const Raster iconDrawn =
            SvgRenderer::render(composer.picture("icon.svg"), IconEncoder::Size, IconEncoder::Size,
                                "icon.svg", SvgRenderer::Backdrop::Transparent);
        const std::filesystem::path iconPath = args.output / "orvessa.ico";
        std::vector<char> iconFile;
        const Raster icon = IconEncoder::encode(iconDrawn, iconPath.string(), iconFile);
        files.emplace_back(iconPath, std::move(iconFile));
        std::printf("%-14s  32 x  32  4 bpp, %d transparent pixels\n", "orvessa.ico",
                    IconEncoder::TransparentPixels);
        sheet.add(icon, "icon (x6 and x1)", ContactSheet::Layout::Icon);

        for (const auto &[path, bytes] : files) {
            replaceFile(path, bytes);
        }

        if (!args.sheet.empty()) {
            if (args.sheet.has_parent_path()) {
                std::filesystem::create_directories(args.sheet.parent_path());
            }
            sheet.save(args.sheet.string());
            std::printf("contact sheet   %s\n", args.sheet.string().c_str());
        }
        if (!args.finerSheet.empty()) {
            if (args.finerSheet.has_parent_path()) {
                std::filesystem::create_directories(args.finerSheet.parent_path());
            }
            finerSheet.save(args.finerSheet.string());
            std::printf("contact sheet   %s\n", args.finerSheet.string().c_str());
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "orvessa-artgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
