// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/SignalHistory.h"

#include <QColor>
#include <QRect>
#include <QSize>

class QPainter;

// Draws the timing diagram of a signal history: the row labels at the left, one column
// per step with the newest at the right, a level trace per row, the rotor position as a
// digit. Used alike for the window, the PNG and SVG files and the clipboard.
namespace coilsignals {

constexpr int Margin = 8;
constexpr int LabelWidth = 40;
constexpr int ColumnWidth = 18;
constexpr int HeaderHeight = 14;
constexpr int RowHeight = 20;
constexpr int HighInset = 4; // a high level lies this far below the row's top
constexpr int LowInset = 4;  // a low level this far above the row's bottom
// How far a label may reach beyond its box: a wider one is cut there (step numbers of up
// to seven digits and every position count fit). The labels of the columns are cut where
// the columns begin, those of the rows there too.
constexpr int TextSpill = ColumnWidth / 2;

inline const QColor TraceColour{0, 0, 0};
inline const QColor ShownColour{210, 228, 255};   // the column the rotor picture shows
inline const QColor RefusedColour{255, 205, 205}; // a forbidden combination
inline const QColor LimitColour{255, 225, 170};   // a pulse swallowed by the software limit
inline const QColor ShortedColour{220, 0, 0};     // both contacts of one bridge closed

// The size of the whole diagram for the history's mode.
QSize diagramSize(const stepcore::SignalHistory &history);
// The rectangle of held column i (0 = oldest), header to last row.
QRect columnRect(const stepcore::SignalHistory &history, int i);
// The rectangle of a row (index into history.rows()), across all columns.
QRect rowRect(int row);
// The held column under a point of the diagram, or -1.
int columnAt(const stepcore::SignalHistory &history, QPoint point);

void paintDiagram(QPainter &painter, const stepcore::SignalHistory &history);
// Draws the part of the diagram that lies in the area, each pixel as the whole drawing
// gives it, and nothing outside it.
void paintDiagram(QPainter &painter, const stepcore::SignalHistory &history, const QRect &area);
// The part of the diagram a new step changes: the columns and the margin right of them.
QRect stepArea(const stepcore::SignalHistory &history);

// How many laid-out texts are kept for drawing diagrams (for tests: a bounded number).
int keptTextCount();

} // namespace coilsignals
