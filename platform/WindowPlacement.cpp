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

// Where the frame's top-left corner stands when the frame is in the middle of the desktop.
QPoint centredFramePosition(const QWidget *window)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return window->frameGeometry().topLeft();
    const QRect area = screen->availableGeometry();
    const QSize outer = window->frameGeometry().size();
    return QPoint(area.x() + (area.width() - outer.width()) / 2,
                  area.y() + (area.height() - outer.height()) / 2);
}

// Moves the window so that its frame stands at `frameTopLeft`; true when it already does.
bool placeFrame(QWidget *window, const QPoint &frameTopLeft)
{
    QWindow *handle = window->windowHandle();
    if (!handle) {
        window->move(frameTopLeft);
        return false;
    }
    if (handle->framePosition() == frameTopLeft)
        return true;
    // Placed by the client area's position, which every window manager honours.
    const QMargins frame = handle->frameMargins();
    handle->setPosition(frameTopLeft + QPoint(frame.left(), frame.top()));
    return false;
}

} // namespace

void centreFrameOnDesktop(QWidget *window)
{
    placeFrame(window, centredFramePosition(window));
    auto *look = new QTimer(window);
    look->setInterval(LookIntervalMs);
    QPointer<QWidget> guard(window);
    QObject::connect(look, &QTimer::timeout, window, [guard, look, looks = 0, settled = 0]() mutable {
        if (!guard || !guard->isVisible()) {
            look->deleteLater();
            return;
        }
        if (placeFrame(guard, centredFramePosition(guard)))
            ++settled;
        else
            settled = 0;
        if (settled >= LooksSettled || ++looks >= MostLooks)
            look->deleteLater();
    });
    look->start();
}

} // namespace platform
