// SPDX-License-Identifier: GPL-3.0-or-later
// Runs oscillator pulses in the real main window, for an instruction count under
// callgrind (scripts/pulse-cost.sh). Arguments: the number of pulses, and "open" to have
// the coil signals window open while they run.
#include "mainwindow/StepMot01.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

#include <cstdlib>
#include <cstring>

// One pulse and the repaint it causes; kept out of line so that callgrind can count it.
__attribute__((noinline)) void pulseAndRepaint(TStepperMotorForm &form, QTimer *timer)
{
    form.Timer2Timer(timer);
    QCoreApplication::processEvents();
}

__attribute__((noinline)) void measuredPulses(TStepperMotorForm &form, QTimer *timer, int count)
{
    for (int i = 0; i < count; ++i)
        pulseAndRepaint(form, timer);
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 1000;
    const bool open = argc > 2 && std::strcmp(argv[2], "open") == 0;
    TStepperMotorForm form;
    form.show();
    // The window's controls are its own: the pulse timer and the menu item found by name.
    auto *timer = form.findChild<QTimer *>(QStringLiteral("Timer1"));
    auto *oscillator = form.findChild<QAction *>(QStringLiteral("Oscillator1"));
    if (!timer || !oscillator)
        return 2;
    oscillator->trigger();
    if (open) {
        auto *item = form.findChild<QAction *>(QStringLiteral("CoilSignals1"));
        if (!item)
            return 2;
        item->trigger();
    }
    // Warm up: fill the history and let every first-time cost happen outside the count.
    for (int i = 0; i < 64; ++i)
        pulseAndRepaint(form, timer);
    measuredPulses(form, timer, count);
    return 0;
}
