// SPDX-License-Identifier: GPL-3.0-or-later
// The motor lab: the menu item that opens it, and what the demonstrations hand to it. The
// main window knows the lab only through its interface; the lab's module is loaded the
// first time it is opened.
#include "mainwindow/StepMot01.h"

#include "lab/MotorLab.h"
#include "platform/ErrorGuard.h"
#include "platform/Help.h"
#include "platform/ModuleLoader.h"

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

namespace {

// A new lab from its module; throws AppError saying why when the module cannot be loaded.
MotorLab *createMotorLab(QWidget *mainWindow)
{
    QString whyNot;
    const auto entry = reinterpret_cast<MotorLabEntry>(
        platform::moduleEntry(MotorLabModuleName, MotorLabEntryPoint, &whyNot));
    if (!entry)
        throw platform::AppError(TStepperMotorForm::tr("The motor lab could not be loaded: %1").arg(whyNot));
    return entry(mainWindow);
}

} // namespace

QWidget *TStepperMotorForm::motorLabWindow() const
{
    return m_motorLab ? m_motorLab->widget() : nullptr;
}

void TStepperMotorForm::MotorLab1Click(QObject *)
{
    if (!m_motorLab) {
        // Unchecked again if the lab cannot be had.
        MotorLab1->setChecked(false);
        m_motorLab = createMotorLab(this);
        MotorLab1->setChecked(true);
        // Ctrl+L closes it from its own window too.
        m_motorLab->widget()->addAction(MotorLab1);
        m_motorLab->onClosed([this] { MotorLab1->setChecked(false); });
        m_labFeed = m_motorLab;
        feedLabDemonstration();
    }
    if (MotorLab1->isChecked()) {
        feedLabDemonstration();
        m_motorLab->open();
    } else {
        m_motorLab->widget()->hide();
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
