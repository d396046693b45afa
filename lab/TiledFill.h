// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QLineF>
#include <QPolygonF>
#include <QRectF>

class QPainter;

// Fills a long thin shape, with the painter's antialiasing, one square of device pixels at
// a time. Qt 6.4's raster engine hands every fill of 96 spans or more to the global thread
// pool and waits until it is done; for a dial's needle, a few hundred spans twenty times a
// second, the hand-over costs more than the fill. The part of the shape within a square of
// TilePx device pixels has fewer spans, so it is filled on the calling thread. The squares
// lie on whole device pixels, so each pixel's coverage comes from one square and is what
// the whole shape gives it.
//
// The painter's coordinates must be device pixels (for a widget at a device pixel ratio
// r, a world transform of scale(1 / r, 1 / r)); `outline` is in them. The shape lies within
// `halfWidth` of the segment `axis`, so that squares away from it are skipped.
void fillInTiles(QPainter &painter, const QPolygonF &outline, const QColor &colour, const QLineF &axis,
                 double halfWidth);

// The part of a polygon within a rectangle (the polygon's corners in order, the cut sides
// on the rectangle's edges); fewer than three points when nothing is within.
QPolygonF clippedTo(const QPolygonF &polygon, const QRectF &rect);

// The side of a square in device pixels: the part of a shape within it, two edges and its
// inside, has fewer spans than the raster engine's threshold.
constexpr int TilePx = 16;
