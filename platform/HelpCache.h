// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>

class QTemporaryDir;

namespace platform {

// The folder under the user's cache location where the help viewers keep their
// collection files, one folder each.
QString helpCacheLocation();

// A new private folder for one viewer's collection file, named after this process
// ("help-<process id>-XXXXXX") so that a later run can tell whether its owner still runs.
// Removed when the returned object goes.
std::unique_ptr<QTemporaryDir> makeHelpCacheFolder(const QString &location = helpCacheLocation());

// Removes the folders that runs no longer alive left behind in `location` (a program
// killed outright, or ended by the loss of its display): those named after a process that
// does not exist, and those of the older naming without a process id. Folders of running
// processes and anything else there stay. Returns how many were removed.
int removeStaleHelpCaches(const QString &location = helpCacheLocation());

} // namespace platform
