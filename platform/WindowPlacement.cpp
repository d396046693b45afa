// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WindowPlacement.h"

#include "core/WindowSide.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace platform {

namespace {

constexpr int LookIntervalMs = 25;
constexpr int LooksSettled = 4;
constexpr int MostLooks = 120;

// Places a window and says whether it already stood in place by its own frame.
using Look = std::function<bool(QWidget *window)>;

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

bool leftAlone(const QWidget *window)
{
    return window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized);
}

// Puts the window's content at `content`, its frame taken to be `frame`; true when it
// already stood there with that frame as its own.
bool placeContent(QWidget *window, const QRect &content, const QMargins &frame)
{
    QWindow *handle = window->windowHandle();
    if (handle && handle->geometry() == content)
        return !handle->frameMargins().isNull() && handle->frameMargins() == frame;
    if (handle && content.size() == window->size()) {
        // By the client area's position, which every window manager honours.
        handle->setPosition(content.topLeft());
        return false;
    }
    window->setGeometry(content); // by the content too, never by the frame's corner
    return false;
}

bool placeCentred(QWidget *window)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (leftAlone(window) || !screen)
        return true;
    const QMargins frame = expectedFrame(window);
    const QRect area = screen->availableGeometry();
    const QSize outer = window->size().grownBy(frame);
    const QPoint frameTopLeft(area.x() + (area.width() - outer.width()) / 2,
                              area.y() + (area.height() - outer.height()) / 2);
    return placeContent(window, QRect(frameTopLeft, outer).marginsRemoved(frame), frame);
}

// Runs a look every LookIntervalMs from the time the window shows, until it has stood in
// place for LooksSettled looks, MostLooks have passed or the window is hidden.
class Looks : public QObject
{
public:
    Looks(QWidget *window, Look look) : QObject(window), m_window(window), m_look(std::move(look))
    {
        m_timer.setInterval(LookIntervalMs);
        connect(&m_timer, &QTimer::timeout, this, &Looks::lookOnce);
        if (window->isVisible())
            m_timer.start();
        else
            window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Show) {
            m_window->removeEventFilter(this);
            m_timer.start();
        }
        return false;
    }

private:
    void lookOnce()
    {
        if (!m_window->isVisible()) {
            deleteLater();
            return;
        }
        // Resized since the last look, by the user or the window manager: the window is
        // theirs from now on, and a look would undo what they did.
        if (m_looks > 0 && m_window->size() != m_sizeLeft) {
            m_timer.stop();
            deleteLater();
            return;
        }
        m_settled = m_look(m_window) ? m_settled + 1 : 0;
        m_sizeLeft = m_window->size();
        if (m_settled >= LooksSettled || ++m_looks >= MostLooks) {
            m_timer.stop();
            deleteLater();
        }
    }

    QWidget *m_window; // the parent: this goes with it
    Look m_look;
    QTimer m_timer;
    int m_looks = 0;
    int m_settled = 0;
    QSize m_sizeLeft; // the window's size after the last look
};

QList<QRect> availableAreas()
{
    QList<QRect> areas;
    for (const QScreen *screen : QGuiApplication::screens())
        areas << screen->availableGeometry();
    return areas;
}

// The size the window takes when shown: its own once set, else what its layout asks for.
QSize wantedSize(QWidget *window)
{
    if (QLayout *layout = window->layout())
        layout->activate();
    return window->testAttribute(Qt::WA_Resized) ? window->size() : window->sizeHint();
}

Look besideLook(const QWidget *mainWindow, const QSize &size, const QSize &minimum)
{
    return [mainWindow = QPointer<const QWidget>(mainWindow), size, minimum](QWidget *window) {
        if (leftAlone(window))
            return true;
        const QScreen *screen = mainWindow ? mainWindow->screen() : QGuiApplication::primaryScreen();
        if (!screen)
            return true;
        const QMargins frame = expectedFrame(window);
        const stepcore::WindowPlace place =
            stepcore::placeBeside(mainWindow ? mainWindow->frameGeometry() : QRect(),
                                  screen->availableGeometry(), size, minimum, frame);
        return placeContent(window, place.content, frame);
    };
}

Look onScreenLook(const QRect &saved, const QSize &minimum)
{
    return [saved, minimum](QWidget *window) {
        if (leftAlone(window))
            return true;
        const QMargins frame = expectedFrame(window);
        const std::optional<stepcore::WindowPlace> place =
            stepcore::placeOnScreen(saved, minimum, frame, availableAreas());
        return !place || placeContent(window, place->content, frame);
    };
}

} // namespace

void centreFrameOnDesktop(QWidget *window, const std::function<void()> &eachLook)
{
    if (eachLook)
        eachLook();
    placeCentred(window);
    new Looks(window, [eachLook](QWidget *w) {
        if (eachLook)
            eachLook();
        return placeCentred(w);
    });
}

void placeFrameCentred(QWidget *window)
{
    placeCentred(window);
}

void restoreOrPlaceBeside(QWidget *window, const QByteArray &saved, const QWidget *mainWindow,
                          const QSize &size)
{
    const QSize own = wantedSize(window);
    const QSize minimum = window->minimumSize();
    Look look;
    if (!saved.isEmpty() && window->restoreGeometry(saved)) {
        if (leftAlone(window))
            return;
        const QRect restored(window->geometry().topLeft(), size.isValid() ? size : window->size());
        if (stepcore::placeOnScreen(restored, minimum, expectedFrame(window), availableAreas()))
            look = onScreenLook(restored, minimum);
    }
    if (!look)
        look = besideLook(mainWindow, size.isValid() ? size : own, minimum);
    look(window);
    new Looks(window, std::move(look));
}

} // namespace platform
