#include "Help.h"
#include "StepMot01.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("stepmotor"));
    QApplication::setOrganizationName(QStringLiteral("Halvorn"));
    QApplication::setApplicationVersion(QStringLiteral("1.10"));
    // The help file is fixed once, at start-up, from the setting of its folder.
    platform::setHelpFile(platform::defaultHelpFile());

    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    TStepperMotorForm form(arguments);
    form.show();
    return QApplication::exec();
}
