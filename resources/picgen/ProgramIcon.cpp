// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramIcon.h"

#include "Canvas.h"

#include <algorithm>

namespace picgen {

using namespace colour;

namespace {

constexpr int Grid = 32;

// A part of the design: grid cells x0..x1, y0..y1 (inclusive) in one colour.
struct Part {
    int x0, y0, x1, y1;
    QRgb colour;
};

const Part Body = {2, 3, 18, 13, Blue};
const Part Flange = {19, 1, 21, 15, Blue}; // on the body's right side
const Part Shaft = {22, 7, 30, 9, Grey};

// The pulse train: a square wave across the lower half, one cell thick, from column 1 to
// column 30, low at row 27 and high at row 20, with its seven edges at every fourth column.
constexpr int TrainX0 = 1, TrainX1 = 30, Low = 27, High = 20, HalfPeriod = 4, Edges = 7;

// The pixel edge of a grid line at `size`, rounded to the nearest pixel.
int edge(int gridLine, int size)
{
    return (gridLine * size + Grid / 2) / Grid;
}

void fillPart(Canvas &c, const Part &p, int size)
{
    const int x0 = edge(p.x0, size), y0 = edge(p.y0, size);
    // At least one pixel, so that thin parts survive the small sizes.
    const int x1 = std::max(x0, edge(p.x1 + 1, size) - 1);
    const int y1 = std::max(y0, edge(p.y1 + 1, size) - 1);
    c.fill(x0, y0, x1, y1, p.colour);
}

// The pulse train with whole pixels: lines as thick as a cell (one pixel at least) and a
// half period of at least three pixels. Where the design's seven edges do not fit that,
// the small sizes get five or three, so that the pulses stay apart; the train always ends
// high, as in the design.
void pulseTrain(Canvas &c, int size)
{
    const int thick = std::max(1, edge(1, size));
    const int half = std::max(3, edge(HalfPeriod, size));
    const int x0 = edge(TrainX0, size), x1 = edge(TrainX1 + 1, size) - 1;
    const int low = edge(Low, size), high = edge(High, size);
    const int span = x1 - x0 + 1;
    int edges = Edges;
    while (edges > 1 && span - (edges - 1) * half < 2 * ((half + 1) / 2))
        edges -= 2;
    const int firstRun = (span - (edges - 1) * half) / 2;

    int level = low;
    int runStart = x0;
    for (int k = 0; k < edges; ++k) {
        const int x = x0 + firstRun + k * half;
        c.fill(runStart, level, x - 1, level + thick - 1, Black);
        c.fill(x, high, x + thick - 1, low + thick - 1, Black);
        level = level == low ? high : low;
        runStart = x;
    }
    c.fill(runStart, level, x1, level + thick - 1, Black);
}

} // namespace

QImage programIcon(int size)
{
    Canvas c(size, size);
    for (const Part &p : {Body, Flange, Shaft})
        fillPart(c, p, size);
    pulseTrain(c, size);
    return c.image();
}

const std::vector<int> &desktopIconSizes()
{
    static const std::vector<int> sizes = {16, 22, 32, 48, 64, 128, 256};
    return sizes;
}

} // namespace picgen
