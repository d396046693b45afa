// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ErrorText.h"

namespace stepcore {

// A full stop is added only when the last character sorts after ".": "Disk full" becomes "Disk
// full.".
QString errorBoxText(const QString &message)
{
    // An empty message, or one ending in "!", ")" or ".", is returned unchanged.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

} // namespace stepcore
