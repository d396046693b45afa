// SPDX-License-Identifier: GPL-3.0-or-later
#include "E2eSuite.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTest>

namespace {
// Bounds launching the program together with finding its main window and settling its client area.
constexpr int StartTimeoutMs = 15000;
} // namespace

bool E2eSuite::start(const QStringList &arguments, const QString &folder)
{
    // An empty folder means the test's temporary folder; the window is waited for only if the
    // launch succeeded.
    return m_session->launch(QStringLiteral(STEPMOTOR_BINARY), arguments,
                             folder.isEmpty() ? m_folder->path() : folder) &&
           m_session->waitForMainWindow(MainTitle, StartTimeoutMs);
}

void E2eSuite::initTestCase()
{
    QVERIFY2(QFile::exists(QStringLiteral(STEPMOTOR_BINARY)), STEPMOTOR_BINARY);
    m_session = std::make_unique<E2eSession>();
    QVERIFY2(m_session->startDisplay(10000, m_screenSize), qPrintable(failure()));
}

void E2eSuite::init()
{
    // Each test gets a fresh folder, deleted in cleanup, with the program's home inside it, so
    // settings one test writes never reach the next.
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_home = m_folder->filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(m_home));
    QProcessEnvironment env;
    env.insert(QStringLiteral("HOME"), m_home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), m_home + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_home + QStringLiteral("/.local/share"));
    // The program speaks the desktop's language: the suites look for its English texts.
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    m_session->setProgramEnvironment(env);
}

void E2eSuite::cleanup()
{
    // Reported before stopProgram, since output is printed only while the program still runs.
    if (QTest::currentTestFailed())
        m_session->reportFailure(m_name);
    m_session->stopProgram();
    m_folder.reset();
}

void E2eSuite::cleanupTestCase()
{
    // Destroying the session kills the program, openbox and Xvfb.
    m_session.reset();
}

// The moc output of E2eSuite.h, compiled here rather than in a file of its own.
#include "moc_E2eSuite.cpp"
