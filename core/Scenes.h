// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The five demonstrations as data: what each set-up draws, shows and says.
namespace stepcore {

enum class Demo { SwitchesU, SwitchesB, Translator, Oscillator, Indexer };
constexpr int DemoCount = 5;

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

struct Scene {
    Demo demo;
    QString name;        // the identifier held in DemoName
    int menuDigit;       // Alt+digit on its menu item, and its command-line argument
    QString menuCaption; // its item in the "&Demonstration" menu
    int helpContext;     // the help context of that item
    QString title;       // caption of the title label; ends with a space
    int memoLeft;
    int memoWidth;
    int memoHeight;
    QString explanationFile; // in the working folder, replaces the built-in lines
    QStringList lines;       // built-in explanation lines; " " gives a blank-looking line
    Caret caret;
    IndexerControls indexerControls;
    std::vector<SurfaceDraw> surface; // drawn on the surface in this order
    std::vector<BoxSetup> boxes;
};

const Scene &scene(Demo demo);

// The demonstration whose identifier is exactly `name` (case-sensitive).
std::optional<Demo> demoByName(const QString &name);

// The next and previous demonstration in menu order; none past either end.
std::optional<Demo> nextDemo(Demo demo);
std::optional<Demo> prevDemo(Demo demo);

// The demonstration picked on the command line: exactly one argument that is exactly
// "1" to "5". `arguments` excludes the program's own name.
std::optional<Demo> demoFromArguments(const QStringList &arguments);

} // namespace stepcore
