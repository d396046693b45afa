// SPDX-License-Identifier: GPL-3.0-or-later
#include "SuiteMain.h"
#include "core/Indexer.h"

#include <QTest>

using namespace stepcore;

class TestIndexer : public QObject
{
    Q_OBJECT
private slots:
    void digits_data();
    void digits();
    void readout_data();
    void readout();
    void startPresses_data();
    void startPresses();
    void moveToUpperLimit();
    void limitCorrection_data();
    void limitCorrection();
    void backwardPastLowerLimit();
};

void TestIndexer::digits_data()
{
    // Digits wrap at both ends: 9 goes up to 0 and 0 goes down to 9.
    QTest::addColumn<int>("digit");
    QTest::addColumn<int>("up");
    QTest::addColumn<int>("down");
    QTest::newRow("0") << 0 << 1 << 9;
    QTest::newRow("5") << 5 << 6 << 4;
    QTest::newRow("9") << 9 << 0 << 8;
}

void TestIndexer::digits()
{
    QFETCH(int, digit);
    QFETCH(int, up);
    QFETCH(int, down);
    QCOMPARE(digitUp(digit), up);
    QCOMPARE(digitDown(digit), down);
}

void TestIndexer::readout_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    // Positions show a sign and at least three digits, padded with zeros. Longer values are shown
    // in full, not cut, down to the most negative int, whose magnitude cannot be negated within
    // int.
    QTest::newRow("zero") << 0 << "+000";
    QTest::newRow("five") << 5 << "+005";
    QTest::newRow("minus 42") << -42 << "-042";
    QTest::newRow("upper limit") << 999 << "+999";
    QTest::newRow("lower limit") << -999 << "-999";
    QTest::newRow("minus one") << -1 << "-001";
    QTest::newRow("four digits") << 1000 << "+1000";
    QTest::newRow("most negative") << std::numeric_limits<int>::min() << "-2147483648";
}

void TestIndexer::readout()
{
    QFETCH(int, position);
    QFETCH(QString, text);
    QCOMPARE(positionReadout(position), text);
}

// A run of presses: each press gives its distance (or -1: a move is running) and what it
// must ask for: s = stop, g = go, 1 = limit message, 2 = no-distance message.
void TestIndexer::startPresses_data()
{
    QTest::addColumn<bool>("latched");
    QTest::addColumn<QList<int>>("distances");
    QTest::addColumn<QStringList>("expected");
    // Two presses with no distance pass silently, and each press from the third on asks for the
    // message. A nonzero distance starts a move and resets the count.
    QTest::newRow("no distance, three presses")
        << false << QList<int>{0, 0, 0, 0} << QStringList{"", "", "2", "2"};
    QTest::newRow("a distance resets the count")
        << false << QList<int>{0, 0, 5, 0, 0, 0} << QStringList{"", "", "g", "", "", "2"};
    QTest::newRow("a press during a move stops it")
        << false << QList<int>{5, -1, 0} << QStringList{"g", "s", ""};
    // The press that stops a move counts: after the go, the stop, a 0 and another 0 make three
    // presses, so the last one asks for the message.
    QTest::newRow("stop press counts towards the message")
        << false << QList<int>{5, -1, 0, 0} << QStringList{"g", "s", "", "2"};
    // While the limit is latched, a press with a distance shows the limit message instead of
    // starting. Here it also restarts the count, because the next two 0 presses stay silent.
    QTest::newRow("latched: refused with a distance")
        << true << QList<int>{5, 0, 0, 5} << QStringList{"1", "", "", "1"};
    QTest::newRow("latched: no distance still counts")
        << true << QList<int>{0, 0, 0} << QStringList{"", "", "2"};
}

void TestIndexer::startPresses()
{
    QFETCH(bool, latched);
    QFETCH(QList<int>, distances);
    QFETCH(QStringList, expected);
    // presses and steps carry over from press to press, as they would between real presses.
    int presses = 0;
    int steps = 1;
    for (int i = 0; i < distances.size(); ++i) {
        const bool running = distances.at(i) < 0;
        // A running press passes the distance 7 only to show that it is ignored, since steps must
        // stay unchanged during a move.
        const int distance = running ? 7 : distances.at(i);
        const int stepsBefore = steps;
        const StartDecision d = pressStart(presses, steps, running, distance, latched);
        QString got;
        if (d.stopTimer)
            got += 's';
        if (d.startTimer)
            got += 'g';
        if (d.showLimitMessage)
            got += '1';
        if (d.showNoDistanceMessage)
            got += '2';
        QVERIFY2(got == expected.at(i), qPrintable(QStringLiteral("press %1: %2").arg(i).arg(got)));
        // steps takes the press's distance on every press outside a move, even a latched or zero
        // one.
        QCOMPARE(steps, running ? stepsBefore : distance);
    }
}

void TestIndexer::moveToUpperLimit()
{
    // From 995 with 10 steps to go, the first four pulses reach 999. The fifth is refused at the
    // limit, the position stays, and the loop ends on the limit report, not on moveOver.
    IndexerState s;
    s.position = 995;
    s.stepsToGo = 10;
    QStringList readouts;
    PulseOutcome out;
    int pulses = 0;
    do {
        out = indexerPulse(s, false);
        readouts << positionReadout(s.position);
        ++pulses;
    } while (out.limit == LimitHit::None && !out.moveOver);
    QCOMPARE(readouts, (QStringList{"+996", "+997", "+998", "+999", "+999"}));
    QCOMPARE(pulses, 5);
    QCOMPARE(out.limit, LimitHit::Max);
    QVERIFY(s.limitReached);
    QCOMPARE(s.stepsToGo, 5);   // five pulses dropped
    QCOMPARE(s.rotorIndex, -1); // one against the direction of travel, before the step rule
}

void TestIndexer::limitCorrection_data()
{
    QTest::addColumn<bool>("backward");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("rotorAfter");
    QTest::addColumn<int>("positionAfter");
    QTest::addColumn<int>("limit");
    // The rotor starts at 4. Inside the range it is left at 4 and the position moves one. At a
    // limit the position holds and the rotor is moved one against travel: 3 going forward, 5 going
    // backward.
    QTest::newRow("forward inside") << false << 998 << 4 << 999 << int(LimitHit::None);
    QTest::newRow("forward past the top") << false << 999 << 3 << 999 << int(LimitHit::Max);
    QTest::newRow("backward inside") << true << -998 << 4 << -999 << int(LimitHit::None);
    QTest::newRow("backward past the bottom") << true << -999 << 5 << -999 << int(LimitHit::Min);
}

void TestIndexer::limitCorrection()
{
    QFETCH(bool, backward);
    QFETCH(int, position);
    QFETCH(int, rotorAfter);
    QFETCH(int, positionAfter);
    QFETCH(int, limit);
    IndexerState s;
    s.position = position;
    s.rotorIndex = 4;
    s.stepsToGo = 3;
    const PulseOutcome out = indexerPulse(s, backward);
    QCOMPARE(int(out.limit), limit);
    QCOMPARE(s.rotorIndex, rotorAfter);
    QCOMPARE(s.position, positionAfter);
    QCOMPARE(s.limitReached, limit != int(LimitHit::None));
    // The pulse is used up even when the limit refuses it, so stepsToGo drops from 3 to 2 and the
    // move does not end.
    QCOMPARE(s.stepsToGo, 2);
    QVERIFY(!out.moveOver);
}

void TestIndexer::backwardPastLowerLimit()
{
    IndexerState s;
    s.position = -997;
    s.stepsToGo = 99;
    QStringList readouts;
    // From -997 the first two pulses reach -999, and the third is held there and reports Min.
    for (int i = 0; i < 3; ++i) {
        const PulseOutcome out = indexerPulse(s, true);
        readouts << positionReadout(s.position);
        QCOMPARE(out.limit, i < 2 ? LimitHit::None : LimitHit::Min);
    }
    QCOMPARE(readouts, (QStringList{"-998", "-999", "-999"}));
    QVERIFY(s.limitReached);
}

STEPMOTOR_QTEST_APPLESS_MAIN(TestIndexer)
#include "tst_indexer.moc"
