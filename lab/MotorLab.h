// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lab/LabFeed.h"

#include <functional>

class QWidget;

// The help context of the motor lab.
constexpr int MotorLabHelpContext = 600;

// The motor lab as the main window sees it: a window it opens and hides, and feeds through
// MotorLabFeed. The lab lives in a module of its own (with Qt Charts), loaded the first time
// it is opened, so that starting the program loads none of it.
class MotorLab : public MotorLabFeed
{
public:
    // The lab's window.
    virtual QWidget *widget() = 0;
    // Shows the window: beside the main window the first time, where it was left afterwards.
    virtual void open() = 0;
    // `closed` runs each time the user closes the window.
    virtual void onClosed(std::function<void()> closed) = 0;
};

// The module and its one entry point, a C name: a new lab owned by `mainWindow`.
inline constexpr char MotorLabModuleName[] = "libsteplab.so";
inline constexpr char MotorLabEntryPoint[] = "stepmotor_motor_lab";
using MotorLabEntry = MotorLab *(*)(QWidget *mainWindow);
