// SPDX-License-Identifier: GPL-3.0-or-later
// The one source of the target that compiles QtWidgetsPch.h as a precompiled header.
