// SPDX-License-Identifier: GPL-3.0-or-later
#include "E2eSession.h"

#include "E2eColours.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <csignal>
#include <sys/prctl.h>

namespace {

// Interval between polls in every wait loop below; locateClientArea waits twice this because each
// of its rounds also takes a screenshot.
constexpr int PollMs = 40;
// A new window may still be sized and placed by the program and the window manager for a
// moment after it first shows; its place counts once it has stayed put this long.
constexpr int SettleMs = 400;
// Two presses at the same place closer than this would be taken for a double click.
constexpr int DoubleClickGapMs = 600;

// xdotool matches titles as POSIX extended regular expressions.
QString anchoredPattern(const QString &title)
{
    // Anchors the title at both ends so only whole titles match, and escapes each extended-regex
    // metacharacter: "Lamp (1).x" becomes "^Lamp \(1\)\.x$".
    QString out = QStringLiteral("^");
    for (QChar c : title) {
        // The set includes the backslash itself, so a title holding one gets it doubled rather
        // than starting an escape.
        if (QStringLiteral(".[]{}()*+?^$|\\").contains(c))
            out += QLatin1Char('\\');
        out += c;
    }
    return out + QLatin1Char('$');
}

// Blocks the calling thread outright; no Qt events are processed while it sleeps.
void pause(int ms)
{
    QThread::msleep(static_cast<unsigned long>(ms));
}

} // namespace

E2eSession::E2eSession() = default;

// Stops the children in reverse order of start: the program, then the window manager, then the
// display both of them are connected to.
E2eSession::~E2eSession()
{
    killChild(m_program);
    killChild(m_wm);
    killChild(m_xvfb);
}

QProcessEnvironment E2eSession::childEnvironment() const
{
    // Starts from the test's own environment, points the child at the private display and drops
    // the variables that could send it to another display or to Wayland; QT_QPA_PLATFORM then
    // forces Qt onto X.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    env.remove(QStringLiteral("XAUTHORITY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // The program sees the display's resolution as a user's would: no scaling forced.
    for (const char *scaling : {"QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                                "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_USE_PHYSICAL_DPI", "QT_FONT_DPI"})
        env.remove(QLatin1String(scaling));
    // Turns off the accessibility bridge in the children.
    env.insert(QStringLiteral("QT_ACCESSIBILITY"), QStringLiteral("0"));
    env.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
    return env;
}

void E2eSession::startChild(QProcess &process, const QString &program, const QStringList &arguments,
                            const QProcessEnvironment &extra)
{
    // The modifier runs in the forked child before exec; PR_SET_PDEATHSIG has the kernel SIGKILL
    // the child once its parent dies, so nothing outlives a crashed test.
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    QProcessEnvironment env = childEnvironment();
    // Inserted after the base environment, so a variable in `extra`, such as HOME, overrides the
    // inherited one.
    env.insert(extra);
    process.setProcessEnvironment(env);
    process.start(program, arguments);
}

// Harmless on a null pointer, so the destructor may follow stopProgram; the wait reaps a killed
// process before its QProcess is destroyed, and reset leaves the pointer null.
void E2eSession::killChild(std::unique_ptr<QProcess> &process)
{
    if (!process)
        return;
    if (process->state() != QProcess::NotRunning) {
        process->kill();
        process->waitForFinished(5000);
    }
    process.reset();
}

bool E2eSession::setResolution(int dpi)
{
    bool ok = false;
    // A zero or negative value removes the property; 120 sets the root window's RESOURCE_MANAGER
    // to the 8-bit string "Xft.dpi:\t120\n", replacing any resources it held before.
    if (dpi <= 0) {
        runTool(QStringLiteral("xprop"),
                {QStringLiteral("-root"), QStringLiteral("-remove"), QStringLiteral("RESOURCE_MANAGER")},
                &ok);
    } else {
        runTool(QStringLiteral("xprop"),
                {QStringLiteral("-root"), QStringLiteral("-f"), QStringLiteral("RESOURCE_MANAGER"),
                 QStringLiteral("8s"), QStringLiteral("-set"), QStringLiteral("RESOURCE_MANAGER"),
                 QStringLiteral("Xft.dpi:\t%1\n").arg(dpi)},
                &ok);
    }
    return ok;
}

bool E2eSession::startDisplay(int timeoutMs, QSize screenSize)
{
    // One deadline bounds both waits below, Xvfb's report and openbox taking the screen; each
    // waitForStarted still has its own 5 s limit.
    QDeadlineTimer deadline(timeoutMs);
    // -displayfd 1: Xvfb picks a free display number and writes it to its standard output.
    m_xvfb = std::make_unique<QProcess>();
    // Separate channels keep standard output, where the display number arrives, apart from
    // standard error, which goes into m_error on failure.
    m_xvfb->setProcessChannelMode(QProcess::SeparateChannels);
    // Xvfb is started without startChild, whose environment sets DISPLAY from m_display, still
    // empty here; it gets the same parent-death signal.
    m_xvfb->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    m_xvfb->start(QStringLiteral("Xvfb"),
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                   QStringLiteral("0"),
                   QStringLiteral("%1x%2x24").arg(screenSize.width()).arg(screenSize.height()),
                   QStringLiteral("-dpi"), QStringLiteral("96"), QStringLiteral("-nolisten"),
                   QStringLiteral("tcp"), QStringLiteral("-noreset")});
    if (!m_xvfb->waitForStarted(5000)) {
        m_error = QStringLiteral("Xvfb did not start: ") + m_xvfb->errorString();
        return false;
    }
    QByteArray out;
    // The number can arrive in pieces, so output is gathered until a full line is in; each read
    // waits at most PollMs, so the deadline and an early Xvfb exit are noticed quickly.
    while (!out.contains('\n')) {
        if (deadline.hasExpired() || m_xvfb->state() == QProcess::NotRunning) {
            m_error = QStringLiteral("Xvfb reported no display: ") +
                      QString::fromLocal8Bit(m_xvfb->readAllStandardError());
            return false;
        }
        m_xvfb->waitForReadyRead(PollMs);
        out += m_xvfb->readAllStandardOutput();
    }
    // Xvfb writing "99\n" makes m_display ":99".
    m_display = QLatin1Char(':') + QString::fromLatin1(out.left(out.indexOf('\n')).trimmed());

    m_wm = std::make_unique<QProcess>();
    // Merged channels let the readAll in the failure message below carry openbox's error output
    // too.
    m_wm->setProcessChannelMode(QProcess::MergedChannels);
    startChild(*m_wm, QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    if (!m_wm->waitForStarted(5000)) {
        m_error = QStringLiteral("openbox did not start: ") + m_wm->errorString();
        return false;
    }
    // openbox announces itself on the root window once it manages the screen.
    while (true) {
        bool ok = false;
        QByteArray check =
            runTool(QStringLiteral("xprop"),
                    {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")}, &ok);
        // Before openbox sets the property, xprop's output lacks "window id", so polling
        // continues.
        if (ok && check.contains("window id"))
            return true;
        if (deadline.hasExpired() || m_wm->state() == QProcess::NotRunning) {
            m_error =
                QStringLiteral("openbox did not take the screen: ") + QString::fromLocal8Bit(m_wm->readAll());
            return false;
        }
        pause(PollMs);
    }
}

// Every tool runs with the session's display; one that fails to start or to finish in time is
// killed and counted as failed. Standard output is returned even on failure, so it may be empty or
// partial, and `ok` may be null.
QByteArray E2eSession::runTool(const QString &program, const QStringList &arguments, bool *ok, int timeoutMs)
{
    QProcess p;
    startChild(p, program, arguments);
    // When the program cannot be started, waitForFinished is skipped and the kill below does
    // nothing.
    bool finished = p.waitForStarted(5000) && p.waitForFinished(timeoutMs);
    if (!finished) {
        p.kill();
        p.waitForFinished(1000);
    }
    // A crash or non-zero exit code fails like a timeout, and m_error then names the whole command
    // line and its error output.
    const bool good = finished && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (!good)
        m_error = program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')) +
                  QStringLiteral(" failed: ") + QString::fromLocal8Bit(p.readAllStandardError());
    if (ok)
        *ok = good;
    return p.readAllStandardOutput();
}

bool E2eSession::launch(const QString &program, const QStringList &arguments, const QString &workingDirectory)
{
    // A previous program is killed and m_window cleared first, so no window id of the old process
    // is used with the new one.
    killChild(m_program);
    m_window = 0;
    m_program = std::make_unique<QProcess>();
    m_program->setProcessChannelMode(QProcess::MergedChannels);
    m_program->setWorkingDirectory(workingDirectory);
    startChild(*m_program, program, arguments, m_programExtras);
    if (!m_program->waitForStarted(5000)) {
        m_error = program + QStringLiteral(" did not start: ") + m_program->errorString();
        return false;
    }
    return true;
}

void E2eSession::stopProgram()
{
    killChild(m_program);
    m_window = 0;
}

bool E2eSession::programRunning() const
{
    return m_program && m_program->state() != QProcess::NotRunning;
}

bool E2eSession::waitForProgramExit(int timeoutMs)
{
    // True at once when nothing was launched or the program has already ended.
    if (!m_program)
        return true;
    if (m_program->state() == QProcess::NotRunning)
        return true;
    return m_program->waitForFinished(timeoutMs);
}

QString E2eSession::programOutput()
{
    // readAll consumes what it returns, so each call yields only the output since the previous
    // call.
    return m_program ? QString::fromLocal8Bit(m_program->readAll()) : QString();
}

QList<unsigned long> E2eSession::visibleWindows(const QString &title)
{
    QProcess p;
    startChild(p, QStringLiteral("xdotool"),
               {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                anchoredPattern(title)});
    // xdotool prints one window id per line; the empty piece after the last newline and any line
    // that is not a number are skipped below.
    p.waitForFinished(5000);
    QList<unsigned long> found;
    const QList<QByteArray> lines = p.readAllStandardOutput().split('\n');
    for (const QByteArray &line : lines) {
        bool ok = false;
        const unsigned long id = line.trimmed().toULong(&ok);
        if (!ok)
            continue;
        // xdotool matches without regard to case; the title must match exactly.
        const QByteArray name =
            runTool(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), QString::number(id)});
        // getwindowname ends its output with a newline, removed before the case-sensitive
        // comparison.
        if (QString::fromUtf8(name).chopped(name.endsWith('\n') ? 1 : 0) == title)
            found.append(id);
    }
    return found;
}

unsigned long E2eSession::waitForWindow(const QString &title, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (true) {
        const QList<unsigned long> found = visibleWindows(title);
        // The first of the exact matches is returned; 0 stands for no window, both here and in
        // m_window.
        if (!found.isEmpty())
            return found.first();
        if (deadline.hasExpired()) {
            m_error =
                QStringLiteral("no visible window titled \"%1\" within %2 ms").arg(title).arg(timeoutMs);
            return 0;
        }
        pause(PollMs);
    }
}

bool E2eSession::windowExists(const QString &title)
{
    return !visibleWindows(title).isEmpty();
}

int E2eSession::windowCount(const QString &title)
{
    return int(visibleWindows(title).size());
}

bool E2eSession::waitForWindowGone(const QString &title, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    // Checked before the deadline, so a window already gone gives true even with a zero timeout.
    while (windowExists(title)) {
        if (deadline.hasExpired()) {
            m_error = QStringLiteral("window \"%1\" still shown after %2 ms").arg(title).arg(timeoutMs);
            return false;
        }
        pause(PollMs);
    }
    return true;
}

QRect E2eSession::clientWindowGeometry(unsigned long window)
{
    bool ok = false;
    // xwininfo's text is read field by field: "Width: 800" gives 800, and a missing field gives
    // -1, so a missing width or height makes the rectangle invalid.
    const QString info = QString::fromLocal8Bit(
        runTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)}, &ok));
    if (!ok)
        return {};
    auto field = [&info](const char *name) {
        // The optional minus sign lets a window partly left of or above the screen give negative
        // coordinates.
        const QRegularExpression re(QString::fromLatin1(name) + QStringLiteral(":\\s*(-?\\d+)"));
        const QRegularExpressionMatch m = re.match(info);
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    };
    return QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
                 field("Height"));
}

QRect E2eSession::settledClientGeometry(unsigned long window, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    QRect previous;
    QElapsedTimer steady;
    while (true) {
        const QRect now = clientWindowGeometry(window);
        // The first reading can never count, since `previous` starts as a null rectangle; the same
        // valid rectangle must then be read over SettleMs before it is returned.
        if (!now.isValid() || now != previous)
            steady.invalidate();
        else if (!steady.isValid())
            steady.start();
        if (steady.isValid() && steady.elapsed() >= SettleMs)
            return now;
        if (deadline.hasExpired()) {
            m_error = QStringLiteral("window %1 did not stay put within %2 ms").arg(window).arg(timeoutMs);
            return {};
        }
        previous = now;
        pause(PollMs);
    }
}

QMargins E2eSession::frameExtents(unsigned long window)
{
    bool ok = false;
    const QString out = QString::fromLocal8Bit(
        runTool(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(window), QStringLiteral("_NET_FRAME_EXTENTS")}, &ok));
    // xprop prints the four cardinals after "=", e.g. "= 1, 1, 24, 4"; QMargins takes left, top,
    // right, bottom, hence captures 1, 3, 2, 4, giving left 1, top 24, right 1, bottom 4.
    const QRegularExpression re(QStringLiteral("=\\s*(\\d+),\\s*(\\d+),\\s*(\\d+),\\s*(\\d+)"));
    const QRegularExpressionMatch m = re.match(out);
    if (!ok || !m.hasMatch()) {
        m_error = QStringLiteral("no frame extents on window: ") + out;
        // Zero margins on failure, with m_error set.
        return {};
    }
    // The property holds left, right, top, bottom.
    return QMargins(m.captured(1).toInt(), m.captured(3).toInt(), m.captured(2).toInt(),
                    m.captured(4).toInt());
}

QRect E2eSession::outerGeometry(unsigned long window)
{
    const QRect client = clientWindowGeometry(window);
    if (!client.isValid())
        return {};
    // Margins grow the rectangle outward: client (100,124,800,600) with left 1, top 24, right 1,
    // bottom 4 gives (99,100,802,628); failed extents leave it unchanged.
    return client.marginsAdded(frameExtents(window));
}

bool E2eSession::waitForMainWindow(const QString &title, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    m_window = waitForWindow(title, timeoutMs);
    if (!m_window)
        return false;
    // The client-area search gets what is left of the shared timeout, but at least 1000 ms even
    // when the window appeared near the deadline.
    return locateClientArea(static_cast<int>(qMax<qint64>(deadline.remainingTime(), 1000)));
}

// The client area has a white background and the menu bar above it does not: the client
// area starts at the first white row near the left edge of the window. The window may
// still be placed or painted when it first shows, so the answer is taken once the
// geometry and the boundary have stayed the same for a while.
bool E2eSession::locateClientArea(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    QRect previousGeometry;
    int previousTop = -1;
    QElapsedTimer steady; // how long the geometry and the boundary have stayed the same
    while (true) {
        const QRect geometry = clientWindowGeometry(m_window);
        const QImage shot = screenshot();
        int top = -1;
        if (geometry.isValid() && !shot.isNull()) {
            // Only the column three pixels right of the window's left edge is examined; a run of
            // four white pixels down that column marks the client area's first row.
            const int x = geometry.left() + 3;
            const int bottom = qMin(geometry.bottom(), shot.height() - 1);
            // `x < shot.width()` guards a window reaching past the screen's right edge; `y + 4 <=
            // bottom` keeps the four-pixel run inside the window and the image.
            for (int y = geometry.top(); y + 4 <= bottom && x < shot.width(); ++y) {
                bool white = true;
                for (int dy = 0; dy < 4 && white; ++dy)
                    white = e2e::isWhite(shot.pixel(x, y + dy));
                if (white) {
                    top = y;
                    break;
                }
            }
        }
        // `top > geometry.top()` rejects a window white from its first row, as well as -1 when
        // nothing white was found; e.g. geometry top 124 with the first white run at 146 settles
        // on origin (left, 146).
        const bool same = top > geometry.top() && geometry == previousGeometry && top == previousTop;
        if (!same)
            steady.invalidate();
        else if (!steady.isValid())
            steady.start();
        if (same && steady.elapsed() >= SettleMs) {
            m_clientOrigin = QPoint(geometry.left(), top);
            return true;
        }
        if (deadline.hasExpired()) {
            m_error = QStringLiteral("no white client area found below the menu bar of the window");
            return false;
        }
        previousGeometry = geometry;
        previousTop = top;
        pause(PollMs * 2);
    }
}

// A press within 8 pixels (Manhattan) of the last one and under 600 ms after it first sleeps the
// rest of the gap: a click 200 ms later at the same spot waits 400 ms. The first click never
// waits, as m_lastClick starts off-screen and m_sinceClick invalid.
bool E2eSession::clickScreen(QPoint screenPos)
{
    // Two quick presses at one place would make a double click, which is not two clicks.
    if ((screenPos - m_lastClick).manhattanLength() < 8 && m_sinceClick.isValid() &&
        m_sinceClick.elapsed() < DoubleClickGapMs)
        pause(DoubleClickGapMs - static_cast<int>(m_sinceClick.elapsed()));
    // No --sync: it waits for the pointer to move, which never happens when it already
    // stands there. The server handles the motion before the button events anyway.
    bool ok = false;
    // Moving and clicking in one xdotool call keeps the two in order.
    runTool(QStringLiteral("xdotool"),
            {QStringLiteral("mousemove"), QString::number(screenPos.x()), QString::number(screenPos.y()),
             QStringLiteral("click"), QStringLiteral("1")},
            &ok);
    m_lastClick = screenPos;
    m_sinceClick.start();
    return ok;
}

bool E2eSession::clickClient(QPoint clientPos)
{
    return clickScreen(toScreen(clientPos));
}

bool E2eSession::key(const QString &keys)
{
    bool ok = false;
    // Relies on m_window from waitForMainWindow, which launch and stopProgram reset to 0; --sync
    // waits, at most 5 s, until the window is active, and no key is sent if that fails.
    runTool(QStringLiteral("xdotool"),
            {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(m_window)}, &ok,
            5000);
    if (!ok)
        return false;
    return keyToFocus(keys);
}

bool E2eSession::keyToFocus(const QString &keys)
{
    bool ok = false;
    // --clearmodifiers has xdotool release modifier keys still held while the combination is sent.
    runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys},
            &ok);
    return ok;
}

bool E2eSession::typeToFocus(const QString &text)
{
    bool ok = false;
    // Waits 30 ms between characters.
    runTool(QStringLiteral("xdotool"),
            {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text}, &ok);
    return ok;
}

// The close button is the right-most button in openbox's title bar; its glyph is a light
// cross on a darker button. It is found as the right-most cluster of light pixels in the
// title bar, left of the right border.
bool E2eSession::clickCloseButton()
{
    const QRect outer = outerGeometry(m_window);
    const QMargins frame = frameExtents(m_window);
    const QImage shot = screenshot();
    // The title bar is taken as the rows from the frame's top + 1 to its top + frame.top() - 2, so
    // a top frame under 8 pixels leaves too little to search.
    if (!outer.isValid() || shot.isNull() || frame.top() < 8) {
        m_error = QStringLiteral("no title bar to find the close button in");
        return false;
    }
    const int right = outer.right() - frame.right();
    const int titleTop = outer.top() + 1;
    const int titleBottom = outer.top() + frame.top() - 2;
    auto light = [](QRgb c) { return qRed(c) > 225 && qGreen(c) > 225 && qBlue(c) > 225; };
    // Right-most column holding a light pixel, then extend left while columns stay light.
    int glyphRight = -1;
    // Scans leftwards at most 40 columns from the inner side of the right border; the outer loop
    // stops after the first column holding a light pixel.
    for (int x = right; x > right - 40 && glyphRight < 0; --x)
        for (int y = titleTop; y <= titleBottom; ++y)
            if (light(shot.pixel(x, y)))
                glyphRight = x;
    if (glyphRight < 0) {
        m_error = QStringLiteral("no close button glyph in the title bar");
        return false;
    }
    int glyphLeft = glyphRight;
    int glyphTop = titleBottom;
    int glyphBottom = titleTop;
    // Grows the glyph leftwards, at most 16 columns, while each column still holds a light pixel,
    // tracking its vertical span; glyph columns 982..990 over rows 8..15 give a click at (986,
    // 11).
    for (int x = glyphRight; x > glyphRight - 16; --x) {
        bool any = false;
        for (int y = titleTop; y <= titleBottom; ++y) {
            if (light(shot.pixel(x, y))) {
                any = true;
                glyphTop = qMin(glyphTop, y);
                glyphBottom = qMax(glyphBottom, y);
            }
        }
        if (!any)
            break;
        glyphLeft = x;
    }
    return clickScreen(QPoint((glyphLeft + glyphRight) / 2, (glyphTop + glyphBottom) / 2));
}

QImage E2eSession::screenshot()
{
    bool ok = false;
    // ImageMagick's import writes the root window as PNG to standard output.
    const QByteArray png = runTool(QStringLiteral("import"),
                                   {QStringLiteral("-silent"), QStringLiteral("-window"),
                                    QStringLiteral("root"), QStringLiteral("png:-")},
                                   &ok);
    if (!ok)
        return {};
    QImage image = QImage::fromData(png, "PNG");
    if (image.isNull()) {
        m_error = QStringLiteral("screenshot could not be read");
        return {};
    }
    // Stored in one format so pixel comparisons across shots agree, and kept for reportFailure; a
    // failed shot leaves the previous good one in place.
    m_lastShot = image.convertToFormat(QImage::Format_RGB32);
    return m_lastShot;
}

QImage E2eSession::grabScreen(const QRect &screenRect)
{
    const QImage shot = screenshot();
    if (shot.isNull())
        return {};
    return shot.copy(screenRect);
}

QImage E2eSession::grabClient(const QRect &clientRect)
{
    const QImage shot = screenshot();
    if (shot.isNull())
        return {};
    // Client coordinates are shifted by the origin found in locateClientArea, so this is
    // meaningful only after waitForMainWindow succeeded.
    return shot.copy(clientRect.translated(m_clientOrigin));
}

bool E2eSession::waitUntil(const std::function<bool(const QImage &)> &condition, int timeoutMs, QImage *last)
{
    QDeadlineTimer deadline(timeoutMs);
    while (true) {
        const QImage shot = screenshot();
        if (last)
            *last = shot;
        // A failed screenshot counts as not yet met, and the condition never sees a null image;
        // `last` receives every attempt, so on timeout it holds the final one, possibly null.
        if (!shot.isNull() && condition(shot))
            return true;
        if (deadline.hasExpired()) {
            m_error = QStringLiteral("condition not met within %1 ms").arg(timeoutMs);
            return false;
        }
        pause(PollMs);
    }
}

namespace e2e {

int differingPixels(const QImage &a, const QImage &b)
{
    // -1 tells a size mismatch apart from a count of 0; whole QRgb values are compared, so a
    // one-step change in one channel counts.
    if (a.size() != b.size())
        return -1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                ++count;
    return count;
}

int countPixels(const QImage &image, const std::function<bool(QRgb)> &predicate)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (predicate(image.pixel(x, y)))
                ++count;
    return count;
}

} // namespace e2e

void E2eSession::reportFailure(const QString &suite)
{
    // The program's output is shown only while it still runs.
    if (programRunning())
        qWarning().noquote() << "program output:" << programOutput();
    if (m_lastShot.isNull())
        return;
    QString name = QStringLiteral("%1-%2-%3.png")
                       .arg(suite, QString::fromLatin1(QTest::currentTestFunction()),
                            QString::fromLatin1(QTest::currentDataTag()));
    // Every character outside letters, digits, '_', '.' and '-' becomes '_': suite "lamp", test
    // "blink", row "fast 2" give "lamp-blink-fast_2.png".
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
    const QString path = QDir::temp().filePath(name);
    if (m_lastShot.save(path))
        qWarning().noquote() << "last screenshot saved as" << path << "client area at" << m_clientOrigin;
}
