// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/Aboutvars.h"

// Each text is read when an about box is built, and a carriage return plus line feed in it breaks
// the label's line.
QString AboutCompany;
QString AboutSlogan;
QString AboutVersion;
QString AboutCredits;
QString AboutTitle;
