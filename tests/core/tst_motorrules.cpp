// SPDX-License-Identifier: GPL-3.0-or-later
#include "SuiteMain.h"
#include "core/MotorRules.h"

#include <QTest>

using namespace stepcore;

class TestMotorRules : public QObject
{
    Q_OBJECT
private slots:
    void rotorTables_data();
    void rotorTables();
    void stepRule_data();
    void stepRule();
    void stepSequences_data();
    void stepSequences();
    void toggleAndDirection_data();
    void toggleAndDirection();
};

void TestMotorRules::rotorTables_data()
{
    // bits holds the switches as flags: switch 1 is 1, switch 2 is 2, switch 3 is 4 and switch 4
    // is 8. Each combination gives a rotor position 0..7, RotorNone with no switch on, or
    // RotorBeep.
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("unipolar");
    QTest::addColumn<int>("bipolar");
    const int N = RotorNone, B = RotorBeep;
    // switches on:                       uni  bi
    QTest::newRow("none") << 0 << N << N;
    QTest::newRow("1") << 1 << 2 << 2;
    // The two tables agree for switches 1 and 4 alone but swap switches 2 and 3: unipolar gives 4
    // and 6, bipolar gives 6 and 4.
    QTest::newRow("2") << 2 << 4 << 6;
    QTest::newRow("1+2") << 3 << 3 << B;
    QTest::newRow("3") << 4 << 6 << 4;
    QTest::newRow("1+3") << 5 << B << 3;
    QTest::newRow("2+3") << 6 << 5 << 5;
    QTest::newRow("1+2+3") << 7 << B << B;
    QTest::newRow("4") << 8 << 0 << 0;
    QTest::newRow("1+4") << 9 << 1 << 1;
    QTest::newRow("2+4") << 10 << B << 7;
    QTest::newRow("1+2+4") << 11 << B << B;
    QTest::newRow("3+4") << 12 << 7 << B;
    QTest::newRow("1+3+4") << 13 << B << B;
    QTest::newRow("2+3+4") << 14 << B << B;
    QTest::newRow("all") << 15 << B << B;
}

void TestMotorRules::rotorTables()
{
    QFETCH(int, bits);
    QFETCH(int, unipolar);
    QFETCH(int, bipolar);
    QCOMPARE(rotorEntry(false, bits), unipolar);
    QCOMPARE(rotorEntry(true, bits), bipolar);
}

void TestMotorRules::stepRule_data()
{
    QTest::addColumn<int>("bits");
    // Here bit 1 means backward and bit 2 means full step. Any higher bit, from 4 up, leaves the
    // rotor where it is.
    QTest::addColumn<QList<int>>("next"); // next position from 0..7
    QTest::newRow("forward half") << 0 << QList<int>{1, 2, 3, 4, 5, 6, 7, 0};
    QTest::newRow("backward half") << 1 << QList<int>{7, 0, 1, 2, 3, 4, 5, 6};
    // A forward full step lands on the next odd position, moving two from an odd one and one from
    // an even one: 1 goes to 3, 0 goes to 1, and 7 wraps to 1.
    QTest::newRow("forward full") << 2 << QList<int>{1, 3, 3, 5, 5, 7, 7, 1};
    QTest::newRow("backward full") << 3 << QList<int>{7, 7, 1, 1, 3, 3, 5, 5};
    for (int bits = 4; bits < 16; ++bits)
        QTest::addRow("hidden switches %d", bits) << bits << QList<int>{0, 1, 2, 3, 4, 5, 6, 7};
}

void TestMotorRules::stepRule()
{
    QFETCH(int, bits);
    QFETCH(QList<int>, next);
    for (int from = 0; from < 8; ++from)
        QCOMPARE(stepRotor(from, bits), next.at(from));
}

void TestMotorRules::stepSequences_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QList<int>>("bitsPerPulse");
    QTest::addColumn<QList<int>>("positions");
    QTest::newRow("full forward from 0") << 0 << QList<int>{2, 2, 2, 2, 2} << QList<int>{1, 3, 5, 7, 1};
    QTest::newRow("full backward from 0") << 0 << QList<int>{3, 3, 3, 3, 3} << QList<int>{7, 5, 3, 1, 7};
    // Going from full to half step at 3 simply continues one position at a time.
    QTest::newRow("full to half at 3") << 3 << QList<int>{0, 0, 0} << QList<int>{4, 5, 6};
    QTest::newRow("full forward from even 6") << 6 << QList<int>{2} << QList<int>{7};
    QTest::newRow("full backward from even 6") << 6 << QList<int>{3} << QList<int>{5};
    QTest::newRow("half wraps forward") << 7 << QList<int>{0} << QList<int>{0};
    QTest::newRow("half wraps backward") << 0 << QList<int>{1} << QList<int>{7};
}

void TestMotorRules::stepSequences()
{
    QFETCH(int, start);
    QFETCH(QList<int>, bitsPerPulse);
    QFETCH(QList<int>, positions);
    // r carries from pulse to pulse, so each row checks a whole run.
    int r = start;
    for (int i = 0; i < bitsPerPulse.size(); ++i) {
        r = stepRotor(r, bitsPerPulse.at(i));
        QCOMPARE(r, positions.at(i));
    }
}

void TestMotorRules::toggleAndDirection_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("switchNumber");
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("directionChanged");
    // Toggling flips only the switch's own flag. Only a change of switch 1 counts as a change of
    // direction.
    QTest::newRow("switch 1 on") << 0 << 1 << 1 << true;
    QTest::newRow("switch 1 off") << 3 << 1 << 2 << true;
    QTest::newRow("switch 2 on") << 1 << 2 << 3 << false;
    QTest::newRow("switch 3 on") << 0 << 3 << 4 << false;
    QTest::newRow("switch 4 off") << 9 << 4 << 1 << false;
    // Switch numbers 0 and 5 lie outside 1..4 and leave bits as they were.
    QTest::newRow("not a switch") << 5 << 0 << 5 << false;
    QTest::newRow("beyond the switches") << 5 << 5 << 5 << false;
}

void TestMotorRules::toggleAndDirection()
{
    QFETCH(int, bits);
    QFETCH(int, switchNumber);
    QFETCH(int, after);
    QFETCH(bool, directionChanged);
    const int toggled = toggleSwitch(bits, switchNumber);
    QCOMPARE(toggled, after);
    QCOMPARE(stepcore::directionChanged(bits, toggled), directionChanged);
}

STEPMOTOR_QTEST_APPLESS_MAIN(TestMotorRules)
#include "tst_motorrules.moc"
