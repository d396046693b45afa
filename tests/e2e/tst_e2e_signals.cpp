// SPDX-License-Identifier: GPL-3.0-or-later
// End-to-end: the coil signals window opened from the "Demonstration" menu, filled by a
// running oscillator, and the main window left exactly as it would be without it.

#include "E2eColours.h"
#include "E2eSuite.h"
#include "SuiteMain.h"

#include <QTest>

namespace {

const QString SignalsTitle = QStringLiteral("Coil Signals");
constexpr int WindowTimeoutMs = 10000;

// The diagram's label column and margins, kept clear of the columns looked at.
constexpr int LabelsRight = 52;
constexpr int Margin = 8;
constexpr int ColumnWidth = 18;
constexpr int Capacity = 32;

} // namespace

class TestEndToEndSignals : public E2eSuite
{
    Q_OBJECT
public:
    TestEndToEndSignals() : E2eSuite(QStringLiteral("tst_e2e_signals")) {}

private slots:
    void diagramFollowsOscillatorAndLeavesMainWindowAlone();

private:
    // Runs the oscillator for a while from a fresh set-up, stops it and sets the
    // demonstration up again; with `diagram`, the coil signals window is open meanwhile
    // and watched. Leaves a picture of the main window (menu bar and client area) in `main`.
    void runOscillator(bool diagram, QImage *main);
};

void TestEndToEndSignals::runOscillator(bool diagram, QImage *main)
{
    QVERIFY2(start(), qPrintable(failure()));
    QVERIFY(m_session->key(QStringLiteral("alt+4")));

    unsigned long window = 0;
    QRect columns; // the columns of the diagram on the screen, below the window's menu bar
    if (diagram) {
        // "Demonstration" > "Coil signals", from the keyboard.
        QVERIFY(m_session->key(QStringLiteral("alt+d")));
        QVERIFY(m_session->keyToFocus(QStringLiteral("s")));
        window = m_session->waitForWindow(SignalsTitle, WindowTimeoutMs);
        QVERIFY2(window, qPrintable(failure()));
        const QRect client = m_session->clientWindowGeometry(window);
        QVERIFY2(client.isValid(), qPrintable(failure()));
        // The columns area takes the whole width right of the labels; the diagram
        // lies at the bottom of the window, below its menu bar.
        columns = QRect(client.left() + LabelsRight, client.top() + 30, Capacity * ColumnWidth,
                        client.height() - 30 - Margin);
        QImage empty;
        QVERIFY2(m_session->waitUntil(
                     [&](const QImage &screen) {
                         return e2e::countPixels(screen.copy(columns), e2e::isDark) == 0;
                     },
                     5000, &empty),
                 "the new diagram is not empty");
    }

    QVERIFY(m_session->key(QStringLiteral("p"))); // run
    if (diagram) {
        // The key raised the main window; bring the diagram to the front again.
        m_session->runTool(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"),
                                                       QStringLiteral("--sync"), QString::number(window)});
        const QRect newest(columns.right() - ColumnWidth + 1, columns.top(), ColumnWidth, columns.height());
        const QRect oldest(columns.left(), columns.top(), ColumnWidth, columns.height());
        QVERIFY2(
            m_session->waitUntil(
                [&](const QImage &screen) { return e2e::countPixels(screen.copy(newest), e2e::isDark) > 20; },
                5000),
            "no column appears at the right");
        // After 32 pulses the oldest place is filled, and the columns move on.
        QImage full;
        QVERIFY2(
            m_session->waitUntil(
                [&](const QImage &screen) { return e2e::countPixels(screen.copy(oldest), e2e::isDark) > 20; },
                15000, &full),
            "the columns never reach the left end");
        QVERIFY2(m_session->waitUntil(
                     [&](const QImage &screen) {
                         return e2e::differingPixels(screen.copy(columns), full.copy(columns)) > 50;
                     },
                     5000),
                 "the full diagram does not scroll");
    } else {
        QTest::qWait(2000);
    }
    QVERIFY(m_session->key(QStringLiteral("p"))); // stop

    if (diagram) {
        QVERIFY(m_session->key(QStringLiteral("ctrl+g")));
        QVERIFY2(m_session->waitForWindowGone(SignalsTitle, WindowTimeoutMs), qPrintable(failure()));
    }
    QVERIFY(m_session->key(QStringLiteral("alt+4")));
    const QRect mainRect = m_session->clientWindowGeometry(m_session->mainWindow());
    // Two looks that agree: the window has settled.
    QImage previous;
    QVERIFY(m_session->waitUntil(
        [&](const QImage &screen) {
            const QImage now = screen.copy(mainRect);
            const bool same = now == previous;
            previous = now;
            return same;
        },
        5000));
    *main = previous;
    m_session->stopProgram();
}

void TestEndToEndSignals::diagramFollowsOscillatorAndLeavesMainWindowAlone()
{
    QImage without, with;
    runOscillator(false, &without);
    if (QTest::currentTestFailed())
        return;
    runOscillator(true, &with);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(with.size(), without.size());
    QCOMPARE(e2e::differingPixels(with, without), 0);
}

STEPMOTOR_QTEST_GUILESS_MAIN(TestEndToEndSignals)
#include "tst_e2e_signals.moc"
