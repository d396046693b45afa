// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/LabelTextCache.h"

#include <QFont>
#include <QTransform>

namespace coilsignals {

const QStaticText &LabelTextCache::get(const QFont &font, const QString &text)
{
    const QString key =
        QString::number(font.pixelSize()) + (font.bold() ? QLatin1Char('b') : QLatin1Char('n')) + text;
    auto it = m_entries.find(key);
    if (it == m_entries.end()) {
        if (m_entries.size() >= Capacity)
            dropOldest();
        Entry entry;
        entry.text.setText(text);
        entry.text.setTextFormat(Qt::PlainText);
        entry.text.prepare(QTransform(), font);
        it = m_entries.insert(key, entry);
    }
    it->used = ++m_draws;
    return it->text;
}

// A look through all of them, but only when a new text comes: once every fourth step.
void LabelTextCache::dropOldest()
{
    auto oldest = m_entries.begin();
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->used < oldest->used)
            oldest = it;
    }
    if (oldest != m_entries.end())
        m_entries.erase(oldest);
}

} // namespace coilsignals
