#include "Help.h"
#include "StepMot01.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("stepmotor"));
    QApplication::setOrganizationName(QStringLiteral("Halvorn"));
    QApplication::setApplicationVersion(QStringLiteral(STEPMOTOR_VERSION));
    // The installed desktop entry, so that the desktop ties the window to its menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(STEPMOTOR_APP_ID));
    // The help file is fixed once, at start-up, from the setting of its folder.
    platform::setHelpFile(platform::defaultHelpFile());

    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    TStepperMotorForm form(arguments);
    form.show();
    return QApplication::exec();
}
