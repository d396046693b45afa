// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/StepMot01.h"
#include "platform/Help.h"
#include "platform/HelpCache.h"
#include "platform/Language.h"
#include "platform/Termination.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Scale only by whole factors: at 120 or 144 pixels per inch the window keeps its pixel
    // sizes (the explanation text's font follows the resolution instead), and at 192 it
    // shows crisply at twice its size. Must be set before the application object.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
    // Without a display or a platform plugin, Qt's message and status 1, not a core dump.
    platform::exitOnStartFailure(true);
    QApplication app(argc, argv);
    platform::exitOnStartFailure(false);
    QApplication::setApplicationName(QStringLiteral("stepmotor"));
    QApplication::setOrganizationName(QStringLiteral("Halvorn"));
    QApplication::setApplicationVersion(QStringLiteral(STEPMOTOR_VERSION));
    // The installed desktop entry, so that the desktop ties the window to its menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(STEPMOTOR_APP_ID));
    // The language of the system's desktop, or of the setting General/Language, before
    // any text is made; English where the program does not speak the one asked for.
    platform::useLanguage(platform::startLanguage());
    // Ended by a signal, the program closes as usual; what killed runs left is removed.
    platform::quitOnTerminationSignals();
    platform::removeStaleHelpCaches();
    // The help file is fixed once, at start-up, from the setting of its folder.
    platform::setHelpFile(platform::defaultHelpFile());

    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    TStepperMotorForm form(arguments);
    form.show();
    return QApplication::exec();
}
