// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Indexer.h"

#include <cstdlib>

namespace stepcore {

int digitUp(int digit)
{
    const int d = digit + 1;
    return d >= 10 ? 0 : d;
}

int digitDown(int digit)
{
    const int d = digit - 1;
    return d < 0 ? 9 : d;
}

QString positionReadout(int position)
{
    // The magnitude as an unsigned value, so that no position overflows.
    const unsigned long long magnitude =
        position < 0 ? 0ULL - static_cast<unsigned long long>(static_cast<long long>(position))
                     : static_cast<unsigned long long>(position);
    QString digits = QString::number(magnitude);
    // Padded to three digits: -42 gives "042" and then "-042", 1234 keeps its four digits, and 0
    // gives "+000".
    while (digits.size() < 3)
        digits.prepend(QLatin1Char('0'));
    return (position < 0 ? QLatin1Char('-') : QLatin1Char('+')) + digits;
}

StartDecision pressStart(int &startPresses, int &stepsToGo, bool timerRunning, int distance,
                         bool limitReached)
{
    StartDecision d;
    // Every press counts, even one that stops a move. Only a start with a positive distance resets
    // the count, whether or not the limit latch then refuses it.
    ++startPresses;
    if (timerRunning) {
        d.stopTimer = true;
    } else {
        stepsToGo = distance;
        if (distance > 0) {
            startPresses = 0;
            if (limitReached)
                d.showLimitMessage = true;
            else
                d.startTimer = true;
        }
    }
    // With no distance set, the first two presses stay silent and the third and later ones show
    // the message.
    if (startPresses > 2)
        d.showNoDistanceMessage = true;
    return d;
}

PulseOutcome indexerPulse(IndexerState &s, bool backward, int maxPosition, int minPosition)
{
    PulseOutcome out;
    // The pulse is counted before the move. Past a limit the position is set back: forward from
    // 999 gives 1000 and then 999 again, with rotorIndex one lower and not wrapped here.
    --s.stepsToGo;
    if (backward)
        --s.position;
    else
        ++s.position;
    if (s.position > maxPosition) {
        --s.rotorIndex;
        s.limitReached = true;
        out.limit = LimitHit::Max;
        s.position = maxPosition;
    }
    if (s.position < minPosition) {
        ++s.rotorIndex;
        s.limitReached = true;
        out.limit = LimitHit::Min;
        s.position = minPosition;
    }
    // A move of 3 pulses ends on its third pulse, when stepsToGo reaches 0.
    out.moveOver = s.stepsToGo <= 0;
    return out;
}

} // namespace stepcore
