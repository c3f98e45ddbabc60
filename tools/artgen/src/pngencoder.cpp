// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "pngencoder.h"

// cairo
#include <cairo.h>

// std
#include <cstdint>
#include <memory>
#include <stdexcept>

namespace {

struct SurfaceDeleter {
    void operator()(cairo_surface_t *s) const { cairo_surface_destroy(s); }
};

// cairo's output hook; it is C, so nothing may be thrown through it.
cairo_status_t appendBytes(void *closure, const unsigned char *bytes, unsigned int length)
{
    try {
        auto *file = static_cast<std::vector<char> *>(closure);
        file->insert(file->end(), bytes, bytes + length);
        return CAIRO_STATUS_SUCCESS;
    } catch (...) {
        return CAIRO_STATUS_WRITE_ERROR;
    }
}

} // namespace

void PngEncoder::encode(const Raster &picture, const std::string &path, std::vector<char> &file)
{
    // RGB24 has no alpha, so cairo writes an 8-bit RGB file: a third
    // smaller than RGBA, and the pictures are opaque anyway.
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, picture.width(), picture.height()));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(path + ": cannot make a surface for the picture");
    }
    unsigned char *rows = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < picture.height(); ++y) {
        auto *row =
            reinterpret_cast<std::uint32_t *>(rows + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < picture.width(); ++x) {
            const std::uint8_t *p = picture.pixel(x, y);
            if (p[3] != 255) {
                throw std::runtime_error(path + ": a finer picture must be opaque");
            }
            row[x] = 0xFF000000u | std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2];
        }
    }
    cairo_surface_mark_dirty(surface.get());

    file.clear();
    if (cairo_surface_write_to_png_stream(surface.get(), appendBytes, &file) !=
        CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(path + ": cannot encode as PNG");
    }
}
