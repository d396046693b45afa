// SPDX-License-Identifier: GPL-3.0-or-later
#include "Canvas.h"

#include <algorithm>
#include <cstdlib>

namespace picgen {

// The canvas is filled with `ground` at once, so any pixel that no primitive touches keeps that
// colour.
Canvas::Canvas(int width, int height, QRgb ground) : m_image(width, height, QImage::Format_RGB32)
{
    m_image.fill(ground);
}

void Canvas::pixel(int x, int y, QRgb c)
{
    // Every other primitive draws through here, so this check is the one place where coordinates
    // off the picture are dropped.
    if (x >= 0 && y >= 0 && x < width() && y < height())
        m_image.setPixel(x, y, c);
}

QRgb Canvas::at(int x, int y) const
{
    // Unlike pixel, this does not check its coordinates, so callers must pass a point inside the
    // picture.
    return m_image.pixel(x, y);
}

void Canvas::hline(int x0, int x1, int y, QRgb c)
{
    // With the ends put in order, either order draws the same inclusive span.
    if (x0 > x1)
        std::swap(x0, x1);
    for (int x = x0; x <= x1; ++x)
        pixel(x, y, c);
}

void Canvas::vline(int x, int y0, int y1, QRgb c)
{
    if (y0 > y1)
        std::swap(y0, y1);
    for (int y = y0; y <= y1; ++y)
        pixel(x, y, c);
}

void Canvas::fill(int x0, int y0, int x1, int y1, QRgb c)
{
    // Rows run from the smaller to the larger y, and hline orders the x ends, so any two opposite
    // corners fill the same rectangle.
    for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y)
        hline(x0, x1, y, c);
}

void Canvas::frame(int x0, int y0, int x1, int y1, QRgb c)
{
    hline(x0, x1, y0, c);
    hline(x0, x1, y1, c);
    vline(x0, y0, y1, c);
    vline(x1, y0, y1, c);
}

void Canvas::line(int x0, int y0, int x1, int y1, QRgb c)
{
    // Bresenham's error term: from (0,0) to (3,1), dx 3, dy -1 and err 2, which plots (0,0),
    // (1,0), (2,1), (3,1).
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        pixel(x0, y0, c);
        if (x0 == x1 && y0 == y1)
            break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void Canvas::dot(int x, int y)
{
    square3(x, y, colour::Black);
}

void Canvas::square3(int x, int y, QRgb c)
{
    // The inclusive corners one pixel either side of (x, y) give the 3 x 3 square.
    fill(x - 1, y - 1, x + 1, y + 1, c);
}

void Canvas::draw(const QImage &src, int x, int y)
{
    // Each source pixel goes through pixel(), so whatever falls off the canvas is cut off and
    // src's alpha is never blended.
    for (int sy = 0; sy < src.height(); ++sy)
        for (int sx = 0; sx < src.width(); ++sx)
            pixel(x + sx, y + sy, src.pixel(sx, sy));
}

} // namespace picgen
