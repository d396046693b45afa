// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The about box's texts: empty until the first About command sets them.
extern QString AboutCompany;
extern QString AboutSlogan;
extern QString AboutVersion;
extern QString AboutCredits;
extern QString AboutTitle;
