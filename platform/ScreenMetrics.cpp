// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ScreenMetrics.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {

namespace {
// Reports the primary screen's width and logical DPI, or the screen a test set through
// setScreenOverride, returned unchanged until nullopt clears it.
std::optional<ScreenInfo> &screenOverride()
{
    static std::optional<ScreenInfo> value;
    return value;
}
} // namespace

ScreenInfo primaryScreen()
{
    if (screenOverride())
        return *screenOverride();
    // With no primary screen, ScreenInfo's defaults stand: width 0, 96 dpi each way.
    ScreenInfo info;
    if (QScreen *s = QGuiApplication::primaryScreen()) {
        info.width = s->geometry().width();
        info.dpiX = qRound(s->logicalDotsPerInchX());
        info.dpiY = qRound(s->logicalDotsPerInchY());
    }
    return info;
}

void setScreenOverride(std::optional<ScreenInfo> screen)
{
    screenOverride() = screen;
}

} // namespace platform
