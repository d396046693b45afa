// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ModuleLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

namespace platform {

QStringList modulePaths(const QString &programFolder, const QString &moduleName)
{
    const QDir folder(programFolder);
    return {QDir::cleanPath(folder.filePath(QStringLiteral(STEPMOTOR_MODULE_FROM_BIN "/") + moduleName)),
            QDir::cleanPath(folder.filePath(moduleName))};
}

void *linkedModuleEntry(const char *entryPoint)
{
    return dlsym(RTLD_DEFAULT, entryPoint);
}

void *moduleEntry(const char *moduleName, const char *entryPoint, QString *whyNot)
{
    if (void *entry = linkedModuleEntry(entryPoint))
        return entry;

    QStringList reasons;
    const QStringList paths = modulePaths(QCoreApplication::applicationDirPath(), QLatin1String(moduleName));
    for (const QString &path : paths) {
        if (!QFileInfo::exists(path))
            continue;
        // Every symbol now: a module that does not fit the program fails here, not later.
        void *module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            reasons << QString::fromLocal8Bit(dlerror());
            continue;
        }
        if (void *entry = dlsym(module, entryPoint))
            return entry;
        reasons << QCoreApplication::translate("platform", "%1 has no entry point").arg(path);
        dlclose(module);
    }
    if (reasons.isEmpty())
        reasons << QCoreApplication::translate("platform", "%1 was not found in %2")
                       .arg(QLatin1String(moduleName),
                            QDir::toNativeSeparators(paths.join(QStringLiteral(", "))));
    if (whyNot)
        *whyNot = reasons.join(QStringLiteral("; "));
    return nullptr;
}

} // namespace platform
