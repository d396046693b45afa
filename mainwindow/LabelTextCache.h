// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QStaticText>
#include <QString>

class QFont;

namespace coilsignals {

// Text laid out once and kept for the timing diagram: the row labels, the rotor digits,
// the position counts and the step numbers. The step numbers go on for as long as the
// motor runs, so only the texts drawn most recently are kept: when a new one would pass
// the bound, the one drawn longest ago goes.
class LabelTextCache
{
public:
    // Well over what one whole diagram draws (at most nine row labels, eight step
    // numbers and a cross, eight rotor digits and 32 position counts).
    static constexpr int Capacity = 128;

    // The text laid out in the font; valid until the next call.
    const QStaticText &get(const QFont &font, const QString &text);

    int size() const { return int(m_entries.size()); }
    void clear() { m_entries.clear(); }

private:
    struct Entry {
        QStaticText text;
        quint64 used = 0; // the draw that last asked for it
    };
    void dropOldest();

    QHash<QString, Entry> m_entries;
    quint64 m_draws = 0;
};

} // namespace coilsignals
