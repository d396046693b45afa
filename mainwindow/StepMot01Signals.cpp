// SPDX-License-Identifier: GPL-3.0-or-later
// The coil signals: the menu item that opens the timing diagram, and the steps the
// motor-model handlers hand to its history.
#include "mainwindow/StepMot01.h"

#include "lab/LabFeed.h"
#include "mainwindow/CoilSignalsWindow.h"
#include "platform/ErrorGuard.h"
#include "platform/Help.h"

#include <QAction>
#include <QMenu>

void TStepperMotorForm::addCoilSignalsItem()
{
    N1->addSeparator()->setObjectName(QStringLiteral("N4"));
    CoilSignals1 = new QAction(tr("Coil &signals"), this);
    CoilSignals1->setObjectName(QStringLiteral("CoilSignals1"));
    CoilSignals1->setCheckable(true);
    CoilSignals1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    CoilSignals1->setShortcutContext(Qt::WindowShortcut);
    CoilSignals1->setProperty(platform::HelpContextProperty, CoilSignalsHelpContext);
    N1->addAction(CoilSignals1);
    connectGuarded(CoilSignals1, &QAction::triggered, &TStepperMotorForm::CoilSignals1Click);
}

void TStepperMotorForm::CoilSignals1Click(QObject *)
{
    if (!m_coilSignals) {
        m_coilSignals = new CoilSignalsWindow(m_signals, this);
        // Ctrl+G closes it from its own window too.
        m_coilSignals->addAction(CoilSignals1);
        connect(m_coilSignals, &CoilSignalsWindow::closed, this, [this] { CoilSignals1->setChecked(false); });
    }
    if (CoilSignals1->isChecked())
        m_coilSignals->open();
    else
        m_coilSignals->hide();
}

void TStepperMotorForm::recordSwitches(QObject *sender)
{
    const stepcore::SignalMode mode = m_signals.mode();
    if (switchNumber(sender) == 0 ||
        (mode != stepcore::SignalMode::Unipolar && mode != stepcore::SignalMode::Bipolar))
        return;
    m_signals.switchesChanged(SwitchBits);
    if (m_coilSignals)
        m_coilSignals->historyChanged();
    if (m_labFeed)
        m_labFeed->switchesSet(SwitchBits, mode == stepcore::SignalMode::Bipolar);
}

void TStepperMotorForm::recordPulse()
{
    m_signals.pulse(SwitchBits, Motor.rotorIndex, Motor.position, !Motor.limitReached);
    if (m_coilSignals)
        m_coilSignals->historyChanged();
    // A pulse past a software limit moves no rotor that is shown.
    if (m_labFeed && !Motor.limitReached)
        m_labFeed->pulse(SwitchBits, Motor.rotorIndex);
}

void TStepperMotorForm::resetSignals(stepcore::Demo demo)
{
    m_signals.reset(stepcore::signalModeOf(demo));
    if (m_coilSignals)
        m_coilSignals->historyChanged();
    feedLabDemonstration();
}
