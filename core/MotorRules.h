// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the coil switches and the step pulses do to the rotor position.
// A rotor position is a picture index 0..7: index k has the red end of the needle
// k x 45 degrees clockwise from straight up.
namespace stepcore {

// The rotor positions, 0..7: the pictures MOT1..MOT8.
constexpr int RotorPositionCount = 8;

// Markers of the rotor tables besides a position 0..7.
constexpr int RotorNone = 100; // the rotor stays where it is
constexpr int RotorBeep = 99;  // a forbidden combination: alert sound, rotor stays

// Bits of SwitchBits: bit 0 is SwitchBox1 ... bit 3 is SwitchBox4.
constexpr int SwitchCount = 4;

// The period of the pulse timer in the pulse demonstrations, in milliseconds.
constexpr int PulsePeriodMs = 75;

// Rotor table entry for a switch value 0..15; the bipolar table when `bipolar`.
// Values outside 0..15 give RotorNone.
int rotorEntry(bool bipolar, int switchBits);

// The step rule of one pulse: direction is bit 0 (on = backward), step mode bit 1
// (on = full step, landing on odd positions); any of bits 2 and 3 set means no change.
// Applies the rule's own wrap and then the general wrap (below 0 -> 7, above 7 -> 0).
int stepRotor(int rotorIndex, int switchBits);

// The switch value after toggling the switch with the given number 1..4; other
// numbers toggle nothing.
int toggleSwitch(int switchBits, int switchNumber);

// True when the direction bit (bit 0) differs between the two values.
bool directionChanged(int oldBits, int newBits);

// Surface x of the upper contact drawn for switch 1..4 in the bipolar circuit, at
// BipolarUpperContactY: where the bipolar scene draws them open and a click redraws one.
int bipolarUpperContactX(int switchNumber);
constexpr int BipolarUpperContactY = 213;

} // namespace stepcore
