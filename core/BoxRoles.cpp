// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/BoxRoles.h"

#include "core/MotorRules.h"

#include <QCoreApplication>

#include <array>

namespace stepcore {

// QT_TRANSLATE_NOOP only marks these for extraction and keeps the English source text, so each
// must be passed to the translator under the context BoxRoles where it is shown.
const char *const TensDigitName = QT_TRANSLATE_NOOP("BoxRoles", "Tens of the move distance");
const char *const UnitsDigitName = QT_TRANSLATE_NOOP("BoxRoles", "Units of the move distance");
const char *const TensUpName = QT_TRANSLATE_NOOP("BoxRoles", "Tens up");
const char *const TensDownName = QT_TRANSLATE_NOOP("BoxRoles", "Tens down");
const char *const UnitsUpName = QT_TRANSLATE_NOOP("BoxRoles", "Units up");
const char *const UnitsDownName = QT_TRANSLATE_NOOP("BoxRoles", "Units down");

namespace {

// Gives the four coil switches their numbers 1 to 4. The lamp switch and the lamp get 0, but
// boxMeaning never sends them here.
int switchIndex(Box box)
{
    switch (box) {
    case Box::Switch1:
        return 1;
    case Box::Switch2:
        return 2;
    case Box::Switch3:
        return 3;
    case Box::Switch4:
        return 4;
    case Box::LampSwitch:
    case Box::Lamp:
        return 0;
    }
    // Reached only by a Box value outside the named enumerators, because the switch above covers
    // every one of them.
    return 0;
}

// The meaning follows the demo's wiring. With switch wiring, each numbered switch drives one coil
// and shows its number, so 3 gives "Coil switch 3" with the text 3. With translator wiring, switch
// 1 becomes direction and switch 2 full/half step, with the letters D and H that keyCommand maps
// to those switches.
std::optional<BoxMeaning> coilSwitchMeaning(Demo demo, int number)
{
    switch (wiring(demo)) {
    case Wiring::UnipolarSwitches:
    case Wiring::BipolarSwitches:
        return BoxMeaning{BoxRole::Switch,
                          QCoreApplication::translate("BoxRoles", "Coil switch %1").arg(number), QString(),
                          QString::number(number)};
    case Wiring::TranslatorInputs:
        if (number == 1)
            return BoxMeaning{BoxRole::Switch, QCoreApplication::translate("BoxRoles", "Direction switch"),
                              QCoreApplication::translate("BoxRoles", "Open: forward, closed: backward"),
                              QStringLiteral("D")};
        if (number == 2)
            return BoxMeaning{BoxRole::Switch,
                              QCoreApplication::translate("BoxRoles", "Full/half step switch"),
                              QCoreApplication::translate("BoxRoles", "Open: half step, closed: full step"),
                              QStringLiteral("H")};
        return std::nullopt; // switches 3 and 4 are not shown
    }
    return std::nullopt;
}

// The lamp switch box changes role with the demo. It is a switch for the unipolar lamp and the
// oscillator run, and a push button for the translator's pulse and the indexer's start. Each shown
// case carries the letter P.
std::optional<BoxMeaning> lampSwitchMeaning(Demo demo)
{
    switch (demo) {
    case Demo::SwitchesU:
        return BoxMeaning{BoxRole::Switch, QCoreApplication::translate("BoxRoles", "Lamp switch"), QString(),
                          QStringLiteral("P")};
    case Demo::SwitchesB:
        return std::nullopt; // no lamp in the bipolar circuit
    case Demo::Translator:
        return BoxMeaning{BoxRole::PushButton, QCoreApplication::translate("BoxRoles", "Pulse push button"),
                          QCoreApplication::translate("BoxRoles", "One step per press"), QStringLiteral("P")};
    case Demo::Oscillator:
        return BoxMeaning{BoxRole::Switch, QCoreApplication::translate("BoxRoles", "Oscillator run switch"),
                          QCoreApplication::translate("BoxRoles", "Closed: the oscillator runs"),
                          QStringLiteral("P")};
    case Demo::Indexer:
        return BoxMeaning{BoxRole::PushButton, QCoreApplication::translate("BoxRoles", "Start"),
                          QCoreApplication::translate("BoxRoles", "Starts or stops a move"),
                          QStringLiteral("P")};
    }
    return std::nullopt;
}

// Only the unipolar-switch demo shows the lamp, as an indicator with no extra text.
std::optional<BoxMeaning> lampMeaning(Demo demo)
{
    switch (demo) {
    case Demo::SwitchesU:
        return BoxMeaning{BoxRole::Indicator, QCoreApplication::translate("BoxRoles", "Lamp"), QString(),
                          QString()};
    case Demo::SwitchesB:
    case Demo::Translator:
    case Demo::Oscillator:
    case Demo::Indexer:
        return std::nullopt; // the lamp is not shown
    }
    return std::nullopt;
}

// The keys + and - step the units digit of the indexer's distance switch.
KeyCommand distanceKey(Demo demo, QChar upper)
{
    // keyCommand calls this only from its translator-wiring branch with an upper-cased key, so +
    // and - work only for a demo whose wiring is TranslatorInputs. The number is 0 because a step
    // command names no switch.
    switch (demo) {
    case Demo::Indexer:
        if (upper == QLatin1Char('+'))
            return KeyCommand{KeyCommand::UnitsUp, 0};
        if (upper == QLatin1Char('-'))
            return KeyCommand{KeyCommand::UnitsDown, 0};
        return {};
    case Demo::SwitchesU:
    case Demo::SwitchesB:
    case Demo::Translator:
    case Demo::Oscillator:
        return {};
    }
    return {};
}

} // namespace

// Dispatches on the box, then the helper decides by demo. std::nullopt means the box is not shown
// in that demo.
std::optional<BoxMeaning> boxMeaning(Demo demo, Box box)
{
    switch (box) {
    case Box::Switch1:
    case Box::Switch2:
    case Box::Switch3:
    case Box::Switch4:
        return coilSwitchMeaning(demo, switchIndex(box));
    case Box::LampSwitch:
        return lampSwitchMeaning(demo);
    case Box::Lamp:
        return lampMeaning(demo);
    }
    return std::nullopt;
}

QString rotorWords(int index)
{
    // Built once: every pulse asks for the words of the rotor it has drawn.
    static const std::array<QString, RotorPositionCount> Words = [] {
        // The direction words are translated one by one in the loop and put in as %1, apart from
        // the sentence around them.
        static const char *const Directions[RotorPositionCount] = {
            QT_TRANSLATE_NOOP("BoxRoles", "up"),    QT_TRANSLATE_NOOP("BoxRoles", "up-right"),
            QT_TRANSLATE_NOOP("BoxRoles", "right"), QT_TRANSLATE_NOOP("BoxRoles", "down-right"),
            QT_TRANSLATE_NOOP("BoxRoles", "down"),  QT_TRANSLATE_NOOP("BoxRoles", "down-left"),
            QT_TRANSLATE_NOOP("BoxRoles", "left"),  QT_TRANSLATE_NOOP("BoxRoles", "up-left")};
        std::array<QString, RotorPositionCount> words;
        // Positions are shown counting from 1, so index 2 gives "rotor pointing right, position 3
        // of" followed by RotorPositionCount.
        for (int k = 0; k < RotorPositionCount; ++k)
            words[size_t(k)] = QCoreApplication::translate("BoxRoles", "rotor pointing %1, position %2 of %3")
                                   .arg(QCoreApplication::translate("BoxRoles", Directions[k]))
                                   .arg(k + 1)
                                   .arg(RotorPositionCount);
        return words;
    }();
    // An index outside the table, such as -1 before any rotor is drawn, gets the bare word instead
    // of reading past the array.
    if (index < 0 || index >= RotorPositionCount)
        return QCoreApplication::translate("BoxRoles", "rotor");
    return Words[size_t(index)];
}

QString lampWords(bool on)
{
    return on ? QCoreApplication::translate("BoxRoles", "lamp on")
              : QCoreApplication::translate("BoxRoles", "lamp off");
}

// The key is upper-cased first, so d and D give the same command, while digits, + and - are
// unchanged by it. With switch wiring, keys 1 to 4 toggle the switch of that number through
// digitValue, so key 3 gives ToggleSwitch 3. Any other key gives the default command.
KeyCommand keyCommand(Demo demo, QChar key)
{
    const QChar upper = key.toUpper();
    switch (wiring(demo)) {
    case Wiring::UnipolarSwitches:
    case Wiring::BipolarSwitches:
        if (upper >= QLatin1Char('1') && upper <= QLatin1Char('4'))
            return KeyCommand{KeyCommand::ToggleSwitch, upper.digitValue()};
        return {};
    case Wiring::TranslatorInputs:
        if (upper == QLatin1Char('D'))
            return KeyCommand{KeyCommand::ToggleSwitch, 1};
        if (upper == QLatin1Char('H'))
            return KeyCommand{KeyCommand::ToggleSwitch, 2};
        // Any other key under translator wiring falls through to the indexer's distance keys.
        return distanceKey(demo, upper);
    }
    // Reached only by a Wiring value outside the named enumerators.
    return {};
}

} // namespace stepcore
