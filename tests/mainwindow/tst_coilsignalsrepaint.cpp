// SPDX-License-Identifier: GPL-3.0-or-later
// The timing diagram while the motor runs: the laid-out texts it keeps stay few however
// many steps it has drawn.
#include "CoilSignalsPainter.h"
#include "CoilSignalsWindow.h"
#include "FormFixture.h"
#include "LabelTextCache.h"
#include "SuiteMain.h"

#include <QAction>
#include <QSettings>
#include <QStandardPaths>

class TestCoilSignalsRepaint : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void keptTextsStayFew();

private:
    // Opens the coil signals window on the oscillator.
    CoilSignalsWindow *openOnOscillator();
    // Pulses, each drawn in the window before the next.
    void pulse(int count);

    std::unique_ptr<FormFixture> m_fixture;
    std::unique_ptr<TStepperMotorForm> m_form;
};

void TestCoilSignalsRepaint::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("Halvorn"));
    QCoreApplication::setApplicationName(QStringLiteral("stepmotor-coilsignals-test"));
}

void TestCoilSignalsRepaint::init()
{
    QSettings().clear();
    m_fixture = std::make_unique<FormFixture>();
    m_form = m_fixture->shown();
}

void TestCoilSignalsRepaint::cleanup()
{
    m_form.reset();
    m_fixture.reset();
}

CoilSignalsWindow *TestCoilSignalsRepaint::openOnOscillator()
{
    m_form->Oscillator1->trigger();
    m_form->CoilSignals1->trigger();
    CoilSignalsWindow *w = m_form->coilSignalsWindow();
    if (!w || !QTest::qWaitForWindowExposed(w))
        return nullptr;
    return w;
}

void TestCoilSignalsRepaint::pulse(int count)
{
    for (int i = 0; i < count; ++i) {
        m_form->Timer2Timer(m_form->Timer1);
        QCoreApplication::processEvents();
    }
}

void TestCoilSignalsRepaint::keptTextsStayFew()
{
    QVERIFY(openOnOscillator());
    // A new step number every fourth step: 500 of them.
    pulse(2000);
    QCOMPARE(m_form->signalHistory().column(stepcore::SignalHistory::Capacity - 1).step, 2000);
    QVERIFY2(coilsignals::keptTextCount() <= coilsignals::LabelTextCache::Capacity,
             qPrintable(QStringLiteral("%1 texts kept").arg(coilsignals::keptTextCount())));
}

STEPMOTOR_QTEST_MAIN(TestCoilSignalsRepaint)
#include "tst_coilsignalsrepaint.moc"
