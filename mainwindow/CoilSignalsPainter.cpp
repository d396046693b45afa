// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/CoilSignalsPainter.h"

#include "mainwindow/LabelTextCache.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>

using stepcore::ColumnMark;
using stepcore::SignalHistory;
using stepcore::SignalRow;

namespace coilsignals {

namespace {

// The ink of a glyph may pass the advance of its text by this much.
constexpr int InkMargin = 2;

int columnsLeft()
{
    return Margin + LabelWidth;
}

int slotOf(const SignalHistory &history, int i)
{
    return SignalHistory::Capacity - history.count() + i;
}

// One drawing of the diagram, or of the part of it that lies in area: whatever cannot
// reach the area is left out, the rest is drawn as in the whole drawing.
struct Pass {
    Pass(QPainter &painter, const SignalHistory &h, const QRect &a) : p(painter), history(h), area(a)
    {
        // The columns whose labels or traces can reach the area.
        for (int i = 0; i < history.count(); ++i) {
            const int left = columnLeft(i);
            if (left - TextSpill <= area.right() && left + ColumnWidth + TextSpill >= area.left()) {
                first = qMin(first, i);
                last = i;
            }
        }
    }

    int columnLeft(int i) const { return columnsLeft() + slotOf(history, i) * ColumnWidth; }
    // Where a label in this box may draw: TextSpill around it, but a column's label not
    // over the row labels and a row label not over the columns.
    static QRect reach(const QRect &box)
    {
        QRect r = box.adjusted(-TextSpill, -TextSpill, TextSpill, TextSpill);
        if (box.left() >= columnsLeft())
            r.setLeft(qMax(r.left(), columnsLeft()));
        else
            r.setRight(qMin(r.right(), columnsLeft() - 1));
        return r;
    }
    bool reaches(const QRect &box) const { return reach(box).intersects(area); }

    QPainter &p;
    const SignalHistory &history;
    const QRect area;
    int first = SignalHistory::Capacity; // the columns first .. last
    int last = -1;
};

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

void fill(const Pass &pass, const QRect &r, const QColor &colour)
{
    if (r.intersects(pass.area))
        pass.p.fillRect(r, colour);
}

// Level lines are all horizontal or vertical: filled one-pixel rectangles, which stay on
// whole device pixels at any scale and cost far less than stroked lines.
void line(const Pass &pass, int x0, int y0, int x1, int y1, const QColor &colour)
{
    fill(pass, QRect(QPoint(qMin(x0, x1), qMin(y0, y1)), QPoint(qMax(x0, x1), qMax(y0, y1))), colour);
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

// A label in its box. One that would reach farther than Pass::reach is cut there, so that
// a new step need draw no more than that around the columns it changes.
void text(const Pass &pass, const QRect &box, Qt::Alignment align, const QString &s)
{
    if (!pass.reaches(box))
        return;
    QPainter &p = pass.p;
    const QStaticText &prepared = textCache().get(p.font(), s);
    const QSizeF size = prepared.size();
    qreal x = box.left();
    if (align & Qt::AlignHCenter)
        x = box.left() + (box.width() - size.width()) / 2;
    const qreal y = box.top() + (box.height() - size.height()) / 2;
    const QPointF at(qRound(x), qRound(y));
    const QRect reach = Pass::reach(box);
    const QRectF ink = QRectF(at, size).adjusted(-InkMargin, -InkMargin, InkMargin, InkMargin);
    if (!ink.intersects(pass.area))
        return;
    if (QRectF(reach).contains(ink)) {
        p.drawStaticText(at, prepared);
        return;
    }
    p.save();
    p.setClipRect(reach, Qt::IntersectClip);
    p.drawStaticText(at, prepared);
    p.restore();
}

// What a column draws in a row reaches one pixel into the next: its level line ends on
// the next column's first pixel, where a change of level rises or falls.
QRect columnReach(int left, const QRect &rowArea)
{
    return QRect(left, rowArea.top(), ColumnWidth + 1, rowArea.height());
}

void paintTrace(const Pass &pass, SignalRow row, const QRect &rowArea)
{
    const SignalHistory &history = pass.history;
    const bool three = row == SignalRow::CoilA || row == SignalRow::CoilB;
    int previousY = -1;
    // A level line starts where that of the column before ended.
    for (int i = qMax(0, pass.first - 1); i <= pass.last; ++i) {
        const int x0 = pass.columnLeft(i);
        const int x1 = x0 + ColumnWidth;
        const int level = history.level(row, i);
        const bool drawn = i >= pass.first && columnReach(x0, rowArea).intersects(pass.area);
        if (row == SignalRow::Clock) {
            if (!drawn)
                continue;
            const int low = levelY(rowArea, 0, false);
            const int high = levelY(rowArea, 1, false);
            const int rise = x0 + ColumnWidth / 4;
            const int fall = x0 + 3 * ColumnWidth / 4;
            line(pass, x0, low, rise, low, TraceColour);
            line(pass, rise, low, rise, high, TraceColour);
            line(pass, rise, high, fall, high, TraceColour);
            line(pass, fall, high, fall, low, TraceColour);
            line(pass, fall, low, x1, low, TraceColour);
            continue;
        }
        if (three && level == 2) {
            if (drawn)
                fill(pass,
                     QRect(x0 + 1, rowArea.top() + HighInset, ColumnWidth - 1,
                           rowArea.height() - HighInset - LowInset),
                     ShortedColour);
            previousY = -1;
            continue;
        }
        const int y = levelY(rowArea, level, three);
        if (drawn) {
            if (previousY >= 0 && previousY != y)
                line(pass, x0, previousY, x0, y, TraceColour);
            line(pass, x0, y, x1, y, TraceColour);
        }
        previousY = y;
    }
}

void paintValues(const Pass &pass, SignalRow row, const QRect &rowArea)
{
    const SignalHistory &history = pass.history;
    pass.p.setFont(diagramFont(row == SignalRow::Position ? 8 : 11, row == SignalRow::Rotor));
    for (int i = pass.first; i <= pass.last; ++i) {
        const QRect box(pass.columnLeft(i), rowArea.top(), ColumnWidth, rowArea.height());
        if (!pass.reaches(box))
            continue;
        const int value = history.level(row, i);
        QString label = QString::number(value);
        if (row == SignalRow::Position && value > 0)
            label.prepend(QLatin1Char('+'));
        text(pass, box, Qt::AlignCenter, label);
    }
}

void paint(const Pass &pass)
{
    QPainter &p = pass.p;
    const SignalHistory &history = pass.history;
    const QSize size = diagramSize(history);
    fill(pass, QRect(QPoint(0, 0), size) & pass.area, Qt::white);

    const std::vector<SignalRow> rows = history.rows();
    const int columnHeight = HeaderHeight + static_cast<int>(rows.size()) * RowHeight;
    const int shown = history.shownColumn();
    for (int i = pass.first; i <= pass.last; ++i) {
        const ColumnMark mark = history.column(i).mark;
        const QRect col(pass.columnLeft(i), Margin, ColumnWidth, columnHeight);
        if (mark == ColumnMark::Refused)
            fill(pass, col, RefusedColour);
        else if (mark == ColumnMark::Limit)
            fill(pass, col, LimitColour);
        else if (i == shown)
            fill(pass, col, ShownColour);
    }

    // Grid: a faint line under every row, and the step numbers every fourth step.
    for (int r = 0; r <= static_cast<int>(rows.size()); ++r) {
        const int y = Margin + HeaderHeight + r * RowHeight;
        line(pass, Margin, y, size.width() - Margin, y, QColor(200, 200, 200));
    }
    p.setPen(QColor(90, 90, 90));
    p.setFont(diagramFont(8));
    for (int i = pass.first; i <= pass.last; ++i) {
        const QRect head(pass.columnLeft(i), Margin, ColumnWidth, HeaderHeight);
        if (!pass.reaches(head))
            continue;
        const stepcore::SignalColumn &c = history.column(i);
        if (c.mark != ColumnMark::None)
            text(pass, head, Qt::AlignCenter, QStringLiteral("\u00d7"));
        else if (c.step % 4 == 0)
            text(pass, head, Qt::AlignCenter, QString::number(c.step));
    }

    p.setFont(diagramFont(11, true));
    p.setPen(TraceColour);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const QRect area = rowRect(r);
        const QRect labelBox(Margin, area.top(), LabelWidth - 4, area.height());
        if (pass.reaches(labelBox))
            text(pass, labelBox, Qt::AlignVCenter | Qt::AlignLeft,
                 SignalHistory::rowLabel(history.mode(), rows[size_t(r)]));
        if (rows[size_t(r)] == SignalRow::Rotor || rows[size_t(r)] == SignalRow::Position) {
            paintValues(pass, rows[size_t(r)], area);
            p.setFont(diagramFont(11, true));
        } else {
            paintTrace(pass, rows[size_t(r)], area);
        }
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

QRect stepArea(const SignalHistory &history)
{
    const QSize size = diagramSize(history);
    return QRect(columnsLeft(), 0, size.width() - columnsLeft(), size.height());
}

void paintDiagram(QPainter &p, const SignalHistory &history)
{
    paint(Pass(p, history, QRect(QPoint(0, 0), diagramSize(history))));
}

void paintDiagram(QPainter &p, const SignalHistory &history, const QRect &area)
{
    p.save();
    p.setClipRect(area, Qt::IntersectClip);
    paint(Pass(p, history, area));
    p.restore();
}

int keptTextCount()
{
    return textCache().size();
}

} // namespace coilsignals
