// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMargins>
#include <QRect>
#include <QSize>

#include <optional>

// Where a second window goes: beside the main window the first time, where the user left
// it afterwards, on a screen in either case. The rules work on frames (title bar and
// borders included, as the window manager draws them) and hand back the content's
// rectangle too, the one a window is placed and sized by.
namespace stepcore {

// The space left between the main window's frame and a window placed beside it.
constexpr int BesideGapPx = 8;
// A saved rectangle beyond this distance from the origin, or larger, is no window's.
constexpr int ScreenCoordinateLimit = 1 << 24;

struct WindowPlace {
    QRect frame;   // title bar and borders included
    QRect content; // the frame less its margins
};

// The side of the main window's frame `mainFrame` where a window of `contentSize` (with
// `frameMargins` around it) goes on the screen's available area `available`: on the
// right if its whole frame fits there, else on the left, else below, else above, with
// BesideGapPx between the frames, level with the main window's top (or left edge below and
// above) as far as the screen allows. When no side has room for it, the window is made
// smaller to fit the side where most of it shows, of those where it can be made small
// enough (`minimumContentSize`); only a window that cannot be made small enough for any
// side covers part of the main window, then pushed to the screen's edge on that side.
WindowPlace placeBeside(const QRect &mainFrame, const QRect &available, const QSize &contentSize,
                        const QSize &minimumContentSize, const QMargins &frameMargins);

// A window put back where it was saved: its content at `savedContent`, `frameMargins`
// around it, on screens whose available areas are `areas`. It stays where it was when its
// title bar (the top margin of the frame, the frame's whole width) lies on one area; else
// it is moved onto the area nearest to it, as little as brings its whole frame onto that
// area, and made smaller, down to `minimumContentSize`, where it is larger than the area.
// Nothing when the saved rectangle is no window's (empty, or beyond ScreenCoordinateLimit)
// or there is no area.
std::optional<WindowPlace> placeOnScreen(const QRect &savedContent, const QSize &minimumContentSize,
                                         const QMargins &frameMargins, const QList<QRect> &areas);

} // namespace stepcore
