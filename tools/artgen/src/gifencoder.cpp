// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "gifencoder.h"

// giflib, libimagequant
#include <gif_lib.h>
#include <libimagequant.h>

// std
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Turns an RGBA raster into GIF bytes in memory: libimagequant chooses a palette and one index per
// pixel, then giflib writes both out. encode() holds the quantiser's objects and the colour table
// through the deleters below, so they are freed when check() throws; the giflib handle is a raw
// pointer and is closed before its results are checked. giflib hands its output to appendBytes(),
// which finds the caller's vector in the handle's user data. The raster returned is rebuilt from
// the same indices and table as the file.
struct AttrDeleter {
    void operator()(liq_attr *a) const { liq_attr_destroy(a); }
};
struct ImageDeleter {
    void operator()(liq_image *i) const { liq_image_destroy(i); }
};
struct ResultDeleter {
    void operator()(liq_result *r) const { liq_result_destroy(r); }
};
struct MapDeleter {
    void operator()(ColorMapObject *m) const { GifFreeMapObject(m); }
};

// GifErrorString returns null for a code it does not know. Callers build their message before
// check() looks at the condition, so this also runs on success.
std::string gifError(int code)
{
    const char *text = GifErrorString(code);
    return text ? text : "giflib error " + std::to_string(code);
}

void check(bool ok, const std::string &what)
{
    if (!ok) {
        throw std::runtime_error(what);
    }
}

// giflib's output hook; it is C, so nothing may be thrown through it.
int appendBytes(GifFileType *gif, const GifByteType *bytes, int length)
{
    try {
        auto *file = static_cast<std::vector<char> *>(gif->UserData);
        file->insert(file->end(), bytes, bytes + length);
        return length;
    } catch (...) {
        // A count below the length asked for tells giflib that the write failed.
        return 0;
    }
}

} // namespace

// Packs each pixel into a 24-bit key and counts the keys in a set: (1, 2, 3) becomes 0x010203.
// Alpha is left out of the key.
int GifEncoder::countColours(const Raster &picture)
{
    std::set<std::uint32_t> colours;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const std::uint8_t *p = picture.pixel(x, y);
            colours.insert(static_cast<std::uint32_t>(p[0]) << 16 |
                           static_cast<std::uint32_t>(p[1]) << 8 | p[2]);
        }
    }
    return static_cast<int>(colours.size());
}

Raster GifEncoder::encode(const Raster &picture, const Options &options, const std::string &path,
                          std::vector<char> &file)
{
    // A power of two shares no bit with the number below it: 64 & 63 is 0, while 48 & 47 is 32.
    check(options.tableSize >= 2 && options.tableSize <= 256 &&
              (options.tableSize & (options.tableSize - 1)) == 0,
          path + ": colour table size must be a power of two from 2 to 256");
    // Palette indices stay below maxColours, so this also keeps every lookup in the colour table
    // within bounds.
    check(options.maxColours >= 2 && options.maxColours <= options.tableSize,
          path + ": colours used must fit the colour table");

    std::unique_ptr<liq_attr, AttrDeleter> attr(liq_attr_create());
    check(attr != nullptr, path + ": cannot set up the quantiser");
    liq_set_max_colors(attr.get(), options.maxColours);
    // The pictures are tiny; the slowest, most careful search costs nothing.
    liq_set_speed(attr.get(), 1);
    // A minimum of 0 means quantising cannot fail for poor quality, however few colours are
    // allowed.
    liq_set_quality(attr.get(), 0, 100);

    // The quantiser's image refers to the picture's own pixels, so they must stay in place until
    // it is destroyed.
    std::unique_ptr<liq_image, ImageDeleter> image(
        liq_image_create_rgba(attr.get(), picture.data(), picture.width(), picture.height(), 0));
    check(image != nullptr, path + ": cannot hand the picture to the quantiser");
    // Fixed colours must be added before quantising, which is when the palette is chosen; they
    // take up places within maxColours.
    for (const Raster::Rgb &c : options.fixedColours) {
        liq_image_add_fixed_color(image.get(), liq_color{static_cast<unsigned char>(c[0]),
                                                         static_cast<unsigned char>(c[1]),
                                                         static_cast<unsigned char>(c[2]), 255});
    }

    liq_result *rawResult = nullptr;
    check(liq_image_quantize(image.get(), attr.get(), &rawResult) == LIQ_OK,
          path + ": quantising failed");
    std::unique_ptr<liq_result, ResultDeleter> result(rawResult);
    liq_set_dithering_level(result.get(), options.dither);

    const std::size_t pixelCount =
        static_cast<std::size_t>(picture.width()) * static_cast<std::size_t>(picture.height());
    std::vector<GifPixelType> indices(pixelCount);
    check(liq_write_remapped_image(result.get(), image.get(), indices.data(), indices.size()) ==
              LIQ_OK,
          path + ": remapping failed");
    // Read after remapping, since remapping may still refine the palette. The pointer belongs to
    // result.
    const liq_palette *palette = liq_get_palette(result.get());
    check(palette != nullptr && palette->count <= static_cast<unsigned>(options.maxColours),
          path + ": the quantiser returned too many colours");

    // Unused entries stay black: the table's size is part of the format.
    std::unique_ptr<ColorMapObject, MapDeleter> map(GifMakeMapObject(options.tableSize, nullptr));
    check(map != nullptr, path + ": cannot allocate the colour table");
    for (int i = 0; i < options.tableSize; ++i) {
        GifColorType &entry = map->Colors[i];
        if (static_cast<unsigned>(i) < palette->count) {
            entry.Red = palette->entries[i].r;
            entry.Green = palette->entries[i].g;
            entry.Blue = palette->entries[i].b;
        } else {
            entry.Red = entry.Green = entry.Blue = 0;
        }
    }

    file.clear();
    int error = 0;
    GifFileType *gif = EGifOpen(&file, appendBytes, &error);
    check(gif != nullptr, path + ": " + gifError(error));
    // Without extension blocks giflib would label the file GIF87a.
    EGifSetGifVersion(gif, true);
    // The screen takes the table as the global one, and the image passes null for its own so that
    // it uses that. The first failure stops the chain and the row loop.
    bool ok =
        EGifPutScreenDesc(gif, picture.width(), picture.height(), 8, 0, map.get()) == GIF_OK &&
        EGifPutImageDesc(gif, 0, 0, picture.width(), picture.height(), false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < picture.height(); ++y) {
        ok = EGifPutLine(gif,
                         indices.data() + static_cast<std::size_t>(y) *
                                              static_cast<std::size_t>(picture.width()),
                         picture.width()) == GIF_OK;
    }
    // Closing frees the handle, so its error code is copied first. Closing also comes before the
    // checks, or a throw would leak the handle.
    const int writeError = gif->Error;
    const bool closed = EGifCloseFile(gif, &error) == GIF_OK;
    check(ok, path + ": " + gifError(writeError));
    check(closed, path + ": " + gifError(error));

    Raster shown(picture.width(), picture.height());
    for (std::size_t i = 0; i < pixelCount; ++i) {
        // giflib made its own copy of the table for the file, so map is still valid after the
        // close.
        const GifColorType &c = map->Colors[indices[i]];
        std::uint8_t *p = shown.data() + i * 4;
        p[0] = c.Red;
        p[1] = c.Green;
        p[2] = c.Blue;
        p[3] = 255;
    }
    return shown;
}
