// SPDX-License-Identifier: GPL-3.0-or-later
// The motor model's reasons for refusing a value, in the user's language: the model (in
// physics/, free of Qt) words them in English; the lab shows them translated.
#pragma once

#include <QString>

#include <string>

namespace lab {

// The model's reason, translated; a reason the lab does not know is shown as it is.
QString modelReason(const std::string &reason);

} // namespace lab
