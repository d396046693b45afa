// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Scenes.h"

// What the main window tells the motor lab: the demonstration set up, the coil switches
// in the switch demonstrations, each pulse in the translator, oscillator and indexer.
// The main window holds one only while the lab has been opened; each call is cheap when
// the lab is closed.
class MotorLabFeed
{
public:
    virtual ~MotorLabFeed() = default;

    // A demonstration was set up: the rotor shows `rotorIndex` (0..7, 45° each) with the
    // switches at `switchBits`.
    virtual void demonstrationSet(stepcore::Demo demo, int rotorIndex, int switchBits) = 0;
    // A coil switch changed in a switch demonstration; `bipolar` in the bridge circuit.
    virtual void switchesSet(int switchBits, bool bipolar) = 0;
    // A pulse reached the translator: the direction and step-mode switches are in
    // `switchBits`, the rotor now shows `rotorIndex`.
    virtual void pulse(int switchBits, int rotorIndex) = 0;
};
