// SPDX-License-Identifier: GPL-3.0-or-later
// The main of a test program that holds several QtTest suites (see SuiteMain.h).
//
//   <program> <suite> [QtTest options...]   runs one suite, as its own program would
//   <program> [QtTest options...]           runs every suite in turn, each in a process
//                                           of its own, and fails if any of them fails
#include "SuiteMain.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <cstring>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace testsuites {

static std::vector<Suite> &suites()
{
    static std::vector<Suite> all;
    return all;
}

bool addSuite(const Suite &suite)
{
    suites().push_back(suite);
    return true;
}

static QString suiteName(const Suite &suite)
{
    return QFileInfo(QString::fromLocal8Bit(suite.sourceFile)).completeBaseName();
}

// Runs one suite with the application QtTest's main would give it. The application keeps
// the suite's name, as it had when the suite was a program of its own: settings and
// cache folders follow that name.
static int runSuite(const Suite &suite, int argc, char **argv)
{
    const QString name = suiteName(suite);
    suite.initMain();
    switch (suite.application) {
    case Application::None:
        QCoreApplication::setApplicationName(name);
        return suite.run(argc, argv);
    case Application::Core: {
        QCoreApplication app(argc, argv);
        app.setAttribute(Qt::AA_Use96Dpi, true);
        QCoreApplication::setApplicationName(name);
        return suite.run(argc, argv);
    }
    case Application::Widgets: {
        QApplication app(argc, argv);
        app.setAttribute(Qt::AA_Use96Dpi, true);
        QCoreApplication::setApplicationName(name);
        return suite.run(argc, argv);
    }
    }
    return 1;
}

// Runs every suite in a child process of this program, one after the other.
static int runAll(int argc, char **argv)
{
    int failed = 0;
    for (const Suite &suite : suites()) {
        const QByteArray name = suiteName(suite).toLocal8Bit();
        std::vector<char *> args{argv[0], const_cast<char *>(name.constData())};
        args.insert(args.end(), argv + 1, argv + argc);
        args.push_back(nullptr);
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child < 0) {
            std::perror("fork");
            return 1;
        }
        if (child == 0) {
            execv("/proc/self/exe", args.data());
            std::perror("execv");
            _exit(127);
        }
        int status = 0;
        if (waitpid(child, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "%s: FAILED\n", name.constData());
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}

} // namespace testsuites

int main(int argc, char *argv[])
{
    using namespace testsuites;
    if (argc < 2 || argv[1][0] == '-')
        return runAll(argc, argv);
    for (const Suite &suite : suites()) {
        if (suiteName(suite) == QString::fromLocal8Bit(argv[1])) {
            // The suite's name leaves the arguments; QtTest reads the rest.
            std::vector<char *> args{argv[0]};
            args.insert(args.end(), argv + 2, argv + argc);
            args.push_back(nullptr);
            int count = argc - 1;
            return runSuite(suite, count, args.data());
        }
    }
    std::fprintf(stderr, "No suite named %s. The suites of this program:\n", argv[1]);
    for (const Suite &suite : suites())
        std::fprintf(stderr, "  %s\n", qPrintable(suiteName(suite)));
    return 2;
}
