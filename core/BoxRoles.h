// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Scenes.h"

#include <QChar>
#include <QString>

#include <optional>

// What each clickable picture means in each demonstration, for someone who cannot see the
// circuit, and the keys that work the pictures without a mouse.
namespace stepcore {

enum class BoxRole {
    Switch,     // a toggle: checked while closed
    PushButton, // a click acts once
    Indicator,  // shows a state, takes no clicks
};

struct BoxMeaning {
    BoxRole role;
    QString name;
    QString description; // what open and closed mean, where that needs saying
    QString key;         // the key that works it, if any
};

// The meaning of `box` in `demo`; none where the demonstration does not show it.
std::optional<BoxMeaning> boxMeaning(Demo demo, Box box);

// The rotor at index 0 to 7, in words: "rotor pointing up-right, position 2 of 8".
QString rotorWords(int index);
// The lamp's state in words.
QString lampWords(bool on);

// The names of the indexer's distance digits and of their four buttons.
extern const char *const TensDigitName;
extern const char *const UnitsDigitName;
extern const char *const TensUpName;
extern const char *const TensDownName;
extern const char *const UnitsUpName;
extern const char *const UnitsDownName;

// A key typed into the window, besides the P key: which picture or button it works.
struct KeyCommand {
    enum Kind { None, ToggleSwitch, UnitsUp, UnitsDown } kind = None;
    int switchNumber = 0; // 1 to 4 for ToggleSwitch
};

// The digits 1 to 4 toggle the coil switches in the two switch demonstrations; D the
// direction switch and H the full/half step switch in the pulse demonstrations; + and -
// step the units digit of the indexer's distance. Letters in either case.
KeyCommand keyCommand(Demo demo, QChar key);

} // namespace stepcore
