// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HelpCache.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cerrno>
#include <signal.h>

namespace platform {

namespace {

const QString FolderPrefix = QStringLiteral("help-");

bool processRuns(qint64 pid)
{
    if (pid <= 0 || pid != qint64(pid_t(pid)))
        return false;
    // Permission refused still means that the process exists.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

} // namespace

QString helpCacheLocation()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}

std::unique_ptr<QTemporaryDir> makeHelpCacheFolder(const QString &location)
{
    QDir().mkpath(location);
    return std::make_unique<QTemporaryDir>(QDir(location).filePath(
        FolderPrefix + QString::number(QCoreApplication::applicationPid()) + QStringLiteral("-XXXXXX")));
}

int removeStaleHelpCaches(const QString &location)
{
    // help-<pid>-XXXXXX, or help-XXXXXX from before folders carried the process id.
    static const QRegularExpression withPid(QStringLiteral("^help-(\\d+)-[^-]{6}$"));
    static const QRegularExpression withoutPid(QStringLiteral("^help-[^-]{6}$"));
    if (location.isEmpty())
        return 0;
    const QDir dir(location);
    int removed = 0;
    const QStringList names =
        dir.entryList({FolderPrefix + QLatin1Char('*')}, QDir::Dirs | QDir::NoSymLinks | QDir::Hidden);
    for (const QString &name : names) {
        const QRegularExpressionMatch match = withPid.match(name);
        const bool stale = match.hasMatch() ? !processRuns(match.captured(1).toLongLong())
                                            : withoutPid.match(name).hasMatch();
        if (stale && QDir(dir.filePath(name)).removeRecursively())
            ++removed;
    }
    return removed;
}

} // namespace platform
