// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Scenes.h"

#include "core/MotorRules.h"
#include "core/PictureNames.h"

#include <QCoreApplication>

namespace stepcore {

namespace {

// One row of the table, each fact under its name. A switch without default: a new
// demonstration does not build until it has its row.
Scene sceneRow(Demo demo)
{
    // The Scene starts default-built. The demo is set first so that scene() can check each row
    // against its index.
    Scene s;
    s.demo = demo;
    // Every case sets the same facts in the same order, so the rows differ only in their values.
    switch (demo) {
    case Demo::SwitchesU:
        s.name = QStringLiteral("SwitchesU");
        // menuDigit is also the one command-line argument that opens this demonstration: "1" here,
        // as demoFromArguments compares it.
        s.menuDigit = 1;
        // QT_TRANSLATE_NOOP only marks the text for extraction under the context "Scenes" and
        // yields the literal. The row therefore keeps the English source, and sceneText translates
        // it when it is shown.
        s.menuCaption = QStringLiteral(QT_TRANSLATE_NOOP("Scenes", "Switches (&Uni Polair)"));
        s.helpContext = 100;
        s.title = QStringLiteral(QT_TRANSLATE_NOOP("Scenes", "Stepper Motor, Unipolar "));
        s.helpTopic = QStringLiteral("uniswitches");
        s.memoLeft = 375;
        s.memoWidth = 200;
        s.memoHeight = 290;
        s.explanationFile = QStringLiteral("UniSwitch.txt");
        // Lines of a single space only space the paragraphs out; sceneText passes them through
        // untranslated.
        s.lines = {
            QStringLiteral(QT_TRANSLATE_NOOP(
                "Scenes",
                "The current in the Unipolar Stepping Motor goes only through one or two of the coils. Half of the motor windings are not used. The advantage is a very simple driver; it can be controlled by four outputs of a PLC.")),
            QStringLiteral(" "),
            QStringLiteral(QT_TRANSLATE_NOOP(
                "Scenes",
                "Disadvantages are the low performance. The motor in this demo is the most elementary stepping motor in the world.")),
            QStringLiteral(" "),
            QStringLiteral(QT_TRANSLATE_NOOP(
                "Scenes", "You can make it by placing four little electromagnets around a compass.")),
            QStringLiteral(" "),
            QStringLiteral(
                QT_TRANSLATE_NOOP("Scenes", "The lamp is only for checking if the 12 Volt is present...")),
        };
        s.caret = Caret::AtEnd;
        s.indexerControls = IndexerControls::Hidden;
        // Each entry is a picture with its x and y on the surface: the drive circuit at the top
        // left, then the test lamp and the switch bank.
        s.surface = {{PicUniDrive, 0, 0}, {PicTestLamp, 288, 68}, {PicSwitches, 4, 184}};
        // The four coil switches run from right to left, Switch1 at x 255 and Switch4 at x 73. The
        // lamp gets no position: Design.h gives the lamp box a fixed place.
        s.boxes = {{Box::Lamp, PicLampOff, std::nullopt},
                   {Box::Switch1, PicSwitchOff, QPoint(255, 200)},
                   {Box::Switch2, PicSwitchOff, QPoint(194, 200)},
                   {Box::Switch3, PicSwitchOff, QPoint(134, 200)},
                   {Box::Switch4, PicSwitchOff, QPoint(73, 200)},
                   {Box::LampSwitch, PicSwitchOff, QPoint(334, 200)}};
        break;
    case Demo::SwitchesB:
        s.name = QStringLiteral("SwitchesB");
        s.menuDigit = 2;
        s.menuCaption = QStringLiteral(QT_TRANSLATE_NOOP("Scenes", "Switches (&Bi Polair)"));
        s.helpContext = 150;
        s.title = QStringLiteral(QT_TRANSLATE_NOOP("Scenes", "Stepper Motor, Bipolar "));
        s.helpTopic = QStringLiteral("biswitches");
        s.memoLeft = 320;
        s.memoWidth = 250;
        s.memoHeight = 310;
        s.explanationFile = QStringLiteral("BIPSwitch.txt");
        s.lines = {
            QStringLiteral(QT_TRANSLATE_NOOP(
                "Scenes",
                "All present day stepping motors are Bipolar. The current in the coil does not go only in one direction as with the unipolar motor, but the current in the coil changes direction.")),
            QStringLiteral(" "),
            QStringLiteral(QT_TRANSLATE_NOOP(
                "Scenes",
                "With this method all of the coils can be energized and then they pull or push the magnet from the rotor. This makes the Bipolar stepping motor more powerful then the unipolar.")),
            QStringLiteral(" "),
            QStringLiteral(QT_TRANSLATE_NOOP(
                "Scenes",
                "Switching the windings on and off by hand is not so easy anymore. In this demo it is already very difficult to rotate the rotor.")),
            QStringLiteral(" "),
            QStringLiteral(QT_TRANSLATE_NOOP(
                "Scenes",
                "However, with the modern electronics, controlling a stepping motor is an easy job. The sequence for one turn is: 1,3,1,2,3,4,2,1,4,1")),
        };
        s.caret = Caret::AtEnd;
        s.indexerControls = IndexerControls::Hidden;
        // The bipolar circuit has no switch bank or test lamp. Its four upper contacts are drawn
        // open at BipolarUpperContactY, at the x positions 250, 202, 129 and 81 from
        // bipolarUpperContactX.
        s.surface = {{PicBipDrive, 0, 0}};
        // Each switch's upper contact, open, from right to left.
        for (const int number : {2, 1, 4, 3})
            s.surface.push_back({PicContactOpen, bipolarUpperContactX(number), BipolarUpperContactY});
        // The boxes start with the open contact picture, 40 pixels below the drawn upper contacts.
        // This row has no lamp box entry.
        s.boxes = {{Box::Switch1, PicContactOpen, QPoint(249, 253)},
                   {Box::Switch2, PicContactOpen, QPoint(201, 253)},
                   {Box::Switch3, PicContactOpen, QPoint(128, 253)},
                   {Box::Switch4, PicContactOpen, QPoint(80, 253)}};
        break;
    case Demo::Translator:
        s.name = QStringLiteral("Translator");
        s.menuDigit = 3;
        s.menuCaption = QStringLiteral(QT_TRANSLATE_NOOP("Scenes", "&Translator"));
        s.helpContext = 200;
        s.title = QStringLiteral(QT_TRANSLATE_NOOP("Scenes", "Translator Demonstration "));
        s.helpTopic = QStringLiteral("translator");
        s.memoLeft = 355;
        s.memoWidth = 220;
        s.memoHeight = 300;
        s.explanationFile = QStringLiteral("Translator.txt");
        s.lines = {
            QStringLiteral(QT_TRANSLATE_NOOP(
                "Scenes",
                "The translator \"translates\" the incoming pulses in the four signals for the stepping motor.")),
            QStringLiteral(" "),
            QStringLiteral(QT_TRANSLATE_NOOP(
                "Scenes",
                "In general it contains also the power section. Many translators can not run only in full or half step, but also in Microstep.")),
            QStringLiteral(" "),
            QStringLiteral(QT_TRANSLATE_NOOP(
                "Scenes",
                "In Microstep Mode the current in the coils is not switched on and off, but it follows a sine wave. Though one winding there is a sine and through the other a cosine.")),
            QStringLiteral(QT_TRANSLATE_NOOP(
                "Scenes",
                "This gives a very smooth running of the motor. In this Demo there is only full and half step and an input to change the direction of the motor. Press the push button to make a step.")),
        };
        s.caret = Caret::AtEnd;
        s.indexerControls = IndexerControls::Hidden;
        // From here on every surface has the unipolar drive and the translator picture, and each
        // later demonstration adds its own control picture at x 300.
        s.surface = {{PicUniDrive, 0, 0}, {PicTranslator, 4, 180}};
        // The translator has only two switch boxes, and the box named LampSwitch holds an open
        // push button here instead of a switch.
        s.boxes = {{Box::Switch1, PicSwitchOff, QPoint(133, 270)},
                   {Box::Switch2, PicSwitchOff, QPoint(73, 270)},
                   {Box::LampSwitch, PicPbOpen, QPoint(323, 214)}};
        break;
    case Demo::Oscillator:
        s.name = QStringLiteral("Oscillator");
        s.menuDigit = 4;
        s.menuCaption = QStringLiteral(QT_TRANSLATE_NOOP("Scenes", "&Oscillator"));
        s.helpContext = 300;
        s.title = QStringLiteral(QT_TRANSLATE_NOOP("Scenes", "Oscillator Demonstration "));
        s.helpTopic = QStringLiteral("oscillator");
        s.memoLeft = 325;
        s.memoWidth = 260;
        s.memoHeight = 180;
        s.explanationFile = QStringLiteral("Oscillator.txt");
        s.lines = {
            QStringLiteral(QT_TRANSLATE_NOOP(
                "Scenes",
                "An oscillator generates the pulses for a translator. You can change the speed and the direction.When the speed is high, the oscillator does also the acceleration and deceleration. Due too the inertia of the system a stepping motor can not start at high speed. ")),
            QStringLiteral(QT_TRANSLATE_NOOP(
                "Scenes",
                "It starts at the base speed then it accelerates to the high speed and when it has to stop, it decelerates to the base speed and then it stops. Play with the three switches to control the oscillator.")),
        };
        s.caret = Caret::AtEnd;
        s.indexerControls = IndexerControls::Hidden;
        s.surface = {{PicUniDrive, 0, 0}, {PicTranslator, 4, 180}, {PicOscillator, 300, 189}};
        // The same two translator switches are used; LampSwitch is a switch again, at (357, 270).
        s.boxes = {{Box::Switch1, PicSwitchOff, QPoint(133, 270)},
                   {Box::Switch2, PicSwitchOff, QPoint(73, 270)},
                   {Box::LampSwitch, PicSwitchOff, QPoint(357, 270)}};
        break;
    case Demo::Indexer:
        s.name = QStringLiteral("Indexer");
        s.menuDigit = 5;
        s.menuCaption = QStringLiteral(QT_TRANSLATE_NOOP("Scenes", "&Indexer"));
        s.helpContext = 400;
        s.title = QStringLiteral(QT_TRANSLATE_NOOP("Scenes", "Indexer Demonstration "));
        s.helpTopic = QStringLiteral("indexer");
        s.memoLeft = 310;
        s.memoWidth = 270;
        s.memoHeight = 190;
        s.explanationFile = QStringLiteral("Indexer.txt");
        s.lines = {
            QStringLiteral(QT_TRANSLATE_NOOP(
                "Scenes",
                "For positioning control we need an exact number of pulses. This can be done with an indexer. Also the ramping is done automatically.")),
            QStringLiteral(QT_TRANSLATE_NOOP(
                "Scenes",
                "An indexer, that can only make one single move like this one in the demo, is rare to be found anymore.")),
            QStringLiteral(" "),
            QStringLiteral(QT_TRANSLATE_NOOP(
                "Scenes",
                "Now we have the \"Motion Controller\", which can not only go to many positions, but it can also react on inputs and switch on and off outputs. Use the BCD switches to set the move distance.")),
        };
        // Only the indexer puts the caret at the start of the explanation and shows the indexer
        // controls.
        s.caret = Caret::AtStart;
        s.indexerControls = IndexerControls::Shown;
        s.surface = {{PicUniDrive, 0, 0}, {PicTranslator, 4, 180}, {PicIndexer, 300, 188}};
        // LampSwitch is again a push button, here at (374, 271).
        s.boxes = {{Box::Switch1, PicSwitchOff, QPoint(133, 270)},
                   {Box::Switch2, PicSwitchOff, QPoint(73, 270)},
                   {Box::LampSwitch, PicPbOpen, QPoint(374, 271)}};
        break;
    }
    return s;
}

// The scenes are built once, on the first call, by a thread-safe static initialisation. Row i is
// the scene of Demo value i, so the vector is indexed by the enum's value.
const std::vector<Scene> &allScenes()
{
    static const std::vector<Scene> scenes = [] {
        std::vector<Scene> rows;
        rows.reserve(DemoCount);
        for (int i = 0; i < DemoCount; ++i)
            rows.push_back(sceneRow(static_cast<Demo>(i)));
        return rows;
    }();
    return scenes;
}

} // namespace

const Scene &scene(Demo demo)
{
    const std::vector<Scene> &scenes = allScenes();
    // This check runs only in debug builds. at() still throws std::out_of_range for an index past
    // the end in any build.
    Q_ASSERT(scenes.size() == DemoCount && scenes.at(static_cast<size_t>(demo)).demo == demo);
    return scenes.at(static_cast<size_t>(demo));
}

Wiring wiring(Demo demo)
{
    // Each switch demonstration has its own wiring; the three pulse demonstrations share the
    // translator's inputs.
    switch (demo) {
    case Demo::SwitchesU:
        return Wiring::UnipolarSwitches;
    case Demo::SwitchesB:
        return Wiring::BipolarSwitches;
    case Demo::Translator:
    case Demo::Oscillator:
    case Demo::Indexer:
        return Wiring::TranslatorInputs;
    }
    // This is reached only for a value outside the enumerators, which then counts as translator
    // wiring.
    return Wiring::TranslatorInputs;
}

std::optional<Demo> demoByName(const QString &name)
{
    // The name held is mostly a copy of a scene's, sharing its characters: that one is
    // found without comparing them (it is asked on every pulse).
    const std::vector<Scene> &scenes = allScenes();
    for (const Scene &s : scenes) {
        // The same character array and size mean the same text. A string of equal text held
        // elsewhere falls through to the second loop, which compares the characters.
        if (s.name.constData() == name.constData() && s.name.size() == name.size())
            return s.demo;
    }
    for (const Scene &s : scenes) {
        if (s.name == name)
            return s.demo;
    }
    // Unknown names give none, and so do names that differ only in case, because the comparison is
    // case-sensitive.
    return std::nullopt;
}

std::optional<Demo> prevDemo(Demo demo)
{
    // This is the value one below. The first demonstration has none, and there is no wrap to the
    // last.
    const int i = static_cast<int>(demo) - 1;
    if (i < 0)
        return std::nullopt;
    return static_cast<Demo>(i);
}

std::optional<Demo> demoFromArguments(const QStringList &arguments)
{
    // Only exactly one argument selects a demonstration; no argument or several give none.
    if (arguments.size() != 1)
        return std::nullopt;
    for (int i = 0; i < DemoCount; ++i) {
        const Demo d = static_cast<Demo>(i);
        // The argument is compared as text with the menu digit: "3" gives the Translator, while "
        // 3" or "03" gives none.
        if (arguments.front() == QString::number(scene(d).menuDigit))
            return d;
    }
    return std::nullopt;
}

QString sceneText(const QString &text)
{
    // The lines that only space the text out (" ") are not translated.
    if (text.trimmed().isEmpty())
        return text;
    // The text is looked up as UTF-8 source text under "Scenes", the context the rows mark it
    // with. Without a translation, QCoreApplication::translate returns the source text.
    return QCoreApplication::translate("Scenes", text.toUtf8().constData());
}

QStringList sceneText(const QStringList &lines)
{
    QStringList shown;
    shown.reserve(lines.size());
    // Each line is looked up on its own, as each was marked on its own in its row.
    for (const QString &line : lines)
        shown << sceneText(line);
    return shown;
}

} // namespace stepcore
