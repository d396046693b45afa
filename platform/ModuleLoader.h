// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The program's own modules: shared libraries it loads the first time their feature is
// used, so that starting the program loads none of the libraries they need.
namespace platform {

// Where the module `moduleName` is looked for, in order, for a program in `programFolder`:
// the private library folder of an installed copy (../lib/<multiarch>/stepmotor), then
// beside the program, as in the build folder.
QStringList modulePaths(const QString &programFolder, const QString &moduleName);

// The entry point `entryPoint` (a C name) of the module `moduleName`: from the process
// itself when it links the module (the test suites), else from the module, loaded now with
// every symbol bound. nullptr when it cannot be had, with the reasons in `whyNot`.
void *moduleEntry(const char *moduleName, const char *entryPoint, QString *whyNot);

// The entry point of a module the process links or has loaded already, else nullptr;
// never loads it.
void *linkedModuleEntry(const char *entryPoint);

} // namespace platform
