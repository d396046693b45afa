#include "StepMot01.h"

// The help commands and the about box (in progress).
void TStepperMotorForm::Index1Click(QObject *) {}
void TStepperMotorForm::Help1Click(QObject *) {}
void TStepperMotorForm::About1Click(QObject *) {}
void TStepperMotorForm::installHelp() {}
