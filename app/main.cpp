#include "ErrorGuard.h"
#include "StepMot01.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("stepmotor"));
    QApplication::setOrganizationName(QStringLiteral("Halvorn"));

    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    TStepperMotorForm form(arguments);
    form.show();
    return QApplication::exec();
}
