// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/WindowSide.h"

#include <array>

namespace stepcore {

namespace {

enum class Side { Right, Left, Below, Above };
constexpr std::array<Side, 4> SidesInTurn = {Side::Right, Side::Left, Side::Below, Side::Above};

// The start of a run of `length` pixels as near to `wanted` as lies within [low, high];
// `low` when the run is longer than that span.
int clampStart(int wanted, int length, int low, int high)
{
    return qMax(low, qMin(wanted, high + 1 - length));
}

// The free part of the available area on one side of the main window's frame, the gap left.
QSize roomOn(Side side, const QRect &mainFrame, const QRect &available)
{
    int width = available.width();
    int height = available.height();
    switch (side) {
    case Side::Right:
        width = available.right() - (mainFrame.right() + BesideGapPx);
        break;
    case Side::Left:
        width = mainFrame.left() - BesideGapPx - available.left();
        break;
    case Side::Below:
        height = available.bottom() - (mainFrame.bottom() + BesideGapPx);
        break;
    case Side::Above:
        height = mainFrame.top() - BesideGapPx - available.top();
        break;
    }
    return QSize(qMax(0, width), qMax(0, height));
}

// Where a frame of `size` stands on one side of the main window's frame.
QPoint framePositionOn(Side side, const QRect &mainFrame, const QRect &available, const QSize &size)
{
    const int levelTop = clampStart(mainFrame.top(), size.height(), available.top(), available.bottom());
    const int levelLeft = clampStart(mainFrame.left(), size.width(), available.left(), available.right());
    auto across = [&](int wanted) {
        return clampStart(wanted, size.width(), available.left(), available.right());
    };
    auto down = [&](int wanted) {
        return clampStart(wanted, size.height(), available.top(), available.bottom());
    };
    switch (side) {
    case Side::Right:
        return QPoint(across(mainFrame.right() + 1 + BesideGapPx), levelTop);
    case Side::Left:
        return QPoint(across(mainFrame.left() - BesideGapPx - size.width()), levelTop);
    case Side::Below:
        return QPoint(levelLeft, down(mainFrame.bottom() + 1 + BesideGapPx));
    case Side::Above:
        return QPoint(levelLeft, down(mainFrame.top() - BesideGapPx - size.height()));
    }
    return available.topLeft();
}

qint64 areaOf(const QSize &size)
{
    return qint64(qMax(0, size.width())) * qMax(0, size.height());
}

// The smallest frame: the minimum content size (no larger than the content) with the margins.
QSize smallestFrame(const QSize &contentSize, const QSize &minimumContentSize, const QMargins &frameMargins)
{
    return minimumContentSize.expandedTo(QSize(1, 1)).boundedTo(contentSize).grownBy(frameMargins);
}

WindowPlace placed(const QPoint &frameTopLeft, const QSize &frameSize, const QMargins &frameMargins)
{
    const QRect frame(frameTopLeft, frameSize);
    return {frame, frame.marginsRemoved(frameMargins)};
}

// The square of the distance from a point to the nearest pixel of an area.
qint64 distanceSquared(const QPoint &point, const QRect &area)
{
    const qint64 dx = qMax(0, qMax(area.left() - point.x(), point.x() - area.right()));
    const qint64 dy = qMax(0, qMax(area.top() - point.y(), point.y() - area.bottom()));
    return dx * dx + dy * dy;
}

} // namespace

WindowPlace placeBeside(const QRect &mainFrame, const QRect &available, const QSize &contentSize,
                        const QSize &minimumContentSize, const QMargins &frameMargins)
{
    const QSize wanted = contentSize.expandedTo(QSize(1, 1)).grownBy(frameMargins);
    const QSize smallest = smallestFrame(contentSize, minimumContentSize, frameMargins);
    if (mainFrame.isEmpty()) {
        const QSize size = wanted.boundedTo(available.size()).expandedTo(smallest);
        const QPoint centred(available.left() + (available.width() - size.width()) / 2,
                             available.top() + (available.height() - size.height()) / 2);
        return placed(centred, size, frameMargins);
    }

    for (const Side side : SidesInTurn) {
        const QSize room = roomOn(side, mainFrame, available);
        if (wanted.width() <= room.width() && wanted.height() <= room.height())
            return placed(framePositionOn(side, mainFrame, available, wanted), wanted, frameMargins);
    }

    // No side has room for all of it: of the sides with room for its smallest frame (of
    // all sides when none has), the one that shows the most of it; the first of those when
    // several show as much.
    Side best = SidesInTurn.front();
    bool bestHolds = false;
    qint64 bestShown = -1;
    for (const Side side : SidesInTurn) {
        const QSize room = roomOn(side, mainFrame, available);
        const bool holds = smallest.width() <= room.width() && smallest.height() <= room.height();
        const qint64 shown = areaOf(wanted.boundedTo(room));
        if ((holds && !bestHolds) || (holds == bestHolds && shown > bestShown)) {
            best = side;
            bestHolds = holds;
            bestShown = shown;
        }
    }
    const QSize size = wanted.boundedTo(roomOn(best, mainFrame, available)).expandedTo(smallest);
    return placed(framePositionOn(best, mainFrame, available, size), size, frameMargins);
}

std::optional<WindowPlace> placeOnScreen(const QRect &savedContent, const QSize &minimumContentSize,
                                         const QMargins &frameMargins, const QList<QRect> &areas)
{
    if (savedContent.width() <= 0 || savedContent.height() <= 0 ||
        savedContent.width() > ScreenCoordinateLimit || savedContent.height() > ScreenCoordinateLimit ||
        qAbs(savedContent.x()) > ScreenCoordinateLimit || qAbs(savedContent.y()) > ScreenCoordinateLimit)
        return std::nullopt;
    const QRect frame = savedContent.marginsAdded(frameMargins);
    const QRect titleBar(frame.topLeft(), QSize(frame.width(), qMax(1, frameMargins.top())));

    const QRect *nearest = nullptr;
    qint64 mostShared = 0;
    qint64 leastDistance = 0;
    for (const QRect &area : areas) {
        if (area.isEmpty())
            continue;
        if (area.contains(titleBar))
            return WindowPlace{frame, savedContent};
        // The area that holds most of the frame; where none holds any of it, the one
        // nearest to the middle of the title bar.
        const qint64 shared = areaOf(area.intersected(frame).size());
        const qint64 distance = distanceSquared(titleBar.center(), area);
        if (!nearest || shared > mostShared || (shared == 0 && mostShared == 0 && distance < leastDistance)) {
            nearest = &area;
            mostShared = shared;
            leastDistance = distance;
        }
    }
    if (!nearest)
        return std::nullopt;

    const QSize smallest = smallestFrame(savedContent.size(), minimumContentSize, frameMargins);
    const QSize size = frame.size().boundedTo(nearest->size()).expandedTo(smallest);
    const QPoint topLeft(clampStart(frame.left(), size.width(), nearest->left(), nearest->right()),
                         clampStart(frame.top(), size.height(), nearest->top(), nearest->bottom()));
    return placed(topLeft, size, frameMargins);
}

} // namespace stepcore
