// SPDX-License-Identifier: GPL-3.0-or-later
// screenshot: starts the real program under its own X display with the end-to-end harness
// and saves a picture of its main window, frame and title bar included, as a PNG file.
// With --lab, the picture is of the motor lab, opened beside the running oscillator on a
// larger screen.
//
//   screenshot <output.png> [--lab] [program arguments...]
#include "E2eSession.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

int main(int argc, char **argv)
{
    // The harness needs an event loop of its own, not a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList arguments = QGuiApplication::arguments();
    arguments.removeFirst();
    if (arguments.isEmpty()) {
        std::fprintf(stderr, "usage: screenshot <output.png> [program arguments...]\n");
        return 2;
    }
    const QString output = arguments.takeFirst();
    const bool lab = !arguments.isEmpty() && arguments.first() == QLatin1String("--lab");
    if (lab)
        arguments = {QStringLiteral("4")};

    // A home of its own, so that no setting of the user's plays a part.
    QTemporaryDir folder;
    QProcessEnvironment env;
    env.insert(QStringLiteral("HOME"), folder.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(QStringLiteral(".config")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), folder.filePath(QStringLiteral(".cache")));

    E2eSession session;
    session.setProgramEnvironment(env);
    const QString title = QStringLiteral("Vivuvev Orova Ruvovavovevoz");
    if (!folder.isValid() || !session.startDisplay(10000, lab ? QSize(1920, 1080) : QSize(1024, 768)) ||
        !session.launch(QStringLiteral(STEPMOTOR_BINARY), arguments, folder.path()) ||
        !session.waitForMainWindow(title, 20000)) {
        std::fprintf(stderr, "screenshot: %s\n", qPrintable(session.lastError()));
        return 1;
    }
    unsigned long window = session.mainWindow();
    if (lab) {
        // The oscillator runs; the lab follows it for a few seconds.
        session.key(QStringLiteral("p"));
        session.key(QStringLiteral("ctrl+l"));
        window = session.waitForWindow(QStringLiteral("Motor Lab"), 20000);
        if (!window) {
            std::fprintf(stderr, "screenshot: %s\n", qPrintable(session.lastError()));
            return 1;
        }
        // Made as large as a user would make it for a picture, once it has been placed.
        QThread::sleep(4);
        session.runTool(QStringLiteral("xdotool"), {QStringLiteral("windowmove"), QString::number(window),
                                                    QStringLiteral("20"), QStringLiteral("20")});
        session.runTool(QStringLiteral("xdotool"), {QStringLiteral("windowsize"), QString::number(window),
                                                    QStringLiteral("1280"), QStringLiteral("860")});
        QThread::sleep(4);
    }
    const QRect frame = session.outerGeometry(window);
    const QImage picture = session.grabScreen(frame);
    if (picture.isNull() || !picture.save(output, "PNG")) {
        std::fprintf(stderr, "screenshot: cannot write %s\n", qPrintable(output));
        return 1;
    }
    std::printf("%s: %dx%d\n", qPrintable(output), picture.width(), picture.height());
    return 0;
}
