// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/OnDemand.h"

#include "platform/ErrorGuard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

namespace platform {

namespace {

// The module's one entry point, a C name so that it is found without knowing the compiler.
constexpr char EntryPoint[] = "stepmotor_on_demand_services";
using Entry = OnDemandServices *(*)();

// The entry point of a module that the process links (the test suites), else nullptr.
Entry linkedEntry()
{
    return reinterpret_cast<Entry>(dlsym(RTLD_DEFAULT, EntryPoint));
}

// The reason the module was refused by the test seam; empty when it was not.
QString &loadFailure()
{
    static QString reason;
    return reason;
}

AppError cannotLoad(const QString &reason)
{
    return AppError(
        QCoreApplication::translate("platform", "The help, print and SVG module could not be loaded: %1")
            .arg(reason));
}

Entry findEntry()
{
    if (const Entry entry = linkedEntry())
        return entry;

    QStringList reasons;
    const QStringList paths = onDemandModulePaths(QCoreApplication::applicationDirPath());
    for (const QString &path : paths) {
        if (!QFileInfo::exists(path))
            continue;
        // Every symbol now: a module that does not fit the program fails here, not later.
        void *module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            reasons << QString::fromLocal8Bit(dlerror());
            continue;
        }
        if (void *entry = dlsym(module, EntryPoint))
            return reinterpret_cast<Entry>(entry);
        reasons << QCoreApplication::translate("platform", "%1 has no entry point").arg(path);
        dlclose(module);
    }
    if (reasons.isEmpty())
        reasons << QCoreApplication::translate("platform", "%1 was not found in %2")
                       .arg(QLatin1String(OnDemandModuleName),
                            QDir::toNativeSeparators(paths.join(QStringLiteral(", "))));
    throw cannotLoad(reasons.join(QStringLiteral("; ")));
}

} // namespace

QStringList onDemandModulePaths(const QString &programFolder)
{
    const QDir folder(programFolder);
    return {QDir::cleanPath(folder.filePath(QStringLiteral(STEPMOTOR_MODULE_FROM_BIN "/") +
                                            QLatin1String(OnDemandModuleName))),
            QDir::cleanPath(folder.filePath(QLatin1String(OnDemandModuleName)))};
}

// Kept once found; a failed attempt is tried again at the next use.
OnDemandServices *&services()
{
    static OnDemandServices *found = nullptr;
    return found;
}

OnDemandServices &onDemand()
{
    if (!loadFailure().isEmpty())
        throw cannotLoad(loadFailure());
    if (!services())
        services() = findEntry()();
    return *services();
}

OnDemandServices *onDemandIfLoaded()
{
    if (!loadFailure().isEmpty())
        return nullptr;
    if (!services()) {
        if (const Entry entry = linkedEntry())
            services() = entry();
    }
    return services();
}

void setOnDemandLoadFailure(const QString &reason)
{
    loadFailure() = reason;
}

} // namespace platform
