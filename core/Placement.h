// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The placement rule applied on every resize and at the end of every set-up.
namespace stepcore {

struct Placement {
    int prevLeft;
    int nextLeft;
    int prevTop;
    int nextTop;
    int image4Left;
    int memoWidth;
    int label1Left;
    int panel1Top;
};

// Width and Height are the window's outer size (frame, title bar and menu bar
// included); halving rounds toward zero. Nothing is clamped.
Placement placeControls(int width, int height, int memoWidth);

// The left edge of the title for a window of the given outer width.
int titleLeft(int width);

} // namespace stepcore
