// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

constexpr int LookIntervalMs = 25;
constexpr int LooksSettled = 4;
constexpr int MostLooks = 120;

// The window's frame once the window manager has framed it; until then the frame of
// another shown window of the program, which the window manager likely draws alike.
QMargins expectedFrame(const QWidget *window)
{
    if (const QWindow *handle = window->windowHandle(); handle && !handle->frameMargins().isNull())
        return handle->frameMargins();
    for (const QWindow *other : QGuiApplication::topLevelWindows()) {
        if (other->isVisible() && other != window->windowHandle() && !other->frameMargins().isNull())
            return other->frameMargins();
    }
    return {};
}

// Where the frame's top-left corner stands when the frame is in the middle of the desktop.
QPoint centredFramePosition(const QWidget *window, const QMargins &frame)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize outer = window->size().grownBy(frame);
    if (!screen)
        return window->pos();
    const QRect area = screen->availableGeometry();
    return QPoint(area.x() + (area.width() - outer.width()) / 2,
                  area.y() + (area.height() - outer.height()) / 2);
}

// Moves the window so that its frame stands in the middle of the desktop; true when it
// already does.
bool placeFrame(QWidget *window)
{
    const QMargins frame = expectedFrame(window);
    const QPoint frameTopLeft = centredFramePosition(window, frame);
    QWindow *handle = window->windowHandle();
    if (!handle) {
        window->move(frameTopLeft);
        return false;
    }
    if (handle->framePosition() == frameTopLeft && handle->frameMargins() == frame)
        return true;
    // Placed by the client area's position, which every window manager honours.
    handle->setPosition(frameTopLeft + QPoint(frame.left(), frame.top()));
    return false;
}

} // namespace

void centreFrameOnDesktop(QWidget *window)
{
    placeFrame(window);
    auto *look = new QTimer(window);
    look->setInterval(LookIntervalMs);
    QPointer<QWidget> guard(window);
    QObject::connect(look, &QTimer::timeout, window, [guard, look, looks = 0, settled = 0]() mutable {
        if (!guard || !guard->isVisible()) {
            look->deleteLater();
            return;
        }
        if (placeFrame(guard))
            ++settled;
        else
            settled = 0;
        if (settled >= LooksSettled || ++looks >= MostLooks)
            look->deleteLater();
    });
    look->start();
}

} // namespace platform
