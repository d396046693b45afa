// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace stepcore {

// The text of an error box: a full stop is added when the text's last character
// comes after "." in character order.
QString errorBoxText(const QString &message);

} // namespace stepcore
