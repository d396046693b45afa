// SPDX-License-Identifier: GPL-3.0-or-later
// End-to-end: the program installed with `cmake --install` into a temporary DESTDIR, started
// from there under its own X display; F1 opens the help viewer, which finds the help file of
// the desktop's language in the installed share folder and shows a topic of it; the viewer
// comes with the module the program loads from its installed library folder.

#include "E2eColours.h"
#include "E2eSuite.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

namespace {

const QString HelpFile = QStringLiteral("RUDEVUREVUR.HLP");
// The viewer takes the title of the help file it opened for its own; until then, and when
// the file cannot be opened, it shows the file's name.
const QString OpenViewerTitle = QStringLiteral("Stepper Motor Demonstrations \u2013 Help");
const QString ProblemViewerTitle = HelpFile + QStringLiteral(" \u2013 Help");
constexpr int WindowTimeoutMs = 15000;

} // namespace

class TestInstalled : public E2eSuite
{
    Q_OBJECT
public:
    TestInstalled() : E2eSuite(QStringLiteral("tst_installed")) {}

private slots:
    void installedProgramFindsItsHelp_data();
    void installedProgramFindsItsHelp();
    void missingModuleIsReported();
    void installedSimulatorRuns();

private:
    // The help viewer's window whose title begins with the help file's own title `title`
    // (the rest of it, the word for help, is the program's translation); 0 when none
    // appears within the timeout. The window names of a program whose locale the system
    // lacks are not comparable whole: only the title's start is matched.
    unsigned long viewerTitled(const QString &title);
    // Installs the build into `destdir` under `prefix`; false with the output in `log`.
    static bool install(const QString &destdir, const QString &prefix, QString *log);
};

bool TestInstalled::install(const QString &destdir, const QString &prefix, QString *log)
{
    QProcess cmake;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DESTDIR"), destdir);
    cmake.setProcessEnvironment(env);
    cmake.setProcessChannelMode(QProcess::MergedChannels);
    cmake.start(QStringLiteral(STEPMOTOR_CMAKE),
                {QStringLiteral("--install"), QStringLiteral(STEPMOTOR_BUILD_DIR), QStringLiteral("--prefix"),
                 prefix});
    const bool done = cmake.waitForFinished(120000);
    *log = QString::fromLocal8Bit(cmake.readAll());
    return done && cmake.exitStatus() == QProcess::NormalExit && cmake.exitCode() == 0;
}

unsigned long TestInstalled::viewerTitled(const QString &title)
{
    QString pattern;
    for (const QChar c : title) {
        if (QStringLiteral(".[]{}()*+?^$|\\").contains(c))
            pattern += QLatin1Char('\\');
        pattern += c;
    }
    QDeadlineTimer deadline(WindowTimeoutMs);
    while (!deadline.hasExpired()) {
        const QByteArray found = m_session->runTool(
            QStringLiteral("xdotool"),
            {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
             QStringLiteral("^") + pattern + QStringLiteral(" ")});
        bool ok = false;
        const unsigned long window = found.split('\n').first().trimmed().toULong(&ok);
        if (ok)
            return window;
        QTest::qWait(50);
    }
    return 0;
}

void TestInstalled::installedProgramFindsItsHelp_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<bool>("helpInstalled");
    QTest::addColumn<QString>("lang");      // the desktop's LANG
    QTest::addColumn<QString>("helpFile");  // the help file the viewer opens
    QTest::addColumn<QString>("helpTitle"); // that file's own title, where not English
    QTest::newRow("/usr") << QStringLiteral("/usr") << true << QString() << HelpFile << QString();
    // Without its help file the viewer opens none: what the row above sees is the installed
    // file.
    QTest::newRow("/usr, help file removed")
        << QStringLiteral("/usr") << false << QString() << HelpFile << QString();
    // A Dutch or German desktop gets the help in its language.
    QTest::newRow("/usr, Dutch desktop") << QStringLiteral("/usr") << true << "nl_NL.UTF-8"
                                         << "RUDEVUREVUR_nl.HLP"
                                         << "Stappenmotordemonstraties";
    QTest::newRow("/usr, German desktop") << QStringLiteral("/usr") << true << "de_DE.UTF-8"
                                          << "RUDEVUREVUR_de.HLP"
                                          << "Schrittmotor-Demonstrationen";
}

void TestInstalled::installedProgramFindsItsHelp()
{
    QFETCH(QString, prefix);
    QFETCH(bool, helpInstalled);
    QFETCH(QString, lang);
    QFETCH(QString, helpFile);
    QFETCH(QString, helpTitle);

    const QString destdir = m_folder->filePath(QStringLiteral("dest"));
    QString log;
    QVERIFY2(install(destdir, prefix, &log), qPrintable(log));
    const QString root = destdir + prefix;
    const QString program = root + QStringLiteral("/bin/stepmotor");
    const QString installedHelp = root + QStringLiteral("/share/stepmotor/") + helpFile;
    QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program + QStringLiteral(" is not installed")));
    QVERIFY2(QFileInfo(installedHelp).isFile(),
             qPrintable(installedHelp + QStringLiteral(" is not installed")));
    QVERIFY2(!QFile::exists(root + QStringLiteral("/bin/") + HelpFile),
             "the help file lies beside the program");
    // The viewer comes with the program's module, which lies in its private library folder
    // only, with the platform layer's library that both link: the program starts only when
    // it finds that library there, and F1 below finds the module there.
    for (const QString &name : {QStringLiteral("libstepondemand.so"), QStringLiteral("libsteplab.so"),
                                QStringLiteral("libstepplatform.so")}) {
        const QString library = root + QStringLiteral("/" STEPMOTOR_MODULEDIR "/") + name;
        QVERIFY2(QFileInfo(library).isFile(), qPrintable(library + QStringLiteral(" is not installed")));
        QVERIFY2(!QFile::exists(root + QStringLiteral("/bin/") + name),
                 qPrintable(name + QStringLiteral(" lies beside the program")));
    }
    if (!helpInstalled)
        QVERIFY(QFile::remove(installedHelp));

    if (!lang.isEmpty()) {
        QProcessEnvironment desktop = m_session->programEnvironment();
        // The desktop's language alone: no LANGUAGE over it.
        desktop.remove(QStringLiteral("LANGUAGE"));
        desktop.insert(QStringLiteral("LANG"), lang);
        m_session->setProgramEnvironment(desktop);
    }
    QVERIFY2(m_session->launch(program, {}, m_folder->path()), qPrintable(failure()));
    QVERIFY2(m_session->waitForMainWindow(MainTitle, WindowTimeoutMs), qPrintable(failure()));
    QVERIFY2(m_session->key(QStringLiteral("F1")), qPrintable(failure()));
    unsigned long viewer = 0;
    if (helpTitle.isEmpty())
        viewer =
            m_session->waitForWindow(helpInstalled ? OpenViewerTitle : ProblemViewerTitle, WindowTimeoutMs);
    else
        viewer = viewerTitled(helpTitle);
    QVERIFY2(viewer, qPrintable(failure()));

    // The topic, under the tool bar (beside the contents, or alone in a viewer made narrow
    // beside the main window), is drawn and stays (two looks agree).
    const QRect client = m_session->clientWindowGeometry(viewer);
    QVERIFY2(client.width() > 150 && client.height() > 200, qPrintable(failure()));
    constexpr int ToolBar = 56;
    const QRect topic(client.left() + client.width() * 2 / 5, client.top() + ToolBar,
                      client.width() * 3 / 5 - 12, client.height() - ToolBar - 12);
    QImage previous;
    const bool drawn = m_session->waitUntil(
        [&](const QImage &screen) {
            const QImage now = screen.copy(topic);
            const bool steady = now == previous && e2e::countPixels(now, e2e::isInk) > 100;
            previous = now;
            return steady;
        },
        WindowTimeoutMs);
    QVERIFY2(drawn, "the viewer shows no text");
    if (!helpInstalled)
        QVERIFY2(!m_session->windowExists(OpenViewerTitle), "the viewer opened a help file");
    // The English help file, there too, was not the one opened.
    if (!helpTitle.isEmpty())
        QVERIFY2(!m_session->windowExists(OpenViewerTitle), "the viewer opened the English help");
    QVERIFY2(m_session->programRunning(), "the program ended");
}

// stepmotor-sim is installed beside the program with its manual page, and runs from there.
void TestInstalled::installedSimulatorRuns()
{
    const QString destdir = m_folder->filePath(QStringLiteral("dest"));
    QString log;
    QVERIFY2(install(destdir, QStringLiteral("/usr"), &log), qPrintable(log));
    const QString root = destdir + QStringLiteral("/usr");
    const QString tool = root + QStringLiteral("/bin/stepmotor-sim");
    QVERIFY2(QFileInfo(tool).isExecutable(), qPrintable(tool + QStringLiteral(" is not installed")));
    const QString page = root + QStringLiteral("/share/man/man1/stepmotor-sim.1.gz");
    QVERIFY2(QFileInfo(page).isFile(), qPrintable(page + QStringLiteral(" is not installed")));
    QProcess run;
    run.setWorkingDirectory(m_folder->path());
    run.start(tool, {QStringLiteral("--rate"), QStringLiteral("10"), QStringLiteral("--pulses"),
                     QStringLiteral("2")});
    QVERIFY(run.waitForFinished(60000));
    QCOMPARE(run.exitCode(), 0);
    const QByteArray summary = run.readAllStandardOutput();
    QVERIFY2(summary.contains("pulses=2\n") && summary.contains("missed_steps=0\n"), summary.constData());
}

// An installed copy whose module has gone: the window starts as always (it needs none of
// the module), and F1 then brings an error box (captioned with the window's title) instead
// of a crash or of nothing; the program goes on.
void TestInstalled::missingModuleIsReported()
{
    const QString destdir = m_folder->filePath(QStringLiteral("dest"));
    QString log;
    QVERIFY2(install(destdir, QStringLiteral("/usr"), &log), qPrintable(log));
    const QString root = destdir + QStringLiteral("/usr");
    QVERIFY(QFile::remove(root + QStringLiteral("/" STEPMOTOR_MODULEDIR "/libstepondemand.so")));

    QVERIFY2(m_session->launch(root + QStringLiteral("/bin/stepmotor"), {}, m_folder->path()),
             qPrintable(failure()));
    QVERIFY2(m_session->waitForMainWindow(MainTitle, WindowTimeoutMs), qPrintable(failure()));
    QCOMPARE(m_session->windowCount(MainTitle), 1);
    QVERIFY2(m_session->key(QStringLiteral("F1")), qPrintable(failure()));
    QTRY_COMPARE_WITH_TIMEOUT(m_session->windowCount(MainTitle), 2, WindowTimeoutMs);
    QVERIFY(!m_session->windowExists(OpenViewerTitle));
    QVERIFY2(m_session->keyToFocus(QStringLiteral("Return")), qPrintable(failure()));
    QTRY_COMPARE_WITH_TIMEOUT(m_session->windowCount(MainTitle), 1, WindowTimeoutMs);
    QVERIFY2(m_session->programRunning(), "the program ended");
}

QTEST_GUILESS_MAIN(TestInstalled)
#include "tst_installed.moc"
