// SPDX-License-Identifier: GPL-3.0-or-later
#include "CoilSignalsPainter.h"

#include <QFont>
#include <QPainter>

using stepcore::ColumnMark;
using stepcore::SignalHistory;
using stepcore::SignalRow;

namespace coilsignals {

namespace {

int columnsLeft()
{
    return Margin + LabelWidth;
}

int slotOf(const SignalHistory &history, int i)
{
    return SignalHistory::Capacity - history.count() + i;
}

// The y of a level inside a row: high, middle (bipolar 0) or low.
int levelY(const QRect &row, int level, bool threeLevels)
{
    const int high = row.top() + HighInset;
    const int low = row.bottom() - LowInset;
    if (threeLevels) {
        if (level > 0)
            return high;
        if (level < 0)
            return low;
        return (high + low) / 2;
    }
    return level ? high : low;
}

QFont diagramFont(int pixelSize, bool bold = false)
{
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

void paintTrace(QPainter &p, const SignalHistory &history, SignalRow row, const QRect &rowArea)
{
    const bool three = row == SignalRow::CoilA || row == SignalRow::CoilB;
    int previousY = -1;
    for (int i = 0; i < history.count(); ++i) {
        const QRect col = columnRect(history, i);
        const int x0 = col.left();
        const int x1 = col.left() + ColumnWidth;
        const int level = history.level(row, i);
        if (row == SignalRow::Clock) {
            const int low = levelY(rowArea, 0, false);
            const int high = levelY(rowArea, 1, false);
            const int rise = x0 + ColumnWidth / 4;
            const int fall = x0 + 3 * ColumnWidth / 4;
            p.drawLine(x0, low, rise, low);
            p.drawLine(rise, low, rise, high);
            p.drawLine(rise, high, fall, high);
            p.drawLine(fall, high, fall, low);
            p.drawLine(fall, low, x1, low);
            continue;
        }
        if (three && level == 2) {
            p.fillRect(QRect(x0 + 1, rowArea.top() + HighInset, ColumnWidth - 1,
                             rowArea.height() - HighInset - LowInset),
                       ShortedColour);
            previousY = -1;
            continue;
        }
        const int y = levelY(rowArea, level, three);
        if (previousY >= 0 && previousY != y)
            p.drawLine(x0, previousY, x0, y);
        p.drawLine(x0, y, x1, y);
        previousY = y;
    }
}

void paintValues(QPainter &p, const SignalHistory &history, SignalRow row, const QRect &rowArea)
{
    p.setFont(diagramFont(row == SignalRow::Position ? 8 : 11, row == SignalRow::Rotor));
    for (int i = 0; i < history.count(); ++i) {
        const QRect col = columnRect(history, i);
        int value = history.level(row, i);
        QString text = QString::number(value);
        if (row == SignalRow::Position && value > 0)
            text.prepend(QLatin1Char('+'));
        p.drawText(QRect(col.left(), rowArea.top(), ColumnWidth, rowArea.height()), Qt::AlignCenter, text);
    }
}

} // namespace

QSize diagramSize(const SignalHistory &history)
{
    const int rows = static_cast<int>(history.rows().size());
    return QSize(columnsLeft() + SignalHistory::Capacity * ColumnWidth + Margin,
                 Margin + HeaderHeight + rows * RowHeight + Margin);
}

QRect rowRect(int row)
{
    return QRect(columnsLeft(), Margin + HeaderHeight + row * RowHeight, SignalHistory::Capacity * ColumnWidth,
                 RowHeight);
}

QRect columnRect(const SignalHistory &history, int i)
{
    const int rows = static_cast<int>(history.rows().size());
    return QRect(columnsLeft() + slotOf(history, i) * ColumnWidth, Margin, ColumnWidth,
                 HeaderHeight + rows * RowHeight);
}

int columnAt(const SignalHistory &history, QPoint point)
{
    for (int i = 0; i < history.count(); ++i) {
        if (columnRect(history, i).contains(point))
            return i;
    }
    return -1;
}

void paintDiagram(QPainter &p, const SignalHistory &history)
{
    const QSize size = diagramSize(history);
    p.fillRect(QRect(QPoint(0, 0), size), Qt::white);

    const int shown = history.shownColumn();
    for (int i = 0; i < history.count(); ++i) {
        const ColumnMark mark = history.column(i).mark;
        const QRect col = columnRect(history, i);
        if (mark == ColumnMark::Refused)
            p.fillRect(col, RefusedColour);
        else if (mark == ColumnMark::Limit)
            p.fillRect(col, LimitColour);
        else if (i == shown)
            p.fillRect(col, ShownColour);
    }

    // Grid: a faint line under every row, and the step numbers every fourth step.
    const std::vector<SignalRow> rows = history.rows();
    p.setPen(QColor(200, 200, 200));
    for (int r = 0; r <= static_cast<int>(rows.size()); ++r) {
        const int y = Margin + HeaderHeight + r * RowHeight;
        p.drawLine(Margin, y, size.width() - Margin, y);
    }
    p.setPen(QColor(90, 90, 90));
    p.setFont(diagramFont(8));
    for (int i = 0; i < history.count(); ++i) {
        const stepcore::SignalColumn &c = history.column(i);
        const QRect head(columnRect(history, i).left(), Margin, ColumnWidth, HeaderHeight);
        if (c.mark != ColumnMark::None)
            p.drawText(head, Qt::AlignCenter, QStringLiteral("\u00d7"));
        else if (c.step % 4 == 0)
            p.drawText(head, Qt::AlignCenter, QString::number(c.step));
    }

    p.setFont(diagramFont(11, true));
    p.setPen(TraceColour);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const QRect area = rowRect(r);
        p.drawText(QRect(Margin, area.top(), LabelWidth - 4, area.height()), Qt::AlignVCenter | Qt::AlignLeft,
                   SignalHistory::rowLabel(history.mode(), rows[size_t(r)]));
        if (rows[size_t(r)] == SignalRow::Rotor || rows[size_t(r)] == SignalRow::Position) {
            paintValues(p, history, rows[size_t(r)], area);
            p.setFont(diagramFont(11, true));
        } else {
            paintTrace(p, history, rows[size_t(r)], area);
        }
    }
}

} // namespace coilsignals
