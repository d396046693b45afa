// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {

// From now on SIGTERM, SIGINT and SIGHUP end the event loop (and any dialog's loop within
// it) as closing the main window would, so that everything is torn down and nothing is
// left behind; the event loop then returns 128 plus the signal's number. Call once, after
// the application object exists.
void quitOnTerminationSignals();

// Around the creation of the application object: while armed, a fatal error (no platform
// plugin, no display) prints its message and ends the process with status 1 instead of
// aborting with a core dump.
void exitOnStartFailure(bool armed);

} // namespace platform
