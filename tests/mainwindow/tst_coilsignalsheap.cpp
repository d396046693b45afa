// SPDX-License-Identifier: GPL-3.0-or-later
// The coil signals window open while the motor runs for long: after the first steps the
// program keeps no more memory, however many steps the diagram draws.
#include "FormFixture.h"
#include "ProcessUse.h"
#include "SuiteMain.h"
#include "mainwindow/CoilSignalsWindow.h"

#include <QAction>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

class TestCoilSignalsHeap : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void runningLongKeepsNothing();
};

void TestCoilSignalsHeap::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("Halvorn"));
    QCoreApplication::setApplicationName(QStringLiteral("stepmotor-coilsignals-test"));
    QSettings().clear();
}

void TestCoilSignalsHeap::runningLongKeepsNothing()
{
    FormFixture fixture;
    const auto form = fixture.shown();
    in(form).Oscillator1->trigger();
    in(form).CoilSignals1->trigger();
    CoilSignalsWindow *w = form->coilSignalsWindow();
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // Each pulse drawn in the window before the next, as the timer gives them.
    const auto pulse = [&](int count) {
        for (int i = 0; i < count; ++i) {
            form->Timer2Timer(in(form).Timer1);
            QCoreApplication::processEvents();
        }
    };
    pulse(1000);
    if (heapInUse() == 0)
        QSKIP("the heap is not the C library's here (a sanitizer build): nothing to measure");

    // 400 steps bring 100 new step numbers: laid out and kept, each would take some
    // hundreds of bytes.
    constexpr int Stretches = 8;
    constexpr int Pulses = 400;
    const qint64 median = medianHeapKept(Stretches, "400 more pulses", [&] { pulse(Pulses); });
    QVERIFY2(median < 8 * 1024, qPrintable(QStringLiteral("typical stretch keeps %1 bytes").arg(median)));
}

STEPMOTOR_QTEST_MAIN(TestCoilSignalsHeap)
#include "tst_coilsignalsheap.moc"
