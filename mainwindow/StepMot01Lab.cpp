// SPDX-License-Identifier: GPL-3.0-or-later
// The motor lab: the menu item that opens it, and what the demonstrations hand to it. The
// main window knows the lab only through its feed.
#include "mainwindow/StepMot01.h"

#include "lab/MotorLabWindow.h"
#include "platform/Help.h"

#include <QAction>
#include <QMenu>

void TStepperMotorForm::addMotorLabItem()
{
    MotorLab1 = new QAction(tr("Motor &lab"), this);
    MotorLab1->setObjectName(QStringLiteral("MotorLab1"));
    MotorLab1->setCheckable(true);
    MotorLab1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    MotorLab1->setShortcutContext(Qt::WindowShortcut);
    MotorLab1->setProperty(platform::HelpContextProperty, MotorLabHelpContext);
    N1->addAction(MotorLab1);
    connectGuarded(MotorLab1, &QAction::triggered, &TStepperMotorForm::MotorLab1Click);
}

void TStepperMotorForm::MotorLab1Click(QObject *)
{
    if (!m_motorLab) {
        m_motorLab = new MotorLabWindow(this);
        // Ctrl+L closes it from its own window too.
        m_motorLab->addAction(MotorLab1);
        connect(m_motorLab, &MotorLabWindow::closed, this, [this] { MotorLab1->setChecked(false); });
        m_labFeed = m_motorLab;
        feedLabDemonstration();
    }
    if (MotorLab1->isChecked()) {
        feedLabDemonstration();
        m_motorLab->open();
    } else {
        m_motorLab->hide();
    }
}

void TStepperMotorForm::feedLabDemonstration()
{
    const std::optional<stepcore::Demo> demo = currentDemo();
    if (!m_labFeed || !demo)
        return;
    const int shown = rotorShownIndex();
    m_labFeed->demonstrationSet(*demo, shown >= 0 ? shown : Motor.rotorIndex, SwitchBits);
}
