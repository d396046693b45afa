// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Scenes.h"

#include <QString>

#include <array>
#include <vector>

// The history of the coil signals: one column per step, the most recent steps only, fed
// by the handlers that move the rotor and read by the timing diagram. Free of widgets.
namespace stepcore {

// What the diagram shows for a demonstration.
enum class SignalMode { Unipolar, Bipolar, Pulses, Indexer };
SignalMode signalModeOf(Demo demo);

// The rows of the diagram.
enum class SignalRow {
    Clock,     // the step pulse
    Direction, // DIR input: 1 = backward
    StepMode,  // FULL/HALF input: 1 = full step
    Coil1,     // switch or coil output 1 .. 4
    Coil2,
    Coil3,
    Coil4,
    CoilA,    // bipolar: current through the horizontal pair (+, 0, -, or shorted)
    CoilB,    // bipolar: current through the vertical pair
    Rotor,    // rotor position 0..7
    Position, // indexer position count
};

enum class ColumnMark : unsigned char {
    None,
    Refused, // a forbidden switch combination: the rotor did not follow
    Limit,   // a pulse swallowed by the software limit: the rotor picture did not follow
};

struct SignalColumn {
    int step = 0;       // 1 for the first step after the demonstration was chosen
    int switchBits = 0; // the switches as they were after the step
    int coilBits = 0;   // the coils driven: bit 0 is coil (or contact) 1
    int rotor = 0;      // the rotor position after the step
    int position = 0;   // the indexer's position count
    ColumnMark mark = ColumnMark::None;
};

// The coil outputs of the translator for a rotor position: the switch value of the
// unipolar rotor table that gives that position (the one-coil/two-coil pattern).
int coilsForRotor(int rotor);

// Level of a bipolar coil pair from its two bridge contacts: +1 for the pair's first
// switch alone, -1 for the second alone, 0 for none, 2 for both (shorted bridge).
int bridgeLevel(bool first, bool second);

class SignalHistory
{
public:
    static constexpr int Capacity = 32;

    // A new demonstration: no columns, the rotor at 0.
    void reset(SignalMode mode);

    // A click on a coil switch of a switch demonstration, with the switches after it.
    void switchesChanged(int switchBits);

    // One pulse of a pulse demonstration, after it ran: the inputs, the rotor position,
    // the position count, and whether the rotor picture was drawn.
    void pulse(int switchBits, int rotorIndex, int position, bool rotorDrawn);

    SignalMode mode() const { return m_mode; }
    int count() const { return m_count; }
    // Column i, 0 being the oldest held.
    const SignalColumn &column(int i) const;
    // The column whose rotor position the rotor picture shows now, or -1 when that
    // step is no longer held (or there is none).
    int shownColumn() const;
    // Goes up by one on every step and on every reset.
    unsigned revision() const { return m_revision; }

    // The rows of the current mode, top to bottom.
    std::vector<SignalRow> rows() const;
    static QString rowLabel(SignalMode mode, SignalRow row);
    // The level of a row at column i: 0/1 for switches, coils, clock, DIR and FULL;
    // -1/0/+1/2 for a bipolar pair; the rotor position; the position count.
    int level(SignalRow row, int i) const;
    // One character a column for a row ('1'/'0', '+'/'0'/'-'/'!', the rotor digit);
    // the position count as numbers separated by spaces.
    QString rowText(SignalRow row) const;
    // The step number, the levels and the rotor position of column i in words.
    QString describe(int i) const;

private:
    SignalColumn &append();

    std::array<SignalColumn, Capacity> m_ring{};
    int m_head = 0; // index of the oldest column in the ring
    int m_count = 0;
    int m_steps = 0; // steps since the reset
    int m_rotor = 0;
    int m_shownStep = 0; // the step whose rotor position the picture shows; 0 = the set-up
    SignalMode m_mode = SignalMode::Unipolar;
    unsigned m_revision = 0;
};

} // namespace stepcore
