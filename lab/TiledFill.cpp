// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/TiledFill.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

double distanceToSegment(const QPointF &p, const QLineF &segment)
{
    const QPointF d = segment.p2() - segment.p1();
    const double lengthSquared = QPointF::dotProduct(d, d);
    const double t = lengthSquared > 0
                         ? std::clamp(QPointF::dotProduct(p - segment.p1(), d) / lengthSquared, 0.0, 1.0)
                         : 0.0;
    const QPointF nearest = segment.p1() + t * d;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

// The part of `polygon` on the inner side of one edge of a rectangle: `inside` says
// whether a point is, `cut` where a side from a to b crosses the edge.
template <typename Inside, typename Cut>
QPolygonF clipOneEdge(const QPolygonF &polygon, Inside inside, Cut cut)
{
    QPolygonF out;
    out.reserve(polygon.size() + 2);
    for (int i = 0; i < polygon.size(); ++i) {
        const QPointF &a = polygon[i];
        const QPointF &b = polygon[(i + 1) % polygon.size()];
        const bool aIn = inside(a);
        const bool bIn = inside(b);
        if (aIn)
            out.append(a);
        if (aIn != bIn)
            out.append(cut(a, b));
    }
    return out;
}

QPointF atX(const QPointF &a, const QPointF &b, double x)
{
    return {x, a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x())};
}

QPointF atY(const QPointF &a, const QPointF &b, double y)
{
    return {a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()), y};
}

} // namespace

QPolygonF clippedTo(const QPolygonF &polygon, const QRectF &rect)
{
    const double l = rect.left(), r = rect.right(), t = rect.top(), b = rect.bottom();
    QPolygonF p = clipOneEdge(
        polygon, [l](const QPointF &q) { return q.x() >= l; }, [l](auto a, auto c) { return atX(a, c, l); });
    p = clipOneEdge(
        p, [r](const QPointF &q) { return q.x() <= r; }, [r](auto a, auto c) { return atX(a, c, r); });
    p = clipOneEdge(
        p, [t](const QPointF &q) { return q.y() >= t; }, [t](auto a, auto c) { return atY(a, c, t); });
    p = clipOneEdge(
        p, [b](const QPointF &q) { return q.y() <= b; }, [b](auto a, auto c) { return atY(a, c, b); });
    return p;
}

void fillInTiles(QPainter &painter, const QPolygonF &outline, const QColor &colour, const QLineF &axis,
                 double halfWidth)
{
    const double reach = halfWidth + TilePx * M_SQRT1_2 + 1;
    const QRectF box = outline.boundingRect();
    const double left = std::floor(box.left() / TilePx) * TilePx;
    const double top = std::floor(box.top() / TilePx) * TilePx;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    for (double y = top; y < box.bottom(); y += TilePx) {
        for (double x = left; x < box.right(); x += TilePx) {
            const QRectF square(x, y, TilePx, TilePx);
            if (distanceToSegment(square.center(), axis) > reach)
                continue;
            const QPolygonF piece = clippedTo(outline, square);
            if (piece.size() >= 3)
                painter.drawPolygon(piece);
        }
    }
}
