#include "Aboutvars.h"

QString AboutCompany;
QString AboutSlogan;
QString AboutVersion;
QString AboutCredits;
QString AboutTitle;
