// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SignalHistory.h"

#include "core/MotorRules.h"

#include <QCoreApplication>

namespace stepcore {

// Translator and oscillator share the pulse layout; the last return is reached only with a value
// outside the enum.
SignalMode signalModeOf(Demo demo)
{
    switch (demo) {
    case Demo::SwitchesU:
        return SignalMode::Unipolar;
    case Demo::SwitchesB:
        return SignalMode::Bipolar;
    case Demo::Translator:
    case Demo::Oscillator:
        return SignalMode::Pulses;
    case Demo::Indexer:
        return SignalMode::Indexer;
    }
    return SignalMode::Unipolar;
}

// Tries switch values 1 to 15 and takes the first one whose unipolar rotor table entry is `rotor`;
// returns 0, no coil driven, when none gives it.
int coilsForRotor(int rotor)
{
    for (int bits = 1; bits < 16; ++bits) {
        if (rotorEntry(false, bits) == rotor)
            return bits;
    }
    return 0;
}

// Both on is tested first, so it yields 2 and not 1; first alone gives 1, second alone gives -1.
int bridgeLevel(bool first, bool second)
{
    if (first && second)
        return 2;
    return first ? 1 : (second ? -1 : 0);
}

// The revision goes up even though the history is now empty, so a reader that compares revisions
// redraws.
void SignalHistory::reset(SignalMode mode)
{
    m_mode = mode;
    m_head = 0;
    m_count = 0;
    m_steps = 0;
    m_rotor = 0;
    m_shownStep = 0;
    ++m_revision;
}

SignalColumn &SignalHistory::append()
{
    int slot;
    // Until the ring is full, the new column goes just past the newest one. After that it
    // overwrites the oldest: with 32 held and head 5, slot 5 is reused and head becomes 6.
    if (m_count < Capacity) {
        slot = (m_head + m_count) % Capacity;
        ++m_count;
    } else {
        slot = m_head;
        m_head = (m_head + 1) % Capacity;
    }
    ++m_revision;
    SignalColumn &c = m_ring[static_cast<size_t>(slot)];
    // Step numbers keep counting past Capacity, so after 40 steps steps 9 to 40 are held, always
    // consecutive.
    c.step = ++m_steps;
    return c;
}

void SignalHistory::switchesChanged(int switchBits)
{
    // In switch demonstrations the switches drive the coils directly, so both bit fields get the
    // same value.
    const int entry = rotorEntry(m_mode == SignalMode::Bipolar, switchBits);
    SignalColumn &c = append();
    c.switchBits = switchBits;
    c.coilBits = switchBits;
    c.position = 0;
    c.mark = entry == RotorBeep ? ColumnMark::Refused : ColumnMark::None;
    // A refused combination leaves m_rotor and m_shownStep as they were, so its column repeats the
    // previous rotor position.
    if (entry >= 0 && entry <= 7)
        m_rotor = entry;
    if (entry != RotorBeep)
        m_shownStep = c.step;
    c.rotor = m_rotor;
}

void SignalHistory::pulse(int switchBits, int rotorIndex, int position, bool rotorDrawn)
{
    SignalColumn &c = append();
    c.switchBits = switchBits;
    // The coil bits come from the rotor position, because the inputs carry only direction and step
    // mode.
    c.coilBits = coilsForRotor(rotorIndex);
    c.rotor = rotorIndex;
    c.position = position;
    c.mark = rotorDrawn ? ColumnMark::None : ColumnMark::Limit;
    // The rotor is taken even when the picture was not drawn, but the shown step stays at the last
    // drawn one.
    m_rotor = rotorIndex;
    if (rotorDrawn)
        m_shownStep = c.step;
}

const SignalColumn &SignalHistory::column(int i) const
{
    // `i` counts from the oldest column, from 0 to count() - 1; with head 30, i 5 gives slot 3.
    return m_ring[static_cast<size_t>((m_head + i) % Capacity)];
}

int SignalHistory::shownColumn() const
{
    if (m_count == 0 || m_shownStep == 0)
        return -1;
    // The index is the distance from the oldest held step: oldest 9 and shown 12 give 3. A shown
    // step that was overwritten gives a negative index, so -1.
    const int i = m_shownStep - column(0).step;
    return i >= 0 && i < m_count ? i : -1;
}

std::vector<SignalRow> SignalHistory::rows() const
{
    using R = SignalRow;
    switch (m_mode) {
    case SignalMode::Unipolar:
        return {R::Coil1, R::Coil2, R::Coil3, R::Coil4, R::Rotor};
    case SignalMode::Bipolar:
        return {R::Coil1, R::Coil2, R::Coil3, R::Coil4, R::CoilA, R::CoilB, R::Rotor};
    case SignalMode::Pulses:
        return {R::Clock, R::Direction, R::StepMode, R::Coil1, R::Coil2, R::Coil3, R::Coil4, R::Rotor};
    case SignalMode::Indexer:
        return {R::Clock, R::Direction, R::StepMode, R::Coil1,   R::Coil2,
                R::Coil3, R::Coil4,     R::Rotor,    R::Position};
    }
    return {};
}

QString SignalHistory::rowLabel(SignalMode mode, SignalRow row)
{
    const bool pulses = mode == SignalMode::Pulses || mode == SignalMode::Indexer;
    switch (row) {
    case SignalRow::Clock:
        return QStringLiteral("CLK");
    case SignalRow::Direction:
        return QStringLiteral("DIR");
    case SignalRow::StepMode:
        return QStringLiteral("FULL");
    case SignalRow::Coil1:
    case SignalRow::Coil2:
    case SignalRow::Coil3:
    case SignalRow::Coil4:
        // S marks switches and Q marks translator outputs. The digit is the row's offset from
        // Coil1, so Coil3 gives 3; this needs Coil1 to Coil4 to be consecutive.
        return (pulses ? QStringLiteral("Q%1") : QStringLiteral("S%1"))
            .arg(static_cast<int>(row) - static_cast<int>(SignalRow::Coil1) + 1);
    case SignalRow::CoilA:
        return QStringLiteral("A");
    case SignalRow::CoilB:
        return QStringLiteral("B");
    case SignalRow::Rotor:
        return QCoreApplication::translate("SignalHistory", "Rotor");
    case SignalRow::Position:
        return QCoreApplication::translate("SignalHistory", "Pos");
    }
    return {};
}

int SignalHistory::level(SignalRow row, int i) const
{
    const SignalColumn &c = column(i);
    switch (row) {
    case SignalRow::Clock:
        // Each column is one step, so the clock is high in every column.
        return 1;
    case SignalRow::Direction:
        return c.switchBits & 1;
    case SignalRow::StepMode:
        return (c.switchBits >> 1) & 1;
    case SignalRow::Coil1:
    case SignalRow::Coil2:
    case SignalRow::Coil3:
    case SignalRow::Coil4:
        return (c.coilBits >> (static_cast<int>(row) - static_cast<int>(SignalRow::Coil1))) & 1;
    case SignalRow::CoilA:
        // Switches 1 and 2 are the bridge of pair A, and switches 3 and 4 are the bridge of pair
        // B.
        return bridgeLevel(c.switchBits & 1, c.switchBits & 2);
    case SignalRow::CoilB:
        return bridgeLevel(c.switchBits & 4, c.switchBits & 8);
    case SignalRow::Rotor:
        return c.rotor;
    case SignalRow::Position:
        return c.position;
    }
    return 0;
}

namespace {
QChar levelChar(SignalRow row, int level)
{
    // Bipolar levels get symbols, with '!' for a shorted bridge. Any other level becomes a digit,
    // which suits 0/1 and rotor positions 0 to 7.
    if (row == SignalRow::CoilA || row == SignalRow::CoilB) {
        switch (level) {
        case 1:
            return QLatin1Char('+');
        case -1:
            return QLatin1Char('-');
        case 2:
            return QLatin1Char('!');
        default:
            return QLatin1Char('0');
        }
    }
    return QChar(QLatin1Char('0').unicode() + level);
}
} // namespace

QString SignalHistory::rowText(SignalRow row) const
{
    QString text;
    for (int i = 0; i < m_count; ++i) {
        // The position count can need several digits, so it is written as numbers separated by
        // spaces.
        if (row == SignalRow::Position) {
            if (i)
                text += QLatin1Char(' ');
            text += QString::number(level(row, i));
        } else {
            text += levelChar(row, level(row, i));
        }
    }
    return text;
}

QString SignalHistory::describe(int i) const
{
    const SignalColumn &c = column(i);
    QStringList parts;
    for (const SignalRow row : rows()) {
        // The clock is skipped because it is 1 in every column.
        if (row == SignalRow::Clock)
            continue;
        const QString label = rowLabel(m_mode, row);
        const int v = level(row, i);
        if (row == SignalRow::Rotor || row == SignalRow::Position)
            parts << QStringLiteral("%1 %2").arg(label.toLower()).arg(v);
        else
            parts << QStringLiteral("%1 %2").arg(label, levelChar(row, v));
    }
    QString text = QCoreApplication::translate("SignalHistory", "Step %1: %2")
                       .arg(c.step)
                       .arg(parts.join(QStringLiteral(", ")));
    if (c.mark == ColumnMark::Refused)
        text += QCoreApplication::translate("SignalHistory", " (refused: the rotor did not follow)");
    else if (c.mark == ColumnMark::Limit)
        text += QCoreApplication::translate("SignalHistory",
                                            " (software limit: the rotor picture did not follow)");
    return text;
}

} // namespace stepcore
