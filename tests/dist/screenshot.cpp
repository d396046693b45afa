// SPDX-License-Identifier: GPL-3.0-or-later
// screenshot: starts the real program under its own X display with the end-to-end harness
// and saves a picture of its main window, frame and title bar included, as a PNG file.
//
//   screenshot <output.png> [program arguments...]
#include "E2eSession.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcessEnvironment>
#include <QTemporaryDir>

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

    // A home of its own, so that no setting of the user's plays a part.
    QTemporaryDir folder;
    QProcessEnvironment env;
    env.insert(QStringLiteral("HOME"), folder.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(QStringLiteral(".config")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), folder.filePath(QStringLiteral(".cache")));

    E2eSession session;
    session.setProgramEnvironment(env);
    const QString title = QStringLiteral("Vivuvev Orova Ruvovavovevoz");
    if (!folder.isValid() || !session.startDisplay() ||
        !session.launch(QStringLiteral(STEPMOTOR_BINARY), arguments, folder.path()) ||
        !session.waitForMainWindow(title, 20000)) {
        std::fprintf(stderr, "screenshot: %s\n", qPrintable(session.lastError()));
        return 1;
    }
    const QRect frame = session.outerGeometry(session.mainWindow());
    const QImage picture = session.grabScreen(frame);
    if (picture.isNull() || !picture.save(output, "PNG")) {
        std::fprintf(stderr, "screenshot: cannot write %s\n", qPrintable(output));
        return 1;
    }
    std::printf("%s: %dx%d\n", qPrintable(output), picture.width(), picture.height());
    return 0;
}
