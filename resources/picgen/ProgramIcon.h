// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <vector>

namespace picgen {

// The program icon at `size` x `size` pixels: a blue motor with its grey shaft above a
// black pulse train, on white. The design lies on a 32 x 32 grid; every part is a
// rectangle of that grid whose edges are rounded to whole pixels, so each size is drawn
// crisp, in the design's four colours only, and size 32 is the window's icon MAINICON.
QImage programIcon(int size);

// The sizes of the icon that the desktop's icon theme gets.
const std::vector<int> &desktopIconSizes();

// The sizes from this one up are rendered from the scalable icon, smooth; the smaller ones
// are programIcon's crisp pixels, as the window's icon.
constexpr int SmallestScalableIconSize = 64;

} // namespace picgen
