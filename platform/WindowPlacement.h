// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace platform {

// Centres a top-level window on the desktop (the primary screen's available area) by its
// frame, title bar included. The window manager frames and places a window only after it
// is shown, so call this as the window shows: it places the window at once by what is
// known, then looks again every 25 ms and moves it back whenever its frame stands
// elsewhere, until the frame has stayed centred for four looks (or three seconds pass).
void centreFrameOnDesktop(QWidget *window);

} // namespace platform
