// SPDX-License-Identifier: GPL-3.0-or-later
// Working the demonstrations without a mouse: what each picture is to a screen reader,
// and the keys that work the switches and the distance digits.
#include "mainwindow/StepMot01.h"

#include "core/BoxRoles.h"
#include "core/MotorRules.h"
#include "platform/ImageControl.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

using Facts = platform::ImageControl::AccessibleFacts;
using stepcore::Demo;

namespace {

Facts::Role factsRole(stepcore::BoxRole role)
{
    switch (role) {
    case stepcore::BoxRole::Switch:
        return Facts::Role::Switch;
    case stepcore::BoxRole::PushButton:
        return Facts::Role::PushButton;
    case stepcore::BoxRole::Indicator:
        break;
    }
    return Facts::Role::Indicator;
}

} // namespace

void TStepperMotorForm::installAccessibility()
{
    const std::pair<platform::ImageControl *, stepcore::Box> boxes[] = {
        {SwitchBox1, stepcore::Box::Switch1},       {SwitchBox2, stepcore::Box::Switch2},
        {SwitchBox3, stepcore::Box::Switch3},       {SwitchBox4, stepcore::Box::Switch4},
        {LampSwitchBox, stepcore::Box::LampSwitch}, {LampPaintBox, stepcore::Box::Lamp}};
    for (const auto &[control, box] : boxes)
        control->setAccessibleProvider([this, box = box] { return boxFacts(box); });
    Image3->setAccessibleProvider([this] {
        Facts facts;
        facts.role = Facts::Role::Indicator;
        facts.name = tr("Rotor");
        facts.description = stepcore::rotorWords(rotorShownIndex());
        return facts;
    });

    // Button1 and Button3 change the tens digit BCD10, and Button2 and Button4 change the units
    // digit BCD1. This matches the layout, where the + buttons sit above the digits and the -
    // buttons below them.
    BCD10->setAccessibleName(QCoreApplication::translate("BoxRoles", stepcore::TensDigitName));
    BCD1->setAccessibleName(QCoreApplication::translate("BoxRoles", stepcore::UnitsDigitName));
    Button1->setAccessibleName(QCoreApplication::translate("BoxRoles", stepcore::TensUpName));
    Button2->setAccessibleName(QCoreApplication::translate("BoxRoles", stepcore::UnitsUpName));
    Button3->setAccessibleName(QCoreApplication::translate("BoxRoles", stepcore::TensDownName));
    Button4->setAccessibleName(QCoreApplication::translate("BoxRoles", stepcore::UnitsDownName));
}

Facts TStepperMotorForm::boxFacts(stepcore::Box box) const
{
    Facts facts;
    // Without a current demonstration, or when the scene gives this box no meaning in it, the
    // default facts are returned unchanged.
    const std::optional<Demo> demo = currentDemo();
    const std::optional<stepcore::BoxMeaning> meaning =
        demo ? stepcore::boxMeaning(*demo, box) : std::nullopt;
    if (!meaning)
        return facts;
    facts.role = factsRole(meaning->role);
    facts.name = meaning->name;
    facts.description = meaning->description;
    facts.key = meaning->key;
    switch (box) {
    case stepcore::Box::Switch1:
    case stepcore::Box::Switch2:
    case stepcore::Box::Switch3:
    case stepcore::Box::Switch4:
        // switchNumber gives 1..4, and box n reads bit n-1 of SwitchBits. For example, with
        // SwitchBits 0b0101, SwitchBox3 shifts by 2, finds 1 and is reported checked.
        facts.checked = ((SwitchBits >> (switchNumber(boxControl(box)) - 1)) & 1) != 0;
        break;
    case stepcore::Box::LampSwitch:
        // Dereferencing is sound here because a meaning exists only when a demonstration does. In
        // the oscillator the switch is reported closed while Timer1 runs; in every other
        // demonstration LampOn decides.
        switch (*demo) {
        case Demo::Oscillator:
            facts.checked = Timer1->isActive(); // closed while the oscillator runs
            break;
        case Demo::SwitchesU:
        case Demo::SwitchesB:
        case Demo::Translator:
        case Demo::Indexer:
            facts.checked = LampOn;
            break;
        }
        break;
    case stepcore::Box::Lamp:
        // The lamp's description from the scene is replaced by words for its present on/off state.
        facts.description = stepcore::lampWords(LampOn);
        break;
    }
    return facts;
}

int TStepperMotorForm::rotorShownIndex() const
{
    // The shown picture is recognised by its Qt cache key among the first RotorPositionCount
    // pictures. A key of 0 never matches, and a picture set shorter than that count limits the
    // search, so either case yields -1.
    const qint64 shown = Image3->lastPictureKey();
    for (int k = 0; k < stepcore::RotorPositionCount && k < static_cast<int>(Pictures.size()); ++k) {
        if (shown != 0 && Pictures[static_cast<size_t>(k)].cacheKey() == shown)
            return k;
    }
    return -1;
}

void TStepperMotorForm::workByKey(QChar key)
{
    const std::optional<Demo> demo = currentDemo();
    if (!demo)
        return;
    // The key works the same handlers a click would, with the matching control as sender. So
    // switch toggles and digit changes take the mouse's path through recording and redrawing.
    const stepcore::KeyCommand command = stepcore::keyCommand(*demo, key);
    switch (command.kind) {
    case stepcore::KeyCommand::ToggleSwitch: {
        platform::ImageControl *const switches[] = {SwitchBox1, SwitchBox2, SwitchBox3, SwitchBox4};
        SetSwitches(switches[command.switchNumber - 1]);
        break;
    }
    case stepcore::KeyCommand::UnitsUp:
        Button2Click(Button2);
        break;
    case stepcore::KeyCommand::UnitsDown:
        Button4Click(Button4);
        break;
    case stepcore::KeyCommand::None:
        break;
    }
}
