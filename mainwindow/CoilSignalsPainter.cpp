// SPDX-License-Identifier: GPL-3.0-or-later
#include "CoilSignalsPainter.h"

#include "LabelTextCache.h"

#include <QCoreApplication>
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

// Level lines are all horizontal or vertical: filled one-pixel rectangles, which stay on
// whole device pixels at any scale and cost far less than stroked lines.
void line(QPainter &p, int x0, int y0, int x1, int y1, const QColor &colour)
{
    p.fillRect(QRect(QPoint(qMin(x0, x1), qMin(y0, y1)), QPoint(qMax(x0, x1), qMax(y0, y1))), colour);
}

LabelTextCache &textCache()
{
    // Laid-out text holds on to font engines: let it go with the application, not after it.
    static LabelTextCache cache;
    static const bool clearedAtExit = [] {
        qAddPostRoutine([] { cache.clear(); });
        return true;
    }();
    Q_UNUSED(clearedAtExit);
    return cache;
}

void text(QPainter &p, const QRect &box, Qt::Alignment align, const QString &s)
{
    const QStaticText &prepared = textCache().get(p.font(), s);
    const QSizeF size = prepared.size();
    qreal x = box.left();
    if (align & Qt::AlignHCenter)
        x = box.left() + (box.width() - size.width()) / 2;
    const qreal y = box.top() + (box.height() - size.height()) / 2;
    p.drawStaticText(QPointF(qRound(x), qRound(y)), prepared);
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
            line(p, x0, low, rise, low, TraceColour);
            line(p, rise, low, rise, high, TraceColour);
            line(p, rise, high, fall, high, TraceColour);
            line(p, fall, high, fall, low, TraceColour);
            line(p, fall, low, x1, low, TraceColour);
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
            line(p, x0, previousY, x0, y, TraceColour);
        line(p, x0, y, x1, y, TraceColour);
        previousY = y;
    }
}

void paintValues(QPainter &p, const SignalHistory &history, SignalRow row, const QRect &rowArea)
{
    p.setFont(diagramFont(row == SignalRow::Position ? 8 : 11, row == SignalRow::Rotor));
    for (int i = 0; i < history.count(); ++i) {
        const QRect col = columnRect(history, i);
        const int value = history.level(row, i);
        QString label = QString::number(value);
        if (row == SignalRow::Position && value > 0)
            label.prepend(QLatin1Char('+'));
        coilsignals::text(p, QRect(col.left(), rowArea.top(), ColumnWidth, rowArea.height()), Qt::AlignCenter,
                          label);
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
    return QRect(columnsLeft(), Margin + HeaderHeight + row * RowHeight,
                 SignalHistory::Capacity * ColumnWidth, RowHeight);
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
    for (int r = 0; r <= static_cast<int>(rows.size()); ++r) {
        const int y = Margin + HeaderHeight + r * RowHeight;
        line(p, Margin, y, size.width() - Margin, y, QColor(200, 200, 200));
    }
    p.setPen(QColor(90, 90, 90));
    p.setFont(diagramFont(8));
    for (int i = 0; i < history.count(); ++i) {
        const stepcore::SignalColumn &c = history.column(i);
        const QRect head(columnRect(history, i).left(), Margin, ColumnWidth, HeaderHeight);
        if (c.mark != ColumnMark::None)
            text(p, head, Qt::AlignCenter, QStringLiteral("\u00d7"));
        else if (c.step % 4 == 0)
            text(p, head, Qt::AlignCenter, QString::number(c.step));
    }

    p.setFont(diagramFont(11, true));
    p.setPen(TraceColour);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const QRect area = rowRect(r);
        text(p, QRect(Margin, area.top(), LabelWidth - 4, area.height()), Qt::AlignVCenter | Qt::AlignLeft,
             SignalHistory::rowLabel(history.mode(), rows[size_t(r)]));
        if (rows[size_t(r)] == SignalRow::Rotor || rows[size_t(r)] == SignalRow::Position) {
            paintValues(p, history, rows[size_t(r)], area);
            p.setFont(diagramFont(11, true));
        } else {
            paintTrace(p, history, rows[size_t(r)], area);
        }
    }
}

int keptTextCount()
{
    return textCache().size();
}

} // namespace coilsignals
