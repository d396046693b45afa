// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/MotorRules.h"

namespace stepcore {

namespace {
constexpr int N = RotorNone;
constexpr int B = RotorBeep;
// Two neighbouring coils give the position between them; opposite coils or more
// than two coils are forbidden.
constexpr int Unipolar[16] = {N, 2, 4, 3, 6, B, 5, B, 0, 1, B, B, 7, B, B, B};
// One switch of each bridge gives the position between the two pair directions;
// both switches of one bridge or more than two switches are forbidden.
constexpr int Bipolar[16] = {N, 2, 6, B, 4, 3, 5, B, 0, 1, 7, B, B, B, B, B};
} // namespace

int rotorEntry(bool bipolar, int switchBits)
{
    if (switchBits < 0 || switchBits > 15)
        return RotorNone;
    return bipolar ? Bipolar[switchBits] : Unipolar[switchBits];
}

int stepRotor(int rotorIndex, int switchBits)
{
    int r = rotorIndex;
    const bool odd = (r & 1) != 0; // lowest bit, so -1 counts as odd
    switch (switchBits) {
    case 0:
        r += 1;
        break;
    case 1:
        r -= 1;
        break;
    case 2:
        r += odd ? 2 : 1;
        if (r > 7)
            r = 1;
        break;
    case 3:
        r -= odd ? 2 : 1;
        if (r < 0)
            r = 7;
        break;
    default:
        break;
    }
    if (r < 0)
        r = 7;
    if (r > 7)
        r = 0;
    return r;
}

int toggleSwitch(int switchBits, int switchNumber)
{
    if (switchNumber < 1 || switchNumber > SwitchCount)
        return switchBits;
    return switchBits ^ (1 << (switchNumber - 1));
}

bool directionChanged(int oldBits, int newBits)
{
    return ((oldBits ^ newBits) & 1) != 0;
}

int bipolarUpperContactX(int switchNumber)
{
    static constexpr int X[SwitchCount] = {202, 250, 81, 129};
    if (switchNumber < 1 || switchNumber > SwitchCount)
        return 0;
    return X[switchNumber - 1];
}

} // namespace stepcore
