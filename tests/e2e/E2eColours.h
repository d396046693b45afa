// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The colours the end-to-end suites look for on the screen, in one place: each suite
// counts pixels of these kinds (e2e::countPixels) instead of keeping a test of its own.

#include <QRgb>

namespace e2e {

inline bool isWhite(QRgb c)
{
    return qRed(c) == 255 && qGreen(c) == 255 && qBlue(c) == 255;
}
// Strong red: the rotor needle's head.
inline bool isRed(QRgb c)
{
    return qRed(c) > 170 && qGreen(c) < 100 && qBlue(c) < 100;
}
// Dark: the lamp bulb switched off, the solid strokes of text, the coil signals' traces.
inline bool isDark(QRgb c)
{
    return qRed(c) < 80 && qGreen(c) < 80 && qBlue(c) < 80;
}
// Ink: black to dark grey, text with the smoothed edges of its letters and the lines of a
// circuit; no colour (a link's blue, a coil's red) counts.
inline bool isInk(QRgb c)
{
    return qRed(c) < 100 && qGreen(c) < 100 && qBlue(c) < 100;
}
inline bool isYellow(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) < 80;
}

} // namespace e2e
