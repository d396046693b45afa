// SPDX-License-Identifier: GPL-3.0-or-later
// The about box's globe frames, the main window's logo, the about box's
// badge and the program icon.
#include "Pictures.h"

#include "BitmapFont.h"
#include "Canvas.h"
#include "ProgramIcon.h"
#include "core/PictureNames.h"

#include <cmath>

namespace picgen {

using namespace colour;

namespace {

constexpr double Pi = 3.14159265358979323846;

bool landAt(const std::vector<QString> &mask, double latDeg, double lonDeg)
{
    const int rows = int(mask.size());
    const int cols = mask.front().size();
    int row = int(std::floor((90.0 - latDeg) * rows / 180.0));
    row = row < 0 ? 0 : (row >= rows ? rows - 1 : row);
    int col = int(std::floor((lonDeg + 180.0) * cols / 360.0)) % cols;
    if (col < 0)
        col += cols;
    return mask[size_t(row)].at(col) == QLatin1Char('1');
}

// Frame n (1..16): an orthographic view of the earth from above the equator,
// 32 pixels across at x 1..32, y 1..32, on silver. From one frame to the next
// the central meridian moves a sixteenth of a turn to the west, so the land
// moves to the right as the globe turns eastward; W1 looks at the Americas.
QImage globeFrame(const std::vector<QString> &mask, int n)
{
    Canvas c(34, 34, Silver);
    const double centralLon = -95.0 - 22.5 * (n - 1);
    for (int y = 1; y <= 32; ++y) {
        for (int x = 1; x <= 32; ++x) {
            const int dx = 2 * x - 33, dy = 33 - 2 * y;
            if (dx * dx + dy * dy > 32 * 32)
                continue;
            const double X = dx / 32.0, Y = dy / 32.0;
            const double Z = std::sqrt(std::fmax(0.0, 1.0 - X * X - Y * Y));
            const double lat = std::asin(Y) * 180.0 / Pi;
            const double lon = centralLon + std::atan2(X, Z) * 180.0 / Pi;
            c.pixel(x, y, landAt(mask, lat, lon) ? Green : Blue);
        }
    }
    QImage frame = c.image();
    if (n == 3 || n == 15)
        return frame.copy(0, 0, 34, 33);
    if (n == 8)
        return frame.copy(0, 0, 33, 33);
    return frame;
}

QImage logo()
{
    Canvas c(140, 57, qRgb(252, 253, 252));
    drawText(c, 5, 6, QStringLiteral("Halvorn"), TextStyle{40, 3, true, 3});
    // A bar under the name, shaded in grey steps.
    static const int greys[4] = {64, 96, 128, 160};
    for (int i = 0; i < 4; ++i)
        c.hline(5, 134, 50 + i, qRgb(greys[i], greys[i], greys[i]));
    return c.image();
}

QImage badge()
{
    Canvas c(114, 41, qRgb(255, 128, 0));
    // Emblem: a small rotor disc with its needle.
    for (int y = 4; y <= 36; ++y)
        for (int x = 4; x <= 36; ++x) {
            const int dx = x - 20, dy = y - 20;
            const int r2 = dx * dx + dy * dy;
            if (r2 <= 16 * 16)
                c.pixel(x, y, r2 > 15 * 15 ? Black : Cyan);
        }
    c.fill(19, 8, 21, 19, Red);
    c.fill(19, 21, 21, 32, Blue);
    c.hline(19, 21, 20, Yellow);
    drawText(c, 44, 9, QStringLiteral("Halvorn"), TextStyle{10, 1, true, 1});
    drawText(c, 44, 25, QStringLiteral("Software"), TextStyle{8, 1, false, 2});
    return c.image();
}

QImage mainIcon()
{
    return programIcon(32);
}

} // namespace

std::vector<NamedPicture> otherPictures(const std::vector<QString> &landMask)
{
    std::vector<NamedPicture> out;
    for (int n = 1; n <= 16; ++n)
        out.emplace_back(stepcore::globeFrameName(n), globeFrame(landMask, n));
    out.emplace_back(QStringLiteral("Logo"), logo());
    out.emplace_back(QStringLiteral("Badge"), badge());
    out.emplace_back(QStringLiteral("MAINICON"), mainIcon());
    return out;
}

} // namespace picgen
