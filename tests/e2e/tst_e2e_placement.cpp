// SPDX-License-Identifier: GPL-3.0-or-later
// End-to-end: where the help viewer and the coil signals window go beside the main window,
// by the frames openbox draws, on a small and a larger screen; and that the coil signals
// window comes back where it was left, with its title bar on the screen.

#include "E2eSuite.h"
#include "SuiteMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

const QString HelpTitle = QStringLiteral("Stepper Motor Demonstrations \u2013 Help");
const QString SignalsTitle = QStringLiteral("Coil Signals");
const QString HelpFile = QStringLiteral("RUDEVUREVUR.HLP");
constexpr int WindowTimeoutMs = 10000;
const QSize SmallScreen(1024, 768);
const QSize LargeScreen(1280, 1024);

QString describe(const QRect &r)
{
    return QStringLiteral("(%1,%2) %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TestEndToEndPlacement : public E2eSuite
{
    Q_OBJECT
public:
    TestEndToEndPlacement() : E2eSuite(QStringLiteral("tst_e2e_placement"), SmallScreen) {}

private slots:
    void besideTheMainWindow_data();
    void besideTheMainWindow();
    void coilSignalsComesBackWhereLeft_data();
    void coilSignalsComesBackWhereLeft();

private:
    // A display of this size from now on (a new one when the size changes).
    bool useScreen(QSize size);
    // Opens the coil signals window with its key and returns its frame once it stays put.
    QRect openSignals(unsigned long *window = nullptr);
    // Closes it with its key (which keeps its place) and ends the program.
    void closeSignalsAndStop();

    QSize m_screen = SmallScreen;
};

bool TestEndToEndPlacement::useScreen(QSize size)
{
    if (size == m_screen)
        return true;
    const QProcessEnvironment environment = m_session->programEnvironment();
    m_session.reset(); // its display goes first
    m_session = std::make_unique<E2eSession>();
    m_session->setProgramEnvironment(environment);
    m_screen = size;
    return m_session->startDisplay(10000, size);
}

QRect TestEndToEndPlacement::openSignals(unsigned long *window)
{
    if (!m_session->key(QStringLiteral("ctrl+g")))
        return {};
    const unsigned long id = m_session->waitForWindow(SignalsTitle, WindowTimeoutMs);
    if (!id || !m_session->settledClientGeometry(id, WindowTimeoutMs).isValid())
        return {};
    if (window)
        *window = id;
    return m_session->outerGeometry(id);
}

void TestEndToEndPlacement::closeSignalsAndStop()
{
    QVERIFY(m_session->key(QStringLiteral("ctrl+g")));
    QVERIFY2(m_session->waitForWindowGone(SignalsTitle, WindowTimeoutMs), qPrintable(failure()));
    m_session->stopProgram();
}

void TestEndToEndPlacement::besideTheMainWindow_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("keys"); // what opens the window
    // Grouped by screen: the display changes once. On the small screen neither fits beside
    // the main window as it is: the diagram scrolls, the viewer folds its panes away.
    QTest::newRow("help viewer, 1024x768") << SmallScreen << HelpTitle << "F1";
    QTest::newRow("coil signals, 1024x768") << SmallScreen << SignalsTitle << "ctrl+g";
    QTest::newRow("help viewer, 1280x1024") << LargeScreen << HelpTitle << "F1";
    QTest::newRow("coil signals, 1280x1024") << LargeScreen << SignalsTitle << "ctrl+g";
}

// The first time, the window's frame lies on the screen beside the main window's, clear of
// it, made smaller where the room beside is smaller than the window.
void TestEndToEndPlacement::besideTheMainWindow()
{
    QFETCH(QSize, screen);
    QFETCH(QString, title);
    QFETCH(QString, keys);
    if (title == HelpTitle) {
        const QString helpFile = QFileInfo(QStringLiteral(STEPMOTOR_BINARY)).dir().filePath(HelpFile);
        QVERIFY2(QFile::exists(helpFile), qPrintable(helpFile + QStringLiteral(" is not built")));
    }
    QVERIFY2(useScreen(screen), qPrintable(failure()));
    QVERIFY2(start(), qPrintable(failure()));

    QVERIFY2(m_session->key(keys), qPrintable(failure()));
    const unsigned long window = m_session->waitForWindow(title, WindowTimeoutMs);
    QVERIFY2(window, qPrintable(failure()));
    QVERIFY2(m_session->settledClientGeometry(window, WindowTimeoutMs).isValid(), qPrintable(failure()));
    const QRect frame = m_session->outerGeometry(window);
    const QRect mainFrame = m_session->outerGeometry(m_session->mainWindow());
    QVERIFY2(frame.isValid() && mainFrame.isValid(), qPrintable(failure()));
    const QString where =
        QStringLiteral("%1 at %2, the main window at %3").arg(title, describe(frame), describe(mainFrame));
    const QRect screenRect(QPoint(0, 0), screen);
    QVERIFY2(screenRect.contains(frame), qPrintable(where + QStringLiteral(": off the screen")));
    QVERIFY2(!frame.intersects(mainFrame), qPrintable(where + QStringLiteral(": they overlap")));
}

void TestEndToEndPlacement::coilSignalsComesBackWhereLeft_data()
{
    QTest::addColumn<QPoint>("moveTo"); // where the user drags the window's client area; none: left beside
    QTest::addColumn<QPoint>("comesBackTo"); // its frame's corner in the next run; none: where it was
    QTest::newRow("left beside the main window") << QPoint() << QPoint();
    QTest::newRow("dragged elsewhere") << QPoint(60, 50) << QPoint();
    // openbox lets a window go up to its client area's top: the title bar is then off the
    // screen, and the next run brings it back down onto it.
    QTest::newRow("dragged with its title bar above the screen") << QPoint(300, 0) << QPoint(299, 0);
}

// Closing the window keeps its place; the next run puts its frame exactly there, not by
// one corner where the other was.
void TestEndToEndPlacement::coilSignalsComesBackWhereLeft()
{
    QFETCH(QPoint, moveTo);
    QFETCH(QPoint, comesBackTo);
    QVERIFY2(useScreen(LargeScreen), qPrintable(failure()));
    QVERIFY2(start(), qPrintable(failure()));
    unsigned long window = 0;
    QRect left = openSignals(&window);
    QVERIFY2(left.isValid(), qPrintable(failure()));
    if (!moveTo.isNull()) {
        m_session->runTool(QStringLiteral("xdotool"),
                           {QStringLiteral("windowmove"), QStringLiteral("--sync"), QString::number(window),
                            QString::number(moveTo.x()), QString::number(moveTo.y())});
        QVERIFY2(m_session->settledClientGeometry(window, WindowTimeoutMs).isValid(), qPrintable(failure()));
        left = m_session->outerGeometry(window);
    }
    closeSignalsAndStop();
    if (QTest::currentTestFailed())
        return;

    const QRect expected(comesBackTo.isNull() ? left.topLeft() : comesBackTo, left.size());
    for (int run = 1; run <= 2; ++run) {
        QVERIFY2(start(), qPrintable(failure()));
        const QRect back = openSignals();
        QVERIFY2(back.isValid(), qPrintable(failure()));
        QVERIFY2(back == expected,
                 qPrintable(QStringLiteral("run %1: left at %2, comes back at %3, expected %4")
                                .arg(run + 1)
                                .arg(describe(left), describe(back), describe(expected))));
        closeSignalsAndStop();
        if (QTest::currentTestFailed())
            return;
    }
}

STEPMOTOR_QTEST_GUILESS_MAIN(TestEndToEndPlacement)
#include "tst_e2e_placement.moc"
