// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The places of the main window's design that more than one part of the program knows:
// the window (StepMot01Design.cpp), its rules and the help file's circuit pictures
// (resources/help/tools/scenepictures.cpp).
namespace stepcore {

// The window's outer size at design: frame, title bar and menu bar included.
constexpr QSize DesignOuterSize(636, 480);

// The drawing surface (Image2) at the top left of the panel, and the two boxes over it that
// every demonstration has: the rotor (Image3) and the lamp (LampPaintBox), which the scenes
// leave at this place.
constexpr QRect SurfaceRect(0, 0, 457, 319);
constexpr QRect RotorBoxRect(137, 73, 64, 64);
constexpr QRect LampBoxRect(311, 75, 35, 40);

// A picture is drawn into a box this far in from the box's top-left corner.
constexpr QPoint BoxPictureOffset(1, 1);

} // namespace stepcore
