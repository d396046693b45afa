// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lab/LabEngine.h"

#include <QByteArray>
#include <QString>

// What the lab hands on: its traces as CSV in the columns of the command-line simulator,
// and that simulator's command line for the run the lab shows.
namespace lab {

// The CSV header line, without its line end.
extern const char *const CsvHeader;

// The traces, one row a sample, with the header first.
QByteArray tracesCsv(const std::deque<physics::Sample> &trace);

// The command line that repeats the lab's run with the command-line simulator, writing
// its CSV to `csvName`.
QString simulatorCommand(const LabEngine &engine, const QString &csvName = QStringLiteral("lab.csv"));

} // namespace lab
