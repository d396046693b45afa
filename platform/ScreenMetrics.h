// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace platform {

struct ScreenInfo {
    int width = 0; // primary screen width in pixels
    int dpiX = 96; // logical pixels per inch, horizontally
    int dpiY = 96; // logical pixels per inch, vertically
};

// The primary screen as the program sees it.
ScreenInfo primaryScreen();

// The seam for tests: a screen to report instead of the real one; nullopt restores it.
void setScreenOverride(std::optional<ScreenInfo> screen);

} // namespace platform
