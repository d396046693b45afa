// SPDX-License-Identifier: GPL-3.0-or-later
// What the pictures mean to someone who cannot see them, and the keys that work them.

#include "SuiteMain.h"
#include "core/BoxRoles.h"

#include <QTest>

using stepcore::Box;
using stepcore::BoxRole;
using stepcore::Demo;
using stepcore::KeyCommand;

// Lets Demo and Box values travel through QTest data columns, since addColumn and QFETCH need a
// registered metatype for each type they carry.
Q_DECLARE_METATYPE(Demo)
Q_DECLARE_METATYPE(Box)

class TestBoxRoles : public QObject
{
    Q_OBJECT
private slots:
    void meaning_data();
    void meaning();
    void rotorWords_data();
    void rotorWords();
    void keys_data();
    void keys();
};

// The same picture box means different things in different demonstrations; a box a
// demonstration hides means nothing there.
void TestBoxRoles::meaning_data()
{
    // Each row names a demonstration and a box, and gives the expected meaning flattened into one
    // string. A missing meaning and a wrong field therefore both show up as one string mismatch.
    QTest::addColumn<Demo>("demo");
    QTest::addColumn<Box>("box");
    QTest::addColumn<QString>("expected"); // "role|name|key", empty for none

    QTest::newRow("unipolar switch 1") << Demo::SwitchesU << Box::Switch1 << "switch|Coil switch 1|1";
    QTest::newRow("unipolar switch 4") << Demo::SwitchesU << Box::Switch4 << "switch|Coil switch 4|4";
    QTest::newRow("unipolar lamp switch") << Demo::SwitchesU << Box::LampSwitch << "switch|Lamp switch|P";
    QTest::newRow("unipolar lamp") << Demo::SwitchesU << Box::Lamp << "indicator|Lamp|";
    QTest::newRow("bipolar switch 3") << Demo::SwitchesB << Box::Switch3 << "switch|Coil switch 3|3";
    // An empty expectation means boxMeaning must return no meaning at all, not a meaning with
    // empty fields, because meaning() builds a string only when the result is set.
    QTest::newRow("bipolar: no lamp switch") << Demo::SwitchesB << Box::LampSwitch << "";
    QTest::newRow("bipolar: no lamp") << Demo::SwitchesB << Box::Lamp << "";
    // Switch1 and Switch2 keep their boxes in the translator but take a new name and a letter key:
    // D for direction and H for full or half step, in place of the digits.
    QTest::newRow("translator DIR") << Demo::Translator << Box::Switch1 << "switch|Direction switch|D";
    QTest::newRow("translator FULL/HALF")
        << Demo::Translator << Box::Switch2 << "switch|Full/half step switch|H";
    QTest::newRow("translator: no switch 3") << Demo::Translator << Box::Switch3 << "";
    // The LampSwitch box is a switch in the unipolar and oscillator demonstrations and a push
    // button in the translator and indexer, and its key is P in each of them.
    QTest::newRow("translator push button")
        << Demo::Translator << Box::LampSwitch << "button|Pulse push button|P";
    QTest::newRow("oscillator run switch")
        << Demo::Oscillator << Box::LampSwitch << "switch|Oscillator run switch|P";
    QTest::newRow("oscillator: no lamp") << Demo::Oscillator << Box::Lamp << "";
    QTest::newRow("indexer start") << Demo::Indexer << Box::LampSwitch << "button|Start|P";
    QTest::newRow("indexer DIR") << Demo::Indexer << Box::Switch1 << "switch|Direction switch|D";
    QTest::newRow("indexer: no switch 4") << Demo::Indexer << Box::Switch4 << "";
}

void TestBoxRoles::meaning()
{
    QFETCH(Demo, demo);
    QFETCH(Box, box);
    QFETCH(QString, expected);
    // The result is dereferenced only when it is set, so an absent meaning leaves got empty, and
    // only an empty expectation can match it.
    const auto m = stepcore::boxMeaning(demo, box);
    QString got;
    if (m) {
        // Any role other than Switch or PushButton is written as indicator.
        const char *role = m->role == BoxRole::Switch       ? "switch"
                           : m->role == BoxRole::PushButton ? "button"
                                                            : "indicator";
        // Role, name and key are joined with bars in that order. The lamp has an empty key, which
        // gives "indicator|Lamp|" with a trailing bar.
        got = QStringLiteral("%1|%2|%3").arg(QLatin1String(role), m->name, m->key);
    }
    QCOMPARE(got, expected);
}

void TestBoxRoles::rotorWords_data()
{
    // Indices 0 to 7 go round clockwise from up in eighths, and the words give the one-based
    // position. Any index outside 0..7, below or above, falls back to the bare word "rotor".
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("words");
    QTest::newRow("0") << 0 << "rotor pointing up, position 1 of 8";
    QTest::newRow("1") << 1 << "rotor pointing up-right, position 2 of 8";
    QTest::newRow("2") << 2 << "rotor pointing right, position 3 of 8";
    QTest::newRow("3") << 3 << "rotor pointing down-right, position 4 of 8";
    QTest::newRow("4") << 4 << "rotor pointing down, position 5 of 8";
    QTest::newRow("5") << 5 << "rotor pointing down-left, position 6 of 8";
    QTest::newRow("6") << 6 << "rotor pointing left, position 7 of 8";
    QTest::newRow("7") << 7 << "rotor pointing up-left, position 8 of 8";
    QTest::newRow("unknown") << -1 << "rotor";
    QTest::newRow("past the end") << 8 << "rotor";
}

void TestBoxRoles::rotorWords()
{
    QFETCH(int, index);
    QFETCH(QString, words);
    QCOMPARE(stepcore::rotorWords(index), words);
}

// Each key works only where its picture is shown; the P key is not among them.
void TestBoxRoles::keys_data()
{
    // kind is carried as an int and compared with int(c.kind). switchNumber is 0 for every command
    // that is not a switch toggle.
    QTest::addColumn<Demo>("demo");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("number");

    QTest::newRow("unipolar 1") << Demo::SwitchesU << "1" << int(KeyCommand::ToggleSwitch) << 1;
    QTest::newRow("bipolar 4") << Demo::SwitchesB << "4" << int(KeyCommand::ToggleSwitch) << 4;
    // In the unipolar demonstration only the digits of its four coil switches act. 0, 5, D, + and
    // P do nothing there, even though P labels the lamp switch box.
    QTest::newRow("unipolar 0") << Demo::SwitchesU << "0" << int(KeyCommand::None) << 0;
    QTest::newRow("unipolar 5") << Demo::SwitchesU << "5" << int(KeyCommand::None) << 0;
    QTest::newRow("unipolar D") << Demo::SwitchesU << "d" << int(KeyCommand::None) << 0;
    QTest::newRow("unipolar +") << Demo::SwitchesU << "+" << int(KeyCommand::None) << 0;
    QTest::newRow("unipolar P") << Demo::SwitchesU << "p" << int(KeyCommand::None) << 0;
    // The translator takes lower-case d and the indexer upper-case D for the same direction
    // switch, and the oscillator takes H. These rows cover both cases of the letter keys.
    QTest::newRow("translator d") << Demo::Translator << "d" << int(KeyCommand::ToggleSwitch) << 1;
    QTest::newRow("oscillator H") << Demo::Oscillator << "H" << int(KeyCommand::ToggleSwitch) << 2;
    QTest::newRow("translator 1") << Demo::Translator << "1" << int(KeyCommand::None) << 0;
    QTest::newRow("translator +") << Demo::Translator << "+" << int(KeyCommand::None) << 0;
    QTest::newRow("indexer D") << Demo::Indexer << "D" << int(KeyCommand::ToggleSwitch) << 1;
    // In the indexer, + and - change the units rather than toggle a switch, so switchNumber stays
    // 0. A neighbouring key such as = is not taken as +.
    QTest::newRow("indexer +") << Demo::Indexer << "+" << int(KeyCommand::UnitsUp) << 0;
    QTest::newRow("indexer -") << Demo::Indexer << "-" << int(KeyCommand::UnitsDown) << 0;
    QTest::newRow("indexer =") << Demo::Indexer << "=" << int(KeyCommand::None) << 0;
}

void TestBoxRoles::keys()
{
    QFETCH(Demo, demo);
    QFETCH(QString, key);
    QFETCH(int, kind);
    QFETCH(int, number);
    // Only the first character of each key string is passed to keyCommand.
    const KeyCommand c = stepcore::keyCommand(demo, key.at(0));
    QCOMPARE(int(c.kind), kind);
    QCOMPARE(c.switchNumber, number);
}

STEPMOTOR_QTEST_GUILESS_MAIN(TestBoxRoles)
#include "tst_boxroles.moc"
