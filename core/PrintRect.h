// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace stepcore {

// Where the window picture goes on the printed page, in printer pixels from the
// top-left of the printable area: left one inch, top half an inch, right half an inch
// from the right edge, bottom the middle of the printable height. The result's
// left/top/right/bottom are those edges (right and bottom exclusive, as drawn).
struct PrintEdges {
    int left;
    int top;
    int right;
    int bottom;
};

PrintEdges printEdges(int dpiX, int dpiY, int pageWidth, int pageHeight);

} // namespace stepcore
