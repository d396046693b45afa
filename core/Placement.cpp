// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Placement.h"

namespace stepcore {

int titleLeft(int width)
{
    return width - 235;
}

Placement placeControls(int width, int height, int memoWidth)
{
    Placement p{};
    p.prevLeft = width / 2 - 43;
    p.nextLeft = width / 2 + 20;
    p.prevTop = height - 90;
    p.nextTop = height - 90;
    p.image4Left = width - 150;
    // Width 636 with a memo width of 200 gives 236. Any width below 599 keeps the given memo
    // width.
    p.memoWidth = width < 599 ? memoWidth : width + memoWidth - 600;
    p.label1Left = titleLeft(width);
    // Heights up to 479 give 37, height 600 gives 97, and height 481 gives 37, because halving
    // rounds toward zero.
    p.panel1Top = height < 479 ? 37 : (height - 480) / 2 + 37;
    return p;
}

} // namespace stepcore
