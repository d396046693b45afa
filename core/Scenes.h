// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The five demonstrations as data: what each set-up draws, shows and says.
namespace stepcore {

// The demonstrations, in menu order. Every place where demonstrations differ is a switch
// without default (the build makes a missing case an error), so a new value here makes the
// compiler name each place a new demonstration must fill: its place in the order below,
// its row of the scene table, its menu item and what its boxes and pulses do.
enum class Demo { SwitchesU, SwitchesB, Translator, Oscillator, Indexer };

// The next demonstration in menu order; none past the last.
constexpr std::optional<Demo> nextDemo(Demo demo)
{
    switch (demo) {
    case Demo::SwitchesU:
        return Demo::SwitchesB;
    case Demo::SwitchesB:
        return Demo::Translator;
    case Demo::Translator:
        return Demo::Oscillator;
    case Demo::Oscillator:
        return Demo::Indexer;
    case Demo::Indexer:
        return std::nullopt;
    }
    return std::nullopt;
}

namespace detail {
// The number of demonstrations, counted along the menu order; -1 if that order leaves
// the order of the enum (the code walks the demonstrations by number).
constexpr int countDemos()
{
    int count = 1;
    for (Demo d = Demo::SwitchesU; nextDemo(d); d = *nextDemo(d)) {
        if (static_cast<int>(*nextDemo(d)) != count)
            return -1;
        ++count;
    }
    return count;
}
} // namespace detail

constexpr int DemoCount = detail::countDemos();
static_assert(DemoCount > 0, "the menu order is the order of the enum");

// How the coil switches reach the motor.
enum class Wiring {
    UnipolarSwitches, // each switch drives one coil of the unipolar motor; the rotor follows
    BipolarSwitches,  // each switch is one half of a bridge of the bipolar motor; the rotor follows
    TranslatorInputs, // switch 1 is the direction, switch 2 full/half step; the rotor moves on pulses
};
Wiring wiring(Demo demo);

// The clickable picture boxes lying over the drawing surface.
enum class Box { Switch1, Switch2, Switch3, Switch4, LampSwitch, Lamp };

struct SurfaceDraw {
    int picture;
    int x;
    int y;
};

// A box the set-up draws a picture into and shows; with a place it also moves it there
// (the lamp stays at its design place).
struct BoxSetup {
    Box box;
    int picture;
    std::optional<QPoint> place;
};

// Where the built-in explanation leaves its caret: after the last line, or back at the start.
enum class Caret { AtEnd, AtStart };

// Whether the set-up shows the indexer's position readout and distance switch.
enum class IndexerControls { Hidden, Shown };

// One row of the scene table (Scenes.cpp), every fact set there under its name.
struct Scene {
    Demo demo = Demo::SwitchesU;
    QString name;      // the identifier held in DemoName
    int menuDigit = 0; // Alt+digit on its menu item, and its command-line argument
    // The menu caption, the title and the built-in lines are in English, the source
    // language; sceneText gives them in the language the program speaks.
    QString menuCaption; // its item in the "&Demonstration" menu
    int helpContext = 0; // the help context of that item
    QString title;       // caption of the title label; ends with a space
    QString helpTopic;   // its help topic <helpTopic>.html, with the circuit picture <helpTopic>.png
    // The explanation text's left edge, its width at the design size (the base of the
    // placement rule) and its height.
    int memoLeft = 0;
    int memoWidth = 0;
    int memoHeight = 0;
    QString explanationFile; // in the working folder, replaces the built-in lines
    QStringList lines;       // built-in explanation lines; " " gives a blank-looking line
    Caret caret = Caret::AtEnd;
    IndexerControls indexerControls = IndexerControls::Hidden;
    std::vector<SurfaceDraw> surface; // drawn on the surface in this order
    std::vector<BoxSetup> boxes;
};

const Scene &scene(Demo demo);

// The demonstration whose identifier is exactly `name` (case-sensitive).
std::optional<Demo> demoByName(const QString &name);

// The previous demonstration in menu order; none before the first.
std::optional<Demo> prevDemo(Demo demo);

// The demonstration picked on the command line: exactly one argument that is exactly
// "1" to "5". `arguments` excludes the program's own name.
std::optional<Demo> demoFromArguments(const QStringList &arguments);

// A scene's menu caption, title or built-in line in the language the program speaks (the
// translation installed in the application), or as it is when none is installed.
QString sceneText(const QString &text);
QStringList sceneText(const QStringList &lines);

} // namespace stepcore
