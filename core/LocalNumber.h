// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

#include <optional>

namespace stepcore {

// A number as a user of the language writes it: the language's decimal sign, no group
// separators (a value in a narrow field or a readout is read as one word), and a small e
// before an exponent.
QString localNumber(double value, char format, int precision, const QLocale &locale = QLocale());

// A typed number: the language's own form first, then the point form that every language
// accepts, where the point is always the decimal sign. Group separators are refused rather
// than guessed at: "1,500" in English and "1.500,5" in German are not numbers.
std::optional<double> readLocalNumber(const QString &typed, const QLocale &locale = QLocale());

} // namespace stepcore
