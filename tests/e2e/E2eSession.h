// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QMargins>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// A private X display (Xvfb, 1024x768x24) with the openbox window manager, in which the
// real program is started and driven with real X input (xdotool) and watched through
// screenshots of the root window.
//
// Every child process is killed when the session ends, and also when the test process
// itself dies (the children get SIGKILL as their parent-death signal).
//
// Methods that can fail return false (or a null/empty value) and leave a description in
// lastError(), so that a test can report it with QVERIFY2.
class E2eSession
{
public:
    E2eSession();
    ~E2eSession();
    E2eSession(const E2eSession &) = delete;
    E2eSession &operator=(const E2eSession &) = delete;

    // Starts Xvfb on a free display with a 24-bit screen of `screenSize` pixels and openbox,
    // and waits until openbox manages the screen.
    bool startDisplay(int timeoutMs = 10000, QSize screenSize = QSize(1024, 768));
    // Sets the screen resolution that programs started from now on read (the X resource
    // Xft.dpi on the root window), in pixels per inch; 0 removes it (96 then).
    bool setResolution(int dpi);
    QString display() const { return m_display; }

    // Variables added to the environment of programs launched from now on (for instance a
    // private HOME); empty by default.
    void setProgramEnvironment(const QProcessEnvironment &extra) { m_programExtras = extra; }
    QProcessEnvironment programEnvironment() const { return m_programExtras; }
    // Starts the program with `arguments` in `workingDirectory`.
    bool launch(const QString &program, const QStringList &arguments, const QString &workingDirectory);
    // Kills the program if it still runs (its dialogs go with it).
    void stopProgram();
    bool programRunning() const;
    // Waits until the program ends by itself; false on timeout.
    bool waitForProgramExit(int timeoutMs);
    // What the program printed so far (stdout and stderr merged), for failure messages.
    QString programOutput();
    // After a failed test: shows the program's output and keeps the last screenshot in the
    // temporary folder, named after the suite, the test and its data row.
    void reportFailure(const QString &suite);

    // The first visible window whose title is exactly `title`; 0 when none appears within
    // the timeout.
    unsigned long waitForWindow(const QString &title, int timeoutMs);
    // Whether a visible window with exactly this title exists now.
    bool windowExists(const QString &title);
    // How many visible windows have exactly this title now.
    int windowCount(const QString &title);
    // Waits until no visible window with this title exists; false on timeout.
    bool waitForWindowGone(const QString &title, int timeoutMs);

    // The main window: found by waitForMainWindow, which also locates its client area.
    bool waitForMainWindow(const QString &title, int timeoutMs);
    unsigned long mainWindow() const { return m_window; }
    // Screen rectangle of the X client window (inside the frame: menu bar and client area).
    QRect clientWindowGeometry(unsigned long window);
    // The same, once the window has stayed put for a moment (a new window may still be
    // placed by the program and the window manager); invalid on timeout.
    QRect settledClientGeometry(unsigned long window, int timeoutMs);
    // Frame extents (left, top, right, bottom) the window manager put around the window.
    QMargins frameExtents(unsigned long window);
    // Screen rectangle of the frame: title bar and borders included.
    QRect outerGeometry(unsigned long window);
    // Screen position of the client area's top-left corner (below the menu bar).
    QPoint clientOrigin() const { return m_clientOrigin; }
    QPoint toScreen(QPoint clientPos) const { return m_clientOrigin + clientPos; }

    // Real X input. Positions are client-area coordinates.
    bool clickClient(QPoint clientPos);
    bool clickScreen(QPoint screenPos);
    // Gives the main window the keyboard focus and types a key combination, e.g. "alt+3".
    bool key(const QString &keys);
    // Types a key combination to whichever window has the focus (e.g. a dialog).
    bool keyToFocus(const QString &keys);
    // Types text, character by character, to whichever window has the focus.
    bool typeToFocus(const QString &text);
    // Closes the main window with the close button in its title bar.
    bool clickCloseButton();

    // A screenshot of the whole screen; null on failure.
    QImage screenshot();
    // A screenshot cut to a client-area rectangle.
    QImage grabClient(const QRect &clientRect);
    // A screenshot cut to a screen rectangle.
    QImage grabScreen(const QRect &screenRect);
    // Polls screenshots until `condition` holds for one; false on timeout. The last
    // screenshot taken is left in `last` when given.
    bool waitUntil(const std::function<bool(const QImage &screen)> &condition, int timeoutMs,
                   QImage *last = nullptr);

    QString lastError() const { return m_error; }
    // The most recent screenshot taken, kept for failure reports.
    const QImage &lastScreenshot() const { return m_lastShot; }

    // Runs an X utility on the session's display; returns its standard output.
    QByteArray runTool(const QString &program, const QStringList &arguments, bool *ok = nullptr,
                       int timeoutMs = 10000);

private:
    void startChild(QProcess &process, const QString &program, const QStringList &arguments,
                    const QProcessEnvironment &extra = QProcessEnvironment());
    QProcessEnvironment childEnvironment() const;
    void killChild(std::unique_ptr<QProcess> &process);
    QList<unsigned long> visibleWindows(const QString &title);
    bool locateClientArea(int timeoutMs);

    std::unique_ptr<QProcess> m_xvfb;
    std::unique_ptr<QProcess> m_wm;
    std::unique_ptr<QProcess> m_program;
    QProcessEnvironment m_programExtras;
    QString m_display;
    unsigned long m_window = 0;
    QPoint m_clientOrigin;
    QImage m_lastShot;
    QString m_error;
    QPoint m_lastClick{-100, -100};
    QElapsedTimer m_sinceClick;
};

// Pixel helpers shared by the tests; the colours they count are in E2eColours.h.
namespace e2e {
// Number of pixels that differ between two images of the same size (-1 if sizes differ).
int differingPixels(const QImage &a, const QImage &b);
// Number of pixels in `image` for which `predicate` holds.
int countPixels(const QImage &image, const std::function<bool(QRgb)> &predicate);
} // namespace e2e
