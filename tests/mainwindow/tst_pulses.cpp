// SPDX-License-Identifier: GPL-3.0-or-later
// Step pulses: the translator's push button, the oscillator's run switch, the P key, and
// the indexer's distance switch, start button, counted moves and software limits.
#include "FormFixture.h"
#include "SuiteMain.h"
#include "core/MotorRules.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTimerEvent>

using platform::MessageIcon;

namespace {

// Calls the timer handler directly count times, whether or not Timer1 is running; a count of zero
// does nothing.
void pulse(TStepperMotorForm &form, int count = 1)
{
    for (int i = 0; i < count; ++i)
        form.Timer2Timer(in(form).Timer1);
}

// One expiry of a running timer, delivered as the event loop delivers it: the timer's
// timeout and whatever is connected to it follow.
void tick(QTimer &timer)
{
    // The expiry event carries the timer's own id, and sendEvent delivers it at once, so the
    // timeout and its connections run before tick returns.
    QTimerEvent expiry(timer.timerId());
    QCoreApplication::sendEvent(&timer, &expiry);
}

// Sets the distance switch with its buttons, from 00.
void setDistance(TStepperMotorForm &form, int distance)
{
    // For 23, Button1 is clicked twice and Button2 three times; this only works from 00, since
    // those buttons step the tens and units up.
    for (int i = 0; i < distance / 10; ++i)
        click(in(form).Button1);
    for (int i = 0; i < distance % 10; ++i)
        click(in(form).Button2);
}

// Sets the distance, starts a move from the upper limit and runs the pulse that latches.
void latchAtUpperLimit(TStepperMotorForm &form, int distance)
{
    setDistance(form, distance);
    // Position is set straight to 999, so the first pulse of the forward move would pass the limit
    // and sets the latch.
    in(form).Position = 999;
    click(in(form).LampSwitchBox);
    pulse(form);
    QVERIFY(in(form).LimitReached);
}

} // namespace

class TestPulses : public QObject
{
    Q_OBJECT
private slots:
    void translatorPressMakesOnePulse();
    void translatorStepAfterOnePeriod();
    void oscillatorRunSwitch();
    void inputsReadAtEachPulse_data();
    void inputsReadAtEachPulse();
    void pKey_data();
    void pKey();
    void startButtonLook_data();
    void startButtonLook();
    void digitButtons_data();
    void digitButtons();
    void startWithoutDistance();
    void moveEndsAfterItsPulses();
    void pressDuringMoveStops();
    void softwareLimits_data();
    void softwareLimits();
    void latchRefusesAndDirectionReleases();
    void latchSurvivesChangeOfDemonstration();
    void latchHoldsBackTranslatorRedraw();
};

void TestPulses::translatorPressMakesOnePulse()
{
    FormFixture f;
    auto form = f.shown({"3"});
    // In the Translator the push button must close and start the timer on the press itself.
    click(in(form).LampSwitchBox);
    QCOMPARE(boxPicture(*form, in(form).LampSwitchBox), stepcore::PicPbClosed);
    QVERIFY(in(form).Timer1->isActive());
    click(in(form).LampSwitchBox); // a second press before the pulse
    // A single pulse after two presses must still give exactly one step: the timer stops, the
    // button opens and the rotor goes from 0 to 1.
    pulse(*form);
    QVERIFY(!in(form).Timer1->isActive());
    QCOMPARE(boxPicture(*form, in(form).LampSwitchBox), stepcore::PicPbOpen);
    QCOMPARE(in(form).RotorIndex, 1);
    QCOMPARE(rotorShown(*form), 1);
}

// The press starts the pulse timer and the step waits for its first tick, one pulse period
// later; that tick makes exactly one step. The test gives the tick itself, so the time
// between press and step is counted in ticks of the timer, not read from a clock.
void TestPulses::translatorStepAfterOnePeriod()
{
    FormFixture f;
    auto form = f.shown({"3"});
    QTimer *const timer = in(form).Timer1;
    QVERIFY(!timer->isActive());
    click(in(form).LampSwitchBox);
    QVERIFY(timer->isActive());
    // The timer runs at PulsePeriodMs with Qt::PreciseTimer.
    QCOMPARE(timer->interval(), stepcore::PulsePeriodMs);
    QCOMPARE(timer->timerType(), Qt::PreciseTimer);
    QCOMPARE(in(form).RotorIndex, 0); // not on the press itself
    QCOMPARE(rotorShown(*form), 0);
    tick(*timer);
    QCOMPARE(in(form).RotorIndex, 1);
    QCOMPARE(rotorShown(*form), 1);
    QVERIFY(!timer->isActive()); // exactly one step: no second tick comes
    QCOMPARE(boxPicture(*form, in(form).LampSwitchBox), stepcore::PicPbOpen);
}

void TestPulses::oscillatorRunSwitch()
{
    FormFixture f;
    auto form = f.shown({"4"});
    click(in(form).LampSwitchBox);
    QVERIFY(in(form).Timer1->isActive());
    QCOMPARE(boxPicture(*form, in(form).LampSwitchBox), stepcore::PicSwitchOn);
    pulse(*form, 3);
    QCOMPARE(rotorShown(*form), 3);
    QCOMPARE(boxPicture(*form, in(form).LampSwitchBox), stepcore::PicSwitchOn); // the run switch stays on
    click(in(form).LampSwitchBox);
    QVERIFY(!in(form).Timer1->isActive());
    QCOMPARE(boxPicture(*form, in(form).LampSwitchBox), stepcore::PicSwitchOff);
    // Running for real, it keeps stepping until switched off.
    int steps = 0;
    // Counts real timeouts; the connection is made only after the manual pulses, so only this run
    // is counted.
    connect(in(form).Timer1, &QTimer::timeout, this, [&] { ++steps; });
    const int from = in(form).RotorIndex;
    click(in(form).LampSwitchBox);
    // Waits up to 3 seconds for four real timeouts while the switch is on.
    QTRY_VERIFY_WITH_TIMEOUT(steps >= 4, 3000);
    click(in(form).LampSwitchBox);
    const int stepsWhenStopped = steps;
    // The rotor index goes on by one per timeout, modulo 8: from 3 with 5 timeouts it reaches (3 +
    // 5) % 8 = 0.
    QCOMPARE(in(form).RotorIndex, (from + steps) % 8);
    // During 200 ms after switching off no timeout may arrive, and the rotor drawn must match the
    // index.
    QTest::qWait(200);
    QCOMPARE(steps, stepsWhenStopped);
    QCOMPARE(rotorShown(*form), in(form).RotorIndex);
}

void TestPulses::inputsReadAtEachPulse_data()
{
    QTest::addColumn<QList<int>>("switchClicks"); // before the pulses: 1 = DIR, 2 = FULL/HALF
    QTest::addColumn<QList<int>>("positions");
    // Half steps move the rotor one of eight places and full steps two, forward up and backward
    // down modulo 8. From 0 the first full step lands on 1 forward and on 7 backward, and then
    // goes on by two.
    QTest::newRow("forward half") << QList<int>{} << QList<int>{1, 2, 3};
    QTest::newRow("backward half") << QList<int>{1} << QList<int>{7, 6, 5};
    QTest::newRow("forward full") << QList<int>{2} << QList<int>{1, 3, 5, 7, 1};
    QTest::newRow("backward full") << QList<int>{1, 2} << QList<int>{7, 5, 3, 1, 7};
}

void TestPulses::inputsReadAtEachPulse()
{
    QFETCH(QList<int>, switchClicks);
    QFETCH(QList<int>, positions);
    FormFixture f;
    auto form = f.shown({"4"});
    for (int n : switchClicks)
        click(n == 1 ? in(form).SwitchBox1 : in(form).SwitchBox2);
    // Setting the switches alone must leave the rotor at 0; it only moves on a pulse.
    QCOMPARE(rotorShown(*form), 0); // the switches do not move the rotor themselves
    for (int expected : positions) {
        pulse(*form);
        QCOMPARE(rotorShown(*form), expected);
    }
}

// What the P key does in a demonstration.
enum class PKeyEffect { Lamp, Step, Run, Move };
// Registers the enumeration so it can be a test column and be read back with QFETCH.
Q_DECLARE_METATYPE(PKeyEffect)

void TestPulses::pKey_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<PKeyEffect>("effect");
    QTest::newRow("unipolar: lamp") << "1" << PKeyEffect::Lamp;
    QTest::newRow("bipolar: hidden lamp") << "2" << PKeyEffect::Lamp;
    QTest::newRow("translator: one step") << "3" << PKeyEffect::Step;
    QTest::newRow("oscillator: run") << "4" << PKeyEffect::Run;
    // The Indexer row needs a distance, since starting without one brings a warning message.
    QTest::newRow("indexer: start, button unchanged") << "5" << PKeyEffect::Move;
}

void TestPulses::pKey()
{
    QFETCH(QString, argument);
    QFETCH(PKeyEffect, effect);
    FormFixture f;
    auto form = f.shown({argument});
    // A distance of 3 lets the P key start a move instead of bringing the warning.
    if (effect == PKeyEffect::Move)
        setDistance(*form, 3);
    // Keys go to whichever widget has focus, as a user's key press would.
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    // The push button's picture is saved so the Move case can check that starting by key leaves it
    // as it was.
    const int before = boxPicture(*form, in(form).LampSwitchBox);
    QTest::keyClick(focus, 'p');
    switch (effect) {
    case PKeyEffect::Lamp:
        QVERIFY(in(form).LampOn);
        QVERIFY(showsPicture(in(form).LampPaintBox, in(form).Pictures[stepcore::PicLampOn]));
        // An upper-case P must switch the lamp off again, just as the lower-case one switched it
        // on.
        QTest::keyClick(focus, 'P');
        QVERIFY(!in(form).LampOn);
        break;
    case PKeyEffect::Step:
        QVERIFY(in(form).Timer1->isActive());
        pulse(*form);
        QCOMPARE(rotorShown(*form), 1);
        break;
    case PKeyEffect::Run:
        QVERIFY(in(form).Timer1->isActive());
        QTest::keyClick(focus, 'P');
        QVERIFY(!in(form).Timer1->isActive());
        break;
    case PKeyEffect::Move:
        QVERIFY(in(form).Timer1->isActive());
        QCOMPARE(boxPicture(*form, in(form).LampSwitchBox), before);
        // A second p during the move stops it.
        QTest::keyClick(focus, 'p');
        QVERIFY(!in(form).Timer1->isActive());
        break;
    }
    // Other letters, and P with Alt or Ctrl, do nothing of the kind.
    const bool lamp = in(form).LampOn;
    // After each case the lamp and timer states are saved; an o and a Ctrl+P must change neither.
    const bool running = in(form).Timer1->isActive();
    QTest::keyClick(focus, 'o');
    QTest::keyClick(focus, 'p', Qt::ControlModifier);
    QCOMPARE(in(form).LampOn, lamp);
    QCOMPARE(in(form).Timer1->isActive(), running);
}

void TestPulses::startButtonLook_data()
{
    // Only the left button starts the move; the right and middle ones must not.
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("starts");
    QTest::newRow("left") << int(Qt::LeftButton) << true;
    QTest::newRow("right") << int(Qt::RightButton) << false;
    QTest::newRow("middle") << int(Qt::MiddleButton) << false;
}

void TestPulses::startButtonLook()
{
    QFETCH(int, button);
    QFETCH(bool, starts);
    FormFixture f;
    auto form = f.shown({"5"});
    setDistance(*form, 2);
    const auto b = Qt::MouseButton(button);
    // A press with any button closes the push button's picture without starting the timer; only
    // the release decides whether the move starts.
    QTest::mousePress(in(form).LampSwitchBox, b, Qt::NoModifier, in(form).LampSwitchBox->rect().center());
    QCOMPARE(boxPicture(*form, in(form).LampSwitchBox), stepcore::PicPbClosed);
    QVERIFY(!in(form).Timer1->isActive());
    QTest::mouseRelease(in(form).LampSwitchBox, b, Qt::NoModifier, in(form).LampSwitchBox->rect().center());
    QCOMPARE(boxPicture(*form, in(form).LampSwitchBox), stepcore::PicPbOpen);
    QCOMPARE(in(form).Timer1->isActive(), starts);
    QVERIFY(f.messages.isEmpty());
}

// Buttons 1 to 4 are tens up, units up, tens down and units down. Each digit wraps from 0 to 9 on
// its own with no carry: {4, 2} takes the units 0 to 9 and back to 0, leaving "00".
void TestPulses::digitButtons_data()
{
    QTest::addColumn<QList<int>>("buttons");
    QTest::addColumn<QString>("digits");
    QTest::newRow("tens up") << QList<int>{1} << "10";
    QTest::newRow("units up") << QList<int>{2, 2} << "02";
    QTest::newRow("tens down from 0 wraps") << QList<int>{3} << "90";
    QTest::newRow("units down from 0 wraps") << QList<int>{4} << "09";
    QTest::newRow("units 9 up: no carry") << QList<int>{4, 2} << "00";
    QTest::newRow("tens 9 up wraps") << QList<int>{3, 1} << "00";
    QTest::newRow("99") << QList<int>{3, 4} << "99";
}

void TestPulses::digitButtons()
{
    QFETCH(QList<int>, buttons);
    QFETCH(QString, digits);
    FormFixture f;
    auto form = f.shown({"5"});
    QPushButton *const all[] = {in(form).Button1, in(form).Button2, in(form).Button3, in(form).Button4};
    for (int n : buttons)
        click(all[n - 1]);
    QCOMPARE(in(form).BCD10->text() + in(form).BCD1->text(), digits);
}

void TestPulses::startWithoutDistance()
{
    FormFixture f;
    auto form = f.shown({"5"});
    // With distance 00 the first two presses bring no message; the third and every press after it
    // brings the warning, and no move starts.
    click(in(form).LampSwitchBox);
    click(in(form).LampSwitchBox);
    QVERIFY(f.messages.isEmpty());
    click(in(form).LampSwitchBox);
    QCOMPARE(f.messages.size(), 1);
    QCOMPARE(f.messages[0].text, QStringLiteral("You have to set a move distance before trying to move."));
    QCOMPARE(f.messages[0].caption, QStringLiteral("Message"));
    QCOMPARE(f.messages[0].icon, MessageIcon::Warning);
    click(in(form).LampSwitchBox);
    QCOMPARE(f.messages.size(), 2);
    QCOMPARE(in(form).StepsToGo, 0);
    QVERIFY(!in(form).Timer1->isActive());
    // A distance starts the move and resets the count.
    setDistance(*form, 1);
    // Once a distance is set, the start runs and StartPresses goes back to 0 without another
    // message.
    click(in(form).LampSwitchBox);
    QVERIFY(in(form).Timer1->isActive());
    QCOMPARE(in(form).StartPresses, 0);
    QCOMPARE(f.messages.size(), 2);
}

void TestPulses::moveEndsAfterItsPulses()
{
    FormFixture f;
    auto form = f.shown({"5"});
    setDistance(*form, 1);
    click(in(form).LampSwitchBox);
    // With distance 01 the move ends after one pulse: counter +001, timer stopped, button open,
    // rotor at 1.
    pulse(*form);
    QCOMPARE(in(form).Counter->text(), QStringLiteral("+001"));
    QVERIFY(!in(form).Timer1->isActive());
    QCOMPARE(boxPicture(*form, in(form).LampSwitchBox), stepcore::PicPbOpen);
    QCOMPARE(rotorShown(*form), 1);

    // 99 forward, then 99 more: the digits keep the distance.
    click(in(form).Button4);
    // The digits still read 01 from the move; units down gives 00, tens down gives 90, and nine
    // units up then give 99.
    click(in(form).Button3);
    QCOMPARE(in(form).BCD10->text() + in(form).BCD1->text(), QStringLiteral("90"));
    for (int i = 0; i < 9; ++i)
        click(in(form).Button2);
    QCOMPARE(in(form).BCD10->text() + in(form).BCD1->text(), QStringLiteral("99"));
    for (int move = 0; move < 2; ++move) {
        click(in(form).LampSwitchBox);
        int pulses = 0;
        // The 200-pulse bound only stops the loop if the move never ends; each of the two moves
        // must end after exactly 99 pulses.
        while (in(form).Timer1->isActive() && pulses < 200) {
            pulse(*form);
            ++pulses;
        }
        QCOMPARE(pulses, 99);
    }
    // The counter adds up 1 + 99 + 99 = 199.
    QCOMPARE(in(form).Counter->text(), QStringLiteral("+199"));
    // Full steps count one per pulse as well.
    click(in(form).SwitchBox2);
    // In full-step mode the distance is still 99, and three pulses must add three to the counter,
    // one per pulse: 199 + 3 = 202.
    click(in(form).LampSwitchBox);
    pulse(*form, 3);
    QCOMPARE(in(form).Counter->text(), QStringLiteral("+202"));
}

void TestPulses::pressDuringMoveStops()
{
    FormFixture f;
    auto form = f.shown({"5"});
    setDistance(*form, 10);
    click(in(form).LampSwitchBox);
    pulse(*form, 4);
    // A press after four of ten pulses stops the move, leaving the counter at +004, StepsToGo at
    // 10 - 4 = 6 and StartPresses at 1.
    click(in(form).LampSwitchBox);
    QVERIFY(!in(form).Timer1->isActive());
    QCOMPARE(in(form).Counter->text(), QStringLiteral("+004"));
    QCOMPARE(in(form).StepsToGo, 6);
    QCOMPARE(in(form).StartPresses, 1);
    // No resume: the next start runs the whole distance again.
    click(in(form).LampSwitchBox);
    // The next start loads the full distance of 10 again instead of the 6 that were left.
    QCOMPARE(in(form).StepsToGo, 10);
    QVERIFY(in(form).Timer1->isActive());
}

void TestPulses::softwareLimits_data()
{
    QTest::addColumn<bool>("backward");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("distance");
    QTest::addColumn<QStringList>("readouts"); // before the pulse at the limit
    QTest::addColumn<QString>("message");
    // Forward from +995 with distance 10 gives four readouts, up to +999, and the fifth pulse
    // meets the limit, leaving 10 - 4 - 1 = 5 steps. Backward from -998 with distance 3 gives one
    // readout, and the second pulse meets the limit, leaving 3 - 1 - 1 = 1.
    QTest::newRow("forward from +995, distance 10")
        << false << 995 << 10 << QStringList{"+996", "+997", "+998", "+999"}
        << "The maximum positive position was reached. The motor can not go \r\n"
           "further. Please change the direction tomove back.";
    QTest::newRow("backward from -998, distance 3")
        << true << -998 << 3 << QStringList{"-999"}
        << "The maximum negative position was reached. The motor can not go \r\n"
           "further. Please change the direction to move back.";
}

void TestPulses::softwareLimits()
{
    QFETCH(bool, backward);
    QFETCH(int, from);
    QFETCH(int, distance);
    QFETCH(QStringList, readouts);
    QFETCH(QString, message);
    FormFixture f;
    auto form = f.shown({"5"});
    if (backward)
        click(in(form).SwitchBox1);
    setDistance(*form, distance);
    in(form).Position = from;
    // A start press with a distance set begins the move, and each pulse up to the limit is read
    // back from the counter.
    click(in(form).LampSwitchBox);
    QStringList seen;
    for (int i = 0; i < readouts.size(); ++i) {
        pulse(*form);
        seen << in(form).Counter->text();
    }
    QCOMPARE(seen, readouts);
    const int rotorBefore = rotorShown(*form);
    QVERIFY(f.messages.isEmpty());

    pulse(*form); // the pulse that would pass the limit
    // The pulse at the limit brings exactly one error message; the counter, the position and the
    // rotor stay where the last good pulse left them.
    QCOMPARE(f.messages.size(), 1);
    QCOMPARE(f.messages[0].text, message);
    QCOMPARE(f.messages[0].caption, QStringLiteral("Software Limit "));
    QCOMPARE(f.messages[0].icon, MessageIcon::Error);
    QCOMPARE(in(form).Counter->text(), readouts.last());
    QCOMPARE(in(form).Position, backward ? -999 : 999);
    QVERIFY(in(form).LimitReached);
    QVERIFY(!in(form).Timer1->isActive());
    QCOMPARE(in(form).StepsToGo, distance - readouts.size() - 1); // the rest are dropped
    QCOMPARE(rotorShown(*form), rotorBefore);                     // not redrawn on that pulse
    QCOMPARE(in(form).RotorIndex, rotorBefore);
}

void TestPulses::latchRefusesAndDirectionReleases()
{
    FormFixture f;
    auto form = f.shown({"5"});
    // Runs the pulse that latches at +999 with distance 5, then clears the recorded messages so
    // only the refusal is counted.
    latchAtUpperLimit(*form, 5);
    f.messages.clear();
    // While latched, a start brings the warning without starting the timer, and the distance
    // digits still read 5.
    click(in(form).LampSwitchBox);
    QCOMPARE(f.messages.size(), 1);
    QCOMPARE(f.messages[0].text, QStringLiteral("Change direction to continue"));
    QCOMPARE(f.messages[0].caption, QStringLiteral("Software Limit reached"));
    QCOMPARE(f.messages[0].icon, MessageIcon::Warning);
    QVERIFY(!in(form).Timer1->isActive());
    QCOMPARE(in(form).BCD1->text(), QStringLiteral("5"));
    click(in(form).SwitchBox1); // now backward: the latch is released
    QVERIFY(!in(form).LimitReached);
    // Going backward after the release, five pulses take the position from 999 to 994 and the move
    // ends.
    click(in(form).LampSwitchBox);
    QVERIFY(in(form).Timer1->isActive());
    pulse(*form, 5);
    QCOMPARE(in(form).Counter->text(), QStringLiteral("+994"));
    QVERIFY(!in(form).Timer1->isActive());
}

void TestPulses::latchSurvivesChangeOfDemonstration()
{
    FormFixture f;
    auto form = f.shown({"5"});
    // Switching to the Translator and back to the Indexer resets the counter to +000 but keeps the
    // latch, so the next start is refused again.
    latchAtUpperLimit(*form, 2);
    in(form).Translator1->trigger();
    in(form).Indexer1->trigger();
    QVERIFY(in(form).LimitReached);
    QCOMPARE(in(form).Counter->text(), QStringLiteral("+000"));
    setDistance(*form, 2);
    f.messages.clear();
    click(in(form).LampSwitchBox);
    QCOMPARE(f.messages.size(), 1);
    QCOMPARE(f.messages[0].text, QStringLiteral("Change direction to continue"));
}

void TestPulses::latchHoldsBackTranslatorRedraw()
{
    FormFixture f;
    auto form = f.shown({"3"});
    // With the latch set in the Translator, two pulses move RotorIndex to 2 while the drawn rotor
    // stays at 0.
    in(form).LimitReached = true;
    click(in(form).LampSwitchBox);
    pulse(*form);
    click(in(form).LampSwitchBox);
    pulse(*form);
    QCOMPARE(in(form).RotorIndex, 2);
    QCOMPARE(rotorShown(*form), 0);
    // Switching direction releases the latch; the next pulse goes backward from 2 to 1, and this
    // time the rotor is redrawn.
    click(in(form).SwitchBox1); // backward, and the latch is released
    click(in(form).LampSwitchBox);
    pulse(*form);
    QCOMPARE(rotorShown(*form), 1);
}

STEPMOTOR_QTEST_MAIN(TestPulses)
#include "tst_pulses.moc"
