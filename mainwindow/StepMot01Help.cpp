// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/StepMot01.h"

#include "about/AboutPas.h"
#include "about/Aboutvars.h"
#include "platform/Help.h"

// The "&?" menu. The item names and captions cross: Index1 is "&Contents", Help1 "&Index".

void TStepperMotorForm::Index1Click(QObject *)
{
    platform::HelpCommand(platform::HELP_FINDER, 0);
}

void TStepperMotorForm::Help1Click(QObject *)
{
    static const char Command[] = "SEARCH()";
    platform::HelpCommand(platform::HELP_FORCEFILE, 0);
    platform::HelpCommand(platform::HELP_COMMAND, reinterpret_cast<quintptr>(Command));
}

void TStepperMotorForm::About1Click(QObject *)
{
    AboutCompany = QStringLiteral("Halvorn Education");
    AboutSlogan = QString(15, QLatin1Char(' '));
    AboutVersion = tr("Version 1.1");
    AboutCredits = QString();
    AboutTitle = tr("Stepper Motor\r\nDemonstration Program");

    // A new box each time, owned by the application; destroyed when its showing ends.
    TAboutForm AboutForm(nullptr);
    AboutForm.exec();
}

// F1: the window's own help context is 10, its controls have none of their own; the
// demonstration items of the menu carry theirs.
void TStepperMotorForm::installHelp()
{
    if (property(platform::HelpContextProperty).toInt() == 0)
        setProperty(platform::HelpContextProperty, 10);
    platform::installContextHelp(this, menuBar());
}
