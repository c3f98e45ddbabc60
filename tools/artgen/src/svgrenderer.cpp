// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "svgrenderer.h"

// librsvg, cairo
#include <cairo.h>
#include <librsvg/rsvg.h>

// std
#include <memory>
#include <stdexcept>
#include <string>

namespace {

struct SurfaceDeleter {
    void operator()(cairo_surface_t *s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t *c) const { cairo_destroy(c); }
};
struct HandleDeleter {
    void operator()(RsvgHandle *h) const { g_object_unref(h); }
};

} // namespace

Raster SvgRenderer::render(const std::string &svg, int width, int height, const std::string &what,
                           Backdrop backdrop)
{
    GError *error = nullptr;
    std::unique_ptr<RsvgHandle, HandleDeleter> handle(rsvg_handle_new_from_data(
        reinterpret_cast<const guint8 *>(svg.data()), svg.size(), &error));
    if (!handle) {
        std::string message = what + ": " + (error ? error->message : "cannot parse SVG");
        if (error) {
            g_error_free(error);
        }
        throw std::runtime_error(message);
    }
    rsvg_handle_set_dpi(handle.get(), 96.0);

    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    // A failed surface still comes back as an object that draws nothing, and
    // reading it would give no pixels at all.
    if (const cairo_status_t status = cairo_surface_status(surface.get());
        status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(what + ": cannot make a " + std::to_string(width) + " x " +
                                 std::to_string(height) +
                                 " surface: " + cairo_status_to_string(status));
    }
    std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));
    // The GIF pictures are opaque: whatever their source leaves uncovered
    // shows white. Only the icon keeps its coverage for the mask.
    if (backdrop == Backdrop::White) {
        cairo_set_source_rgb(cr.get(), 1, 1, 1);
        cairo_paint(cr.get());
    }

    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &error)) {
        std::string message = what + ": " + (error ? error->message : "cannot render SVG");
        if (error) {
            g_error_free(error);
        }
        throw std::runtime_error(message);
    }
    cairo_surface_flush(surface.get());

    Raster raster(width, height);
    const unsigned char *rows = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < height; ++y) {
        const auto *row =
            reinterpret_cast<const std::uint32_t *>(rows + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            // cairo stores premultiplied colour; undo that where coverage is
            // partial.
            const std::uint32_t argb = row[x];
            const unsigned a = (argb >> 24) & 0xFF;
            std::uint8_t *p = raster.pixel(x, y);
            for (int c = 0; c < 3; ++c) {
                const unsigned v = (argb >> (16 - 8 * c)) & 0xFF;
                p[c] = static_cast<std::uint8_t>(a == 0 ? 0 : (v * 255 + a / 2) / a);
            }
            p[3] = static_cast<std::uint8_t>(a);
        }
    }
    return raster;
}
