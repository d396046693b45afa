// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The indexer's arithmetic: the distance digits, the start button, one pulse's count
// with the software limits, and the position readout.
namespace stepcore {

constexpr int DefaultMaxPosition = 999;
constexpr int DefaultMinPosition = -999;

// One distance digit changed by one with wrap-around: 9 + 1 = 0, 0 - 1 = 9.
int digitUp(int digit);
int digitDown(int digit);

// The readout of a position: sign, then at least three digits (+000, -042, +999).
QString positionReadout(int position);

// What one press of the start button asks for, in the order it happens.
struct StartDecision {
    bool stopTimer = false;             // a move was under way and stops at once
    bool startTimer = false;            // a move of the set distance starts
    bool showLimitMessage = false;      // refused: the limit latch is set (M1)
    bool showNoDistanceMessage = false; // the third or later press without a distance (M2)
};

// One press of the start button. Updates startPresses and stepsToGo as the press does.
StartDecision pressStart(int &startPresses, int &stepsToGo, bool timerRunning, int distance,
                         bool limitReached);

enum class LimitHit { None, Max, Min };

struct IndexerState {
    int stepsToGo = 1;
    int position = 0;
    int rotorIndex = 0;
    bool limitReached = false;
};

struct PulseOutcome {
    LimitHit limit = LimitHit::None; // the pulse would have passed a limit (M3 / M4)
    bool moveOver = false;           // no pulses left: the move ends
};

// The indexer's share of one pulse: count, direction from bit 0 (on = backward), the
// limits with the rotor correction against the direction of travel and the latch.
PulseOutcome indexerPulse(IndexerState &state, bool backward, int maxPosition = DefaultMaxPosition,
                          int minPosition = DefaultMinPosition);

} // namespace stepcore
