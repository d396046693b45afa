// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QByteArray;
class QSize;
class QWidget;

namespace platform {

// Where the program's windows go, by their frames (title bar and borders included). The
// window manager frames and places a window only after it is shown, so a window is placed
// at once by what is known (its frame taken to be as thick as another window's of the
// program until its own is known), then looked at again every 25 ms once shown and moved
// back whenever it stands elsewhere, until it has stood in place, by its own frame, for
// four looks (or three seconds pass). A maximized or full-screen window is left alone.

// Centres a top-level window on the desktop (the primary screen's available area) by its
// frame; call it as the window shows. `eachLook`, when given, runs before every look.
void centreFrameOnDesktop(QWidget *window, const std::function<void()> &eachLook = {});

// The same once, without the looks that follow.
void placeFrameCentred(QWidget *window);

// Puts a window that is about to be shown where the user left it: `saved`, as
// QWidget::saveGeometry gave it, kept with its title bar on a screen
// (stepcore::placeOnScreen). Without a usable `saved`, beside the frame of `mainWindow` on
// its screen (stepcore::placeBeside), made smaller when no side has room for it, down to
// its minimum size (a window that cannot be made small enough covers as little of the main
// window as it can). The
// window takes `size` where given (a saved one only its place), else its own.
void restoreOrPlaceBeside(QWidget *window, const QByteArray &saved, const QWidget *mainWindow,
                          const QSize &size = QSize());

} // namespace platform
