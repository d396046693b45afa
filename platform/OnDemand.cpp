// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/OnDemand.h"

#include "platform/ErrorGuard.h"
#include "platform/ModuleLoader.h"

#include <QCoreApplication>

namespace platform {

namespace {

// The module's one entry point, a C name so that it is found without knowing the compiler.
constexpr char EntryPoint[] = "stepmotor_on_demand_services";
using Entry = OnDemandServices *(*)();

// The entry point of a module that the process links (the test suites), else nullptr.
Entry linkedEntry()
{
    return reinterpret_cast<Entry>(linkedModuleEntry(EntryPoint));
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
    QString whyNot;
    if (void *entry = moduleEntry(OnDemandModuleName, EntryPoint, &whyNot))
        return reinterpret_cast<Entry>(entry);
    throw cannotLoad(whyNot);
}

} // namespace

QStringList onDemandModulePaths(const QString &programFolder)
{
    return modulePaths(programFolder, QLatin1String(OnDemandModuleName));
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
