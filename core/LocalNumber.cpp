// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/LocalNumber.h"

#include <cmath>

namespace stepcore {

namespace {

QLocale withoutGroups(QLocale locale)
{
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator |
                            QLocale::RejectGroupSeparator);
    return locale;
}

} // namespace

QString localNumber(double value, char format, int precision, const QLocale &locale)
{
    return withoutGroups(locale).toString(value, format, precision);
}

std::optional<double> readLocalNumber(const QString &typed, const QLocale &locale)
{
    const QString text = typed.trimmed();
    bool ok = false;
    double v = withoutGroups(locale).toDouble(text, &ok);
    if (!ok)
        v = withoutGroups(QLocale::c()).toDouble(text, &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

} // namespace stepcore
