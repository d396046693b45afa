// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/BoxRoles.h"

#include "core/MotorRules.h"

#include <array>

namespace stepcore {

const char *const TensDigitName = "Tens of the move distance";
const char *const UnitsDigitName = "Units of the move distance";
const char *const TensUpName = "Tens up";
const char *const TensDownName = "Tens down";
const char *const UnitsUpName = "Units up";
const char *const UnitsDownName = "Units down";

namespace {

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
    return 0;
}

std::optional<BoxMeaning> coilSwitchMeaning(Demo demo, int number)
{
    switch (wiring(demo)) {
    case Wiring::UnipolarSwitches:
    case Wiring::BipolarSwitches:
        return BoxMeaning{BoxRole::Switch, QStringLiteral("Coil switch %1").arg(number), QString(),
                          QString::number(number)};
    case Wiring::TranslatorInputs:
        if (number == 1)
            return BoxMeaning{BoxRole::Switch, QStringLiteral("Direction switch"),
                              QStringLiteral("Open: forward, closed: backward"), QStringLiteral("D")};
        if (number == 2)
            return BoxMeaning{BoxRole::Switch, QStringLiteral("Full/half step switch"),
                              QStringLiteral("Open: half step, closed: full step"), QStringLiteral("H")};
        return std::nullopt; // switches 3 and 4 are not shown
    }
    return std::nullopt;
}

std::optional<BoxMeaning> lampSwitchMeaning(Demo demo)
{
    switch (demo) {
    case Demo::SwitchesU:
        return BoxMeaning{BoxRole::Switch, QStringLiteral("Lamp switch"), QString(), QStringLiteral("P")};
    case Demo::SwitchesB:
        return std::nullopt; // no lamp in the bipolar circuit
    case Demo::Translator:
        return BoxMeaning{BoxRole::PushButton, QStringLiteral("Pulse push button"),
                          QStringLiteral("One step per press"), QStringLiteral("P")};
    case Demo::Oscillator:
        return BoxMeaning{BoxRole::Switch, QStringLiteral("Oscillator run switch"),
                          QStringLiteral("Closed: the oscillator runs"), QStringLiteral("P")};
    case Demo::Indexer:
        return BoxMeaning{BoxRole::PushButton, QStringLiteral("Start"),
                          QStringLiteral("Starts or stops a move"), QStringLiteral("P")};
    }
    return std::nullopt;
}

std::optional<BoxMeaning> lampMeaning(Demo demo)
{
    switch (demo) {
    case Demo::SwitchesU:
        return BoxMeaning{BoxRole::Indicator, QStringLiteral("Lamp"), QString(), QString()};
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
        static const char *const Directions[RotorPositionCount] = {"up",   "up-right",  "right", "down-right",
                                                                   "down", "down-left", "left",  "up-left"};
        std::array<QString, RotorPositionCount> words;
        for (int k = 0; k < RotorPositionCount; ++k)
            words[size_t(k)] = QStringLiteral("rotor pointing %1, position %2 of %3")
                                   .arg(QLatin1String(Directions[k]))
                                   .arg(k + 1)
                                   .arg(RotorPositionCount);
        return words;
    }();
    if (index < 0 || index >= RotorPositionCount)
        return QStringLiteral("rotor");
    return Words[size_t(index)];
}

QString lampWords(bool on)
{
    return on ? QStringLiteral("lamp on") : QStringLiteral("lamp off");
}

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
        return distanceKey(demo, upper);
    }
    return {};
}

} // namespace stepcore
