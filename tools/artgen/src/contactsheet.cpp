// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "contactsheet.h"

// cairo
#include <cairo.h>

// std
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

constexpr int Margin = 16;
// The strip kept under a picture for its text. label() puts the baseline 15 pixels down, which
// leaves 7 for descenders.
constexpr int LabelHeight = 22;
constexpr int CardColumns = 6;
constexpr int TextureRepeat = 2;
constexpr int IconZoom = 6;

struct SurfaceDeleter {
    void operator()(cairo_surface_t *s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t *c) const { cairo_destroy(c); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// A failed surface still comes back as an object that draws nothing; its
// data pointer is null.
Surface checked(cairo_surface_t *surface, int width, int height, const std::string &what)
{
    // Takes ownership before the status is looked at, so the throw below still releases the failed
    // surface.
    Surface owned(surface);
    if (const cairo_status_t status = cairo_surface_status(surface);
        status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(what + ": cannot make a " + std::to_string(width) + " x " +
                                 std::to_string(height) +
                                 " surface: " + cairo_status_to_string(status));
    }
    return owned;
}

// Converts a picture with red, green, blue and alpha bytes into cairo's format, one native 32-bit
// word per pixel with alpha on top and the colours already multiplied by it.
Surface toSurface(const Raster &picture)
{
    Surface surface =
        checked(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width(), picture.height()),
                picture.width(), picture.height(), "contact sheet");
    unsigned char *rows = cairo_image_surface_get_data(surface.get());
    // The stride is in bytes and may be larger than four times the width, so each row is found
    // from the byte pointer before the cast to words.
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < picture.height(); ++y) {
        auto *row =
            reinterpret_cast<std::uint32_t *>(rows + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < picture.width(); ++x) {
            const std::uint8_t *p = picture.pixel(x, y);
            const std::uint32_t a = p[3];
            // Cairo expects premultiplied colour. The bytes 200, 100, 0 with alpha 128 become 100,
            // 50, 0, so the word is 0x80643200.
            row[x] = a << 24 | (p[0] * a / 255) << 16 | (p[1] * a / 255) << 8 | (p[2] * a / 255);
        }
    }
    // Cairo has to be told that its pixels were written directly, or it may go on using what it
    // had cached.
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

// Draws the picture with its top left corner at x, y. The save and restore pair keeps the shift
// and the zoom from piling up over successive calls.
void paintScaled(cairo_t *cr, const Raster &picture, double x, double y, double zoom)
{
    Surface surface = toSurface(picture);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, zoom, zoom);
    cairo_set_source_surface(cr, surface.get(), 0, 0);
    // The filter belongs to the current source pattern, so it has to be set after the source.
    // Nearest keeps enlarged pixels as sharp squares instead of blurring them.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
}

void label(cairo_t *cr, const std::string &text, double x, double y)
{
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_move_to(cr, x, y + 15);
    cairo_show_text(cr, text.c_str());
}

} // namespace

// The order of the calls is the order on the sheet: cards fill their grid by it, and textures and
// icons line up by it in the bottom row.
void ContactSheet::add(const Raster &picture, const std::string &label, Layout layout)
{
    m_entries.push_back({picture, label, layout});
}

void ContactSheet::save(const std::string &path) const
{
    // The cells follow the cards' own size, so that one sheet shows the
    // pictures and another their finer versions.
    int cards = 0;
    int cardWidth = 0;
    int cardHeight = 0;
    for (const Entry &e : m_entries) {
        if (e.layout == Layout::Card) {
            ++cards;
            cardWidth = std::max(cardWidth, e.picture.width());
            cardHeight = std::max(cardHeight, e.picture.height());
        }
    }
    const int cardCell = cardWidth + Margin;
    const int cardRow = cardHeight + LabelHeight + Margin;
    // Rounds up, so 7 cards take (7 + 5) / 6 = 2 rows, and no cards take none.
    const int cardRows = (cards + CardColumns - 1) / CardColumns;
    // Room for a texture 106 pixels wide: 212 for the two repeats plus the margin makes 228. A
    // wider one would run into its neighbour.
    constexpr int TextureCell = 106 * TextureRepeat + Margin;
    // Also true for a sheet with no entries, which then gets no bottom row either.
    const bool cardsOnly = cards == static_cast<int>(m_entries.size());
    const int bottomRow = cardsOnly ? 0 : 32 * IconZoom + LabelHeight + Margin;
    // Never less than 16 + 6 * 228 + 192 = 1576, even with cards alone. The cards decide the width
    // once they are wider than 244 pixels.
    const int width = Margin + std::max(CardColumns * cardCell, 6 * TextureCell + 32 * IconZoom);
    const int height = Margin + cardRows * cardRow + bottomRow;

    Surface sheet =
        checked(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height), width, height, path);
    std::unique_ptr<cairo_t, ContextDeleter> owner(cairo_create(sheet.get()));
    cairo_t *cr = owner.get();
    cairo_set_source_rgb(cr, 0.82, 0.82, 0.8);
    cairo_paint(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 12);

    // Counts cards only, so a texture or icon added between two cards leaves no gap in the grid.
    // Card 7 lands in column 1 of row 1, counting from 0.
    int card = 0;
    int x = Margin;
    const int bottomY = Margin + cardRows * cardRow;
    for (const Entry &e : m_entries) {
        switch (e.layout) {
        case Layout::Card: {
            const double cx = Margin + (card % CardColumns) * cardCell;
            const double cy = Margin + (card / CardColumns) * cardRow;
            paintScaled(cr, e.picture, cx, cy, 1);
            // Placed below the tallest card's height rather than this card's own, so the labels of
            // a row line up.
            label(cr, e.label, cx, cy + cardHeight);
            ++card;
            break;
        }
        case Layout::Texture:
            for (int ty = 0; ty < TextureRepeat; ++ty) {
                for (int tx = 0; tx < TextureRepeat; ++tx) {
                    paintScaled(cr, e.picture, x + tx * e.picture.width(),
                                bottomY + ty * e.picture.height(), 1);
                }
            }
            // The repeat is spelled out in the text and has to be changed along with
            // TextureRepeat.
            label(cr, e.label + " (2 x 2)", x, bottomY + TextureRepeat * e.picture.height());
            x += TextureCell;
            break;
        case Layout::Icon:
            // A checkerboard behind the icon shows which pixels the mask clears.
            for (int cy = 0; cy < 32; cy += 2) {
                for (int cx = 0; cx < 32; cx += 2) {
                    // Squares of two icon pixels alternate: (0, 0) gives 0 and is dark, (2, 0)
                    // gives 1 and is light, (2, 2) gives 2 and is dark again.
                    const bool dark = ((cx + cy) / 2) % 2 == 0;
                    cairo_set_source_rgb(cr, dark ? 0.6 : 0.9, dark ? 0.75 : 0.9, dark ? 0.6 : 0.9);
                    cairo_rectangle(cr, x + cx * IconZoom, bottomY + cy * IconZoom, 2 * IconZoom,
                                    2 * IconZoom);
                    cairo_fill(cr);
                }
            }
            paintScaled(cr, e.picture, x, bottomY, IconZoom);
            paintScaled(cr, e.picture, x + 32 * IconZoom + Margin, bottomY, 1);
            label(cr, e.label, x, bottomY + 32 * IconZoom);
            // Steps past both copies, the enlarged one and the one at its own size: 192 + 16 + 32
            // + 16 = 256 pixels.
            x += 32 * IconZoom + Margin + 32 + Margin;
            break;
        }
    }
    cairo_surface_flush(sheet.get());
    if (cairo_surface_write_to_png(sheet.get(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(path + ": cannot write the contact sheet");
    }
}
