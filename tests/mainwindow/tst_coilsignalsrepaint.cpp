// SPDX-License-Identifier: GPL-3.0-or-later
// The timing diagram while the motor runs: a step repaints what it changed, and the
// diagram kept drawn is, pixel for pixel, the diagram drawn from scratch; the laid-out
// texts it keeps stay few however many steps it has drawn.
#include "FormFixture.h"
#include "SuiteMain.h"
#include "mainwindow/CoilSignalsCanvas.h"
#include "mainwindow/CoilSignalsPainter.h"
#include "mainwindow/CoilSignalsWindow.h"
#include "mainwindow/LabelTextCache.h"

#include <QAction>
#include <QPaintEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>

using stepcore::SignalHistory;
using stepcore::SignalMode;

Q_DECLARE_METATYPE(stepcore::SignalMode)

namespace {

// Where two pictures first differ, or an empty text when they are equal.
QString difference(const QImage &got, const QImage &expected)
{
    if (got.size() != expected.size())
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(got.width())
            .arg(got.height())
            .arg(expected.width())
            .arg(expected.height());
    const QImage a = got.convertToFormat(QImage::Format_RGB32);
    const QImage b = expected.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("pixel (%1, %2) is %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(QColor(a.pixel(x, y)).name(), QColor(b.pixel(x, y)).name());
        }
    }
    return {};
}

// The whole diagram drawn from scratch.
QImage fromScratch(const SignalHistory &history, qreal scale)
{
    QImage image(coilsignals::diagramSize(history) * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    coilsignals::paintDiagram(painter, history);
    return image;
}

} // namespace

class TestCoilSignalsRepaint : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void canvasDrawsAsFromScratch_data();
    void canvasDrawsAsFromScratch();
    void windowShowsWhatItWouldDrawAnew();
    void aStepRepaintsTheColumns();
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
    in(m_form).Oscillator1->trigger();
    in(m_form).CoilSignals1->trigger();
    CoilSignalsWindow *w = m_form->coilSignalsWindow();
    if (!w || !QTest::qWaitForWindowExposed(w))
        return nullptr;
    return w;
}

void TestCoilSignalsRepaint::pulse(int count)
{
    for (int i = 0; i < count; ++i) {
        m_form->Timer2Timer(in(m_form).Timer1);
        QCoreApplication::processEvents();
    }
}

void TestCoilSignalsRepaint::canvasDrawsAsFromScratch_data()
{
    QTest::addColumn<SignalMode>("mode");
    QTest::addColumn<int>("before");   // steps taken before the first drawing
    QTest::addColumn<int>("batch");    // at most this many steps between drawings
    QTest::addColumn<int>("position"); // the indexer's first position count
    QTest::addColumn<int>("reset");    // a new demonstration after this many steps, or 0

    QTest::newRow("switches, unipolar") << SignalMode::Unipolar << 0 << 1 << 0 << 0;
    QTest::newRow("switches, bipolar, shorted bridges") << SignalMode::Bipolar << 0 << 1 << 0 << 0;
    QTest::newRow("pulses, some swallowed") << SignalMode::Pulses << 0 << 1 << 0 << 0;
    QTest::newRow("pulses, a few between drawings") << SignalMode::Pulses << 0 << 5 << 0 << 0;
    QTest::newRow("pulses, many between drawings") << SignalMode::Pulses << 0 << 40 << 0 << 0;
    QTest::newRow("pulses, a new demonstration") << SignalMode::Pulses << 0 << 3 << 0 << 70;
    QTest::newRow("step numbers of five and six digits") << SignalMode::Pulses << 99940 << 1 << 0 << 0;
    QTest::newRow("indexer, negative counts") << SignalMode::Indexer << 0 << 1 << -995 << 0;
    QTest::newRow("indexer, counts wider than a column") << SignalMode::Indexer << 0 << 2 << 99990 << 0;
    QTest::newRow("indexer, counts cut at their reach") << SignalMode::Indexer << 0 << 1 << -99999990 << 0;
}

// Steps of every kind the history knows, picked at random (the same each run): refused
// and shorted switch combinations, pulses the software limit swallows, counts that go up
// and down; after each batch, the diagram kept drawn is compared with the one drawn anew,
// at 100% and at 200%.
void TestCoilSignalsRepaint::canvasDrawsAsFromScratch()
{
    QFETCH(SignalMode, mode);
    QFETCH(int, before);
    QFETCH(int, batch);
    QFETCH(int, position);
    QFETCH(int, reset);
    constexpr int Steps = 160;
    QRandomGenerator random(2024);
    SignalHistory history;
    history.reset(mode);
    int rotor = 0;
    const auto step = [&] {
        if (mode == SignalMode::Unipolar || mode == SignalMode::Bipolar) {
            history.switchesChanged(random.bounded(16));
            return;
        }
        const int bits = random.bounded(4);
        const bool swallowed = random.bounded(6) == 0;
        if (!swallowed) {
            rotor = (rotor + ((bits & 1) ? 7 : 1) * ((bits & 2) ? 2 : 1)) % 8;
            position += (bits & 1) ? -1 : 1;
        }
        history.pulse(bits, rotor, position, !swallowed);
    };
    for (int i = 0; i < before; ++i)
        step();

    CoilSignalsCanvas canvases[2];
    const qreal scales[2] = {1.0, 2.0};
    int taken = 0;
    while (taken < Steps) {
        const int n = 1 + random.bounded(batch);
        for (int i = 0; i < n; ++i, ++taken) {
            if (reset && taken == reset)
                history.reset(mode);
            step();
        }
        for (int k = 0; k < 2; ++k) {
            canvases[k].update(history, scales[k]);
            const QImage expected = fromScratch(history, scales[k]);
            const QImage kept = canvases[k].picture();
            if (kept != expected)
                QFAIL(qPrintable(QStringLiteral("after step %1 at %2%: %3")
                                     .arg(taken)
                                     .arg(scales[k] * 100)
                                     .arg(difference(kept, expected))));
        }
    }
}

// The window shows the diagram it keeps: what grab() reads equals the diagram drawn anew,
// step after step, and after a change of demonstration.
void TestCoilSignalsRepaint::windowShowsWhatItWouldDrawAnew()
{
    CoilSignalsWindow *w = openOnOscillator();
    QVERIFY(w);
    const SignalHistory &history = m_form->signalHistory();
    for (QAction *demo : {in(m_form).Oscillator1, in(m_form).Indexer1}) {
        demo->trigger();
        for (int i = 0; i < 2 * SignalHistory::Capacity + 5; ++i) {
            if (demo == in(m_form).Indexer1 && i == 20) {
                in(m_form).Position = 995; // on to the software limit
                in(m_form).StepsToGo = 50;
            }
            pulse(1);
            QTRY_COMPARE(w->view()->size(), coilsignals::diagramSize(history));
            const QString wrong = difference(w->view()->grab().toImage(), fromScratch(history, 1.0));
            QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("pulse %1: %2").arg(i + 1).arg(wrong)));
        }
    }
}

// A step repaints the columns, not the row labels left of them.
void TestCoilSignalsRepaint::aStepRepaintsTheColumns()
{
    CoilSignalsWindow *w = openOnOscillator();
    QVERIFY(w);
    pulse(3);
    struct PaintSpy : QObject {
        QRegion painted;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                painted += static_cast<QPaintEvent *>(event)->region();
            return false;
        }
    } spy;
    w->view()->installEventFilter(&spy);
    pulse(1);
    w->view()->removeEventFilter(&spy);
    const QRect columns = coilsignals::stepArea(m_form->signalHistory());
    QVERIFY(!spy.painted.isEmpty());
    QCOMPARE(spy.painted.boundingRect() | columns, columns);
    QVERIFY(!spy.painted.intersects(QRect(0, 0, columns.left(), columns.height())));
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
