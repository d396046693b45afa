// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoxRoles.h"

#include <array>

namespace stepcore {

const char *const TensDigitName = "Tens of the move distance";
const char *const UnitsDigitName = "Units of the move distance";
const char *const TensUpName = "Tens up";
const char *const TensDownName = "Tens down";
const char *const UnitsUpName = "Units up";
const char *const UnitsDownName = "Units down";

namespace {

bool switchDemo(Demo demo)
{
    return demo == Demo::SwitchesU || demo == Demo::SwitchesB;
}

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
    default:
        return 0;
    }
}

} // namespace

std::optional<BoxMeaning> boxMeaning(Demo demo, Box box)
{
    const int number = switchIndex(box);
    if (switchDemo(demo)) {
        if (number > 0)
            return BoxMeaning{BoxRole::Switch, QStringLiteral("Coil switch %1").arg(number), QString(),
                              QString::number(number)};
        if (demo == Demo::SwitchesB)
            return std::nullopt; // no lamp in the bipolar circuit
        if (box == Box::LampSwitch)
            return BoxMeaning{BoxRole::Switch, QStringLiteral("Lamp switch"), QString(), QStringLiteral("P")};
        return BoxMeaning{BoxRole::Indicator, QStringLiteral("Lamp"), QString(), QString()};
    }
    switch (box) {
    case Box::Switch1:
        return BoxMeaning{BoxRole::Switch, QStringLiteral("Direction switch"),
                          QStringLiteral("Open: forward, closed: backward"), QStringLiteral("D")};
    case Box::Switch2:
        return BoxMeaning{BoxRole::Switch, QStringLiteral("Full/half step switch"),
                          QStringLiteral("Open: half step, closed: full step"), QStringLiteral("H")};
    case Box::LampSwitch:
        if (demo == Demo::Translator)
            return BoxMeaning{BoxRole::PushButton, QStringLiteral("Pulse push button"),
                              QStringLiteral("One step per press"), QStringLiteral("P")};
        if (demo == Demo::Oscillator)
            return BoxMeaning{BoxRole::Switch, QStringLiteral("Oscillator run switch"),
                              QStringLiteral("Closed: the oscillator runs"), QStringLiteral("P")};
        return BoxMeaning{BoxRole::PushButton, QStringLiteral("Start"),
                          QStringLiteral("Starts or stops a move"), QStringLiteral("P")};
    default:
        return std::nullopt; // switches 3 and 4 and the lamp are not shown
    }
}

QString rotorWords(int index)
{
    // Built once: every pulse asks for the words of the rotor it has drawn.
    static const std::array<QString, 8> Words = [] {
        static const char *const Directions[8] = {"up",   "up-right",  "right", "down-right",
                                                  "down", "down-left", "left",  "up-left"};
        std::array<QString, 8> words;
        for (int k = 0; k < 8; ++k)
            words[size_t(k)] = QStringLiteral("rotor pointing %1, position %2 of 8")
                                   .arg(QLatin1String(Directions[k]))
                                   .arg(k + 1);
        return words;
    }();
    if (index < 0 || index > 7)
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
    if (switchDemo(demo)) {
        if (upper >= QLatin1Char('1') && upper <= QLatin1Char('4'))
            return KeyCommand{KeyCommand::ToggleSwitch, upper.digitValue()};
        return {};
    }
    if (upper == QLatin1Char('D'))
        return KeyCommand{KeyCommand::ToggleSwitch, 1};
    if (upper == QLatin1Char('H'))
        return KeyCommand{KeyCommand::ToggleSwitch, 2};
    if (demo == Demo::Indexer && upper == QLatin1Char('+'))
        return KeyCommand{KeyCommand::UnitsUp, 0};
    if (demo == Demo::Indexer && upper == QLatin1Char('-'))
        return KeyCommand{KeyCommand::UnitsDown, 0};
    return {};
}

} // namespace stepcore
