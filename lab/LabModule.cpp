// SPDX-License-Identifier: GPL-3.0-or-later
// The entry point of the lab's module.
#include "lab/MotorLab.h"
#include "lab/MotorLabWindow.h"

extern "C" Q_DECL_EXPORT MotorLab *stepmotor_motor_lab(QWidget *mainWindow)
{
    return new MotorLabWindow(mainWindow);
}
