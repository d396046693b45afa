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
    // The exponent with a small e in every language, as engineers write it ("3e-07"; the
    // locales give "3E-07"); it is read back either way.
    QString text = withoutGroups(locale).toString(value, format, precision);
    const QString exponent = locale.exponential();
    if (exponent != QLatin1String("e"))
        text.replace(exponent, QLatin1String("e"));
    return text;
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
