// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRgb>

// Pixel-exact drawing with integer primitives only: no anti-aliasing, no
// scaling, no system fonts, so every machine draws the same pixels.
namespace picgen {

namespace colour {
constexpr QRgb Black = 0xff000000;
constexpr QRgb Teal = 0xff008080;
constexpr QRgb Silver = 0xffc0c0c0;
constexpr QRgb Grey = 0xff808080;
constexpr QRgb Red = 0xffff0000;
constexpr QRgb Yellow = 0xffffff00;
constexpr QRgb Blue = 0xff0000ff;
constexpr QRgb Cyan = 0xff00ffff;
constexpr QRgb Green = 0xff00ff00;
constexpr QRgb White = 0xffffffff;
} // namespace colour

class Canvas
{
public:
    Canvas(int width, int height, QRgb ground = colour::White);

    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }
    const QImage &image() const { return m_image; }

    // Everything outside the picture is cut off silently.
    void pixel(int x, int y, QRgb c);
    QRgb at(int x, int y) const;
    void hline(int x0, int x1, int y, QRgb c);
    void vline(int x, int y0, int y1, QRgb c);
    void fill(int x0, int y0, int x1, int y1, QRgb c); // inclusive corners
    void frame(int x0, int y0, int x1, int y1, QRgb c);
    void line(int x0, int y0, int x1, int y1, QRgb c); // Bresenham
    // A black 3 x 3 junction dot centred on (x, y).
    void dot(int x, int y);
    // A 3 x 3 square of colour c centred on (x, y).
    void square3(int x, int y, QRgb c);
    // Copies src unscaled and opaque with its top-left corner at (x, y).
    void draw(const QImage &src, int x, int y);

private:
    QImage m_image;
};

} // namespace picgen
