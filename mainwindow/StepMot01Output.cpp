#include "StepMot01.h"

// Save as BMP and Print Demo (in progress).
void TStepperMotorForm::SaveasBMP1Click(QObject *) {}
void TStepperMotorForm::PrintFrom1Click(QObject *) {}
